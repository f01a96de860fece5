/*
 * Turns the program's arguments into a data folder and settings, with defaults for flags left out.
 * Faults in the flags and in the settings file both reach the caller as StartupError.
 */
#include "app/command_line.h"

#include "app/settings.h"
#include "platform/process.h"
#include "platform/startup_error.h"
#include "platform/storage/data_folder.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

namespace qv {

std::optional<Launch> ReadCommandLine(int count, const char* const* arguments) {
    std::string dataFolder;
    std::string settingsFile;
    CLI::App flags("Merge the tiles below to feed the guns of the fighter above.", "quarn-vexmere");
    flags.set_version_flag("--version", fmt::format("{} {}", kProductName, ProductVersion()));
    flags.add_option("--data", dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/quarn-vexmere)")
        ->type_name("DIR");
    flags.add_option("--settings", settingsFile, "A settings file; see settings.example.toml")->type_name("FILE");
    try {
        flags.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // CLI11 throws help and version requests as Success, itself a kind of ParseError, so this
        // handler must stay ahead of the next one. The call to exit prints the text.
        flags.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(error.what());
    }
    return Launch{dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder),
                  settingsFile.empty() ? Settings{} : LoadSettings(settingsFile)};
}

}  // namespace qv
