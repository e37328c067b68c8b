// The controls a page is built of, driven as the pupil drives them.
#include "figure/common/command_menu.h"
#include "figure/construction/plane_commands.h"
#include "page/control_set.h"
#include "page/fonts.h"
#include "page/top_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>

using namespace thales::page;

namespace {

// A window holding the controls of a design table, as a page holds them.
struct Form
{
    // The controls are built before the window is shown, so the first painting already has them.
    // The scale is fixed at 96 dots per inch, which makes 15 twips one pixel whatever the screen.
    explicit Form(const ControlTable &table)
    {
        window.resize(600, 400);
        controls.build(&window, table, TwipScale(96, 96));
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    // Declared before the control set, so it is destroyed after it: the set goes while the widgets
    // it was built on still exist.
    QWidget window;
    ControlSet controls;
    bool exposed = false;
};

// Boxes are stacked by index, 480 twips apart, and are 372 high, so box(2) runs from 1080 to 1452
// and clears box(3) at 1560. A multi-line box is 1200 high and would cover the next index.
ControlDesign box(int index, bool multiLine = false, bool locked = false)
{
    return {.kind = ControlKind::TextBox,
            .name = QStringLiteral("Text1"),
            .index = index,
            .place = {120, 120 + index * 480, 3000, multiLine ? 1200 : 372},
            .locked = locked,
            .multiLine = multiLine};
}

// Every pixel of the image has the same colour.
bool isPlain(const QImage &image)
{
    // The first pixel is the reference, so the image must hold at least one pixel.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Notes the identity of each palette the parts of a button (its panel, its
// arrow) are drawn with: what, with their state and size, names the pixmaps
// the style keeps of them.
class PanelPalettes : public QProxyStyle
{
public:
    // The key is noted, then the drawing is passed on unchanged. Widgets that are not buttons, and
    // calls without a widget, give a null cast and leave no key.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (qobject_cast<const QAbstractButton *>(widget))
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const. Being a set, it drops repeats and the order of
    // drawing, so two openings compare equal when they used the same palettes.
    mutable QSet<qint64> keys;
};

// A form whose table lists its controls in no order of places: a label and a
// box on the top line, a box with a button beside it a little lower on the
// second line, a box and a button on the third.
ControlTable scrambledForm()
{
    const auto button = [](const char *name, QRect place) {
        return ControlDesign{.kind = ControlKind::Button,
                             .name = QString::fromLatin1(name),
                             .text = QStringLiteral("OK"),
                             .place = place};
    };
    const auto text = [](int index, QRect place, bool locked = false) {
        return ControlDesign{.kind = ControlKind::TextBox,
                             .name = QStringLiteral("Text1"),
                             .index = index,
                             .place = place,
                             .locked = locked};
    };
    // The box at 1200 reaches down to 1572, past the top of the button at 1300, so the two share a
    // line. Read from the left, the form gives Text1(1), Text1(2), Text1(0), Command1, Text1(3),
    // Command2, while the table begins with the last of them.
    return {button("Command2", {2000, 2400, 1200, 372}),
            text(3, {120, 2400, 1200, 372}),
            button("Command1", {3000, 1300, 1200, 372}),
            text(0, {120, 1200, 1200, 372}),
            text(2, {1500, 120, 1200, 372}),
            text(1, {120, 120, 1200, 372}, true)};
}

// What changes on the form before the Tab key is pressed.
struct FormChange
{
    const char *label;
    void (*change)(ControlSet &);
    // Object names of the expected stops. The test puts the focus on the first one, so the list
    // must begin with a control that can take it.
    QStringList chain;
};

// Each row is applied to a fresh form, so changes do not add up. Text1(1) is locked in the table
// and missing from the chains until a row unlocks it; it then precedes Text1(2), standing at 120
// twips from the left against 1500.
const FormChange formChanges[] = {
    {"as designed", [](ControlSet &) {}, {"Text1(2)", "Text1(0)", "Command1", "Text1(3)", "Command2"}},
    {"box locked",
     [](ControlSet &c) { c.text(QStringLiteral("Text1"), 0)->setLocked(true); },
     {"Text1(2)", "Command1", "Text1(3)", "Command2"}},
    {"label unlocked",
     [](ControlSet &c) { c.text(QStringLiteral("Text1"), 1)->setLocked(false); },
     {"Text1(1)", "Text1(2)", "Text1(0)", "Command1", "Text1(3)", "Command2"}},
    {"box hidden",
     [](ControlSet &c) { c.text(QStringLiteral("Text1"), 3)->hide(); },
     {"Text1(2)", "Text1(0)", "Command1", "Command2"}},
    {"button disabled",
     [](ControlSet &c) { c.button(QStringLiteral("Command1"))->setEnabled(false); },
     {"Text1(2)", "Text1(0)", "Text1(3)", "Command2"}},
    {"box hidden and shown again",
     [](ControlSet &c) {
         c.text(QStringLiteral("Text1"), 3)->hide();
         c.text(QStringLiteral("Text1"), 3)->show();
     },
     {"Text1(2)", "Text1(0)", "Command1", "Text1(3)", "Command2"}},
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first test, so that the substitutes are in place before a control resolves
    // its font.
    void initTestCase() { installFontSubstitutes(); }
    void typingAndTheChangeNotification();
    void singleLineKeepsOneLine();
    void multiLineBreaksAreCrLf();
    void maximumLength();
    void lockedBoxRefusesTypingAndShowsNoCaret();
    void editableBoxShowsItsCaret();
    void hiddenAndDisabled();
    void textInTheWindowBackgroundColourCannotBeSeen();
    void designFontIsSubstituted_data();
    void designFontIsSubstituted();
    void arraysByIndex();
    void buttonsCanBeRecaptionedHiddenAndDisabled();
    void lineOfGivenWidth();
    void buttonsOfAWindowBuiltAgainAreDrawnAsBefore_data();
    void buttonsOfAWindowBuiltAgainAreDrawnAsBefore();
    void disabledButtonOfAWindowBuiltAgainLooksDisabled();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
};

// Changes are counted through the whole test: one for each of the three typed characters, a fourth
// for Backspace and a fifth for setText, which notifies just as typing does.
void ControlsTest::typingAndTheChangeNotification()
{
    Form form({box(0)});
    TextBox *entry = form.controls.text(QStringLiteral("Text1"), 0);
    QSignalSpy changes(entry, &TextBox::changed);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("3.5"));
    QCOMPARE(entry->text(), QStringLiteral("3.5"));
    QCOMPARE(changes.count(), 3);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QCOMPARE(entry->text(), QStringLiteral("3."));
    entry->setText(QStringLiteral("Bien"));
    QCOMPARE(changes.count(), 5);
    entry->setText(QStringLiteral("Bien")); // the same text is no change
    QCOMPARE(changes.count(), 5);
}

void ControlsTest::singleLineKeepsOneLine()
{
    Form form({box(0)});
    TextBox *entry = form.controls.text(QStringLiteral("Text1"), 0);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("12"));
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClicks(entry, QStringLiteral("3"));
    QCOMPARE(entry->text(), QStringLiteral("123"));

    // Of a pasted text with several lines the first is kept: the caret stands after "123", so "45"
    // is appended and "67" is dropped along with the break.
    QApplication::clipboard()->setText(QStringLiteral("45\r\n67"));
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text(), QStringLiteral("12345"));
}

void ControlsTest::multiLineBreaksAreCrLf()
{
    Form form({box(0, true)});
    TextBox *entry = form.controls.text(QStringLiteral("Text1"), 0);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("AM"));
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClicks(entry, QStringLiteral("AB"));
    QCOMPARE(entry->text(), QStringLiteral("AM\r\nAB"));
    entry->setText(QStringLiteral("ligne 1\r\nligne 2\r\n"));
    QCOMPARE(entry->text(), QStringLiteral("ligne 1\r\nligne 2\r\n"));
    // Two CR LF pairs make three blocks, the last one empty. Were CR and LF taken as separate
    // breaks, there would be five.
    QCOMPARE(entry->document()->blockCount(), 3);
}

void ControlsTest::maximumLength()
{
    ControlDesign design = box(0);
    design.maxLength = 4;
    Form form({design});
    TextBox *entry = form.controls.text(QStringLiteral("Text1"), 0);
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("123456"));
    QCOMPARE(entry->text(), QStringLiteral("1234"));
    // Replacing a selection is allowed within the limit.
    entry->selectAll();
    // The box is full, yet the first key must be accepted because it replaces the four selected
    // characters; a check of the old length alone would refuse it.
    QTest::keyClicks(entry, QStringLiteral("98"));
    QCOMPARE(entry->text(), QStringLiteral("98"));
    // Two of the four places are taken, so the paste is cut to "76", not refused whole.
    QApplication::clipboard()->setText(QStringLiteral("7654"));
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text(), QStringLiteral("9876"));
    // The page itself may write more.
    entry->setText(QStringLiteral("impossible"));
    QCOMPARE(entry->text(), QStringLiteral("impossible"));
}

void ControlsTest::lockedBoxRefusesTypingAndShowsNoCaret()
{
    Form form({box(0, false, true)});
    TextBox *label = form.controls.text(QStringLiteral("Text1"), 0);
    QVERIFY(label->isLocked());
    QTest::mouseClick(label->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    label->setFocus();
    QTest::keyClicks(label, QStringLiteral("99"));
    QCOMPARE(label->text(), QString());
    // The label is still empty, so a caret would break the single colour. The picture must come
    // before setText puts letters in it.
    QVERIFY(isPlain(label->grab().toImage()));
    label->setText(QStringLiteral("AM ="));
    QCOMPARE(label->text(), QStringLiteral("AM ="));
}

void ControlsTest::editableBoxShowsItsCaret()
{
    Form form({box(0)});
    TextBox *entry = form.controls.text(QStringLiteral("Text1"), 0);
    form.window.activateWindow();
    // A caret is drawn where the focus is, in the active window. Activation is asked of the
    // windowing system and comes later, so the test waits for it before it looks at the pixels.
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    entry->setFocus();
    QVERIFY(entry->hasFocus());
    QVERIFY(!isPlain(entry->grab().toImage()));
}

void ControlsTest::hiddenAndDisabled()
{
    ControlDesign hidden = box(0);
    hidden.visible = false;
    ControlDesign disabled = box(1);
    disabled.enabled = false;
    Form form({hidden, disabled});
    TextBox *first = form.controls.text(QStringLiteral("Text1"), 0);
    TextBox *second = form.controls.text(QStringLiteral("Text1"), 1);
    // isHidden reads the state of the control itself, while isVisible also depends on its window.
    // Showing the window in Form must not reveal a control designed as hidden.
    QVERIFY(first->isHidden());
    QVERIFY(!first->isVisible());
    first->show();
    QVERIFY(first->isVisible());

    QVERIFY(!second->isEnabled());
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("5"));
    QCOMPARE(second->text(), QString());
}

void ControlsTest::textInTheWindowBackgroundColourCannotBeSeen()
{
    ControlDesign masked = box(0, false, true);
    masked.text = QStringLiteral(" 3.25");
    masked.foreground = colours::windowBackground;
    ControlDesign red = box(1, false, true);
    red.text = QStringLiteral("AM");
    red.foreground = colours::red;
    ControlDesign bar = box(2, false, true);
    bar.text = QStringLiteral("------");
    bar.foreground = colours::red;
    // Disabled text is normally drawn in the greyed colours of the palette; here the design colour
    // has to win.
    bar.enabled = false;
    Form form({masked, red, bar});
    TextBox *hidden = form.controls.text(QStringLiteral("Text1"), 0);
    QCOMPARE(hidden->text(), QStringLiteral(" 3.25"));
    QCOMPARE(hidden->foreground(), hidden->background());
    QVERIFY(isPlain(hidden->grab().toImage()));

    // Red text, and a disabled fraction bar stays red too.
    for (int index : {1, 2}) {
        const QImage shown = form.controls.text(QStringLiteral("Text1"), index)->grab().toImage();
        bool hasRed = false;
        for (int y = 0; y < shown.height() && !hasRed; ++y)
            for (int x = 0; x < shown.width() && !hasRed; ++x)
                hasRed = shown.pixelColor(x, y) == QColor(255, 0, 0);
        QVERIFY2(hasRed, qPrintable(QString::number(index)));
    }
}

void ControlsTest::designFontIsSubstituted_data()
{
    QTest::addColumn<double>("points");
    QTest::newRow("text boxes") << textPoints;
    QTest::newRow("statement titles") << titlePoints;
}

void ControlsTest::designFontIsSubstituted()
{
    QFETCH(double, points);
    ControlDesign title = box(0, false, true);
    title.fontPoints = points;
    title.text = QStringLiteral("Théorème de Thalès");
    Form form({title});
    // font() keeps the name the design asked for, whereas QFontInfo tells which family is really
    // used to draw. The second check therefore needs Liberation Sans on the machine that runs the
    // test.
    const QFont font = form.controls.text(QStringLiteral("Text1"), 0)->font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

// The table lists the indices 0, 3, 1 and indices() gives them sorted, without Text3. Box(1)
// starts at 120, 600 twips, which is 8, 40 in pixels; its bottom, 972 / 15 = 64.8, rounds to 65,
// hence the height of 25.
void ControlsTest::arraysByIndex()
{
    Form form({box(0),
               box(3),
               box(1),
               {.kind = ControlKind::TextBox, .name = QStringLiteral("Text3"), .place = {0, 0, 900, 372}}});
    QCOMPARE(form.controls.indices(QStringLiteral("Text1")), QList<int>({0, 1, 3}));
    QCOMPARE(form.controls.text(QStringLiteral("Text1"), 3)->objectName(), QStringLiteral("Text1(3)"));
    QCOMPARE(form.controls.text(QStringLiteral("Text3"))->objectName(), QStringLiteral("Text3"));
    QVERIFY(!form.controls.contains(QStringLiteral("Text1"), 2));
    // Places are twips from the window's corner: 1440 to the inch.
    QCOMPARE(form.controls.text(QStringLiteral("Text1"), 1)->geometry(), QRect(8, 40, 200, 25));
}

void ControlsTest::buttonsCanBeRecaptionedHiddenAndDisabled()
{
    Form form({{.kind = ControlKind::Button,
                .name = QStringLiteral("Command2"),
                .index = 0,
                .text = QStringLiteral("Suite"),
                .place = {120, 120, 1200, 372}}});
    CommandButton *button = form.controls.button(QStringLiteral("Command2"), 0);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    button->setText(QStringLiteral("Refaire "));
    QCOMPARE(button->text(), QStringLiteral("Refaire "));
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    button->hide();
    QVERIFY(button->isHidden());
    QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
}

void ControlsTest::lineOfGivenWidth()
{
    Form form({{.kind = ControlKind::Line,
                .name = QStringLiteral("Line1"),
                .index = 0,
                .place = {120, 1080, 4680, 0},
                .foreground = colours::red,
                .lineWidth = 4}});
    // The design gives a height of 0, so the thickness comes from lineWidth, in pixels, centred on
    // the line: 1080 twips is 72, and 4 pixels around it run from 70 to 74. The length is 4680 /
    // 15 = 312.
    LineControl *line = form.controls.line(QStringLiteral("Line1"), 0);
    QCOMPARE(line->geometry(), QRect(8, 70, 312, 4));
    const QImage image = line->grab().toImage();
    for (int y = 0; y < 4; ++y)
        QCOMPARE(image.pixelColor(image.width() / 2, y), QColor(255, 0, 0));
}

// A page closed and opened again is built afresh, palettes included; its
// buttons, and those of its figure's tool strip, are drawn as the first time,
// so that the style finds the pixmaps it kept of them instead of keeping new
// ones at every opening.
void ControlsTest::buttonsOfAWindowBuiltAgainAreDrawnAsBefore_data()
{
    using Build = void (*)(QWidget * window, ControlSet & controls);
    QTest::addColumn<Build>("build");
    QTest::newRow("page buttons") << Build([](QWidget *window, ControlSet &controls) {
        controls.build(window,
                       {{.kind = ControlKind::Button,
                         .name = QStringLiteral("Command1"),
                         .text = QStringLiteral("Vérifier"),
                         .place = {120, 120, 1332, 372}},
                        {.kind = ControlKind::Button,
                         .name = QStringLiteral("Command2"),
                         .text = QStringLiteral("P"),
                         .place = {120, 600, 612, 492}}},
                       TwipScale(96, 96));
    });
    QTest::newRow("tool strip of a figure") << Build([](QWidget *window, ControlSet &) {
        new thales::figure::CommandStrip(
            thales::figure::planeCommandTree(), {}, [](const thales::figure::Command &) {}, window);
    });
}

void ControlsTest::buttonsOfAWindowBuiltAgainAreDrawnAsBefore()
{
    using Build = void (*)(QWidget * window, ControlSet & controls);
    QFETCH(Build, build);
    // Installing a style makes the application delete the previous one, so its name is kept to
    // create it again, not its pointer.
    const QString styleBefore = QApplication::style()->name();
    auto *style = new PanelPalettes;
    QApplication::setStyle(style); // owned by the application from here on
    QList<QSet<qint64>> drawn;
    for (int opening = 0; opening < 3; ++opening) {
        TopLevelWindow window({.name = QStringLiteral("page"), .caption = QStringLiteral("Page")});
        window.resize(600, 300);
        ControlSet controls;
        build(&window, controls);
        // Keys noted while the window was being built are dropped, so that the comparison covers
        // one complete drawing by grab().
        style->keys.clear();
        window.grab();
        drawn << style->keys;
    }
    // The old style comes back before the comparisons, because a failing one returns at once and
    // would leave PanelPalettes installed for the later tests. The sets in drawn are copies and
    // outlive it.
    QApplication::setStyle(styleBefore);
    // Without this check, three empty sets would compare equal and the test would pass with no
    // button drawn.
    QVERIFY(!drawn[0].isEmpty());
    QCOMPARE(drawn[1], drawn[0]);
    QCOMPARE(drawn[2], drawn[0]);
}

// Windows built one after the other in colours of their own: the caption of
// the button is dark where it is enabled and greyed where it is disabled,
// whichever state the first of them was drawn in.
void ControlsTest::disabledButtonOfAWindowBuiltAgainLooksDisabled()
{
    // Dark means a grey value under 60. The window background used below, 250, 240, 200, has a
    // value of 237, so it is not taken for a caption.
    const auto darkCaption = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 60)
                    return true;
        return false;
    };
    // The states alternate, so a picture kept from one window and wrongly used for the next would
    // show in either direction.
    for (const bool enabled : {false, true, false, true}) {
        TopLevelWindow window({.name = QStringLiteral("page"),
                               .caption = QStringLiteral("Page"),
                               .background = Colour::rgb(250, 240, 200)});
        window.resize(300, 100);
        ControlSet controls;
        controls.build(&window,
                       {{.kind = ControlKind::Button,
                         .name = QStringLiteral("Command1"),
                         .text = QStringLiteral("Vérifier"),
                         .place = {120, 120, 1332, 372}}},
                       TwipScale(96, 96));
        CommandButton *button = controls.button(QStringLiteral("Command1"));
        button->setEnabled(enabled);
        QCOMPARE(darkCaption(button->grab().toImage()), enabled);
    }
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"

void ControlsTest::tabFollowsReadingOrder_data()
{
    QTest::addColumn<int>("row");
    for (int k = 0; k < int(std::size(formChanges)); ++k)
        QTest::newRow(formChanges[k].label) << k;
}

// Tab goes through the boxes the pupil can type into and the buttons in
// reading order, whatever the order of the table, and passes over what is
// locked, hidden or disabled at the moment; Shift+Tab goes back.
void ControlsTest::tabFollowsReadingOrder()
{
    QFETCH(int, row);
    const FormChange &c = formChanges[row];
    Form form(scrambledForm());
    // Without an active window focusWidget() may be null, and the keys below are sent to what it
    // returns. The change is made afterwards, on a form already shown, so the order must follow
    // the state at the time of the key press.
    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    c.change(form.controls);

    QWidget *first = form.window.findChild<QWidget *>(c.chain.first());
    first->setFocus(Qt::MouseFocusReason);
    QStringList forward{QApplication::focusWidget()->objectName()};
    QStringList backward = forward; // read backwards: the last stop reached comes first
    // One press for each stop leads back to the start: five names give five presses and six
    // entries, the first and last equal.
    for (int k = 0; k < int(c.chain.size()); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    for (int k = 0; k < int(c.chain.size()); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Prepending turns the way back into reading order. For stops A, B, C the list grows from
        // A to C A, then B C A, then A B C A, and so matches the list expected for the way
        // forward.
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    // One round each way, back to where it began.
    QCOMPARE(forward, c.chain + QStringList{c.chain.first()});
    QCOMPARE(backward, c.chain + QStringList{c.chain.first()});
}
