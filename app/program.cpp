#include "app/program.h"

#include "app/about_box.h"
#include "app/main_window.h"
#include "chapters/constructions/constructions_chapter.h"
#include "chapters/converse/converse_chapter.h"
#include "chapters/direct/direct_chapter.h"
#include "chapters/further/further_chapter.h"
#include "figure/figure_fonts.h"
#include "page/fonts.h"
#include "tools/calculator.h"

#include <QApplication>
#include <QPointer>
#include <QTextLayout>

namespace thales::app {

namespace {

// Loading a font for the first time (matching its family, opening its file,
// setting up its engine) costs about a millisecond, paid by the first text
// drawn in it. The main window's first frame needs only its menu's font; the
// pages need the design fonts and the figures' fonts. Those are loaded once
// the main window's first frame is on the screen, so that neither the start
// nor the first opening of a page waits for them.
void loadPageFonts()
{
    // What the pages write: letters, accents, digits and signs.
    static const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz àâçéèêëîïôùûü 0123456789 .,:;!?'()[]=+-x/");
    std::vector<QFont> fonts = page::designFonts();
    for (const QFont &font : figure::figureFonts(QApplication::font()))
        fonts.push_back(font);
    for (const QFont &font : fonts) {
        QTextLayout layout(sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
}

// Runs loadPageFonts() right after the pass of the event loop that paints the
// first frame of `window`.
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
            QMetaObject::invokeMethod(qApp, &loadPageFonts, Qt::QueuedConnection);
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
