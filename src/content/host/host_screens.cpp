/*
 * Builds the full-screen pages for adverts, the leaderboard and the achievements. Each gets a
 * HostScreen component, a backing that stops presses from reaching what lies beneath, and a button
 * that closes it. The two lists share AddList, which makes the title bar and the scroll view, and
 * AddRow, which stacks the rows inside. The advert hands its changing parts to an AdvertCountdown.
 */
#include "content/host/host_screens.h"

#include <fmt/format.h>

#include "content/host/achievement_texts.h"
#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "services/host/advert_countdown.h"
#include "services/host/host_screen.h"

namespace qv {
namespace {

using namespace theme;

constexpr float kRowWidth = 640;

void MakeHostScreen(Object& root) {
    root.FillParent();
    root.Add<HostScreen>();
    AddStillSky(root, "Backing").BlocksPresses = true;
}

// Needs the HostScreen that MakeHostScreen adds, because the pointer is used without a check. The
// listener is registered with the screen, the same object that the lambda refers to.
void CloseOn(Button& button, const Object& root) {
    auto& screen = *root.Get<HostScreen>();
    button.OnClick.AddListener(screen, [&screen] { screen.Close(); });
}

// The object that rows of `pitch` go under, from its top.
Object& AddList(Object& root, std::string_view title, std::size_t rowCount, float pitch) {
    MakeHostScreen(root);
    // The content's height is fixed here from the row count: 10 rows at a pitch of 104 make 1040.
    // Callers must then add that many rows at the same pitch. With no rows the page still has its
    // title and back button.
    ScrollView& view = AddScrollView(root, "List", Fill(), static_cast<float>(rowCount) * pitch);
    Stretch(view.Self(), {0.5f, 0}, {0.5f, 1}, {{-344, kMargin}, {344, -kTitleBarHeight - kMargin}});
    CloseOn(AddTitleBar(root, "Title", title, "HostBackBtn").back, root);
    return *view.Content;
}

// The number of rows already there gives the next position, so the list may hold nothing but rows.
// At a pitch of 104 the first is centred at 52 and the second at 156, each 92 high, which leaves a
// gap of 12.
Object& AddRow(Object& list, float pitch, bool isRaised) {
    const Place place = Top(0, (static_cast<float>(list.Children().size()) + 0.5f) * pitch, {kRowWidth, pitch - 12});
    return (isRaised ? AddPlate(list, "Row", place) : AddInset(list, "Row", place)).Self();
}

void AddAchievement(Object& row, const AchievementRow& achievement) {
    const AchievementText text = TextOfAchievement(achievement.key);
    const bool isUnlocked = achievement.IsUnlocked();
    Image& icon = AddImage(row, "Icon", Left(60, 0, {72, 72}), LoadSprite(fmt::format("Sprites/{}", text.icon)));
    if (!isUnlocked) icon.Tint = {0.45f, 0.45f, 0.6f, 1};
    // Name and description share a left edge: the offset less half the width gives 290 - 175 = 115
    // here and 365 - 250 = 115 below.
    AddLabel(row, "Name", Left(290, 22, {350, 36}), text.name,
             kNumber.Aligned(Align::Left).Colored(isUnlocked ? kGold : kSilver));
    AddLabel(row, "Text", Left(365, -18, {500, 36}), text.description, kNote.Aligned(Align::Left));
    // A counter such as 37/100 appears only for a locked achievement whose total is not 1. With a
    // single step, 0/1 would say no more than the lock does.
    if (isUnlocked || achievement.totalSteps == 1) {
        AddImage(row, "Mark", Right(40, 20, {36, 36}), isUnlocked ? ThemeSprite("toggle_tick") : Icon("lock"));
    } else {
        AddLabel(row, "Steps", Right(104, 22, {168, 32}),
                 fmt::format("{}/{}", achievement.steps, achievement.totalSteps), kCaption.Aligned(Align::Right));
    }
}

}  // namespace

void BuildAdvertCard(Object& root, const AdvertCard& card) {
    MakeHostScreen(root);
    AddLabel(root, "Mark", TopLeft(104, 64, {160, 40}), "ADVERT", kNumber.Colored(kSilver).Aligned(Align::Left));
    AddImage(root, "Logo", Center(0, 400), LoadSprite("Sprites/Ui/Main/logo"));
    AddImage(root, "Poster", Center(0, -20), LoadSprite("Sprites/Ui/Intro/op_03"));
    AddLabel(root, "Slogan", Center(0, -350, {640, 48}), "QUARN NEEDS PILOTS!", kHeading.Colored(kCyan));

    auto& countdown = root.Add<AdvertCountdown>();
    countdown.Card = card;
    Object& track = AddBox(AddInset(root, "Track", Center(0, -440, {640, 48})).Self(), "Inside", Fill({12, 12}));
    countdown.Bar = AddColor(track, "Bar", Fill(), kGold).Self();
    countdown.WhileRunning = AddBox(root, "Running", Center(0, -520));
    AddLabel(*countdown.WhileRunning, "Caption", Center(-130, 0, {360, 48}), card.isRewarded ? "REWARD IN" : "ENDS IN",
             kHeading.Aligned(Align::Right));
    countdown.SecondsText = AddLabel(*countdown.WhileRunning, "Seconds", Center(110, 0, {80, 56}), "", kTitle);
    // Lies at the same height as the running caption and seconds, so only one of the two groups
    // should show at a time.
    countdown.WhenOver = AddLabel(root, "Over", Center(0, -520, {640, 48}),
                                  card.isRewarded ? "REWARD EARNED!" : "THANK YOU!", kHeading.Colored(kLime))
                             .Self();
    CloseOn(AddIconButton(root, "AdClose", TopRight(64, 64), Icon("close"), ButtonColor::Red), root);
}

void BuildLeaderboard(Object& root, const std::vector<LeaderboardRow>& rows) {
    constexpr float kPitch = 104;
    Object& list = AddList(root, "LEADERBOARD", rows.size(), kPitch);
    for (const LeaderboardRow& entry : rows) {
        Object& row = AddRow(list, kPitch, entry.isPlayer);
        const LabelStyle style = kHeading.Colored(entry.isPlayer ? kCyan : kSnow);
        // The rank's colour follows the place alone, so the player's own row shows it in gold or
        // silver too, while name and score turn cyan.
        AddLabel(row, "Rank", Left(56, 0, {72, 48}), std::to_string(entry.rank),
                 kHeading.Colored(entry.rank <= 3 ? kGold : kSilver));
        AddLabel(row, "Name", Left(250, 0, {280, 48}), entry.name, style.Aligned(Align::Left));
        AddLabel(row, "Score", Right(132, 0, {216, 48}), std::to_string(entry.score), style.Aligned(Align::Right));
    }
}

void BuildAchievements(Object& root, const std::vector<AchievementRow>& rows) {
    constexpr float kPitch = 124;
    Object& list = AddList(root, "ACHIEVEMENTS", rows.size(), kPitch);
    for (const AchievementRow& achievement : rows)
        AddAchievement(AddRow(list, kPitch, achievement.IsUnlocked()), achievement);
}

}  // namespace qv
