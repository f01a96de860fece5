#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Image;

// One reel of the slot machine: a loop of three or more images, equally spaced from top to bottom.
class Ui_SlotBox : public Component {
public:
    static constexpr float kSpinSpeed = 1500;

    std::vector<Ref<Image>> SlotImg;
    // Stands in for the stop image on its way to the trash can.
    Ref<Image> TrashTempImg;
    std::vector<SkillType> SlotSkillType;
    Ref<Object> MaskObject;
    std::vector<Ref<Button>> SlotBtn;
    std::vector<SpritePtr> SkillSprite;
    float SlotSpeed = 0;
    bool IsStop = false;
    bool IsStart = false;

    void SetSkillSprite(std::vector<SpritePtr> sprites) { SkillSprite = std::move(sprites); }
    void SetRandomSkill(int imgIdx, PlayerType player);
    void SetDefaultPos() const;
    void SetDefaultScale() const;
    void ResetTransform() const;

    SkillType GetSkillTypeOfSlot() const { return SlotSkillType[_stopBtnIdx]; }
    Image& GetStopSlotImg() const { return *SlotImg[_stopBtnIdx]; }
    // The image nearest to a rest position.
    int GetImgIdxMinDistance(int posIdx) const;

    void ClearBtnsListener() const;
    Event_Default& OnClickStopBtn() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void Roll();
    void TryToStop();

    std::vector<Vec3> _defaultPos;
    Vec3 _defaultScale{1};
    Vec3 _startPos{0};
    Vec3 _endPos{0};
    int _stopBtnIdx = 0;
};

}  // namespace qv
