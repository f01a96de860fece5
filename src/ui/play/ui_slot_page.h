/*
 * Holds the state of one round: the reels spin, a skill is put on offer, and one answer ends it.
 * The spin and the answers meet in _selectSkill, _isStartSlot and _isClickBtn, which IsOfferOpen
 * reads together. A chosen skill goes out through OnSelectSkill, and OnFinishSelectSkill then
 * closes the page.
 */
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Image;
class Text;
class Ui_Popup;
class Ui_SlotBox;

// The slot machine. It offers one skill, to take, to double for an advert, or to throw away.
class Ui_SlotPage : public Component {
public:
    std::vector<Ref<Ui_SlotBox>> SlotBox;
    Ref<Image> SlotBackground;
    Ref<Text> SelectText;
    Ref<Text> SkillNameText;
    Ref<Text> SkillInfoText;
    Ref<Button> SelectBtn;
    Ref<Button> RetryBtn;
    Ref<Button> TrashCanBtn;
    // Raised once per charge, so twice for a doubled skill and not at all for a thrown one.
    Event_Skill OnSelectSkill;
    Event_Default OnFinishSelectSkill;
    Ref<Ui_Popup> FailedLoadAdsPopup;

    void StartSlot(float intervalTime);
    void StopSlot(float duration, float interval);
    void SetSlotScale(Vec3 scale, float duration) const;
    bool IsRotateSlot() const { return _isStartSlot; }

    void SubscribeSelectSkill();
    void OnClickSkillBtn(int idx);
    void SelectRandomSkill();

private:
    static constexpr Vec3 _defaultSlotScale{1.3f, 1.3f, 1};

    void OnCreate() override;
    void OnStart() override;
    int ReelCount() const { return static_cast<int>(SlotBox.size()); }
    void SetAnswersInteractable(bool isInteractable) const;
    void EndSpin();
    void Close() const;

    void ListenToAdverts();
    // True once the spin is over and a result is known, until an answer settles it.
    bool IsOfferOpen() const { return !_isStartSlot && !_isClickBtn && _selectSkill != SkillType::End; }
    void Select();
    void AskForDouble() const;
    void UnlockRetry() const;
    void GrantDouble();
    void ThrowAway();

    Subscription _vibratoIntervalDisposable;
    std::vector<SpritePtr> _skillSprite;
    std::vector<SpritePtr> _trashSprite;
    SkillType _selectSkill = SkillType::End;
    bool _isStartSlot = false;
    // Set by the answer that settles the offer, cleared by StartSlot.
    bool _isClickBtn = false;
};

}  // namespace qv
