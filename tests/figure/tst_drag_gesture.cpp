// The drag gesture that the plane and the space figure share, through real
// mouse events on both controls: a drag whose release never reaches the
// figure ends where the figure learns of it, complete with its notification,
// and does not carry on into the next drag.
#include "data/data.h"
#include "figure/figure_factory.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace thales::figure;

namespace {

// How the left button's release is lost to the figure.
enum class Lost {
    ToTheContextMenu,  // a right press opens the menu, which takes the mouse
    ToTheMenuKey,      // so does the menu key, on the plane figure
    OutsideTheProgram, // released elsewhere: the next move comes without it
};

// A page's stored figure in a shown window of its own.
struct Shown
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    FigureControl *control = nullptr;

    explicit Shown(const QString &page)
    {
        window->resize(1000, 760);
        QString error;
        control = creerControleFigure(thales::data::figureText(page), window.get(), &error).release();
        if (!control) {
            qWarning("%s: %s", qPrintable(page), qPrintable(error));
            return;
        }
        control->setGeometry(window->rect());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not shown");
        QTest::qWait(0); // the notification after showing
    }

    QPoint at(const char *point) const { return control->positionAffichee(point)->toPoint(); }
};

int zeros(const QSignalSpy &changes)
{
    int n = 0;
    for (const QList<QVariant> &change : changes)
        n += change.at(0).toInt() == 0;
    return n;
}

} // namespace

class DragGestureTest : public QObject
{
    Q_OBJECT
private slots:
    void lostReleaseEndsTheDrag_data();
    void lostReleaseEndsTheDrag();
};

void DragGestureTest::lostReleaseEndsTheDrag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Lost>("lost");
    const auto row = [](const char *page, const char *how, Lost lost) {
        QTest::addRow("%s, %s", page, how) << QString::fromLatin1(page) << lost;
    };
    row("cons1faire", "context menu", Lost::ToTheContextMenu);
    row("cons1faire", "menu key", Lost::ToTheMenuKey);
    row("cons1faire", "released outside", Lost::OutsideTheProgram);
    // The space figure's menu opens with the mouse alone.
    row("reciex4", "context menu", Lost::ToTheContextMenu);
    row("reciex4", "released outside", Lost::OutsideTheProgram);
}

void DragGestureTest::lostReleaseEndsTheDrag()
{
    QFETCH(QString, page);
    QFETCH(Lost, lost);
    Shown s(page);
    QVERIFY(s.control);
    QSignalSpy changes(s.control, &FigureControl::figure_modifiee);
    const QPoint a = s.at("A");
    const QPoint moved = a + QPoint(30, 24);
    QTest::mousePress(s.control, Qt::LeftButton, {}, a);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(s.control, a + (moved - a) * k / 4);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toInt(), 1);
    const QPoint aMoved = s.at("A");
    QVERIFY(aMoved != a);

    if (lost != Lost::OutsideTheProgram) {
        // Whichever way the menu opens (at once or waiting in its own loop),
        // it is closed as soon as it shows.
        QTimer closer;
        int closed = 0;
        connect(&closer, &QTimer::timeout, [&closed] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                menu->close();
                ++closed;
            }
        });
        closer.start(5);
        const QPoint inWindow = s.control->mapTo(s.window.get(), moved);
        if (lost == Lost::ToTheMenuKey) {
            s.control->setFocus();
            QTest::keyClick(s.window->windowHandle(), Qt::Key_Menu);
            QTRY_VERIFY(closed > 0 && !QApplication::activePopupWidget());
        } else {
            QTest::mousePress(s.window->windowHandle(), Qt::RightButton, {}, inWindow);
            QTRY_VERIFY(closed > 0 && !QApplication::activePopupWidget());
            QTest::mouseRelease(s.window->windowHandle(), Qt::RightButton, {}, inWindow);
        }
    } else {
        QMouseEvent away(QEvent::MouseMove, QPointF(moved) + QPointF(5, 5),
                         s.control->mapToGlobal(QPointF(moved) + QPointF(5, 5)), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(s.control, &away);
    }
    QCOMPARE(zeros(changes), 1); // the drag is complete, there
    QCOMPARE(changes.last().at(0).toInt(), 0);

    // The release, reaching the figure late, and a move with the button up:
    // nothing is held any more.
    QTest::mouseRelease(s.control, Qt::LeftButton, {}, moved);
    QTest::mouseMove(s.control, moved + QPoint(-60, 40));
    QCOMPARE(zeros(changes), 1);
    QCOMPARE(s.at("A"), aMoved);

    // The next drag takes B alone.
    const QPoint b = s.at("B");
    QTest::mousePress(s.control, Qt::LeftButton, {}, b);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(s.control, b + QPoint(-8, 6) * k);
    QTest::mouseRelease(s.control, Qt::LeftButton, {}, b + QPoint(-32, 24));
    QCOMPARE(s.at("A"), aMoved);
    QVERIFY(s.at("B") != b);
    QCOMPARE(zeros(changes), 2);
}

QTEST_MAIN(DragGestureTest)
#include "tst_drag_gesture.moc"
