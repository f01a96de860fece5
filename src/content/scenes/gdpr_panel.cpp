/*
 * Builds the consent popup with its two pages and ties each button to a method of QZ::GdprPopup
 * through the local helper bind. The component sits on the popup's root, which starts inactive,
 * and receives both pages. The close button belongs to the window, not to a page, and so does not
 * go away with either of them.
 */
#include "content/scenes/gdpr_panel.h"

#include "content/theme/theme.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/gdpr_popup.h"

namespace qv {

Object& AddGdprPanel(Object& parent) {
    using namespace theme;
    const Popup popup = AddPopup(parent, "GdprObj", {672, 640});
    popup.root.SetActive(false);
    auto& panel = popup.root.Add<QZ::GdprPopup>();
    // The inner lambda outlives this call, so it copies action, while panel refers to the
    // component itself, which lives on with the popup.
    const auto bind = [&panel](Button& button, void (QZ::GdprPopup::*action)()) {
        button.OnClick.AddListener(panel, [&panel, action] { (panel.*action)(); });
    };
    AddLabel(popup.window, "Title", Top(0, 80, {400, 56}), "PRIVACY", kTitle);
    bind(AddIconButton(popup.window, "GdprCloseBtn", TopRight(76, 76), Icon("close"), ButtonColor::Red),
         &QZ::GdprPopup::close);

    Object& first = *(panel.FirstPage = AddBox(popup.window, "FirstPage"));
    AddLabel(first, "Text", Top(0, 250, {576, 220}),
             "You have agreed that this game uses a device identifier and your play records to keep scores, give "
             "rewards and show adverts.");
    Button& detail = AddButton(first, "DetailBtn", Bottom(0, 208, {576, 80}), "LEARN MORE", ButtonColor::Steel);
    // Asked once, while building; without a detail view the button is still there but can't be
    // pressed.
    detail.SetInteractable(QZ::GdprManager::hasDetailView());
    bind(detail, &QZ::GdprPopup::viewDetail);
    bind(AddButton(first, "WithdrawBtn", Bottom(0, 100, {576, 88}), "CHANGE MY CHOICE"),
         &QZ::GdprPopup::viewSeconePage);

    Object& second = *(panel.SecondPage = AddBox(popup.window, "SecondPage"));
    AddLabel(second, "Text", Top(0, 300, {576, 300}),
             "The game cannot run without your consent.\n\nIf you disagree it closes, and asks again the next time it "
             "starts.");
    bind(AddButton(second, "DisagreeBtn", Bottom(-148, 100), "DISAGREE", ButtonColor::Red),
         &QZ::GdprPopup::setDisagree);
    bind(AddButton(second, "AgreeBtn", Bottom(148, 100), "AGREE", ButtonColor::Green), &QZ::GdprPopup::setAgree);
    return popup.root;
}

}  // namespace qv
