/*
 * Ties each table of the chapter to the page class that runs its rows. Tables of several rows are
 * passed whole; a single instance is wrapped in a span of one, so that the same template registers
 * both kinds.
 */
#include "chapters/converse/converse_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/converse/converse_pages.h"

#include <span>

namespace thales::converse {

void registerConverseChapter(page::WindowRegistry &registry)
{
    chapters::registerPages<chapters::ConverseIntroPage>(registry, introPages);
    chapters::registerPages<chapters::StatementPage>(registry, std::span(&converseStatement, 1));
    chapters::registerPages<chapters::ParallelismExercisePage>(registry, exercisePages);
    chapters::registerPages<chapters::ReminderPage>(registry, std::span(&centroidReminder, 1));
    chapters::registerPages<SpaceExercisePage>(registry, std::span(&spaceExercise, 1));
    chapters::registerPages<SpaceRemarkPage>(registry, std::span(&spaceRemark, 1));
}

} // namespace thales::converse
