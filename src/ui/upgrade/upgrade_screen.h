#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/reactive/subscription.h"
#include "foundation/core/events.h"

// What the fighter screen, the skill screen and the shop have in common.
namespace qv {

class Button;
class Component;
class Object;
class Text;

// The "item_name" of a purchase in the analytics.
enum class Purchase { Fighter, Skill };

// As a scene, a screen changes to `scene`. As an overlay of the pause page it raises `inPlay` instead.
void LeaveUpgradeScreen(const Event_Default& inPlay, GameSceneTag scene = GameSceneTag::Main);
void OpenShopFrom(GameSceneTag screen, const Event_Default& inPlay);
bool IsPlayScene();

void ShowWalletIn(Text& text, std::string prefix);
// Greys the button, which stays clickable, while the wallet is short of the price.
void TintByPrice(Button& button, int price);
void ShowLevelMax(Button& button, Text& priceText);
void SetCoinNoticeText(const Object& notice);
// Shows the notice for a second; `timer` is the one that hides it, which starts over.
void FlashCoinNotice(Object& notice, Subscription& timer);
// In the font of the language, with its line breaks.
void SetParagraph(Text& text, std::string paragraph);

void PayFor(Purchase item, int price);
void ReportIfAllMaxed();
// A press of a level-up button: `buy` runs when the wallet holds `price`, and the notice flashes when it does not.
void PressLevelupFor(int price, Object& notice, Subscription& noticeTimer, const std::function<void()>& buy);

// A level-up's floating text rises this far, in this time.
inline constexpr float kLevelupTextRise = 50;
inline constexpr float kLevelupTextSeconds = 0.6f;
Text& CopyLabel(const Text& original, Object& parent, Vec3 position);
void PlayLevelupSound();
// The burst ends early when the screen is hidden or left.
void ThrowConfetti(const Component& screen, const Object& over);

}  // namespace qv
