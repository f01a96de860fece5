#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/core/events.h"

namespace qv {

class AudioManager;
class Image;
class Text;

// Flies the bonus UFO across the screen, from where the scene puts it to the left edge.
class Ui_BonusStage : public Component {
public:
    Ref<Image> SpaceShipImg;
    Ref<Image> TouchUfoImg;
    Ref<Text> BonusStageText;
    // The banner's second line, in the player's language.
    Ref<Text> InfoText;
    bool IsTouch = false;
    bool IsMove = false;
    Event_Default OnShowSpaceShip;

    void MoveSpaceShop();
    void SetActiveText(bool isActive) const;
    // Calls back once, when the UFO has gone untouched and no advert is up. It replaces the previous request.
    void OnFinishUfoMove(Action onFinish);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void StartCrossing();
    void HoldOrResumeCrossing() const;
    void Touch();

    Vec2 _spaceShipStartPos{0};
    Subscription _ufoFinishMoveDisposable;
    Subscription _holdWatcher;
    Tween _crossing;
    Ref<AudioManager> _audio;
};

}  // namespace qv
