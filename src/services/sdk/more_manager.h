#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/picture_decoder.h"
#include "engine/scene/component.h"
#include "platform/http.h"
#include "platform/storage/image_check.h"

#include <array>
#include <map>

namespace qv::QZ {

enum class ZELA_OS { _aos, _ios };
enum class ZELA_SCREEN { _row, _col };
enum class ZELA_IMGTYPE { _webp, _png };
enum class ZELA_EXIST { _none_exist, _exist };

// Until the list is ready `nExist` says that the image is present; from then on, that the game is installed.
struct IconInfo {
    ZELA_EXIST nExist{};
    std::string strImgfile;  // the address, and then the cached file
    std::string strPackage;
};

struct etcInfo {
    ZELA_EXIST nExist{};
    std::string strfile;
};

struct MoreEtcImgInfo {
    std::string strBackgroundfile;
    std::string strGotitfile;
    std::string strBtnbackfile;
    std::string strMorebtnfile;
    std::string strStartbtnfile;
    std::string strXbtnfile;
};

// Fetches the publisher's list of games with its images, and says whether the more-games screen may be shown.
class MoreManager : public Component {
public:
    static constexpr int kShownGames = 12;

    static MoreManager& Instance();
    static void closeInstance() { _instance = nullptr; }

    ZELA_SCREEN m_cScreen = ZELA_SCREEN::_col;

    void Init();
    void connect_cdn(ZELA_OS os, ZELA_IMGTYPE imgType, ZELA_SCREEN screen, const std::string& info,
                     const std::string& country, const std::string& url, bool pushStart);

    // The first call after a request also draws against the list's view rate.
    bool isMoreViewOk();
    // The list and all its images have arrived; unlike the above, this spends no draw.
    bool isDownloadDone() const { return m_bDownloadDone; }
    void getIconlist(std::array<IconInfo, kShownGames>& icons, MoreEtcImgInfo& decorations) const;
    // The picture of a cached file, decoded once when the list became ready; null for any other.
    SpritePtr PictureOf(const std::string& file) const;

    void openMoregameUrl(std::string_view packageName) const;
    void openMoregameDeveloperPage() const;
    void setPackagename(const std::string& package) { m_strInstallList.push_back(package); }
    void NativeInstallPackage(const std::string& package);
    void NativeMoreSet(std::string_view data);

private:
    static constexpr int kDefaultViewRate = 10;  // percent

    void checkInstalledPackage();
    void setMoreJson(std::string_view document);
    void Fetch(const std::string& address);
    void MarkPresent(const std::string& address, const std::string& file);
    void package_install_check();
    // What the worker made of a picture of the list.
    struct CheckedPicture {
        DecodedPicture decoded;
        float zoom = 1;
        bool isPassed = false;  // a file of no bytes, which shows nothing
    };
    void StartDecoding(const std::string& file, Vec2 place);
    void TakePicture(CheckedPicture checked);
    IconInfo& GameAt(std::size_t checked);
    void Refuse(std::string& file, std::string_view why = "");
    void FinishCheck();

    static inline Ref<MoreManager> _instance;
    ZELA_OS m_cOs = ZELA_OS::_aos;
    int m_nViewRate = kDefaultViewRate;
    bool m_bDownloadDone = false;
    bool m_bFirstIconCall = true;
    bool m_bPushStart = false;
    int m_nDownloadIconCnt = 0;
    int m_nDownloadEtcCnt = 0;
    std::string m_strImgFormat;
    std::string m_strInfo;
    std::string m_strCountry;
    std::vector<IconInfo> m_IconinfoVector;
    std::vector<std::string> m_strInstallList;
    std::array<etcInfo, 6> g_etcInfo;
    std::unique_ptr<HttpCall> _listCall;
    struct Download {
        std::unique_ptr<HttpCall> call;
        std::uint64_t bytes = 0;  // so far, counted in the cache's bytes
        bool isRefused = false;   // by what arrived, which said why
    };
    std::map<std::string, Download> _downloads;  // by address
    std::map<std::string, SpritePtr> _pictures;  // by file
    // What the list's pictures take on disk, those on their way included; once beyond the bound, no more come.
    std::uint64_t _cacheBytes = 0;
    bool _isCacheFull = false;
    std::size_t _checked = 0;
    Scope _checking;  // the pictures on their way through the worker
};

}  // namespace qv::QZ
