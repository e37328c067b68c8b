#include "chapters/constructions/constructions_chapter.h"

#include "chapters/constructions/free_construction_page.h"
#include "chapters/constructions/guided_instances.h"
#include "page/registry.h"

namespace thales::constructions {

void registerConstructionsChapter(page::WindowRegistry &registry)
{
    for (const GuidedInstance *instance : guidedInstances)
        registry.add(QString::fromLatin1(instance->name), [instance] { return std::make_unique<GuidedPage>(*instance); });
    registry.add<FreeConstructionPage>(QString::fromLatin1(FreeConstructionPage::windowName));
}

} // namespace thales::constructions
