/*
 * Decides whether the GDPR question is due and stores the answer. The country code decides first;
 * where there is none, checkIp can ask a server. The outcomes pass through Settle, which writes
 * the agreement and whether to check again, while isGdprPopOn tells the scenes that the question
 * must be shown.
 */
#include "services/sdk/gdpr_manager.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/sdk/support_tools.h"

#include <strings.h>

#include <algorithm>

namespace qv::QZ {
namespace {

constexpr std::string_view kCountryKey = "GDPR_COUNTRY";
constexpr std::string_view kAgreeKey = "GDPR_AGREE";
constexpr std::string_view kCheckOnKey = "GDPR_CHECK_ON";
constexpr float kIpCheckSeconds = 3;

constexpr const char* eu_country[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR",
                                      "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV", "MT", "NL",
                                      "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

bool IsEuCountry(const std::string& code) {
    // Compares two letters and ignores case, so "de" and "DEU" both match "DE", while an empty
    // code matches nothing.
    return std::any_of(std::begin(eu_country), std::end(eu_country),
                       [&](const char* eu) { return strncasecmp(eu, code.c_str(), 2) == 0; });
}

void StoreFlag(std::string_view key, int value) {
    // Only 1 is stored as true; any other number becomes false.
    Device().preferences.SetBool(key, value == 1);
    Device().preferences.Save();
}

}  // namespace

GdprManager& GdprManager::Instance() {
    if (!_instance) _instance = Object::Create("GdprManager").Add<GdprManager>();
    return *_instance;
}

void GdprManager::OnCreate() {
    // A second copy destroys itself, so the first one keeps its state across scenes.
    if (_instance && _instance.Get() != this) return Self().Destroy();
    _instance = this;
    Self().KeepAcrossScenes();

    const std::string code = SupportTools::getNationalCode();
    LogInfo("{}", code);
    // Stored before isEu is worked out, because that reads the country back from the preferences.
    setCountry(code);
    isGDPROptionBtnOn = getGdprAgree() != 0;
    isEu = IsEuCountry(getCountry());
    isNoCountryCode = code.empty() || code == "null";
}

bool GdprManager::checkGdprOn() {
    // True here means that the matter was settled earlier, and isGdprPopOn stays as it was. A
    // caller that wants to know whether to ask must read that flag and not the result.
    if (getGdprCheckOn() == 0) return true;
    if (isNoCountryCode || !isEu) {
        setNoEu();
        return false;
    }
    isGDPROptionBtnOn = isGdprPopOn = true;
    return true;
}

// Agreeing stores 1 and 0, so no further check is made. Refusing stores 0 and 1, so the question
// comes back at the next start. Outside the EU it is 0 and 0: no agreement, and no further check.
void GdprManager::Settle(int agree, int checkOn) {
    setGdprAgree(agree);
    setGdprCheckOn(checkOn);
    isGDPROptionBtnOn = agree == 1;
}

void GdprManager::checkIp(const std::string& url) {
    // Ends the frame timer of an earlier check, so that it cannot cut the new one short.
    _ipCheck.End();
    isGdprIpChecking = true;
    fGdprCheckIpDt = 0;
    // Only a reply that begins with a capital Y makes the consent due; an empty body counts as no.
    _ipCall = Device().http.Send({url}, [this](const HttpResponse& reply) { EndIpCheck(reply.body.starts_with('Y')); });
    Frames().Subscribe(_ipCheck, [this] {
        fGdprCheckIpDt += Time::Delta();
        // With no reply after 3 seconds the check ends as not due, just as for a reply of no.
        if (fGdprCheckIpDt < kIpCheckSeconds) return;
        isGdprIpCheckTimerEnd = true;
        EndIpCheck(false);
    });
}

void GdprManager::EndIpCheck(bool isDue) {
    // The reply and the timer both end here, so whichever comes first stops the other.
    _ipCheck.End();
    _ipCall.reset();
    isGdprIpChecking = false;
    if (!isDue) return setNoEu();
    isGDPROptionBtnOn = isGdprPopOn = true;
}

void GdprManager::goDetailView() const {
    gdpr_openUrl(Device().settings.addresses.consentPageAndroid);
}

bool GdprManager::hasDetailView() {
    return Device().links.CanOpen(Device().settings.addresses.consentPageAndroid);
}

void GdprManager::gdpr_openUrl(std::string_view url) const {
    Device().links.Open(url);
}

int GdprManager::getGdprAgree() const {
    return Device().preferences.GetInt(kAgreeKey, 0);
}

int GdprManager::getGdprCheckOn() const {
    // Defaults to 1, so a new installation is checked until an answer is settled.
    return Device().preferences.GetInt(kCheckOnKey, 1);
}

std::string GdprManager::getCountry() const {
    return Device().preferences.GetString(kCountryKey);
}

void GdprManager::setGdprAgree(int value) {
    StoreFlag(kAgreeKey, value);
}

void GdprManager::setGdprCheckOn(int value) {
    StoreFlag(kCheckOnKey, value);
}

void GdprManager::setCountry(std::string_view country) {
    Device().preferences.SetString(kCountryKey, country);
    Device().preferences.Save();
}

}  // namespace qv::QZ
