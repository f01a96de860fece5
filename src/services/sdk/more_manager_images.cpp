#include "services/sdk/more_manager.h"

#include "engine/assets/sprite.h"
#include "engine/widgets/canvas_scaler.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/settings.h"
#include "platform/storage/files.h"
#include "services/sdk/promotion_list.h"
#include "services/sdk/ui_moregames.h"

#include <algorithm>
#include <set>

namespace qv::QZ {
namespace {

using enum ZELA_EXIST;

constexpr std::uintmax_t kMaxImageBytes = 4 << 20;

// A picture shown at its own size, a texel to the canvas unit, shows no more than its place holds.
constexpr PictureSize Holding(Vec2 place) {
    return {static_cast<std::uint32_t>(place.x), static_cast<std::uint32_t>(place.y)};
}

// One fitted into its place shows as many pixels as the place takes at the canvas's largest scale, which the tallest
// screen gives, and never more than the renderer draws of any picture.
constexpr PictureSize LargestShown(Vec2 place) {
    constexpr float kLargestScale = Settings::ScreenSize::kLargestSide / CanvasScaler::kDefaultResolution.y;
    constexpr auto kDrawn = static_cast<float>(kLargestDrawnSide);
    const Vec2 shown = place * kLargestScale + 0.99f;
    return Holding({std::min(shown.x, kDrawn), std::min(shown.y, kDrawn)});
}

// A game's icon, its backing and its got-it badge are shown at their own size on the game's place.
constexpr PictureSize kGameBound = Holding(UIMoregames::kGameSize);
// In slot order; the backdrop fills the canvas.
constexpr std::array<PictureSize, 6> kDecorationBounds = {LargestShown(CanvasScaler::kDefaultResolution),
                                                          kGameBound,
                                                          kGameBound,
                                                          LargestShown(UIMoregames::kWideButtonSize),
                                                          LargestShown(UIMoregames::kWideButtonSize),
                                                          LargestShown(UIMoregames::kCloseButtonSize)};

// The cache keeps to a folder of its own, so that it never touches a file of the player's.
std::filesystem::path CacheFolder() {
    return Device().dataFolder / "promotion";
}

// The last segment has no slash and ends in the image extension, so the file stays in the cache's folder.
std::string FileName(const std::string& address) {
    return address.substr(address.rfind('/') + 1);
}

std::string CacheFile(const std::string& address) {
    return CacheFolder() / FileName(address);
}

// Only the size in the header is read, so that a small file that would decode huge is never decoded.
bool Fits(std::string_view bytes, PictureSize bound, const std::string& source) {
    const auto size = ClaimedSize(bytes);
    if (!size) {
        LogWarning("The promotion picture {} is no PNG or WebP image", source);
    } else if (!size->FitsWithin(bound)) {
        LogWarning("The promotion picture {} is {} x {} pixels, more than the {} x {} that its place shows", source,
                   size->width, size->height, bound.width, bound.height);
    }
    return size && size->FitsWithin(bound);
}

// What the current list does not name goes, and with it what an interrupted write left. False where the folder is a
// link, which leads to a folder that the cache did not make: then the cache neither writes nor removes anything.
bool KeepOnly(const std::set<std::string>& names) {
    std::error_code error;
    if (std::filesystem::is_symlink(CacheFolder(), error)) {
        LogWarning("The promotion pictures' folder {} is a link; no list is taken", CacheFolder().string());
        return false;
    }
    std::filesystem::create_directories(CacheFolder(), error);
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator entry(CacheFolder(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unknown;
        if (!entry->is_directory(unknown) && !names.contains(entry->path().filename().string()))
            stale.push_back(entry->path());
    }
    for (const auto& file : stale) std::filesystem::remove(file, error);
    return true;
}

}  // namespace

void MoreManager::setMoreJson(std::string_view document) {
    const auto list =
        ReadPromotionList(document, {m_cOs == ZELA_OS::_ios, m_cScreen == ZELA_SCREEN::_row, m_strInfo, m_strCountry});
    if (!list) return;
    m_nViewRate = list->viewRate.value_or(m_nViewRate);
    std::set<std::string> names;
    for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot) {
        g_etcInfo[slot].strfile = list->decorations[slot] + m_strImgFormat;
        names.insert(FileName(g_etcInfo[slot].strfile));
    }
    for (const auto& game : list->games) {
        m_IconinfoVector.push_back({_none_exist, game.icon + m_strImgFormat, game.package});
        names.insert(FileName(m_IconinfoVector.back().strImgfile));
    }
    if (!KeepOnly(names)) return;

    for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot)
        Fetch(list->decorations[slot] + m_strImgFormat, kDecorationBounds[slot]);
    for (const auto& game : list->games) Fetch(game.icon + m_strImgFormat, kGameBound);
}

void MoreManager::Fetch(const std::string& address, PictureSize bound) {
    if (!IsWebAddress(address) || !_downloads.try_emplace(address).second) return;
    const std::string file = CacheFile(address);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) return MarkPresent(address, file);

    const auto answer = [this, address, file, bound](const HttpResponse& reply) {
        if (!reply.Ok()) return LogWarning("The promotion picture {} was not fetched: {}", address, reply.error);
        if (reply.body.empty() || !Fits(reply.body, bound, address)) return;
        if (!WriteWholeFile(file, reply.body)) return LogWarning("The promotion picture {} could not be kept", file);
        MarkPresent(address, file);
    };
    _downloads[address] = Device().http.Send({.url = address, .maxBytes = kMaxImageBytes}, answer);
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
    _checked = 0;
    _checking = EveryFrame([this] { CheckPictures(); });
}

// About 4 MB of pictures a frame, so that a long list never stands play still; a larger one takes a frame alone.
void MoreManager::CheckPictures() {
    constexpr float kTexelsPerFrame = 1 << 20;
    for (float texels = 0; texels < kTexelsPerFrame && _checking.IsActive();) texels += CheckNextPicture();
}

float MoreManager::CheckNextPicture() {
    const std::size_t index = _checked++;
    const auto texelsOf = [this](const std::string& file) {
        const SpritePtr picture = PictureOf(file);
        return picture ? picture->Texels().x * picture->Texels().y : 0.0f;
    };
    if (index < g_etcInfo.size()) {
        if (KeepIfSound(g_etcInfo[index].strfile, kDecorationBounds[index])) return texelsOf(g_etcInfo[index].strfile);
        g_etcInfo[index] = {};
        _checking.Cancel();
        return 0;
    }
    IconInfo& game = m_IconinfoVector[index - g_etcInfo.size()];
    game.nExist = _none_exist;
    if (!KeepIfSound(game.strImgfile, kGameBound)) {
        _checking.Cancel();
        return 0;
    }
    if (index + 1 < g_etcInfo.size() + m_IconinfoVector.size()) return texelsOf(game.strImgfile);

    for (IconInfo& listed : m_IconinfoVector) {
        const bool isInstalled = std::count(m_strInstallList.begin(), m_strInstallList.end(), listed.strPackage) > 0;
        listed.nExist = isInstalled ? _exist : _none_exist;
    }
    m_bDownloadDone = true;
    _checking.Cancel();
    return 0;
}

// A file that is no picture for its place is deleted, so that the next start fetches it afresh. One that is empty
// passes, and shows nothing.
bool MoreManager::KeepIfSound(std::string& file, PictureSize bound) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size == 0) return true;
    if (!error && size > kMaxImageBytes) LogWarning("The promotion picture {} is larger than a download may be", file);
    const auto bytes = error || size > kMaxImageBytes ? std::nullopt : ReadWholeFile(file);
    if (bytes && Fits(*bytes, bound, file)) {
        if (SpritePtr picture = DecodeSprite(*bytes)) {
            _pictures[file] = std::move(picture);
            return true;
        }
        LogWarning("The promotion picture {} does not decode", file);
    }
    std::filesystem::remove(file, error);
    file.clear();
    return false;
}

SpritePtr MoreManager::PictureOf(const std::string& file) const {
    const auto found = _pictures.find(file);
    return found == _pictures.end() ? nullptr : found->second;
}

}  // namespace qv::QZ
