#pragma once

#include "chapters/common/guided_page.h"
#include "chapters/constructions/free_construction_page.h"

// The instance rows of the "Constructions" chapter's pages.
namespace thales::constructions {

// cons1voir: the point M of [AB] with AM/AB = 2/3, shown in six steps.
extern const chapters::GuidedInstance segmentConstructionShown;
// cons4p: the fourth proportional of three digits, computed then constructed.
extern const chapters::GuidedInstance fourthProportional;
// cons1faire: the same point M built by the pupil, checked by the figure.
extern const FreeConstructionInstance segmentConstructionDone;

} // namespace thales::constructions
