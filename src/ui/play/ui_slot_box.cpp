/*
 * Spins one reel as a closed loop of images that move down and reappear at the top with a newly
 * drawn skill. Once IsStart is set, each unpaused frame calls Roll. When IsStop is set as well,
 * TryToStop waits for an image to pass the centre, halts the loop and records where it stopped.
 * GetSkillTypeOfSlot and GetStopSlotImg read that record, so their answer belongs to the latest
 * finished stop.
 */
#include "ui/play/ui_slot_box.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/data/globals.h"
#include "foundation/data/user_data.h"

namespace qv {
namespace {

constexpr int kTop = 0;
constexpr int kMiddle = 1;
constexpr int kBelowMiddle = 2;

}  // namespace

void Ui_SlotBox::OnCreate() {
    SlotBtn = Self().FindAllInChildren<Button>();
    SlotSkillType.resize(SlotImg.size());
    for (const auto& image : SlotImg) _defaultPos.push_back(image->Self().LocalPosition());
    _defaultScale = SlotImg.front()->Self().LocalScale();
    _startPos = _defaultPos.front();
    // One step below the last image: resting heights of 200, 0 and -200 give -200 - (200 - 0) =
    // -400. The loop is then 600 long, three images at 200 each.
    _endPos = _defaultPos.back() - (_defaultPos[kTop] - _defaultPos[kMiddle]);
}

void Ui_SlotBox::OnStart() {
    for (int i = 0; i < std::ssize(SlotImg); ++i) SetRandomSkill(i, UserData.PlayerType);
    After(this, 1, [this] { SlotSpeed = kSpinSpeed; });
    EveryFrame([this] {
        if (!IsStart || Globals.IsPauseGame) return;
        Roll();
        if (IsStop && SlotSpeed != 0) TryToStop();
    });
}

void Ui_SlotBox::Roll() {
    for (int i = 0; i < std::ssize(SlotImg); ++i) {
        Object& image = SlotImg[i]->Self();
        Vec3 position = image.LocalPosition() - Vec3(0, SlotSpeed * Time::Delta(), 0);
        if (position.y < _endPos.y) {
            SetRandomSkill(i, UserData.PlayerType);
            // Adds the loop's length instead of jumping to the top, which keeps the overshoot and
            // so the spacing: with a loop from 200 to -400, -410 becomes 190.
            position.y += _startPos.y - _endPos.y;
        }
        image.SetLocalPosition(position);
    }
}

void Ui_SlotBox::TryToStop() {
    constexpr float kOvershoot = 10;
    constexpr float kSnapSeconds = 0.5f;
    const int middle = GetImgIdxMinDistance(kMiddle);
    // Waits until the nearest image is more than 10 below the centre, so that the snap pulls it
    // back up. At -8 the reel rolls on; at -20 it stops.
    if (SlotImg[middle]->Self().LocalPosition().y >= -kOvershoot) return;

    SlotSpeed = 0;
    IsStop = false;
    _stopBtnIdx = middle;
    TweenLocalMoveY(SlotImg[middle]->Self(), 0, kSnapSeconds);
    TweenLocalMoveY(SlotImg[GetImgIdxMinDistance(kTop)]->Self(), _defaultPos[kTop].y, kSnapSeconds);
    TweenLocalMoveY(SlotImg[GetImgIdxMinDistance(kBelowMiddle)]->Self(), _defaultPos.back().y, kSnapSeconds);
}

void Ui_SlotBox::SetRandomSkill(int imgIdx, PlayerType) {
    std::array<int, kCountOf<SkillType>> owned{};
    std::size_t count = 0;
    for (int skill = 0; skill < kCountOf<SkillType>; ++skill) {
        if (UserData.SkillLevel[skill] > 0) owned[count++] = skill;
    }
    // With levels 0, 2, 0, 1 the filled part of owned is 1, 3 and one of them is drawn. With
    // nothing owned, skill 0 is shown.
    const int skill = count == 0 ? 0 : owned[Random().Index(count)];
    SlotImg[imgIdx]->Sprite = SkillSprite[skill];
    SlotSkillType[imgIdx] = static_cast<SkillType>(skill);
}

void Ui_SlotBox::SetDefaultPos() const {
    for (std::size_t i = 0; i < SlotImg.size(); ++i) SlotImg[i]->Self().SetLocalPosition(_defaultPos[i]);
    // A throw starts from the centre, where the stopped image rests.
    TrashTempImg->Self().SetLocalPosition(_defaultPos[kMiddle]);
}

void Ui_SlotBox::SetDefaultScale() const {
    for (const auto& image : SlotImg) image->Self().SetLocalScale(_defaultScale);
    TrashTempImg->Self().SetLocalScale(_defaultScale);
}

void Ui_SlotBox::ResetTransform() const {
    SetDefaultPos();
    SetDefaultScale();
}

int Ui_SlotBox::GetImgIdxMinDistance(int posIdx) const {
    int nearest = -1;
    float least = 100'000;
    for (int i = 0; i < std::ssize(SlotImg); ++i) {
        const float distance = glm::length(Vec2(SlotImg[i]->Self().LocalPosition() - _defaultPos[posIdx]));
        // On a tie the lower index stays.
        if (distance >= least) continue;
        least = distance;
        nearest = i;
    }
    return nearest;
}

void Ui_SlotBox::ClearBtnsListener() const {
    for (const auto& button : SlotBtn) button->OnClick.RemoveAllListeners();
}

Event_Default& Ui_SlotBox::OnClickStopBtn() const {
    Event_Default& clicks = GetStopSlotImg().Self().GetOrAdd<Button>().OnClick;
    clicks.RemoveAllListeners();
    return clicks;
}

}  // namespace qv
