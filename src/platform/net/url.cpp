/*
 * Builds web addresses and vets them. A store address is a pattern whose first place marker is
 * filled with an escaped package id; a separate test admits an address by its scheme and its
 * bytes.
 */
#include "platform/net/url.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps a byte above 0x7F from being formatted as a negative number: the two
        // UTF-8 bytes of é give %C3%A9.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool IsWebAddress(std::string_view address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' '; });
}

std::string StorePageAddress(std::string_view pattern, std::string_view package) {
    constexpr std::string_view kPlace = "{0}";
    std::string address(pattern);
    const auto place = address.find(kPlace);
    if (place != std::string::npos) address.replace(place, kPlace.size(), PercentEncode(package));
    return address;
}

}  // namespace qv
