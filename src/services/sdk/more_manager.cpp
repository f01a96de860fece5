/*
 * Fetches a list of games to promote and hands out a random selection of them. Init or
 * NativeMoreSet leads to connect_cdn, which clears the earlier state and requests the list; the
 * reply goes to setMoreJson. The screens then ask isMoreViewOk whether to show it and getIconlist
 * for what to show.
 */
#include "services/sdk/more_manager.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "foundation/core/strings.h"
#include "platform/log.h"
#include "services/sdk/constant_data.h"
#include "services/sdk/support_tools.h"

#include <utility>

namespace qv::QZ {

MoreManager& MoreManager::Instance() {
    if (!_instance) {
        _instance = Object::Create("MoreManager").Add<MoreManager>();
        _instance->Self().KeepAcrossScenes();
    }
    return *_instance;
}

void MoreManager::Init() {
    checkInstalledPackage();
    LogInfo("more manager");
    connect_cdn(ZELA_OS::_aos, ZELA_IMGTYPE::_png, ZELA_SCREEN::_col, ConstantData::PACKAGE_NAME(),
                SupportTools::getNationalCode(), Device().settings.addresses.promotionList, false);
}

void MoreManager::checkInstalledPackage() {
    for (const std::string& package : Device().links.InstalledPackages()) {
        if (package.find(".tavrin.") != std::string::npos) setPackagename(package);
    }
}

void MoreManager::connect_cdn(ZELA_OS os, ZELA_IMGTYPE imgType, ZELA_SCREEN screen, const std::string& info,
                              const std::string& country, const std::string& url, bool pushStart) {
    // Everything from the previous list is dropped first, the pending request and downloads
    // included, so connect_cdn can be called again with other settings.
    m_nViewRate = kDefaultViewRate;
    m_nDownloadIconCnt = m_nDownloadEtcCnt = 0;
    m_bPushStart = pushStart;
    m_bDownloadDone = false;
    m_bFirstIconCall = true;
    m_IconinfoVector.clear();
    g_etcInfo = {};
    _downloads.clear();
    _listCall.reset();
    _checking.End();
    _pictures.clear();

    m_cScreen = screen;
    m_cOs = os;
    m_strImgFormat = imgType == ZELA_IMGTYPE::_png ? ".png" : ".webp";
    m_strInfo = info;
    // The word "none" stands for no country and becomes an empty string.
    m_strCountry = country == "none" ? "" : country;
    // Without an address the state is still reset, but no list is requested.
    if (url.empty()) return;
    // Ten times what a publisher's whole catalogue takes, and still read within a frame.
    constexpr std::size_t kMaxListBytes = 256 << 10;
    // The limit of 256 << 10 is 262,144 bytes.
    _listCall = Device().http.Send({.url = url, .maxBytes = kMaxListBytes}, [this](const HttpResponse& response) {
        if (!response.Ok()) return LogWarning("The promotion list was not fetched: {}", response.error);
        setMoreJson(response.body);
    });
}

bool MoreManager::isMoreViewOk() {
    // The exchange clears the flag whatever follows, so only the first call after connect_cdn
    // reaches the draw below. Later calls just tell whether the download is done.
    if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
    // The rate is compared with a random number from 1 up, so a rate of 30 passes a draw of 30 but
    // not one of 31. No number is drawn for a push start or an unfinished download.
    return !m_bPushStart && m_bDownloadDone && m_nViewRate >= Random().Int(1, 101);
}

void MoreManager::getIconlist(std::array<IconInfo, kShownGames>& icons, MoreEtcImgInfo& decorations) const {
    // The caller's icons and decorations are left untouched until the download is done.
    if (!m_bDownloadDone) return;
    decorations = {g_etcInfo[0].strfile, g_etcInfo[1].strfile, g_etcInfo[2].strfile,
                   g_etcInfo[3].strfile, g_etcInfo[4].strfile, g_etcInfo[5].strfile};
    // Drawing from a copy and erasing each pick keeps one entry from filling two places, and
    // leaves the full list for the next call. The list must hold at least kShownGames entries,
    // since every place draws one.
    std::vector<IconInfo> remaining = m_IconinfoVector;
    for (IconInfo& icon : icons) {
        const auto drawn = remaining.begin() + Random().Index(remaining.size());
        icon = *drawn;
        remaining.erase(drawn);
    }
}

void MoreManager::openMoregameUrl(std::string_view packageName) const {
    Device().links.Open(fmt::format("market://details?id={0}", packageName));
}

void MoreManager::openMoregameDeveloperPage() const {
    Device().links.Open(Device().settings.addresses.developerPage);
}

void MoreManager::NativeInstallPackage(const std::string& package) {
    // An empty name is ignored.
    if (!package.empty()) setPackagename(package);
}

void MoreManager::NativeMoreSet(std::string_view data) {
    // The order of these names is the order of the fields in the text, and kFieldCount follows
    // from it; a new field must be placed where the sender puts it.
    enum { kOs, kImageType, kCountry, kPackage, kAddress, kScreen, kPushStart, kFieldCount };
    const auto parts = Split(data, '|');
    const std::vector<std::string> fields(parts.begin(), parts.end());
    // Exactly seven fields are needed, with a package and an address; other input is dropped and
    // the current list stays.
    if (fields.size() != kFieldCount || fields[kPackage].empty() || fields[kAddress].empty()) return;
    const bool isIos = fields[kOs] == "iOS_APPID";
    const bool isPng = fields[kImageType] == "png";
    // An unknown system or image type is refused too, not replaced by a default.
    if ((!isIos && fields[kOs] != "AOS_PACKAGE") || (!isPng && fields[kImageType] != "webp")) return;
    // A screen field of 0 picks the row layout and other numbers the column; only 1 in the last
    // field means a push start.
    connect_cdn(isIos ? ZELA_OS::_ios : ZELA_OS::_aos, isPng ? ZELA_IMGTYPE::_png : ZELA_IMGTYPE::_webp,
                ParseInt(fields[kScreen]) == 0 ? ZELA_SCREEN::_row : ZELA_SCREEN::_col, fields[kPackage],
                fields[kCountry], fields[kAddress], ParseInt(fields[kPushStart]) == 1);
}

}  // namespace qv::QZ
