#pragma once

namespace thales::page {
class WindowRegistry;
}

namespace thales::converse {

// Registers the pages of the "Réciproque du théorème de Thalès" chapter.
void registerConverseChapter(page::WindowRegistry &registry);

} // namespace thales::converse
