#pragma once

// The program as the pupil starts it, for the programs of bench/: its
// application object on the offscreen platform with the given screen, then
// SOMMAIRE shown. The program goes before the application object.
#include "app/program.h"

#include <QApplication>
#include <QByteArray>

#include <optional>

namespace bench {

class OffscreenProgram
{
public:
    OffscreenProgram(char *programName, const char *screenFile) : qtArgv_{programName, nullptr}
    {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screenFile);
        application_.emplace(qtArgc_, qtArgv_);
        program_.emplace();
        program_->start();
        QCoreApplication::processEvents();
    }

    thales::page::WindowRegistry &registry() { return program_->registry(); }

private:
    int qtArgc_ = 1; // the program takes no command line: Qt sees its name only
    char *qtArgv_[2];
    std::optional<QApplication> application_;
    std::optional<thales::app::Program> program_;
};

} // namespace bench
