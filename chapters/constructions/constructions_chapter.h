#pragma once

namespace thales::page {
class WindowRegistry;
}

namespace thales::constructions {

// Registers the pages of the "Constructions" chapter.
void registerConstructionsChapter(page::WindowRegistry &registry);

} // namespace thales::constructions
