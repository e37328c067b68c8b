#include "app/program.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "chapters/constructions/constructions_chapter.h"
#include "chapters/converse/converse_chapter.h"
#include "chapters/direct/direct_chapter.h"
#include "chapters/further/further_chapter.h"
#include "page/fonts.h"
#include "tools/calculator.h"

#include <QGuiApplication>

namespace thales::app {

void registerWindows(page::WindowRegistry &registry)
{
    registry.add(QStringLiteral("sommairethales"), [&registry] { return std::make_unique<MainWindow>(registry); });
    registry.add<AboutBox>(QStringLiteral("athales"));
    tools::registerCalculators(registry);
    direct::registerDirectChapter(registry);
    converse::registerConverseChapter(registry);
    further::registerFurtherChapter(registry);
    constructions::registerConstructionsChapter(registry);
}

Program::Program()
{
    // The registry decides when the program ends: closing the main window
    // alone leaves the pages open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    page::installFontSubstitutes();
    registerWindows(registry_);
    QObject::connect(&registry_, &page::WindowRegistry::lastWindowClosed, qApp, &QCoreApplication::quit);
}

QWidget *Program::start() { return registry_.show(QStringLiteral("sommairethales")); }

} // namespace thales::app
