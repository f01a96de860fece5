#include "services/sdk/more_manager.h"

#include "platform/device.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "platform/storage/image_check.h"
#include "services/sdk/promotion_list.h"

#include <algorithm>

namespace qv::QZ {
namespace {

using enum ZELA_EXIST;

constexpr std::size_t kMaxImageBytes = 4 << 20;

// The last segment has no slash and ends in the image extension, so it names neither a folder nor a saved file.
std::string CacheFile(const std::string& address) {
    return Device().dataFolder / address.substr(address.rfind('/') + 1);
}

// A file that does not decode is deleted, so that the next start fetches it afresh.
bool KeepIfSound(std::string& file) {
    const auto bytes = ReadWholeFile(file);
    if (bytes && (bytes->empty() || DecodesAsImage(*bytes))) return true;
    std::error_code error;
    std::filesystem::remove(file, error);
    file.clear();
    return false;
}

}  // namespace

void MoreManager::setMoreJson(std::string_view document) {
    const auto list =
        ReadPromotionList(document, {m_cOs == ZELA_OS::_ios, m_cScreen == ZELA_SCREEN::_row, m_strInfo, m_strCountry});
    if (!list) return;
    m_nViewRate = list->viewRate.value_or(m_nViewRate);
    for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot)
        g_etcInfo[slot].strfile = list->decorations[slot] + m_strImgFormat;
    for (const auto& game : list->games)
        m_IconinfoVector.push_back({_none_exist, game.icon + m_strImgFormat, game.package});

    for (const auto& address : list->decorations) Fetch(address + m_strImgFormat);
    for (const auto& game : list->games) Fetch(game.icon + m_strImgFormat);
}

void MoreManager::Fetch(const std::string& address) {
    if (!IsWebAddress(address) || !_downloads.try_emplace(address).second) return;
    const std::string file = CacheFile(address);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return MarkPresent(address, file);

    _downloads[address] = Device().http.Send({.url = address, .maxBytes = kMaxImageBytes},
                                             [this, address, file](const HttpResponse& reply) {
                                                 if (DecodesAsImage(reply.body) && WriteWholeFile(file, reply.body))
                                                     MarkPresent(address, file);
                                             });
}

void MoreManager::MarkPresent(const std::string& address, const std::string& file) {
    for (etcInfo& decoration : g_etcInfo) {
        if (decoration.strfile != address) continue;
        decoration = {_exist, file};
        ++m_nDownloadEtcCnt;
    }
    for (IconInfo& game : m_IconinfoVector) {
        if (game.strImgfile != address) continue;
        game.nExist = _exist;
        game.strImgfile = file;
        ++m_nDownloadIconCnt;
    }
    package_install_check();
}

void MoreManager::package_install_check() {
    const bool hasAllImages =
        m_nDownloadEtcCnt == std::ssize(g_etcInfo) && m_nDownloadIconCnt == std::ssize(m_IconinfoVector);
    if (!hasAllImages || m_nDownloadIconCnt < kShownGames) return;
    for (etcInfo& decoration : g_etcInfo) {
        if (KeepIfSound(decoration.strfile)) continue;
        decoration = {};
        return;
    }
    for (IconInfo& game : m_IconinfoVector) {
        if (!KeepIfSound(game.strImgfile)) return;
        const bool isInstalled = std::count(m_strInstallList.begin(), m_strInstallList.end(), game.strPackage) > 0;
        game.nExist = isInstalled ? _exist : _none_exist;
    }
    m_bDownloadDone = true;
}

}  // namespace qv::QZ
