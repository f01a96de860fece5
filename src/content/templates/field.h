/*
 * Declares the builders that furnish a bare root object as the field, a bullet or a laser.
 */
#pragma once

#include "engine/scene/object.h"

namespace qv {

void BuildField(Object& root);
void BuildBullet(Object& root);
void BuildLaser(Object& root);

}  // namespace qv
