/*
 * Declares the builders for the tutorial guide and its shaded panel.
 */
#pragma once

namespace qv {

class Object;

void BuildTutorial(Object& root);
void BuildTutorialPanel(Object& root);

}  // namespace qv
