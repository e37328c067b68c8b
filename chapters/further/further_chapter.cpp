#include "chapters/further/further_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/further/further_pages.h"
#include "chapters/further/proof_page.h"

namespace thales::further {

void registerFurtherChapter(page::WindowRegistry &registry)
{
    chapters::registerPages<chapters::LengthExercisePage>(registry, lengthExercises);
    chapters::registerPages<chapters::ParallelismExercisePage>(registry, parallelismExercises);
    chapters::registerPages<chapters::ReminderPage>(registry, proofReminders);
    registry.add<ProofPage>(QString::fromLatin1(ProofPage::windowName));
}

} // namespace thales::further
