/*
 * Registers four groups of pages, pairing each page class with the rows that describe its
 * instances.
 */
#include "chapters/further/further_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/further/further_pages.h"

#include <span>

namespace thales::further {

void registerFurtherChapter(page::WindowRegistry &registry)
{
    chapters::registerPages<chapters::LengthExercisePage>(registry, lengthExercises);
    chapters::registerPages<chapters::ParallelismExercisePage>(registry, parallelismExercises);
    chapters::registerPages<chapters::ReminderPage>(registry, proofReminders);
    // The guided proof is a single object; a span of length one gives it the same form as the
    // tables.
    chapters::registerPages<chapters::GuidedPage>(registry, std::span(&guidedProof, 1));
}

} // namespace thales::further
