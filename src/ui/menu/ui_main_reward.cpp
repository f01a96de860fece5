/*
 * Asks the reward server once for coins and credits the reply. ConnectTavrinDoor sends the
 * request, and GrantReward checks the answer, saves the new balance and shows the popup.
 */
#include "engine/scene/object.h"
#include "foundation/core/strings.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/reward.h"
#include "services/sdk/support_tools.h"
#include "ui/menu/ui_main.h"
#include "ui/panels/ui_popup.h"

namespace qv {

void Ui_Main::ConnectTavrinDoor() {
    // The Reward component doubles as the mark that a request was made, so a second call on the
    // same object sends nothing.
    if (!Device().http.IsNetworkReachable() || Self().Get<QZ::Reward>()) return;
    Self().Add<QZ::Reward>().connect(QZ::SupportTools::UUID_SHORT(), ConstantData::GAME_ID(),
                                     Owned(this, [this](const std::string& reply) { GrantReward(reply); }));
}

void Ui_Main::GrantReward(const std::string& reply) const {
    constexpr float kPopupSeconds = 2;
    // The server may end its number with a line end.
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::string_view number = Trim(reply, kBlanks);
    // Text that does not parse becomes 0 and joins the replies that grant nothing. "25\r\n" grants
    // 25; an empty reply or "0" ends quietly, while "-5" or "abc" is logged.
    const int coins = ParseInt(number).value_or(0);
    if (coins <= 0) {
        if (!number.empty() && number != "0") LogWarning("The reward server's reply is no number of coins to grant");
        return;
    }
    UserData.AddMoney(coins);
    // Saved before the popup appears, so that coins the player has been told of are already
    // stored.
    ResourceManager::GetInstance().SaveUserData();
    TavrinRewardPopup->ShowPopup(kPopupSeconds);
    TavrinRewardPopup->SetText(fmt::format("<size=23>{0}</size>\n\n<size=25><sprite=0></size>X{1}",
                                           WithLineBreaks(Localized(0, "door")), coins));
    LogInfo("reward callback : {0}", number);  // without the line end, which would break the log line
}

}  // namespace qv
