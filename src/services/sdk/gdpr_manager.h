#pragma once

#include "engine/scene/component.h"
#include "platform/http.h"

namespace qv::QZ {

// Keeps the state of the GDPR consent in the preference store.
class GdprManager : public Component {
public:
    static GdprManager& Instance();

    bool isEu = false;
    bool isNoCountryCode = false;
    bool isGDPROptionBtnOn = false;
    bool isGdprPopOn = false;  // the consent scene is due
    bool isGdprIpChecking = false;
    bool isGdprIpCheckTimerEnd = false;
    float fGdprCheckIpDt = 0;

    bool checkGdprOn();
    void setAgree() { Settle(1, 0); }
    void setDisAgree() { Settle(0, 1); }
    void setNoEu() { Settle(0, 0); }

    // Asks a server whether the consent is due, for a device without a network country.
    void checkIp(const std::string& url);

    void goDetailView() const;
    // Whether there is a consent-information page to view; its buttons are drawn as off without one.
    static bool hasDetailView();
    void gdpr_openUrl(std::string_view url) const;

    int getGdprAgree() const;
    int getGdprCheckOn() const;
    std::string getCountry() const;
    void setGdprAgree(int value);
    void setGdprCheckOn(int value);
    void setCountry(std::string_view country);

private:
    void OnCreate() override;
    void Settle(int agree, int checkOn);
    void EndIpCheck(bool isDue);

    static inline Ref<GdprManager> _instance;
    std::unique_ptr<HttpCall> _ipCall;
    Scope _ipCheck;
};

}  // namespace qv::QZ
