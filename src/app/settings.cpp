/*
 * Reads a TOML file into Settings in two levels, sections and their entries. ParseSettings wraps
 * each node in an Entry that carries its dotted key, and Apply finds the field for that key and
 * calls the Entry method that checks the type it needs. Fields that the file leaves out keep their
 * defaults, while an unknown key, a wrong type or a bad value throws a StartupError. LoadSettings
 * adds the file's path to that message.
 */
#include "app/settings.h"

#include "platform/net/url.h"
#include "platform/startup_error.h"
#include "platform/storage/files.h"

#include <fmt/format.h>

// The parser asserts on a malformed table header just before it would report it. Its inline form can be told not to.
#undef TOML_HEADER_ONLY
#undef TOML_SHARED_LIB
// Must be defined before the include below, which reads it. With the assertion gone, a malformed
// header goes on to the parse_error that ParseToml catches.
#define TOML_ASSERT(condition) static_cast<void>(0)
#include <toml++/toml.h>

#include <algorithm>

namespace qv {
namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 4096;

// One value of the file, which knows its full key for the sake of complaints.
class Entry {
public:
    // Keeps only a reference to the node, so the parsed table must outlive the entry.
    Entry(std::string key, const toml::node& node) : _key(std::move(key)), _node(node) {}

    const std::string& Key() const { return _key; }

    // A quoted TOML key can hold a line break, so control characters become spaces and the message
    // stays on one line. The unsigned char keeps the bytes of non-ASCII letters from comparing as
    // negative and being blanked too.
    [[noreturn]] void Refuse(std::string_view fault) const {
        std::string line = fmt::format("{}: {}", _key, fault);
        std::replace_if(
            line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');
        throw StartupError(line);
    }

    bool Flag() const {
        if (!_node.is_boolean()) Refuse("must be true or false");
        return _node.as_boolean()->get();
    }

    std::string Text() const {
        if (!_node.is_string()) Refuse("must be a text in quotes");
        return _node.as_string()->get();
    }

    // Text runs first, so a value that is not a string gets that complaint and not the one about
    // addresses.
    std::string Address() const {
        if (!Text().empty() && !IsWebAddress(Text())) Refuse("must be empty, or an http:// or https:// address");
        return Text();
    }

    int Side() const {
        // A value that is not an integer, such as 720.5 or "720", becomes 0, which lies below the
        // smallest side and so ends in the same refusal.
        const std::int64_t side = _node.value_exact<std::int64_t>().value_or(0);
        if (side >= kSmallestSide && side <= kLargestSide) return static_cast<int>(side);
        Refuse(fmt::format("must be a whole number from {} to {}", kSmallestSide, kLargestSide));
    }

    std::vector<std::string> Texts() const {
        if (!_node.is_array()) Refuse("must be a list of texts");
        std::vector<std::string> texts;
        // Each item borrows the list's own key, so a number among the texts is reported under
        // device.installed_packages.
        for (const toml::node& item : *_node.as_array()) texts.push_back(Entry(_key, item).Text());
        return texts;
    }

    // The root has an empty key and so adds no dot: its member screen is named "screen", and that
    // section's width becomes "screen.width".
    std::vector<Entry> Members() const {
        if (!_node.is_table()) Refuse("must be a [section]");
        std::vector<Entry> members;
        for (const auto& [name, node] : *_node.as_table()) {
            members.emplace_back(fmt::format("{}{}{}", _key, _key.empty() ? "" : ".", name.str()), node);
        }
        return members;
    }

private:
    std::string _key;
    const toml::node& _node;
};

template <class T>
T* Find(const Entry& entry, std::initializer_list<std::pair<std::string_view, T*>> fields) {
    for (const auto& [key, field] : fields) {
        if (key == entry.Key()) return field;
    }
    return nullptr;
}

bool* FindFlag(const Entry& entry, Settings& settings) {
    return Find<bool>(entry, {{"device.network_reachable", &settings.device.networkReachable},
                              {"games.fail_sign_in", &settings.games.failSignIn},
                              {"adverts.fail_loads", &settings.adverts.failLoads},
                              {"debug.enabled", &settings.debug.enabled}});
}

std::string* FindText(const Entry& entry, Settings& settings) {
    return Find<std::string>(entry, {{"device.language", &settings.device.language},
                                     {"device.country", &settings.device.country},
                                     {"identity.package_name", &settings.identity.packageName},
                                     {"identity.game_id", &settings.identity.gameId},
                                     {"games.application_id", &settings.games.applicationId},
                                     {"games.profile_name", &settings.games.profileName},
                                     {"adverts.rewarded_unit", &settings.adverts.rewardedUnit},
                                     {"adverts.interstitial_unit", &settings.adverts.interstitialUnit},
                                     {"debug.start_screen", &settings.debug.startScreen}});
}

std::string* FindAddress(const Entry& entry, Settings::Addresses& addresses) {
    return Find<std::string>(entry, {{"addresses.promotion_list", &addresses.promotionList},
                                     {"addresses.reward_server", &addresses.rewardServer},
                                     {"addresses.store_page", &addresses.storePage},
                                     {"addresses.developer_page", &addresses.developerPage},
                                     {"addresses.consent_page_android", &addresses.consentPageAndroid},
                                     {"addresses.consent_page_ios", &addresses.consentPageIos},
                                     {"addresses.help_korean", &addresses.helpKorean},
                                     {"addresses.help_english", &addresses.helpEnglish},
                                     {"addresses.social_page", &addresses.socialPage},
                                     {"addresses.video_channel", &addresses.videoChannel}});
}

// The lookups give null for a key that is not theirs, so the chain moves on until a field matches.
// The kind of field decides which check the value gets.
void Apply(const Entry& entry, Settings& settings) {
    if (bool* flag = FindFlag(entry, settings)) {
        *flag = entry.Flag();
    } else if (std::string* text = FindText(entry, settings)) {
        *text = entry.Text();
    } else if (std::string* address = FindAddress(entry, settings.addresses)) {
        *address = entry.Address();
    } else if (entry.Key() == "screen.width") {
        settings.screen.width = entry.Side();
    } else if (entry.Key() == "screen.height") {
        settings.screen.height = entry.Side();
    } else if (entry.Key() == "device.installed_packages") {
        settings.device.installedPackages = entry.Texts();
    } else if (entry.Key() == "games.ids") {
        // Cuts the section's key and the dot off the front: "games.ids.abc" loses 9 + 1 characters
        // and leaves "abc".
        for (const Entry& id : entry.Members()) settings.games.ids[id.Key().substr(entry.Key().size() + 1)] = id.Text();
    } else {
        entry.Refuse("there is no such setting");
    }
}

toml::table ParseToml(std::string_view toml) {
    try {
        return toml::parse(toml);
    } catch (const toml::parse_error& error) {
        throw StartupError(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

}  // namespace

Settings ParseSettings(std::string_view toml) {
    const toml::table file = ParseToml(toml);
    Settings settings;
    // The entries refer to nodes inside file and not to the temporary root Entry, so they stay
    // valid through the loop. A value outside a section, such as a bare width = 720 at the top, is
    // refused by Members as not being a section.
    for (const Entry& section : Entry("", file).Members()) {
        for (const Entry& entry : section.Members()) Apply(entry, settings);
    }
    return settings;
}

Settings LoadSettings(const std::filesystem::path& file) {
    const auto toml = ReadWholeFile(file);
    if (!toml) throw StartupError(fmt::format("{}: the settings file cannot be read", file.string()));
    try {
        return ParseSettings(*toml);
    } catch (const StartupError& error) {
        // Gives messages such as "my.toml: screen.width: must be a whole number from 320 to 4096".
        throw StartupError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace qv
