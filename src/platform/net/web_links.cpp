/*
 * Turns a link into a web address, hands it to a derived class to open, and notifies the presenter
 * slot when that fails. Opening and the check beforehand share one conversion, whose empty result
 * means that there is no address.
 */
#include "platform/net/web_links.h"

#include "platform/log.h"
#include "platform/net/url.h"
#include "platform/presenter.h"
#include "platform/settings.h"

namespace qv {
namespace {

std::string ToWebAddress(std::string_view address, const Settings& settings) {
    constexpr std::string_view kStoreLink = "market://details?id=";
    if (!address.starts_with(kStoreLink)) return std::string(address);
    const std::string_view package = address.substr(kStoreLink.size());
    // An empty storePage setting gives an empty address too, so a store link then counts as having
    // none.
    return package.empty() ? "" : StorePageAddress(settings.addresses.storePage, package);
}

}  // namespace

void WebLinks::Open(std::string_view address) {
    const std::string webAddress = ToWebAddress(address, _settings);
    if (webAddress.empty()) return _presenter.Notify(Notice::NoAddress);
    if (IsWebAddress(webAddress) && OpenInBrowser(webAddress)) return;
    LogWarning("cannot open {}", webAddress);
    _presenter.Notify(Notice::LinkFailed);
}

bool WebLinks::CanOpen(std::string_view address) const {
    return !ToWebAddress(address, _settings).empty();
}

void WebLinks::Share(std::string_view, std::string_view, std::string_view text) {
    if (text.empty()) return _presenter.Notify(Notice::NoAddress);
    _presenter.Notify(CopyToClipboard(std::string(text)) ? Notice::CopiedToClipboard : Notice::LinkFailed);
}

std::vector<std::string> WebLinks::InstalledPackages() const {
    return _settings.device.installedPackages;
}

}  // namespace qv
