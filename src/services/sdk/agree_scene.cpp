/*
 * Waits for both consent ticks, then stores the consent and moves on to the next scene. Every
 * toggle restarts the Confirm routine, so the one-second delay counts from the last tick.
 */
#include "services/sdk/agree_scene.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/start_route.h"
#include "ui/panels/ui_popup.h"

namespace qv::QZ {

void AgreeScene::OnStart() {
    EveryFrame([this] {
        if (!HasAgreed() && Input().TakeKeyDown(Key::Back)) Device().process.Quit();
    });
}

void AgreeScene::Toggle(bool& tick, Object& image) {
    tick = !tick;
    image.SetActive(tick);
    _agreePopup->SetActive(HasAgreed());
    // Without this, an earlier routine would go on beside the new one and could load the next
    // scene a second time.
    _confirmation.Cancel();
    _confirmation = StartRoutine(this, Confirm());
}

Routine AgreeScene::Confirm() {
    const std::string_view title = Device().locale.language == "ko" ? "Quarn 벡스미어" : "Quarn Vexmere";
    do {
        const DateTime today = Device().clock.LocalDateTime();
        _agreePopup->SetText(fmt::format("{}년 {}월 {}일 \n[{}] 푸시알림\n수신 동의 처리되었습니다.", today.year,
                                         today.month, today.day, title));
        // The ticks are checked after the wait, so the message stays readable for a second.
        co_await Wait{1};
    } while (!HasAgreed());
    Device().preferences.SetInt(ConstantData::KEY_AGREE, 1);
    Device().preferences.Save();
    LoadGdprOrIntro();
}

}  // namespace qv::QZ
