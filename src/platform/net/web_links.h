#pragma once

#include "platform/links.h"

namespace qv {

class PresenterSlot;
struct Settings;

// Links on a machine that has a browser and a clipboard, and no store or share sheet.
class WebLinks : public Links {
public:
    WebLinks(const Settings& settings, PresenterSlot& presenter) : _settings(settings), _presenter(presenter) {}

    void Open(std::string_view address) final;
    bool CanOpen(std::string_view address) const final;
    void OpenIn(std::string_view, std::string_view address) final { Open(address); }
    void Share(std::string_view chooserTitle, std::string_view subject, std::string_view text) final;
    std::vector<std::string> InstalledPackages() const final;

private:
    virtual bool OpenInBrowser(const std::string& webAddress) = 0;
    virtual bool CopyToClipboard(const std::string& text) = 0;

    const Settings& _settings;
    PresenterSlot& _presenter;
};

}  // namespace qv
