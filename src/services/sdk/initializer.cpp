/*
 * Starts the managers while the splash is showing, then leaves for the Korean consent scene or for
 * the usual route.
 */
#include "services/sdk/initializer.h"

#include "engine/reactive/timers.h"
#include "engine/scene/scenes.h"
#include "foundation/media/resource_manager.h"
#include "services/ads/ads_manager.h"
#include "services/games/gpgs_manager.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/more_manager.h"
#include "services/sdk/start_route.h"
#include "services/sdk/support_tools.h"

namespace qv::QZ {
namespace {

constexpr float kSplashSeconds = 2;

void LeaveSplash() {
    // The consent scene is for Korean-language players who have not agreed yet; others skip it.
    const bool needsKoreanConsent = !Device().preferences.GetBool(ConstantData::KEY_AGREE) && SupportTools::isKorLan();
    needsKoreanConsent ? Scenes::Load(ConstantData::SCENE_AGREE) : LoadGdprOrIntro();
}

}  // namespace

void Initializer::OnStart() {
    MoreManager::Instance().Init();
    // Run before the splash ends, so that the consent state is worked out when LeaveSplash picks
    // the route. The returned value is not needed.
    GdprManager::Instance().checkGdprOn();
    // Called for its effect; the returned instance is not used here.
    ResourceManager::GetInstance();
    GpgsManager::GetInstance().Init();
    AdsManager::GetInstance().Init();
    After(this, kSplashSeconds, LeaveSplash);
    Device().screen.KeepAwake(true);
}

}  // namespace qv::QZ
