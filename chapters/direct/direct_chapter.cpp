#include "chapters/direct/direct_chapter.h"

#include "chapters/direct/intro_page.h"
#include "chapters/direct/length_exercise_page.h"
#include "chapters/direct/statement_page.h"
#include "page/registry.h"

namespace thales::direct {

void registerDirectChapter(page::WindowRegistry &registry)
{
    for (const IntroInstance &instance : introInstances)
        registry.add(instance.name, [&instance] { return std::make_unique<IntroPage>(instance); });
    registry.add(QStringLiteral("quorvex0"), [] { return std::make_unique<StatementPage>(theoremStatementDesign()); });
    for (const LengthExerciseInstance &instance : lengthExerciseInstances)
        registry.add(instance.name, [&instance] { return std::make_unique<LengthExercisePage>(instance); });
}

} // namespace thales::direct
