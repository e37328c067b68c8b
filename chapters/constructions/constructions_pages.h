#pragma once

#include "chapters/common/guided_page.h"
#include "chapters/constructions/free_construction_page.h"

#include <array>

// The instance rows of the "Constructions" chapter's pages.
namespace thales::constructions {

// cons1voir: the point M of [AB] with AM/AB = 2/3, shown in six steps.
extern const chapters::GuidedInstance segmentConstructionShown;
// cons4p: the fourth proportional of three digits, computed then constructed.
extern const chapters::GuidedInstance fourthProportional;
// cons1faire: the same point M built by the pupil, checked by the figure.
extern const FreeConstructionInstance segmentConstructionDone;

inline const std::array<const chapters::GuidedInstance *, 2> guidedInstances = {&segmentConstructionShown,
                                                                                &fourthProportional};

} // namespace thales::constructions
