#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The way to the device's other applications.
class Links {
public:
    virtual ~Links() = default;

    // Opens a web or "market://" address. Where there is none to open, the player gets a brief notice.
    virtual void Open(std::string_view address) = 0;
    // Whether Open would reach a page rather than end in that notice, so that a button can be drawn as off.
    virtual bool CanOpen(std::string_view address) const = 0;
    virtual void OpenIn(std::string_view package, std::string_view address) = 0;
    virtual void Share(std::string_view chooserTitle, std::string_view subject, std::string_view text) = 0;
    virtual std::vector<std::string> InstalledPackages() const = 0;
};

}  // namespace qv
