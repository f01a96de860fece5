/*
 * Runs a round of the slot machine, from the spinning reels to the offered skill. StartSlot clears
 * the last round and sets the reels going one after another; StopSlot halts them in the same order
 * and, after a pause for settling, puts the result on offer. Until then the answers are locked,
 * and _selectSkill stays at End, which keeps the offer closed. An answer ends in
 * OnFinishSelectSkill, which closes the page.
 */
#include "ui/play/ui_slot_page.h"

#include "engine/core/random.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/audio_manager.h"
#include "foundation/media/resource_manager.h"
#include "foundation/media/vibrator.h"
#include "ui/play/ui_slot_box.h"

namespace qv {
namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr AudioSourceType kChannel = AudioSourceType::AUDIOSRC_LOW_VOLUMN;

void Spin(Ui_SlotBox& reel) {
    // Also brings back TrashTempImg, which a throw leaves shrunk to nothing at the trash can.
    reel.ResetTransform();
    reel.IsStop = false;
    reel.IsStart = true;
    reel.SlotSpeed = Ui_SlotBox::kSpinSpeed;
}

}  // namespace

void Ui_SlotPage::OnCreate() {
    _skillSprite = ResourceManager::GetInstance().LoadSkillSprite();
    _trashSprite = ResourceManager::GetInstance().LoadTrashCan();
    SlotBox = Self().FindAllInChildren<Ui_SlotBox>(Search::All);
    for (const auto& reel : SlotBox) {
        // Handed over here because the reel's OnStart already draws skills, and SetRandomSkill
        // indexes these sprites.
        reel->SetSkillSprite(_skillSprite);
        reel->Self().SetLocalScale(0);
    }
    SkillNameText->Font = SkillInfoText->Font = TextManager::GetInstance().GetFontToDeviceLanguage();
}

void Ui_SlotPage::OnStart() {
    SelectBtn->OnClick.AddListener(this, [this] { Select(); });
    RetryBtn->OnClick.AddListener(this, [this] { AskForDouble(); });
    TrashCanBtn->OnClick.AddListener(this, [this] { ThrowAway(); });
    ListenToAdverts();
    OnFinishSelectSkill.AddListener(this, [this] { Close(); });
}

void Ui_SlotPage::StartSlot(float intervalTime) {
    constexpr float kPulsePeriod = 0.5f;
    SetAnswersInteractable(false);
    _isClickBtn = false;
    SetActive(true);
    SetSlotScale(_defaultSlotScale, kScaleSeconds);
    _selectSkill = SkillType::End;
    _isStartSlot = true;
    SkillNameText->SetText("");
    SkillInfoText->SetText("");
    for (const auto& reel : SlotBox) reel->ClearBtnsListener();

    Repeat(this, intervalTime, ReelCount(), [this](int reel) { Spin(*SlotBox[reel]); });
    // Whole seconds, halved: 5.5 gives 5 / 2 = 2 pulses, and anything under 2 gives none.
    if (const int pulses = static_cast<int>(intervalTime) / 2; pulses > 0) {
        _vibratoIntervalDisposable =
            Repeat(this, kPulsePeriod, pulses, [](int) { Vibrator::Vibrate(VibrateIntensityTag::Weak_Short); });
    }
    AudioManager::GetInstance().Play(kChannel, AudioType::AUDIO_SLOT_ROTATE, true);
}

void Ui_SlotPage::StopSlot(float duration, float interval) {
    constexpr float kSecondsToSettle = 1;
    After(this, duration, [this, interval] {
        Repeat(this, interval, ReelCount(), [this](int reel) {
            SlotBox[reel]->IsStop = true;
            if (reel == ReelCount() - 1) EndSpin();
        });
    });
    // Three reels, a duration of 2 and an interval of 0.5 open the offer after 2 + 1.5 + 1 = 4.5
    // seconds. The extra second is for the last image to pass the centre and snap back; read too
    // early, a reel would still report its previous stop.
    After(this, duration + interval * static_cast<float>(ReelCount()) + kSecondsToSettle,
          [this] { SubscribeSelectSkill(); });
}

void Ui_SlotPage::EndSpin() {
    _isStartSlot = false;
    _vibratoIntervalDisposable.Cancel();
    // Both sounds share one channel, so the stop has to come first or it would cut off the new
    // sound.
    AudioManager::GetInstance().Stop(kChannel);
    AudioManager::GetInstance().Play(kChannel, AudioType::AUDIO_SLOT_SELECT);
}

void Ui_SlotPage::SetSlotScale(Vec3 scale, float duration) const {
    for (const auto& reel : SlotBox) TweenScale(reel->Self(), scale, duration).SetEase(Ease::OutBounce);
}

void Ui_SlotPage::SubscribeSelectSkill() {
    // Each pass overwrites the skill and the texts, so the last reel decides what is offered.
    for (int reel = 0; reel < ReelCount(); ++reel) OnClickSkillBtn(reel);
}

void Ui_SlotPage::OnClickSkillBtn(int idx) {
    _selectSkill = SlotBox[idx]->GetSkillTypeOfSlot();
    const int skill = Index(_selectSkill);
    SkillNameText->SetText(Localized(skill, "skill_name"));
    SkillInfoText->SetText(
        WithLineBreaks(TextManager::GetInstance().GetSkillInfoText(skill, UserData.SkillLevel[skill])));
    SetAnswersInteractable(true);
}

void Ui_SlotPage::SelectRandomSkill() {
    // OnFinishSelectSkill is not raised on this path, so Close does not run and the page is hidden
    // here.
    OnSelectSkill.Invoke(SlotBox[Random().Index(SlotBox.size())]->GetSkillTypeOfSlot());
    SetSlotScale(Vec3(0), kScaleSeconds);
    SetActive(false);
}

void Ui_SlotPage::SetAnswersInteractable(bool isInteractable) const {
    for (const auto& button : {SelectBtn, RetryBtn, TrashCanBtn}) button->SetInteractable(isInteractable);
}

void Ui_SlotPage::Close() const {
    RetryBtn->SetInteractable(false);
    // Left at zero, so that the next StartSlot makes the reels grow from nothing.
    for (const auto& reel : SlotBox) reel->Self().SetLocalScale(0);
    SetActive(false);
}

}  // namespace qv
