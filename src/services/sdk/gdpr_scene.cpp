/*
 * Asks for consent, or shows a loading panel while the server check for a device without a country
 * code is running. When that check ends, the scene either uncovers the question or goes on to the
 * intro.
 */
#include "services/sdk/gdpr_scene.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "platform/device.h"
#include "services/sdk/gdpr_manager.h"
#include "services/sdk/start_route.h"

namespace qv::QZ {

void GdprScene::OnCreate() {
    EveryFrame([] {
        if (Input().TakeKeyDown(Key::Back)) Device().process.Quit();
    });
}

void GdprScene::OnEnable() {
    const auto isChecking = [] { return GdprManager::Instance().isGdprIpChecking; };
    // Both conditions count: with a known country, or with no check running, the question is shown
    // at once.
    const bool mustWait = GdprManager::Instance().isNoCountryCode && isChecking();
    LoadingPanel->SetActive(mustWait);
    if (mustWait)
        Frames().While(
            this, isChecking, [this] { TurnIndicator(); }, [this] { EndLoading(); });
}

void GdprScene::TurnIndicator() {
    constexpr float kDegreesPerSecond = 180;
    // Turns by elapsed time, so the speed does not depend on the frame rate; a frame of 1/60 s
    // turns it 3 degrees.
    _indicatorAngle -= kDegreesPerSecond * Time::Delta();
    Indicator->SetLocalRotation(_indicatorAngle);
}

void GdprScene::EndLoading() {
    if (GdprManager::Instance().isGdprPopOn) return LoadingPanel->SetActive(false);
    LoadThroughPromotion(GameSceneTag::Intro);
}

void GdprScene::setAgree() {
    GdprManager::Instance().setAgree();
    LoadThroughPromotion(GameSceneTag::Intro);
}

void GdprScene::setDisagree() {
    // Stores nothing, so a check that is still on asks again at the next start.
    Device().process.Quit();
}

void GdprScene::viewDetail() {
    GdprManager::Instance().goDetailView();
}

}  // namespace qv::QZ
