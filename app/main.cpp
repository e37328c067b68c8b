#include "app/program.h"
#include "app/session_bus.h"

#include <QApplication>

int main(int, char *argv[])
{
    thales::app::leaveNoSessionBusLaunched();
    // The program takes no command line: Qt sees the program's name only.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);

    thales::app::Program program;
    program.start();
    return application.exec();
}
