#pragma once

#include "chapters/common/length_exercise_page.h"
#include "chapters/common/parallelism_exercise_page.h"
#include "chapters/common/reminder_page.h"

#include <array>

// The instance rows of the "Autres exercices" pages.
namespace thales::further {

extern const std::array<chapters::LengthExerciseInstance, 3> lengthExercises;           // autresex1 to autresex3
extern const std::array<chapters::ParallelismExerciseInstance, 2> parallelismExercises; // autresex4, autresex5
extern const std::array<chapters::ReminderInstance, 3> proofReminders;                  // d, p1, p2

} // namespace thales::further
