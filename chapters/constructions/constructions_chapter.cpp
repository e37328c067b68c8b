#include "chapters/constructions/constructions_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/constructions/constructions_pages.h"
#include "page/registry.h"

#include <span>

namespace thales::constructions {

void registerConstructionsChapter(page::WindowRegistry &registry)
{
    for (const chapters::GuidedInstance *instance : guidedInstances)
        registry.add(QString::fromLatin1(instance->name),
                     [instance] { return std::make_unique<chapters::GuidedPage>(*instance); });
    chapters::registerPages<FreeConstructionPage>(registry, std::span(&segmentConstructionDone, 1));
}

} // namespace thales::constructions
