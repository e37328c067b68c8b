#include "app/program.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "chapters/constructions/constructions_chapter.h"
#include "chapters/converse/converse_chapter.h"
#include "chapters/direct/direct_chapter.h"
#include "chapters/further/further_chapter.h"
#include "page/fonts.h"
#include "tools/calculator.h"

#include <QApplication>
#include <QPointer>

namespace thales::app {

namespace {

// Loads the pages' fonts right after the pass of the event loop that paints
// the first frame of `window`: the first frame needs only the menu's font, and
// the first opening of a page then finds its fonts ready.
class AfterFirstFrame : public QObject
{
public:
    explicit AfterFirstFrame(QWidget *window) : QObject(qApp), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == window_) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &page::loadPageFonts, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace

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

QWidget *Program::start()
{
    QWidget *main = registry_.show(QStringLiteral("sommairethales"));
    if (main && !fontsLoaded_) {
        fontsLoaded_ = true;
        new AfterFirstFrame(main);
    }
    return main;
}

} // namespace thales::app
