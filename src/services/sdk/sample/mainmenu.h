#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace qv {
class Text;
}  // namespace qv

namespace qv::QZ {

// The SDK's sample menu.
class Mainmenu : public Component {
public:
    Ref<Text> _uuid;
    Ref<Object> QuitPopupObj;
    // The quit popup among them.
    std::vector<Ref<Object>> Popups;

private:
    void OnStart() override;
};

}  // namespace qv::QZ
