#include "services/sdk/promotion_list.h"

#include "foundation/core/strings.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qv::QZ {
namespace {

using nlohmann::json;

// A missing key reads as empty, a list or an object as nothing.
std::optional<std::string> TextAt(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return "";
    if (found->is_structured()) return std::nullopt;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->empty() || text == "empty";
}

bool ListsCountry(const std::string& codes, const std::string& country) {
    const auto all = Split(codes, '|');
    return std::any_of(all.begin(), all.end(),
                       [&](std::string_view code) { return code.starts_with(country.substr(0, 2)); });
}

bool IsForCountry(const json& entry, const PromotionAudience& audience) {
    const auto allowed = TextAt(entry, audience.isIos ? "IOS_ALLOW_CONTRY_CODE" : "AOS_ALLOW_CONTRY_CODE");
    const auto denied = TextAt(entry, audience.isIos ? "IOS_DENY_CONTRY_CODE" : "AOS_DENY_CONTRY_CODE");
    if (!allowed || !denied) return false;
    const auto restricts = [](const auto& codes) { return !IsBlank(codes) && codes != "all"; };
    if (!restricts(allowed) && !restricts(denied)) return true;
    if (audience.country.size() < 2) return false;
    return restricts(allowed) ? ListsCountry(*allowed, audience.country) : !ListsCountry(*denied, audience.country);
}

std::vector<PromotionList::Game> ReadGames(const json& root, const PromotionAudience& audience) {
    std::vector<PromotionList::Game> games;
    const auto entries = root.find("PACKAGE");
    if (entries == root.end() || !entries->is_array()) return games;
    for (const json& entry : *entries) {
        if (games.size() == kMostGames) {
            LogWarning("The promotion list names {} games; only the first {} that this device may show are taken",
                       entries->size(), kMostGames);
            break;
        }
        const auto package = TextAt(entry, audience.isIos ? "iOS_APPID" : "AOS_PACKAGE");
        const auto icon = TextAt(entry, "IMG_URL");
        if (IsBlank(package) || IsBlank(icon) || package == audience.package) continue;
        if (IsForCountry(entry, audience)) games.push_back({*package, *icon});
    }
    return games;
}

bool DeniesApplication(const json& root, const std::string& package) {
    const auto denied = TextAt(root, "DENY_APPID");
    if (IsBlank(denied)) return !denied;
    const auto packages = Split(*denied, '|');
    return std::find(packages.begin(), packages.end(), package) != packages.end();
}

// A list nests three deep. Parsing one of the largest size that nests far deeper would stand play still for long.
bool NestsTooDeep(std::string_view document) {
    constexpr int kDeepest = 16;
    int depth = 0;
    bool isInText = false;
    bool isEscaped = false;
    for (const char c : document) {
        if (isInText) {
            isInText = isEscaped || c != '"';
            isEscaped = !isEscaped && c == '\\';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepest) {
                LogWarning("The promotion list nests deeper than {} levels, and is not read", kDeepest);
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<PromotionList> ReadPromotionList(std::string_view document, const PromotionAudience& audience) {
    if (NestsTooDeep(document)) return std::nullopt;
    const json root = json::parse(document, nullptr, false);
    if (!root.is_object() || root.empty()) {
        LogError("json parse failed");
        return std::nullopt;
    }
    if (DeniesApplication(root, audience.package)) return std::nullopt;

    PromotionList list{.viewRate = ParseInt(TextAt(root, "RATE").value_or("")), .games = ReadGames(root, audience)};
    const char* keys[] = {audience.isLandscape ? "BG_IMG_URL_ROW" : "BG_IMG_URL_COL",
                          "GOTIT_IMG_URL",
                          "ICONBACK_IMG_URL",
                          "MORE_IMG_URL",
                          "START_IMG_URL",
                          "X_IMG_URL"};
    for (std::size_t slot = 0; slot < list.decorations.size(); ++slot) {
        list.decorations[slot] = TextAt(root, keys[slot]).value_or("");
        if (!list.decorations[slot].empty()) continue;
        LogWarning("The promotion list gives no {}, and is not shown", keys[slot]);
        return std::nullopt;
    }
    return list;
}

}  // namespace qv::QZ
