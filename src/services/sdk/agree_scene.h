#pragma once

#include "engine/reactive/routine.h"
#include "engine/scene/object.h"

namespace qv {
class Ui_Popup;
}  // namespace qv

namespace qv::QZ {

// The Korean consent: two ticks, and a second later the game goes on.
class AgreeScene : public Component {
public:
    Ref<Object> _imgAgreeUse;
    Ref<Object> _imgAgreeInfo;
    Ref<Ui_Popup> _agreePopup;

    void agreeUse() { Toggle(_agreeUse, *_imgAgreeUse); }
    void agreeInfo() { Toggle(_agreeInfo, *_imgAgreeInfo); }

private:
    void OnStart() override;
    void Toggle(bool& tick, Object& image);
    Routine Confirm();
    bool HasAgreed() const { return _agreeUse && _agreeInfo; }

    bool _agreeUse = false;
    bool _agreeInfo = false;
    Subscription _confirmation;
};

}  // namespace qv::QZ
