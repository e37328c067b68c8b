#pragma once

namespace thales::app {

// Called before the application object exists: where no D-Bus session bus
// runs, keeps the D-Bus library from launching one for the program.
void leaveNoSessionBusLaunched();

} // namespace thales::app
