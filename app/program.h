#pragma once

#include "page/registry.h"

namespace thales::app {

// Registers every window of the program by name: the main window, the about
// box, the two calculators and the chapter pages.
void registerWindows(page::WindowRegistry &registry);

// The running program: its window registry with every window registered.
// start() opens the main window. The program ends when its last window
// closes (lastWindowClosed of the registry), not with the main window.
class Program
{
public:
    Program();

    page::WindowRegistry &registry() { return registry_; }
    // Shows the main window and returns it.
    QWidget *start();

private:
    page::WindowRegistry registry_;
    bool fontsLoaded_ = false;
};

} // namespace thales::app
