#pragma once

#include "page/control_set.h"
#include "page/design.h"
#include "page/frame.h"
#include "page/registry.h"
#include "page/top_window.h"
#include "page/twips.h"

#include "figure/common/figure_control.h"

#include <QPoint>
#include <QString>
#include <QWidget>

namespace thales::page {

// Everything a page's design holds: its window, its figure and its controls.
struct PageDesign
{
    QString name{};    // "thales1": also the key of its stored figure text
    QString caption{}; // window caption
    FigureLayout layout = FigureLayout::Wide;
    QPoint figurePlace{}; // design left and top of the figure (twips)
    QString calculator{}; // the calculator the page's close handler closes, or empty
    ControlTable controls{};
};

// Base of every chapter page: a top-level window built from its design.
//
// Opening sequence, run by the window registry on show():
//  1. The constructor builds the window (maximised, window background, the
//     caption), the figure control, which loads the page's stored figure text
//     (thales::data::figureText(name)), then every control of the table.
//  2. load(): the page frame with the design's layout has been applied just
//     before; the page fills its texts, hides what comes later, draws its
//     random abscissa...
//  3. The window is shown maximised.
//  4. activate(), and again each time the page becomes the program's active
//     window after another window of the program.
// figureModified(code) runs at each change notification of the figure.
// closing() runs when the page is closed, before it is discarded; after it, a
// page with a calculator in its design closes that calculator.
//
// Controls are found by name and index: text1(3) is Text1(3), text3() is the
// lone Text3, command2() the lone Command2.
//
// A page type is one class; each of its pages is a row of its instance table
// (chapters/), and the type builds the page's design from the row:
//
//     struct IntroInstance { const char *name; const char *instruction; ... };
//     class IntroPage : public Page {
//     public:
//         explicit IntroPage(const IntroInstance &instance)
//             : Page(introDesign(instance)), instance_(instance)
//         {
//             connect(command1(), &QPushButton::clicked, this, [this] { restart(); });
//         }
//     protected:
//         void load() override { text3()->setText(instance_.instruction); }
//         void figureModified(int) override { text2(AM)->setText(display(figure()->valeur_objet("am"), 1)); }
//     private:
//         const IntroInstance &instance_;
//     };
//
//     registry.add("thales1", [] { return std::make_unique<IntroPage>(introPages[0]); });
class Page : public TopLevelWindow, public WindowHandlers
{
    Q_OBJECT
public:
    explicit Page(PageDesign design, QWidget *parent = nullptr);
    ~Page() override;

    const QString &name() const { return design_.name; }

    TextBox *text1(int index) const { return controls_.text(QStringLiteral("Text1"), index); }
    TextBox *text2(int index) const { return controls_.text(QStringLiteral("Text2"), index); }
    TextBox *text3(int index = noIndex) const { return controls_.text(QStringLiteral("Text3"), index); }
    CommandButton *command1(int index = noIndex) const { return controls_.button(QStringLiteral("Command1"), index); }
    CommandButton *command2(int index = noIndex) const { return controls_.button(QStringLiteral("Command2"), index); }
    const ControlSet &controls() const { return controls_; }

    // The page's figure control, never null: a figure text that cannot be read
    // gives an empty figure that answers every call.
    figure::FigureControl *figure() const { return figure_; }

    const TwipScale &scale() const { return scale_; }

protected:
    virtual void load() {}
    virtual void activate() {}
    virtual void closing() {}
    virtual void figureModified(int code) { Q_UNUSED(code); }

    // Closes this page and shows it again, built afresh. Safe from the page's
    // own click handlers: this instance lives until the handler has returned,
    // but must not touch its controls after the call.
    void restart();
    // Shows or closes another window of the program by name.
    static void showWindow(const QString &name);
    static void closeWindow(const QString &name);
    // Shows the calculator named in the design.
    void showCalculator() const;

private:
    void handleLoad() final;
    void handleActivate() final;
    void handleClose() final;
    void applyFrame();

    PageDesign design_;
    TwipScale scale_;
    figure::FigureControl *figure_ = nullptr;
    ControlSet controls_;
};

} // namespace thales::page
