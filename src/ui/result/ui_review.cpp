/*
 * Runs the rating popup, whose NO button, YES button and Back key all end in CloseReview. YES
 * opens the store page first.
 */
#include "ui/result/ui_review.h"

#include "engine/core/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "ui/panels/ui_popup.h"

namespace qv {
namespace {

std::string StorePageLink() {
    return "market://details?id=" + Device().settings.identity.packageName;
}

}  // namespace

bool Ui_Review::CanOpenStorePage() {
    // The check and the YES button build the same link, so what is tested here is what gets
    // opened.
    return Device().links.CanOpen(StorePageLink());
}

void Ui_Review::OnCreate() {
    _reviewPopup = Self().FindInChildren<Ui_Popup>(Search::All);
    _reviewPopup->SetText(WithLineBreaks(Localized(0, "review")));
    NoBtn->OnClick.AddListener(this, [this] { CloseReview(false); });
    YesBtn->OnClick.AddListener(this, [this] {
        Device().links.Open(StorePageLink());
        CloseReview(false);
    });
    EveryFrame([this] {
        if (Input().TakeKeyDown(Key::Back)) CloseReview(false);
    });
}

void Ui_Review::CloseReview(bool /*isOk*/) {
    SetActive(false);
    // Set and saved before the event is raised, so listeners already find the question marked as
    // asked.
    UserData.IsShowReview = true;
    ResourceManager::GetInstance().SaveUserData();
    OnCloseReview.Invoke();
}

}  // namespace qv
