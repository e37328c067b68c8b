#pragma once

#include "chapters/common/length_exercise_page.h"

#include <array>

// The instance rows of the "Autres exercices" pages.
namespace thales::further {

extern const std::array<chapters::LengthExerciseInstance, 3> lengthExercises; // autresex1 to autresex3

} // namespace thales::further
