#pragma once

#include "chapters/constructions/guided_page.h"

#include <array>

namespace thales::constructions {

// cons1voir: the point M of [AB] with AM/AB = 2/3, shown in six steps.
extern const GuidedInstance segmentConstructionShown;
// cons4p: the fourth proportional of three digits, computed then constructed.
extern const GuidedInstance fourthProportional;

inline const std::array<const GuidedInstance *, 2> guidedInstances = {&segmentConstructionShown,
                                                                      &fourthProportional};

} // namespace thales::constructions
