#include "services/sdk/sample/mainmenu.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/text/text.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/support_tools.h"

namespace qv::QZ {

void Mainmenu::OnStart() {
    Device().preferences.SetInt(ConstantData::KEY_FIRST_OPEN, 1);
    Device().preferences.Save();
    _uuid->SetText(SupportTools::UUID_SHORT());
    EveryFrame([this] {
        const bool isCovered =
            std::any_of(Popups.begin(), Popups.end(), [](const auto& popup) { return popup->IsActiveSelf(); });
        if (!isCovered && Input().TakeKeyDown(Key::Back)) QuitPopupObj->SetActive(true);
    });
}

}  // namespace qv::QZ
