#pragma once

// What a pupil does on a page, as real input events: choose a menu item, drag
// a point of the figure with the mouse, type into a box, click a button.

#include "app/program.h"
#include "figure/common/figure_control.h"
#include "page/controls.h"
#include "page/page.h"
#include "support/menu_pages.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace pupil {

// Drawn positions closer than this are one place on screen (pixels).
inline constexpr double samePlace = 0.75;

// The sine of the angle between the directions a to b and c to d: 0 when the
// two lines are parallel.
inline double crossOfDirections(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const QPointF u = b - a;
    const QPointF v = d - c;
    return (u.x() * v.y() - u.y() * v.x()) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
}

// Distance from p to the line through a and b, in pixels.
inline double offLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF u = b - a;
    const QPointF w = p - a;
    return std::fabs(u.x() * w.y() - u.y() * w.x()) / std::hypot(u.x(), u.y());
}

inline QPoint pixel(QPointF p) { return QPoint(qRound(p.x()), qRound(p.y())); }

inline QPointF pointOf(thales::figure::FigureControl *figure, const QString &name)
{
    const std::optional<QPointF> at = figure->positionAffichee(name);
    if (!at)
        qFatal("point %s is not drawn", qPrintable(name));
    return *at;
}

// Presses on `from`, moves in small steps to `to`, releases there.
inline void drag(QWidget *figure, QPointF from, QPointF to, int steps = 8, bool release = true)
{
    const QPoint start = pixel(from);
    QTest::mouseMove(figure, start);
    QTest::mousePress(figure, Qt::LeftButton, Qt::NoModifier, start);
    for (int k = 1; k <= steps; ++k)
        QTest::mouseMove(figure, pixel(from + (to - from) * (double(k) / steps)));
    if (release)
        QTest::mouseRelease(figure, Qt::LeftButton, Qt::NoModifier, pixel(to));
}

// Drags the named point onto where another named point is drawn.
inline void dragOnto(thales::figure::FigureControl *figure, const QString &point, const QString &target)
{
    drag(figure, pointOf(figure, point), pointOf(figure, target));
}

inline void dragBy(thales::figure::FigureControl *figure, const QString &point, QPointF offset)
{
    const QPointF from = pointOf(figure, point);
    drag(figure, from, from + offset);
}

// Drags the point a little and tells whether it moved on screen (a locked
// point stays where it was).
inline bool moves(thales::figure::FigureControl *figure, const QString &point)
{
    const QPointF before = pointOf(figure, point);
    dragBy(figure, point, {25, 18});
    const QPointF after = pointOf(figure, point);
    return std::hypot(after.x() - before.x(), after.y() - before.y()) > samePlace;
}

inline void type(thales::page::TextBox *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

inline void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Chooses the main window's menu item of that object name.
inline void choose(QWidget *mainWindow, const QString &item)
{
    auto *action = mainWindow->findChild<QAction *>(item);
    if (!action)
        qFatal("no menu item %s", qPrintable(item));
    action->trigger();
    QApplication::processEvents();
}

// Chooses the menu item that shows the window, as the menu's table names it.
inline void chooseItemOf(QWidget *mainWindow, const QString &window)
{
    const QString item = thales::support::menuItemOpening(window);
    if (item.isEmpty())
        qFatal("no menu item shows %s", qPrintable(window));
    choose(mainWindow, item);
}

// The open page of that name, as the registry holds it.
template <typename PageType = thales::page::Page>
PageType *page(thales::app::Program &program, const QString &name)
{
    return qobject_cast<PageType *>(program.registry().window(name));
}

// Closes every window of the program but the main window, and lets them go.
inline void closePages(thales::app::Program &program)
{
    for (const QString &name : program.registry().names())
        if (name != QLatin1String("sommairethales"))
            program.registry().close(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first single-line box of the window whose text does not stand whole in
// it, in the font the program draws it with, as "Text1(3) "AM =": 40 px in 38";
// empty when every text fits. Hidden boxes are left out when `shownOnly`.
inline QString textOverflowing(QWidget *window, bool shownOnly = false)
{
    for (auto *box : window->findChildren<thales::page::TextBox *>()) {
        if (box->isMultiLine() || (shownOnly && box->isHidden()))
            continue;
        const QFontMetricsF metrics(box->font());
        const double needed = metrics.horizontalAdvance(box->text().trimmed()) + 2 * box->document()->documentMargin();
        if (needed > box->viewport()->width())
            return QStringLiteral("%1 \"%2\": %3 px in %4")
                .arg(box->objectName(), box->text())
                .arg(needed)
                .arg(box->viewport()->width());
    }
    return {};
}

// The first shown multi-line box of the window whose text, wrapped at the
// box's width in the font the program draws it with, needs more height than
// the box has, so that a line of it is cut, as "Text3 "Les droites...": 60 px
// in 48"; empty when every text shows whole. The empty line after a closing
// line break shows nothing and is not counted; a line may lose a quarter of
// its height below the box, where only its descenders stand.
inline QString textCut(QWidget *window)
{
    for (auto *box : window->findChildren<thales::page::TextBox *>()) {
        if (!box->isMultiLine() || !box->isVisible())
            continue;
        const QFontMetricsF metrics(box->font());
        const double margin = box->document()->documentMargin();
        const double width = box->viewport()->width() - 2 * margin;
        QStringList paragraphs = box->toPlainText().split(QLatin1Char('\n'));
        while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
            paragraphs.removeLast();
        int lines = 0;
        for (const QString &paragraph : paragraphs) {
            QTextLayout layout(paragraph, box->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            int count = 0;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                ++count;
            }
            layout.endLayout();
            lines += std::max(count, 1);
        }
        const double needed = margin + lines * metrics.lineSpacing() - 0.25 * metrics.height();
        if (needed > box->viewport()->height())
            return QStringLiteral("%1 \"%2\": %3 px in %4")
                .arg(box->objectName(), box->text())
                .arg(needed)
                .arg(box->viewport()->height());
    }
    return {};
}

// The first shown box or button of the window that does not stand whole
// inside the window's client area, as "Command2 at 120,6240 1572x372 in
// 1366x768"; empty when every one does.
inline QString controlOutside(QWidget *window)
{
    const QRect client = window->rect();
    for (auto *control : window->findChildren<QWidget *>()) {
        const bool boxOrButton = qobject_cast<thales::page::TextBox *>(control) ||
                                 qobject_cast<thales::page::CommandButton *>(control);
        if (!boxOrButton || !control->isVisible() || control->parentWidget() != window)
            continue;
        if (!client.contains(control->geometry()))
            return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                .arg(control->objectName())
                .arg(control->x())
                .arg(control->y())
                .arg(control->width())
                .arg(control->height())
                .arg(client.width())
                .arg(client.height());
    }
    return {};
}

// Writes the window's picture, as the screen shows it once the window is
// exposed, to the file; gives the size of the picture written, an empty size
// when none could be.
inline QSize savePicture(QWidget *window, const QString &file)
{
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    return !image.isNull() && image.save(file) ? image.size() : QSize();
}

// The program as a pupil starts it, shared by the cases of one test: start()
// opens the main window, closePages() closes every page between two cases,
// stop() ends the program.
class Classroom
{
public:
    bool start()
    {
        program_ = std::make_unique<thales::app::Program>();
        main_ = program_->start();
        return main_ != nullptr;
    }
    void closePages() { pupil::closePages(*program_); }
    void stop()
    {
        closePages();
        program_.reset();
    }

    thales::app::Program &program() const { return *program_; }
    QWidget *mainWindow() const { return main_; }
    thales::page::WindowRegistry &registry() const { return program_->registry(); }

    // Chooses the main window's menu item.
    void choose(const QString &item) const { pupil::choose(main_, item); }
    // Chooses the menu item that shows the window, as the menu's table names it.
    void chooseItemOf(const QString &window) const { pupil::chooseItemOf(main_, window); }
    // The open page of that name.
    template <typename PageType = thales::page::Page>
    PageType *page(const QString &name) const
    {
        return pupil::page<PageType>(*program_, name);
    }

private:
    std::unique_ptr<thales::app::Program> program_;
    QWidget *main_ = nullptr;
};

} // namespace pupil
