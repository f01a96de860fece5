#pragma once

#include "engine/scene/object.h"
#include "platform/presenter.h"

namespace qv {

class ToastQueue;

// Draws the embedded services' screens in the game's theme. It is the device's presenter while it lives.
class HostPresenter final : public Presenter {
public:
    HostPresenter();
    ~HostPresenter() override;

    void ShowAdvert(AdvertCard card) override;
    void ShowLeaderboard(const std::vector<LeaderboardRow>& rows) override;
    void ShowAchievements(const std::vector<AchievementRow>& rows) override;
    void ShowUnlocked(const AchievementRow& achievement) override;
    void ShowNotice(Notice notice) override;

private:
    Ref<Object> _screens;
    Ref<ToastQueue> _toasts;
};

}  // namespace qv
