#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

class Ui_Background;
class Ui_Debug;
class Ui_Intro;
class Ui_Main;
class Ui_Play;
class Ui_Shop;
class Ui_Skill;
class Ui_SkillTest;

// The root of a scene's interface: it knows the scene's screen, and fades it.
class UiManager : public Component {
public:
    Ref<Ui_Intro> IntroUi;
    Ref<Ui_Main> MainUi;
    Ref<Ui_Play> PlayUi;
    Ref<Ui_Shop> ShopUi;
    Ref<Ui_Skill> SkillUi;
    Ref<Ui_SkillTest> TestUi;
    Ref<Ui_Debug> DebugUi;
    Ref<Ui_Background> BackgroundUi;

    // Binds the screen of the scene just loaded. The other fields keep what the scene gave them.
    void SetUiElement();

    // The whole screen; a fade still running is completed first.
    Tween FadeCanvas(float value, float duration) const;
    // One page, on top of whatever fades it already.
    static Tween FadeCanvas(Object& canvasObj, float value, float duration);

    void AddGameStartEvent();
    void AddNextStageEvent();
};

}  // namespace qv
