#include "app/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>

namespace thales::app {

// The D-Bus library finds the session bus at the address the environment
// gives, else at the user's bus socket in the runtime folder; failing both,
// it has one launched (dbus-launch --autolaunch) for the first part of Qt that
// asks for it, and Qt's accessibility bridge asks at start. That bus daemon
// writes under the home folder and outlives the program, which starts no
// process and writes nothing. So where there is no bus, the environment
// names an address of no kind the library knows: every connection to the
// session bus fails at once, and accessibility over it is off. A bus for
// accessibility named on its own (AT_SPI_BUS_ADDRESS) is still used.
void leaveNoSessionBusLaunched()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket
    {
    };
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace thales::app
