/*
 * Shows what the embedded services ask for on a canvas of its own that outlives scene changes.
 * Adverts, the leaderboard and the achievements become full screens under one box, while unlocked
 * achievements and notices become toasts pushed onto a queue under another.
 */
#include "content/host/host_presenter.h"

#include "content/host/achievement_texts.h"
#include "content/host/host_screens.h"
#include "content/theme/theme.h"
#include "platform/device.h"
#include "services/host/toast_queue.h"

namespace qv {
namespace {

using namespace theme;

constexpr int kHostOrder = 400;

// There is no default case, so a compiler can warn when a new Notice lacks a text. The last return
// covers values outside the list.
std::string_view TextOf(Notice notice) {
    switch (notice) {
        case Notice::NoAddress: return "This link is not set up.";
        case Notice::LinkFailed: return "The link could not be opened.";
        case Notice::CopiedToClipboard: return "Copied to the clipboard.";
        case Notice::SaveFailed: return "Progress could not be saved.";
        case Notice::SaveDamaged: return "A damaged save was set aside.";
    }
    return "";
}

// Along the top edge, where it hides neither the fight nor the skills. Taps go through it.
Template Toast(std::string name, SpritePtr icon, std::string text) {
    // The template outlives this call, so the builder holds copies of the icon and the text.
    return {std::move(name), [icon, text](Object& root) {
                Put(root, Top(0, 56, {688, 96}));
                AddPlate(root, "Plate", Fill());
                AddImage(root, "Icon", Left(56, 2, {64, 64}), icon);
                AddLabel(root, "Text", Center(40, 2, {560, 72}), text);
            }};
}

}  // namespace

HostPresenter::HostPresenter() {
    Object& canvas = Object::Create("Host");
    canvas.KeepAcrossScenes();
    MakeCanvas(canvas, kHostOrder);
    _screens = AddBox(canvas, "Screens");
    _toasts = AddBox(canvas, "Toasts").Add<ToastQueue>();
    // Comes last, so that the boxes exist before the device can send anything to them.
    Device().presenter.Attach(this);
}

HostPresenter::~HostPresenter() {
    // Keeps the device from holding a pointer to a destroyed presenter.
    Device().presenter.Attach(nullptr);
}

void HostPresenter::ShowAdvert(AdvertCard card) {
    // The builder takes the card by reference, so it has to run before this call returns.
    Object::Create("Advert", _screens.Get(), [&card](Object& root) { BuildAdvertCard(root, card); });
}

void HostPresenter::ShowLeaderboard(const std::vector<LeaderboardRow>& rows) {
    Object::Create("Leaderboard", _screens.Get(), [&rows](Object& root) { BuildLeaderboard(root, rows); });
}

void HostPresenter::ShowAchievements(const std::vector<AchievementRow>& rows) {
    Object::Create("Achievements", _screens.Get(), [&rows](Object& root) { BuildAchievements(root, rows); });
}

void HostPresenter::ShowUnlocked(const AchievementRow& achievement) {
    const std::string name(TextOfAchievement(achievement.key).name);
    _toasts->Push(Toast(achievement.key, Icon("trophy"), "Achievement: <color=#ffde00>" + name + "</color>"));
}

void HostPresenter::ShowNotice(Notice notice) {
    const std::string text(TextOf(notice));
    _toasts->Push(Toast(text, Icon("help"), text));
}

}  // namespace qv
