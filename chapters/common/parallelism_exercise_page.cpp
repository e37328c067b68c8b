/*
 * Builds a page where the pupil computes two quotients and, once both are right, sees the written
 * solution appear. The solution's controls belong to the page from the start: exerciseDesign()
 * adds them, load() hides them and check() shows them, each time from the same table in the
 * instance. addQuestion(), sameOrderSolution(), checkAnswers() and setShown() take what they need
 * as arguments, so they don't depend on this page class.
 */
#include "chapters/common/parallelism_exercise_page.h"

#include "chapters/common/design_rows.h"
#include "numbers/numbers.h"

namespace thales::chapters {

using namespace parallelism;
using page::colours::black;
using page::colours::red;

namespace {

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

page::PageDesign exerciseDesign(const ParallelismExerciseInstance &instance)
{
    page::ControlTable controls;
    controls.push_back(instructionBox({120, 0, instance.statementWidth, 732}));
    controls.push_back(button("Command2", QStringLiteral("Calculatrice"), {120, 840, 1572, 372}));
    controls.push_back(label("Text2", Prompt, QStringLiteral("Compléter"), {120, 1320, 1452, 372}));
    // The answers are Text2 boxes here, and check() fetches them again by these same two roles.
    addQuestion(controls, instance.question, entry("Text2", FirstAnswer, {2280, 1920, 612, 372}),
                entry("Text2", SecondAnswer, {2280, 2880, 612, 372}));
    // setShown() later looks up these controls by name and index, so no solution entry may reuse a
    // pair already taken by the question.
    controls.insert(controls.end(), instance.solution.begin(), instance.solution.end());
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {4920, 0},
            .calculator = QString::fromLatin1(instance.calculator),
            .controls = std::move(controls)};
}

} // namespace

// The caller designs the two answer boxes, so their kind, index and place are its choice; the
// labels, fractions and button are fixed here. Each bar's text ends in "=", so that the answer box
// beside it reads as the quotient's value.
void addQuestion(page::ControlTable &controls, const QuotientNames &q, const ControlDesign &firstAnswer,
                 const ControlDesign &secondAnswer)
{
    controls.push_back(label("Text1", FirstPartLabel, QStringLiteral("D'une part :"), {120, 1920, 1332, 372}));
    addFraction(controls, 1680, 1920, QuestionFirstNumerator, q.firstNumerator, QuestionFirstBar,
                "---- =", QuestionFirstDenominator, q.firstDenominator);
    controls.push_back(firstAnswer);
    controls.push_back(label("Text1", OtherPartLabel, QStringLiteral("D'autre part :"), {120, 2880, 1332, 372}));
    addFraction(controls, 1680, 2880, QuestionSecondNumerator, q.secondNumerator, QuestionSecondBar,
                "---- =", QuestionSecondDenominator, q.secondDenominator);
    controls.push_back(secondAnswer);
    controls.push_back(button("Command1", QStringLiteral("Vérifier"), {120, 3480, 1332, 372}));
}

// Returns the controls without adding them to a page, so one table can serve both to build the
// solution and to show or hide it. In each line the first bar carries the "=" and the second does
// not, which makes the two fractions read as one equality.
page::ControlTable sameOrderSolution(const SameOrderSolution &texts)
{
    const QuotientNames &first = texts.firstLine;
    const QuotientNames &second = texts.secondLine;
    page::ControlTable controls;
    controls.push_back(label("Text2", Therefore, QStringLiteral("Donc"), {120, 4320, 612, 372}));
    addFraction(controls, 840, 4320, FirstLineFirstNumerator, first.firstNumerator, FirstLineFirstBar,
                "---- =", FirstLineFirstDenominator, first.firstDenominator);
    addFraction(controls, 1440, 4320, FirstLineSecondNumerator, first.secondNumerator, FirstLineSecondBar, "---- ",
                FirstLineSecondDenominator, first.secondDenominator);
    addFraction(controls, 120, 5160, SecondLineFirstNumerator, second.firstNumerator, SecondLineFirstBar,
                "---- =", SecondLineFirstDenominator, second.firstDenominator);
    addFraction(controls, 720, 5160, SecondLineSecondNumerator, second.secondNumerator, SecondLineSecondBar, "---- ",
                SecondLineSecondDenominator, second.secondDenominator, 348);
    controls.push_back(label("Text1", PointsOrder, text(texts.pointsOrder), {1320, 5160, 2292, 372}));
    controls.push_back(
        label("Text1", SameOrderLine, QStringLiteral("sont alignés dans le même ordre"), {120, 5760, 3492, 372}));
    controls.push_back(label("Text1", Conclusion, text(texts.conclusion), {120, 6120, 3492, 372}, red));
    controls.push_back(label("Text2", TheoremUsed, QStringLiteral("(d'après la réciproque du théorème de Thalès)"),
                             {120, 6480, 4932, 372}));
    return controls;
}

// Both boxes are tested before returning, so a single click marks both wrong answers. With 2 and 3
// expected, entries 2 and 4 leave the first box as it is and turn the second into "?", which
// erases the 4.
bool checkAnswers(page::TextBox &first, page::TextBox &second, ExpectedAnswers expected)
{
    const QString wrongMark = QStringLiteral("?");
    if (page::numbers::read(first.text()) != expected.first)
        first.setText(wrongMark);
    if (page::numbers::read(second.text()) != expected.second)
        second.setText(wrongMark);
    // The verdict is read from the boxes again after the marking, so it reflects what they now
    // hold.
    const bool firstRight = page::numbers::read(first.text()) == expected.first;
    const bool secondRight = page::numbers::read(second.text()) == expected.second;
    return firstRight && secondRight;
}

void setShown(const page::Page &page, const page::ControlTable &controls, bool shown)
{
    // The result of find() is used at once, so every design in the table must match a control that
    // exists on the page.
    for (const page::ControlDesign &design : controls)
        page.controls().find(design.name, design.index)->setVisible(shown);
}

ParallelismExercisePage::ParallelismExercisePage(const ParallelismExerciseInstance &instance)
    : Page(exerciseDesign(instance)), instance_(instance)
{
    connect(checkButton(), &QPushButton::clicked, this, [this] { check(); });
    connect(calculatorButton(), &QPushButton::clicked, this, [this] { showCalculator(); });
}

void ParallelismExercisePage::load()
{
    text3()->setText(QString::fromUtf8(instance_.statement));
    // The solution must be hidden before the pupil starts, since its controls are part of the
    // page's design.
    setShown(*this, instance_.solution, false);
}

void ParallelismExercisePage::activate()
{
    // Both steps are named so that the instance can choose their order. They run at each
    // activation, so the figure is locked again whenever the page comes back.
    const auto lock = [this] { figure()->executer_instruction(QString::fromUtf8(instance_.lockLine)); };
    const auto focus = [this] { answer(FirstAnswer)->setFocus(Qt::OtherFocusReason); };
    switch (instance_.activation) {
    case Activation::LockThenFocus:
        lock();
        focus();
        break;
    case Activation::FocusThenLock:
        focus();
        lock();
        break;
    case Activation::LockOnly: lock(); break;
    }
}

void ParallelismExercisePage::check()
{
    // A wrong answer stops here with its box already marked, and the solution stays as it was.
    if (!checkAnswers(*answer(FirstAnswer), *answer(SecondAnswer), instance_.expected))
        return;
    setShown(*this, instance_.solution, true);
    // Hiding the buttons also ends the exercise: with "Vérifier" gone, the pupil can't click for
    // another check beside the solution.
    if (instance_.revealHidesTools) {
        text2(Prompt)->hide();
        checkButton()->hide();
        calculatorButton()->hide();
    }
}

} // namespace thales::chapters
