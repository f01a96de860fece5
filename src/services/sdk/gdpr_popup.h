#pragma once

#include "engine/scene/object.h"

namespace qv::QZ {

// The options' panel in which the GDPR consent is confirmed or withdrawn.
class GdprPopup : public Component {
public:
    Ref<Object> FirstPage;
    Ref<Object> SecondPage;

    void setAgree();
    void setDisagree();
    void viewDetail();
    void viewSeconePage() { ShowPage(false); }
    void close() { SetActive(false); }

private:
    void OnEnable() override { ShowPage(true); }
    void ShowPage(bool isFirst);
};

}  // namespace qv::QZ
