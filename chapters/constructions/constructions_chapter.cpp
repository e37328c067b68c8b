#include "chapters/constructions/constructions_chapter.h"

#include "page/registry.h"

namespace thales::constructions {

void registerConstructionsChapter(page::WindowRegistry &registry)
{
    Q_UNUSED(registry);
}

} // namespace thales::constructions
