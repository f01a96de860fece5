#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qv {

enum class Notice { NoAddress, LinkFailed, CopiedToClipboard, SaveFailed, SaveDamaged };

struct AdvertCard {
    bool isRewarded = false;
    float seconds = 0;
    std::function<void(bool watchedToEnd)> onClosed;
};

struct LeaderboardRow {
    int rank = 0;
    std::string name;
    std::int64_t score = 0;
    bool isPlayer = false;
};

struct AchievementRow {
    std::string key;  // finds its name, text and icon
    int steps = 0;
    int totalSteps = 1;

    bool IsUnlocked() const { return steps >= totalSteps; }
};

// Draws, over the game, what a phone's own services would show.
class Presenter {
public:
    virtual ~Presenter() = default;

    virtual void ShowAdvert(AdvertCard card) = 0;
    virtual void ShowLeaderboard(const std::vector<LeaderboardRow>& rows) = 0;
    virtual void ShowAchievements(const std::vector<AchievementRow>& rows) = 0;
    virtual void ShowUnlocked(const AchievementRow& achievement) = 0;
    virtual void ShowNotice(Notice notice) = 0;
};

// The services exist before anything can be drawn, so the presenter comes later. Notices wait for it.
class PresenterSlot {
public:
    void Attach(Presenter* presenter);
    Presenter* Get() const { return _presenter; }
    void Notify(Notice notice);

private:
    Presenter* _presenter = nullptr;
    std::vector<Notice> _waiting;
};

}  // namespace qv
