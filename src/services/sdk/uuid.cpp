/*
 * Builds identifiers laid out like a version-1 UUID from the local clock, a sequence number
 * derived from the same instant and a random node, and reads the machine's own identifier from the
 * system.
 */
#include "services/sdk/uuid.h"

#include "engine/core/random.h"
#include "platform/device.h"
#include "platform/storage/files.h"

#include <fmt/format.h>

#include <array>

namespace qv::QZ::UUID {
namespace {

using std::chrono::microseconds;

std::uint64_t TimeValue(microseconds sinceEpoch) {
    constexpr std::uint64_t kGregorianOffset = 122'192'928'000'000'000;
    constexpr std::uint64_t kStepsPerMicrosecond = 100;  // steps of 10 ns, unlike a true UUID's
    return sinceEpoch.count() * kStepsPerMicrosecond + kGregorianOffset;
}

unsigned ClockSequence(microseconds sinceEpoch) {
    std::uint64_t g_nSeed = std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
    // One step of a linear congruential generator seeded with the whole second, so two calls
    // within a second get the same sequence and differ by time and node.
    g_nSeed = g_nSeed * 214013 + 2531011;
    return (g_nSeed >> 16) & 0x7FFF;
}

std::string Node() {
    std::array<int, 7> pairs{};
    for (int& pair : pairs) pair = Random().Int(0, 0xFFFF);
    // Sets the lowest bit of the first byte printed, which marks a node that is not a network
    // card's address.
    pairs[0] |= 1;
    std::string text;
    // The low byte goes first: 0x1235 is written as "3512".
    for (int i = 0; i < 3; ++i) text += fmt::format("{:02X}{:02X}", pairs[i] & 0xFF, pairs[i] >> 8);
    return text;
}

}  // namespace

std::string M_Create_UUID() {
    const microseconds sinceEpoch = Device().clock.LocalNow().time_since_epoch();
    const std::uint64_t time = TimeValue(sinceEpoch);
    const unsigned sequence = ClockSequence(sinceEpoch);
    // The 0x1000 puts the version digit 1 in front of the third group, and masking with 0x3F
    // before adding 0x80 keeps the fourth group's first byte within 80 to BF.
    return fmt::format("{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{}", time & 0xFFFF'FFFF, (time >> 32) & 0xFFFF,
                       (time >> 48) | 0x1000, ((sequence >> 8) & 0x3F) + 0x80, sequence & 0xFF, Node());
}

std::string GetDeviceId() {
    const std::string line = ReadWholeFile("/etc/machine-id").value_or("");
    // Without a line break, find gives npos and the whole text is kept.
    return line.substr(0, line.find('\n'));
}

}  // namespace qv::QZ::UUID
