#include "chapters/converse/converse_chapter.h"

#include "chapters/converse/converse_pages.h"
#include "page/registry.h"

#include <memory>

namespace thales::converse {

void registerConverseChapter(page::WindowRegistry &registry)
{
    for (const chapters::ParallelismExerciseInstance &row : exercisePages)
        registry.add(QString::fromLatin1(row.name),
                     [&row] { return std::make_unique<chapters::ParallelismExercisePage>(row); });
    registry.add(QString::fromLatin1(centroidReminder.name),
                 [] { return std::make_unique<chapters::ReminderPage>(centroidReminder); });
}

} // namespace thales::converse
