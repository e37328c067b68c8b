#pragma once

namespace thales::page {
class WindowRegistry;
}

namespace thales::direct {

// Registers the pages of the "Théorème de Thalès" chapter: thales1 to thales3,
// quorvex0, quorvexex1 to quorvexex5.
void registerDirectChapter(page::WindowRegistry &registry);

} // namespace thales::direct
