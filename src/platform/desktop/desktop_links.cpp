#include "platform/desktop/desktop_links.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {

// No shell sees the address. SDL_OpenURL is no use here, as it reports success when there is no opener.
bool DesktopLinks::OpenInBrowser(const std::string& webAddress) {
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string argument = webAddress;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    _openers.push_back(opener);
    return true;
}

bool DesktopLinks::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace qv
