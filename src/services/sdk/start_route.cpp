/*
 * Chooses the scene that a start of the game goes to: the GDPR scene while its check or its popup
 * is pending, else the wanted scene, with the more-games screen put in between when that may be
 * shown. The stored first-open flag and MoreManager decide that together, so the screen stays away
 * until MarkGameOpened has run.
 */
#include "services/sdk/start_route.h"

#include "engine/scene/scenes.h"
#include "foundation/data/globals.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/more_manager.h"

namespace qv::QZ {
namespace {

bool WasOpenedBefore() {
    return Device().preferences.GetInt(ConstantData::KEY_FIRST_OPEN) != 0;
}

}  // namespace

void LoadGdprOrIntro() {
    const GdprManager& gdpr = GdprManager::Instance();
    if (gdpr.isGdprIpChecking || gdpr.isGdprPopOn) return Scenes::Load(ConstantData::SCENE_GDPR);
    LoadThroughPromotion(GameSceneTag::Intro);
}

void LoadThroughPromotion(GameSceneTag next) {
    const bool mayPromote = MoreManager::Instance().isMoreViewOk();  // spends the launch's draw in every case
    if (!WasOpenedBefore() || !mayPromote) return Scenes::Load(Index(next));
    // Kept before the load, which is given the more-games scene alone; `next` would be lost
    // otherwise.
    Globals.MoreGamePrevScene = next;
    Scenes::Load(Index(GameSceneTag::MoreGame));
}

void MarkGameOpened() {
    Device().preferences.SetInt(ConstantData::KEY_FIRST_OPEN, 1);
    Device().preferences.Save();
}

bool CanShowMoreGames() {
    return WasOpenedBefore() && MoreManager::Instance().isMoreViewOk();
}

bool HasMoreGames() {
    if (!Device().settings.addresses.developerPage.empty()) return true;
    return WasOpenedBefore() && MoreManager::Instance().isDownloadDone();
}

}  // namespace qv::QZ
