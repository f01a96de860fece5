#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/object.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Image;
class ScrollView;
class Scrollbar;
class Text;

// The list of the current board's stages, from which a game is started.
class Ui_StageSelect : public Component {
public:
    static constexpr int kColumns = 4;
    static constexpr float kPitch = 150;

    // Gives an object its place, an image, a button and two texts: the label, then the number.
    Object::Builder StageBtnPrefab;
    Ref<Object> ScrollViewContentObj;
    Ref<ScrollView> StageScrollRect;
    Ref<Scrollbar> StageScrollBar;
    Ref<Object> UpArrowObj;
    Ref<Object> DownArrowObj;
    // Holds three images.
    Ref<Object> PlantObj;
    Ref<Button> BackBtn;
    // True while the panel is not in use.
    bool IsChangeCanvas = true;

    Event_Default OnClickStageBtn;
    Event_Default OnChangeMainScene;

    void ShowSelectStage();
    // Stages are counted from 0 here.
    void SetStage(int stageNum);
    void SetScrollRect();
    void ClickStageBtn(int idx);

private:
    void OnCreate() override;
    void OnStart() override;

    void AddStageButton(int index);
    void MovePlanets();
    void HideButtonsOffScreen() const;
    void Leave();

    Vec2 DefaultContentSize{0};
    std::vector<Ref<Object>> _stageRects;
    std::vector<Vec2> _defaultStageAnchorPos;
    std::vector<SpritePtr> _clearOutlineType;
    std::vector<Ref<Image>> _planetImg;
    std::array<float, 3> _planetRotate{150, 90, 20};  // radians
};

}  // namespace qv
