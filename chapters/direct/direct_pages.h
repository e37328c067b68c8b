#pragma once

#include "chapters/common/intro_page.h"
#include "chapters/common/length_exercise_page.h"
#include "chapters/common/statement_page.h"

#include <array>

// The instance rows of the "Théorème de Thalès" chapter's pages.
namespace thales::direct {

extern const std::array<chapters::IntroInstance, 3> introPages;             // thales1 to thales3
extern const chapters::StatementInstance theoremStatement;                  // quorvex0
extern const std::array<chapters::LengthExerciseInstance, 5> exercisePages; // quorvexex1 to quorvexex5

} // namespace thales::direct
