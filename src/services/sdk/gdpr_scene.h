#pragma once

#include "engine/scene/object.h"

namespace qv::QZ {

// The GDPR question at the start. Without consent the game does not go on.
class GdprScene : public Component {
public:
    Ref<Object> LoadingPanel;
    Ref<Object> Indicator;

    void setAgree();
    void setDisagree();
    void viewDetail();

private:
    void OnCreate() override;
    void OnEnable() override;
    void TurnIndicator();
    void EndLoading();

    float _indicatorAngle = 0;
};

}  // namespace qv::QZ
