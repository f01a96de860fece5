/*
 * Builds three scenes on a common canvas: a splash mark beside an initializer, a page with two
 * items to agree to, and a privacy page with three buttons. Each of the two consent builders puts
 * its component on the canvas first, then adds the widgets and hands some of them to the
 * component's fields. Presses travel back through lambdas that hold a reference to that component,
 * so the component has to live as long as the buttons can be pressed.
 */
#include "content/scenes/sdk_scenes.h"
#include "content/scenes/ui_root.h"
#include "content/theme/theme.h"
#include "services/sdk/agree_scene.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/gdpr_scene.h"
#include "services/sdk/initializer.h"
#include "ui/panels/ui_popup.h"

namespace qv {
namespace {

using namespace theme;

// The backing is added first, so that everything a scene puts on the canvas later lies over it.
Object& AddStartUpCanvas(Object& scene) {
    Object& canvas = AddCanvas(scene, "Canvas", kScreenSortingOrder).Self();
    AddColor(canvas, "Backing", Fill(), kInk);
    return canvas;
}

// The window of a consent question, under the game's logo.
Object& AddConsentWindow(Object& canvas, std::string_view title) {
    // Sky, logo and window are added from back to front.
    AddStillSky(canvas, "Sky");
    AddImage(canvas, "Logo", Center(0, 450), LoadSprite("Sprites/Ui/Main/logo"));
    Object& window = AddImage(canvas, "Window", Center(0, -150, {672, 840}), ThemeSprite("popup")).Self();
    AddLabel(window, "Title", Top(0, 80, {580, 56}), title, kTitle);
    return window;
}

// Returns the tick.
Object& AddConsentItem(Object& window, std::string name, float down, std::string_view label, std::string_view terms,
                       Action onClick) {
    // Both parts of an item are placed from `down`: with 140 the terms go at 230 and the button at
    // 384, with 480 they go at 570 and 724. The two items thus stand 340 apart.
    AddLabel(AddInset(window, "Terms", Top(0, down + 90, {592, 190})).Self(), "Text", Fill({24, 12}), terms,
             kBody.Colored(kSilver).Aligned(Align::Left));
    Button& button = AddBlankButton(window, std::move(name), Top(0, down + 244, {592, 96}), ButtonColor::Blue);
    button.OnClick.AddListener(button, std::move(onClick));
    Object& box = AddImage(*button.Face, "Box", Left(52, 0), ThemeSprite("toggle_box")).Self();
    AddLabel(*button.Face, "Label", Center(44, 0, {464, 48}), label, kBody.Aligned(Align::Left));
    // The tick is a child of the box and starts hidden, so an item reads as not agreed until
    // something activates it.
    Object& tick = AddImage(box, "Tick", Center(0, 0), ThemeSprite("toggle_tick")).Self();
    tick.SetActive(false);
    return tick;
}

}  // namespace

void BuildSplashScene(Object& scene) {
    AddImage(AddStartUpCanvas(scene), "Mark", Center(0, 40), LoadSprite("Sprites/Ui/splash_mark"));
    scene.AddChild("Initializer").Add<QZ::Initializer>();
}

void BuildAgreeScene(Object& scene) {
    Object& canvas = AddStartUpCanvas(scene);
    // The component must exist before the items, because their listeners capture it by reference.
    auto& consent = canvas.Add<QZ::AgreeScene>();
    Object& window = AddConsentWindow(canvas, "이용 동의");
    consent._imgAgreeUse =
        AddConsentItem(window, "AgreeUseBtn", 140, "이용약관에 동의합니다",
                       "게임은 무료로 이용할 수 있으며 광고가 표시됩니다. 진행 상황은 이 기기에 저장됩니다.",
                       [&consent] { consent.agreeUse(); });
    consent._imgAgreeInfo = AddConsentItem(
        window, "AgreeInfoBtn", 480, "정보 수집·알림에 동의합니다",
        "서비스 제공을 위해 기기 식별자와 플레이 기록을 이용하며, 새 소식을 알림으로 보내 드릴 수 있습니다.",
        [&consent] { consent.agreeInfo(); });
    // The popup hangs on the canvas and not in the window, and comes after the window so that it
    // lies over both items.
    consent._agreePopup = AddMessagePopup(canvas, "_agreePopup", {620, 260});
}

void BuildGdprScene(Object& scene) {
    Object& canvas = AddStartUpCanvas(scene);
    auto& consent = canvas.Add<QZ::GdprScene>();
    Object& window = AddConsentWindow(canvas, "YOUR PRIVACY");
    AddImage(window, "Shield", Top(0, 180, {96, 96}), Icon("shield"));
    AddLabel(
        window, "Text", Top(0, 400, {576, 300}),
        "This game uses a device identifier and your play records to keep scores, give rewards and show adverts.\n\n"
        "You can withdraw your consent at any time in the options.");
    Button& detail = AddButton(window, "DetailBtn", Bottom(0, 216, {576, 80}), "LEARN MORE", ButtonColor::Steel);
    // The button keeps its place when there is no detail view and merely can't be pressed. The
    // question is asked once, while the scene is built.
    detail.SetInteractable(QZ::GdprManager::hasDetailView());
    detail.OnClick.AddListener(consent, [&consent] { consent.viewDetail(); });
    AddButton(window, "DisagreeBtn", Bottom(-148, 100), "DISAGREE", ButtonColor::Red)
        .OnClick.AddListener(consent, [&consent] { consent.setDisagree(); });
    AddButton(window, "AgreeBtn", Bottom(148, 100), "AGREE", ButtonColor::Green)
        .OnClick.AddListener(consent, [&consent] { consent.setAgree(); });
    // Added after the window so that it covers the buttons. The gear is a child of the panel, so
    // it shows and hides together with it.
    consent.LoadingPanel = AddDimmer(canvas, "LoadingPanel").Self();
    consent.Indicator = AddImage(*consent.LoadingPanel, "Indicator", Center(0, 0, {96, 96}), Icon("gear")).Self();
}

}  // namespace qv
