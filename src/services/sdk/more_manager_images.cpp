#include "services/sdk/more_manager.h"

#include "engine/assets/sprite.h"
#include "engine/reactive/worker.h"
#include "engine/widgets/canvas_scaler.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "services/sdk/promotion_list.h"
#include "services/sdk/ui_moregames.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace qv::QZ {
namespace {

using enum ZELA_EXIST;

constexpr std::uintmax_t kMaxImageBytes = kLargestHonestFile;
// What the pictures of one list may take on disk at most, their partial files included.
constexpr std::uint64_t kMaxCacheBytes = 512 << 20;

// In slot order; the backdrop fills the canvas. A game's icon, its backing and its got-it badge lie on the game's
// place.
constexpr std::array<Vec2, 6> kDecorationPlaces = {CanvasScaler::kDefaultResolution, UIMoregames::kGameSize,
                                                   UIMoregames::kGameSize,           UIMoregames::kWideButtonSize,
                                                   UIMoregames::kWideButtonSize,     UIMoregames::kCloseButtonSize};

// Texels to a canvas unit that the pictures are fitted with: the screen's pixels to the unit, one where there is no
// screen yet. The more-games screen's pictures must fit the renderer's atlas together, which they do up to a screen of
// 1080 pixels across; on a larger one they are drawn enlarged, smoothly, rather than made again at every frame.
float ScreenScale() {
    constexpr float kFinestScale = 1.5f;
    const float scale = CanvasScaler::ScaleFactorFor(CanvasScaler::kDefaultResolution);
    return scale > 0 ? std::min(scale, kFinestScale) : 1;
}

// Why a file that begins with `head` and has `bytes` in all, or so far, is no picture to keep; nothing when it may be.
// Only the header is read, so that a small file that claims a huge size is never decoded, and a download is judged
// as it arrives.
std::string Refusal(std::string_view head, std::uint64_t bytes) {
    const auto claim = ReadClaim(head);
    if (!claim) return "is no PNG or WebP image";
    const PictureSize size = claim->size;
    if (!size.FitsWithin(kLargestPicture)) {
        return fmt::format("is {} x {} pixels, more than the {} x {} that any screen shows", size.width, size.height,
                           kLargestPicture.width, kLargestPicture.height);
    }
    if (bytes > HonestBytes(claim->unpackedBytes)) {
        return fmt::format("of {} x {} pixels takes {} bytes or more, more than such a picture needs", size.width,
                           size.height, bytes);
    }
    return {};
}

struct Fit {
    glm::ivec2 texels;
    float zoom;
};

// A picture larger than its place is fitted into it, keeping its shape, with no more texels than the place takes on a
// screen of `screenScale` pixels to the canvas unit. One that fits is shown at its own size, a texel to the unit.
Fit FitOf(PictureSize picture, Vec2 place, float screenScale) {
    const Vec2 own(picture.width, picture.height);
    const float fit = std::min({1.0f, place.x / own.x, place.y / own.y});
    const Vec2 shown = own * fit;
    Vec2 texels = glm::min(own, shown * screenScale);
    texels *= std::min(1.0f, static_cast<float>(kLargestDrawnSide) / std::max(texels.x, texels.y));
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(texels)), glm::ivec2(1), glm::ivec2(own));
    // By the longer side, which rounding moves the least.
    return {size, std::max(shown.x, shown.y) / static_cast<float>(std::max(size.x, size.y))};
}

SpritePtr SpriteOf(Bitmap bitmap, float zoom) {
    constexpr float kPixelsPerUnit = 100;
    if (bitmap.IsEmpty()) return nullptr;
    return MakeSprite(std::move(bitmap), {.texelsPerUnit = kPixelsPerUnit, .zoom = zoom, .isSmooth = true});
}

// The cache keeps to a folder that it made and marked as its own, so that it never touches a file of the player's.
std::filesystem::path CacheFolder() {
    return Device().dataFolder / "promotion-pictures";
}

std::filesystem::path CacheMark() {
    return CacheFolder() / ".made-by-quarn-vexmere";
}

// False where the folder is a link, or one that the cache did not make: then it neither writes nor removes anything.
bool IsOwnFolder() {
    std::error_code error;
    if (std::filesystem::is_symlink(CacheFolder(), error)) {
        LogWarning("The promotion pictures' folder {} is a link; no list is taken", CacheFolder().string());
        return false;
    }
    if (std::filesystem::create_directory(CacheFolder(), error))
        WriteWholeFile(CacheMark(),
                       "Pictures of the publisher's games, kept by the game, which removes them at will.\n");
    if (std::filesystem::is_symlink(CacheMark(), error) || !std::filesystem::is_regular_file(CacheMark(), error)) {
        LogWarning("The promotion pictures' folder {} is not one that the game made; no list is taken",
                   CacheFolder().string());
        return false;
    }
    return true;
}

// The last segment has no slash and ends in the image extension, so the file stays in the cache's folder.
std::string FileName(const std::string& address) {
    return address.substr(address.rfind('/') + 1);
}

std::string CacheFile(const std::string& address) {
    return CacheFolder() / FileName(address);
}

// What the current list does not name goes, and with it what an interrupted write left.
bool KeepOnly(std::set<std::string> names) {
    if (!IsOwnFolder()) return false;
    names.insert(CacheMark().filename());
    std::error_code error;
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

    _cacheBytes = 0;
    _isCacheFull = false;
    for (std::size_t slot = 0; slot < g_etcInfo.size(); ++slot) Fetch(list->decorations[slot] + m_strImgFormat);
    for (const auto& game : list->games) Fetch(game.icon + m_strImgFormat);
}

void MoreManager::Fetch(const std::string& address) {
    if (!IsWebAddress(address) || !_downloads.try_emplace(address).second) return;
    const std::string file = CacheFile(address);
    if (std::error_code error; std::filesystem::is_regular_file(file, error)) {
        const auto bytes = std::filesystem::file_size(file, error);
        _cacheBytes += error ? 0 : bytes;
        return MarkPresent(address, file);
    }

    // The map keeps its entries in place, and the call in the entry ends with it.
    Download& download = _downloads[address];
    const auto vet = [this, &download, address](std::string_view head, std::uint64_t bytes) {
        _cacheBytes += bytes - std::exchange(download.bytes, bytes);
        // A reply with no bytes keeps the image missing for this run, and says nothing.
        std::string why = bytes == 0 ? "is empty" : Refusal(head, bytes);
        if (!why.empty() && bytes > 0) LogWarning("The promotion picture {} {}", address, why);
        if (why.empty() && _cacheBytes > kMaxCacheBytes) {
            why = "is beyond the cache's bound";
            if (!std::exchange(_isCacheFull, true))
                LogWarning("The promotion pictures take more than {} MB; no more are kept", kMaxCacheBytes >> 20);
        }
        download.isRefused = !why.empty();
        return why;
    };
    const auto answer = [this, &download, address, file](const HttpResponse& reply) {
        if (reply.Ok()) return MarkPresent(address, file);
        _cacheBytes -= std::exchange(download.bytes, 0);
        if (!download.isRefused) LogWarning("The promotion picture {} was not fetched: {}", address, reply.error);
    };
    // Written to the cache as it arrives, so that many downloads at once take little memory.
    download.call = Device().http.Send(
        {.url = address, .maxBytes = kMaxImageBytes, .file = file, .vet = vet, .headBytes = kClaimBytes}, answer);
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
    _checking.End();
    // All at once, so that the worker never waits on a frame between two; they come back in this order.
    for (std::size_t index = 0; index < g_etcInfo.size() + m_IconinfoVector.size(); ++index) {
        const bool isDecoration = index < g_etcInfo.size();
        const std::string& file = isDecoration ? g_etcInfo[index].strfile : GameAt(index).strImgfile;
        StartDecoding(file, isDecoration ? kDecorationPlaces[index] : UIMoregames::kGameSize);
    }
}

// A file of no bytes passes, and shows nothing. Any other is read, judged by its header and decoded, fitted to its
// place, on the worker, so that no file, whatever it holds, stands play still.
void MoreManager::StartDecoding(const std::string& file, Vec2 place) {
    const auto check = [file, place, scale = ScreenScale()](const std::stop_token& stop) {
        CheckedPicture checked;
        std::error_code error;
        if (file.empty() || (std::filesystem::file_size(file, error) == 0 && !error)) {
            checked.isPassed = !file.empty();
            return checked;
        }
        const auto judge = [&](std::string_view head, std::uint64_t bytes) -> PictureJudgement {
            std::string why = Refusal(head, bytes);
            if (!why.empty()) return {std::nullopt, std::move(why)};
            const Fit fit = FitOf(*ClaimedSize(head), place, scale);
            checked.zoom = fit.zoom;
            return {fit.texels, {}};
        };
        checked.decoded = DecodePictureFile(file, judge, stop);
        return checked;
    };
    OnWorker(_checking, check, [this](CheckedPicture checked) { TakePicture(std::move(checked)); });
}

// In the list's order: the first picture that is refused, or has no file, stops the check.
void MoreManager::TakePicture(CheckedPicture checked) {
    const bool isDecoration = _checked < g_etcInfo.size();
    if (!isDecoration) GameAt(_checked).nExist = _none_exist;
    std::string& file = isDecoration ? g_etcInfo[_checked].strfile : GameAt(_checked).strImgfile;
    if (!checked.isPassed) {
        SpritePtr picture = SpriteOf(std::move(checked.decoded.bitmap), checked.zoom);
        if (!picture) return Refuse(file, checked.decoded.why);
        _pictures[file] = std::move(picture);
    }
    if (++_checked == g_etcInfo.size() + m_IconinfoVector.size()) FinishCheck();
}

IconInfo& MoreManager::GameAt(std::size_t checked) {
    return m_IconinfoVector[checked - g_etcInfo.size()];
}

// The file is deleted, so that the next start fetches it afresh, and the check stops: the list is not shown in this
// run.
void MoreManager::Refuse(std::string& file, std::string_view why) {
    if (!why.empty()) LogWarning("The promotion picture {} {}; the list of games is not shown", file, why);
    std::error_code error;
    if (!file.empty()) std::filesystem::remove(file, error);
    file.clear();
    if (_checked < g_etcInfo.size()) g_etcInfo[_checked] = {};
    _checking.End();
}

void MoreManager::FinishCheck() {
    for (IconInfo& listed : m_IconinfoVector) {
        const bool isInstalled = std::count(m_strInstallList.begin(), m_strInstallList.end(), listed.strPackage) > 0;
        listed.nExist = isInstalled ? _exist : _none_exist;
    }
    m_bDownloadDone = true;
}

SpritePtr MoreManager::PictureOf(const std::string& file) const {
    const auto found = _pictures.find(file);
    return found == _pictures.end() ? nullptr : found->second;
}

}  // namespace qv::QZ
