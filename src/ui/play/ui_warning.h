#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/data/enemy_tags.h"

namespace qv {

class Image;
class Ui_WarningEnemyText;
struct EnemyData;

// Flashes the screen: with a banner when an enemy uses its ability, with a tapping hand when the formation is near.
class Ui_Warning : public Component {
public:
    Ref<Ui_WarningEnemyText> WarningEnemyText;
    Ref<Image> BackgroundImg;
    Ref<Image> HandImg;
    Ref<Image> EnemyAbilityBgImg;
    bool IsShowHand = false;
    bool IsWarning = false;

    // Warnings that arrive while one shows follow a second apart.
    void ShowWarning(const EnemyData& data, bool isShowText);
    void CloseWarning();
    void ShowTapTap(bool isHandActive);
    void CloseTapTap();

    void WarningBgFadeInOutAnimation();
    void PlayEnemyWarningTextAnimation(Object& rect);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Present(EnemyColor color, EnemyType type, bool isShowText);
    void ShowBanner(EnemyColor color, EnemyType type);

    Tween _enemyWarningTextSeq;
    std::vector<SpritePtr> _handSprite;
    MaterialPtr _stripMaterial;
    Subscription _bgIntervalDisposable;
    Subscription _taptapIntervalDisposable;
    Subscription _closeWarningDisposable;
    bool _hasFlashed = false;
    bool _isShowBg = false;
    bool _isTapDown = false;
    float _warningTimer = 0;
};

}  // namespace qv
