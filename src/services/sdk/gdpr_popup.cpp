/*
 * Shows the first page whenever the panel is enabled, and passes the player's choice to
 * GdprManager.
 */
#include "services/sdk/gdpr_popup.h"

#include "platform/device.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/start_route.h"

namespace qv::QZ {

void GdprPopup::ShowPage(bool isFirst) {
    FirstPage->SetActive(isFirst);
    SecondPage->SetActive(!isFirst);
}

void GdprPopup::setAgree() {
    GdprManager::Instance().setAgree();
    LoadThroughPromotion(GameSceneTag::Main);
}

void GdprPopup::setDisagree() {
    // Stored before quitting; it turns the check back on, so the question returns at the next
    // start.
    GdprManager::Instance().setDisAgree();
    Device().process.Quit();
}

void GdprPopup::viewDetail() {
    GdprManager::Instance().goDetailView();
}

}  // namespace qv::QZ
