#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/events.h"

namespace qv {

class Button;
class Text;
class Ui_Popup;

// Coins for watching an advert, once a minute. A scene of its own, and an overlay of the pause page.
class Ui_Shop : public Component {
public:
    static constexpr int kReward = 1000;

    Ref<Text> MoneyText;
    // The first button under it is the advert button.
    Ref<Object> ContentObj;
    Ref<Button> BackBtn;
    Ref<Ui_Popup> MessagePopup;

    std::vector<Ref<Button>> ShopElementBtn;
    std::vector<Ref<Text>> ShopElementText;
    Event_Default OnClickBackBtnOrEscKeyInPlay;

    void CloseShop();
    void AdsCoolTimeUpdate();
    void BackKeyUpdate();

private:
    void OnStart() override;
    void AskForAdvert();
    void ListenToAdverts();
    void GrantReward();
    void ShowWallet(int money) const;
    void CountDown();
    void ShowAdvertButton(bool isReady, std::string_view label) const;

    std::string _moneyText;
    bool _isAdsCoolTimeUpdate = false;
};

}  // namespace qv
