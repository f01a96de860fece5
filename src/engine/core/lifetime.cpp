#include "engine/core/lifetime.h"

#include <vector>

#include "platform/log.h"

namespace qv {
namespace {

// Slot 0 is never handed out and never has generation 0, which makes the default Life dead.
constexpr std::uint32_t kReservedSlot[] = {1};

struct Slots {
    std::vector<std::uint32_t> generations{kReservedSlot[0]};
    std::vector<std::uint32_t> free;
};

// Never destroyed, since tracked statics may outlast any other static.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

constinit const std::uint32_t* detail::generations = kReservedSlot;

void detail::FailOnStaleRef() {
    Fatal("an empty or stale handle was followed");
}

void Tracked::Begin() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    _life._slot = slots.free.back();
    _life._generation = slots.generations[_life._slot];
    slots.free.pop_back();
}

void Tracked::Expire() {
    Slots& slots = AllSlots();
    ++slots.generations[_life._slot];
    slots.free.push_back(_life._slot);
}

}  // namespace qv
