#include "services/sdk/sample/mainmenu.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/text/text.h"
#include "services/sdk/start_route.h"
#include "services/sdk/support_tools.h"

namespace qv::QZ {

void Mainmenu::OnStart() {
    MarkGameOpened();
    _uuid->SetText(SupportTools::UUID_SHORT());
    EveryFrame([this] {
        const bool isCovered =
            std::any_of(Popups.begin(), Popups.end(), [](const auto& popup) { return popup->IsActiveSelf(); });
        if (!isCovered && Input().TakeKeyDown(Key::Back)) QuitPopupObj->SetActive(true);
    });
}

}  // namespace qv::QZ
