#pragma once

namespace thales::page {
class WindowRegistry;
}

namespace thales::further {

// Registers the pages of the "Autres exercices" menu.
void registerFurtherChapter(page::WindowRegistry &registry);

} // namespace thales::further
