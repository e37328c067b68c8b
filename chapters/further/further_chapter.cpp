#include "chapters/further/further_chapter.h"

#include "chapters/common/register_pages.h"
#include "chapters/further/further_pages.h"

namespace thales::further {

void registerFurtherChapter(page::WindowRegistry &registry)
{
    chapters::registerPages<chapters::LengthExercisePage>(registry, lengthExercises);
}

} // namespace thales::further
