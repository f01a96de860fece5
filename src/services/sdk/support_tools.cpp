/*
 * Small helpers over the device services: they read the country and language, open the share, help
 * and social pages, and keep the installation's identifier. The addresses come from the device
 * settings. The identifier lives in the preferences, and its short form is cut from the long one,
 * so the two agree.
 */
#include "services/sdk/support_tools.h"

#include "platform/log.h"
#include "platform/net/url.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/uuid.h"

#include <algorithm>
#include <cctype>

namespace qv::QZ::SupportTools {

std::string getNationalCode() {
    for (const char* step : {"connect nation Code", "telephony service", "using activity", "get nation code"})
        LogInfo("{}", step);
    std::string code = Device().locale.networkCountry;
    // The letter is taken as unsigned because std::toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return code;
}

std::string getLanguageCode() {
    LogInfo("language code : {0}", Device().locale.language);
    return Device().locale.language;
}

bool isKorLan() {
    // A prefix test, so "ko" and "ko-KR" both count.
    return getLanguageCode().starts_with("ko");
}

void share(std::string_view title, std::string_view packageName) {
    Device().links.Share("Share via", title, StorePageAddress(Device().settings.addresses.storePage, packageName));
}

void zendesk() {
    const auto& addresses = Device().settings.addresses;
    Device().links.Open(isKorLan() ? addresses.helpKorean : addresses.helpEnglish);
}

void openFacebookPage() {
    Device().links.Open(Device().settings.addresses.socialPage);
}

void openYoutubePage() {
    constexpr std::string_view kVideoApplication = "com.google.android.youtube";
    const std::string& channel = Device().settings.addresses.videoChannel;
    const auto installed = Device().links.InstalledPackages();
    const bool isInstalled = std::find(installed.begin(), installed.end(), kVideoApplication) != installed.end();
    isInstalled ? Device().links.OpenIn(kVideoApplication, channel) : Device().links.Open(channel);
}

std::string UUID_LONG() {
    Preferences& preferences = Device().preferences;
    std::string identifier = preferences.GetString(ConstantData::KEY_UUID);
    if (identifier.empty()) identifier = UUID::M_Create_UUID();
    // Written back even when it was just read, so each call ends in a save, also one that comes
    // through UUID_SHORT.
    preferences.SetString(ConstantData::KEY_UUID, identifier);
    preferences.Save();
    return identifier;
}

std::string UUID_SHORT() {
    constexpr std::size_t kNodeDigits = 12;
    const std::string identifier = UUID_LONG();
    // A made identifier has 36 characters, so the cut starts at 36 - 12 = 24, right after the last
    // hyphen. The min keeps a shorter stored text whole, where the unsigned difference would wrap.
    return identifier.substr(identifier.size() - std::min(identifier.size(), kNodeDigits));
}

}  // namespace qv::QZ::SupportTools
