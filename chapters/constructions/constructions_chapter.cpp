/*
 * Adds the chapter's three pages to the window registry.
 */
#include "chapters/constructions/constructions_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/constructions/constructions_pages.h"
#include "page/registry.h"

#include <span>

namespace thales::constructions {

void registerConstructionsChapter(page::WindowRegistry &registry)
{
    // A span of one passes a single row as a table; the page factory refers to the row itself, so
    // the temporary span may go.
    chapters::registerPages<chapters::GuidedPage>(registry, std::span(&segmentConstructionShown, 1));
    chapters::registerPages<chapters::GuidedPage>(registry, std::span(&fourthProportional, 1));
    chapters::registerPages<FreeConstructionPage>(registry, std::span(&segmentConstructionDone, 1));
}

} // namespace thales::constructions
