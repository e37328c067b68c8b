#pragma once

#include "chapters/common/converse_intro_page.h"
#include "chapters/common/parallelism_exercise_page.h"
#include "chapters/common/reminder_page.h"
#include "chapters/common/statement_page.h"
#include "chapters/converse/space_exercise_page.h"
#include "chapters/converse/space_remark_page.h"

#include <array>

// The instance rows of the "Réciproque du théorème de Thalès" chapter's pages.
namespace thales::converse {

extern const std::array<chapters::ConverseIntroInstance, 3> introPages;          // recithales1 to recithales3
extern const chapters::StatementInstance converseStatement;                      // recithales0
extern const std::array<chapters::ParallelismExerciseInstance, 3> exercisePages; // reciex1 to reciex3
extern const chapters::ReminderInstance centroidReminder;                        // p
extern const SpaceExerciseInstance spaceExercise;                                // reciex4
extern const SpaceRemarkInstance spaceRemark;                                    // reciex4rem

} // namespace thales::converse
