#pragma once

#include "engine/scene/object.h"

namespace qv {

// The hidden panel in which the GDPR consent is confirmed or withdrawn.
Object& AddGdprPanel(Object& parent);

}  // namespace qv
