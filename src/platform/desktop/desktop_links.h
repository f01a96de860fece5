/*
 * Opens web links and copies text on the desktop, on behalf of WebLinks.
 */
#pragma once

#include "platform/net/web_links.h"

#include <sys/types.h>

namespace qv {

class DesktopLinks final : public WebLinks {
public:
    using WebLinks::WebLinks;

private:
    bool OpenInBrowser(const std::string& webAddress) override;
    bool CopyToClipboard(const std::string& text) override;

    // Openers started earlier, kept so that OpenInBrowser can reap those that have ended.
    std::vector<pid_t> _openers;
};

}  // namespace qv
