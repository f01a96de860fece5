#include "services/sdk/sample/test_button.h"

#include "engine/scene/scenes.h"
#include "foundation/data/tags.h"
#include "platform/log.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/reward.h"
#include "services/sdk/start_route.h"
#include "services/sdk/support_tools.h"

namespace qv::QZ {
namespace {

void OpenMoreGames() {
    if (!CanShowMoreGames()) return MoreManager::Instance().openMoregameDeveloperPage();
    Scenes::Load(Index(GameSceneTag::MoreGame));
}

}  // namespace

void TestButton::OnClick() {
    switch (_type) {
        case ButtonType::MOREGAME: return OpenMoreGames();
        case ButtonType::GDPR_POPUP: Linked->SetActive(true); return Linked->MoveToLastSibling();
        case ButtonType::SHARE: return SupportTools::share(kProductName, ConstantData::PACKAGE_NAME());
        case ButtonType::HELP: return SupportTools::zendesk();
        case ButtonType::REWARD: return RequestReward();
        case ButtonType::QUIT_APP: return Device().process.Quit();
        case ButtonType::CLOSE_POPUP: return Linked->SetActive(false);
        case ButtonType::SHOW_QUIT_POPUP: return Linked->SetActive(true);
        case ButtonType::YOUTUBE_PAGE: return SupportTools::openYoutubePage();
        case ButtonType::FACEBOOK_PAGE: return SupportTools::openFacebookPage();
        case ButtonType::REVIEW: return MoreManager::Instance().openMoregameUrl(ConstantData::PACKAGE_NAME());
    }
}

void TestButton::RequestReward() {
    if (Self().Get<Reward>()) return;
    Self().Add<Reward>().connect(SupportTools::UUID_SHORT(), ConstantData::GAME_ID(),
                                 [](const std::string& reply) { LogInfo("reward callback : {0}", reply); });
}

}  // namespace qv::QZ
