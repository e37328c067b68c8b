/*
 * Registers the chapter's rows, one call per page type; the lone statement is wrapped in a span of
 * one to fit the same call.
 */
#include "chapters/direct/direct_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/direct/direct_pages.h"

#include <span>

namespace thales::direct {

void registerDirectChapter(page::WindowRegistry &registry)
{
    chapters::registerPages<chapters::IntroPage>(registry, introPages);
    chapters::registerPages<chapters::StatementPage>(registry, std::span(&theoremStatement, 1));
    chapters::registerPages<chapters::LengthExercisePage>(registry, exercisePages);
}

} // namespace thales::direct
