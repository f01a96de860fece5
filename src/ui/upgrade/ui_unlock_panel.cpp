/*
 * Asks for confirmation before taking a fixed price: ShowUnlockPanel opens the panel with its
 * text, and both buttons close it, Yes after charging and saving.
 */
#include "ui/upgrade/ui_unlock_panel.h"

#include "engine/widgets/button.h"
#include "foundation/core/strings.h"
#include "foundation/data/text_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/media/resource_manager.h"
#include "ui/menu/main_ui_btn_type.h"
#include "ui/upgrade/upgrade_screen.h"

namespace qv {
namespace {

constexpr int kUnlockPrice = 20'000;

}  // namespace

void Ui_UnlockPanel::OnCreate() {
    YesBtn->OnClick.AddListener(this, [this] {
        UserData.AddMoney(-kUnlockPrice);
        ResourceManager::GetInstance().SaveUserData();
        SetActive(false);
    });
    NoBtn->OnClick.AddListener(this, [this] { SetActive(false); });
}

void Ui_UnlockPanel::ShowUnlockPanel(MainUiBtnType btnType) {
    _selectBtnType = btnType;
    SetActive(true);
    const int row = _selectBtnType == MainUiBtnType::EasyBtn ? 0 : 1;
    SetParagraph(*UnlockText, Replace(Localized(row, "unlock_text"), "{coin}", "<sprite=0>"));
    // The only check of the balance, since Yes charges without asking again. Exactly 20,000 coins
    // are enough.
    YesBtn->SetInteractable(UserData.Money >= kUnlockPrice);
}

}  // namespace qv
