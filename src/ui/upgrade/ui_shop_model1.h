#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "foundation/core/custom_timer.h"

namespace qv {

class Button;
class Image;
class Text;
struct Ui_InfoBase;

// The base of a screen with a grid of items, of which each level-up raises one that a roulette picks.
class Ui_ShopModel1 : public Component {
public:
    using Levels = std::span<const int>;

    Ref<Button> BackBtn;
    Ref<Button> LevelupBtn;
    std::vector<Ref<Button>> ItemBtns;
    Ref<Object> ItemBtnParentObject;
    // Covers the screen, and so the level-up button, while the roulette runs.
    Ref<Object> Background;
    Ref<Object> NotHaveCoinPanel;
    Ref<Text> MoneyText;
    Ref<Text> ItemUpgradeText;
    Ref<Text> ItemLevelupText;
    Ref<Text> LevelupEffectText;
    Ref<Image> SelectImg;
    CustomTimer SelectRandomTimer;
    Event_Default OnClickBackBtnOrEscKeyInPlay;

    virtual void CheckLevelupBtnActive();
    virtual void SetItemBtnSpriteOfLevel(Levels itemLevelArray, int idx);
    virtual void SetInfoPage(int /*idx*/) {}
    // Also on a screen that has never been shown.
    virtual void SetText();

    static std::vector<int> GetLevelupData(std::string_view dataKey);
    int GetLevelupMoney(int allItemLevel, int increaseMoney) const;
    void SetItemLevelText(int allItemLevel, int increaseMoney);
    void SetUpgradeText() const;
    void SetItemBtnSpritesOfLevel(Levels itemArray);

    // An item below its maximum, drawn by weight; -1 when there is none.
    int GetRandomItem(Levels itemArry, int allItemLevel, int maxItemLevel) const;
    // The selector hops `moveNum` - 1 times, ever more slowly in the second half, and then lands on the item.
    void MoveSelectImgOfItem(int selectItemIdx, float startDuration, float endDuration, int moveNum, Action onComplete);

    void OnClickItemBtns(Object& infoObj);
    void CloseInfoPage(Object& infoObj);
    void EscapeKeyUpdate(Ui_InfoBase& info);
    void CreateLevelupEffect(Vec3 position) const;

protected:
    static constexpr float kSelectItemDelay = 1;

    void OnCreate() override;
    void OnStart() override;
    bool CanLeave() const;

    std::vector<SpritePtr> _itemShopSprite;
    SpritePtr _itemNonSprite;
    std::vector<int> _levelUpData;
    std::vector<float> _itemPercent;
    std::vector<Subscription> _moveSelectImgDisposables;
    // The scene's texts, to which the amounts are appended.
    std::string _moneyText;
    std::string _levelUpText;
    std::string _upgradeText;
    int _levelupMoney = 0;
    int _levelNum = 0;
    // From the roulette's landing to what follows it.
    float _selectItemDelay = kSelectItemDelay;
    bool _isPlayLevelupAnimation = false;

private:
    void PlaceSelector(std::size_t idx) const;
    void SkipRoulette();
};

}  // namespace qv
