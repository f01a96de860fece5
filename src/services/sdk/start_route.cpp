#include "services/sdk/start_route.h"

#include "engine/scene/scenes.h"
#include "foundation/data/globals.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/more_manager.h"

namespace qv::QZ {

void LoadGdprOrIntro() {
    const GdprManager& gdpr = GdprManager::Instance();
    if (gdpr.isGdprIpChecking || gdpr.isGdprPopOn) return Scenes::Load(ConstantData::SCENE_GDPR);
    LoadThroughPromotion(GameSceneTag::Intro);
}

void LoadThroughPromotion(GameSceneTag next) {
    const bool wasOpenedBefore = Device().preferences.GetBool(ConstantData::KEY_FIRST_OPEN);
    const bool mayPromote = MoreManager::Instance().isMoreViewOk();  // spends the launch's draw in every case
    if (!wasOpenedBefore || !mayPromote) return Scenes::Load(Index(next));
    Globals.MoreGamePrevScene = next;
    Scenes::Load(Index(GameSceneTag::MoreGame));
}

}  // namespace qv::QZ
