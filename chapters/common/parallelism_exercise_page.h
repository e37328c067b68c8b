#pragma once

#include "page/design.h"
#include "page/page.h"

namespace thales::chapters {

// The boxes a parallelism exercise page addresses by index.
//
// The question: the labels "D'une part :" and "D'autre part :", each before a
// quotient written as a fraction whose value the pupil types beside it.
// The model solution, hidden until both answers are right, reads line by
// line: "Donc" and the first line of quotients; the second line of quotients
// followed by the order of the points; "sont alignés dans le même ordre"; the
// conclusion; the theorem used.
namespace parallelism {
enum Text1Role {
    SecondLineFirstNumerator = 0,
    FirstPartLabel = 1,
    OtherPartLabel = 2,
    SameOrderLine = 3,
    Conclusion = 4,
    PointsOrder = 5,
    QuestionFirstNumerator = 6,
    QuestionFirstDenominator = 7,
    QuestionSecondNumerator = 8,
    QuestionSecondDenominator = 9,
    FirstLineFirstNumerator = 10,
    FirstLineFirstDenominator = 11,
    FirstLineSecondNumerator = 12,
    FirstLineSecondDenominator = 13,
    SecondLineFirstDenominator = 14,
    SecondLineSecondNumerator = 15,
    SecondLineSecondDenominator = 16,
    // The space variant writes each answer as one over a number:
    FirstAnswerNumerator = 17,  // "1" over the first answer box
    SecondAnswerNumerator = 18, // "1" over the second
};
enum Text2Role {
    Prompt = 0, // "Compléter"
    Therefore = 1,
    FirstAnswerBar = 2,  // the space variant's bar over the first answer box
    SecondAnswerBar = 4, // and over the second
    TheoremUsed = 3,
    FirstAnswer = 6,
    QuestionFirstBar = 7,
    QuestionSecondBar = 8,
    SecondAnswer = 9,
    FirstLineFirstBar = 10,
    FirstLineSecondBar = 11,
    SecondLineFirstBar = 12,
    SecondLineSecondBar = 13,
};
} // namespace parallelism

// Two quotients as their name boxes show them, e.g. "AM " over "AB ", "AN"
// over "AC" (a name box keeps its blanks).
struct QuotientNames
{
    const char *firstNumerator;
    const char *firstDenominator;
    const char *secondNumerator;
    const char *secondDenominator;
};

// The values the two answer boxes must read, compared exactly.
struct ExpectedAnswers
{
    double first;
    double second;
};

// What the page does each time it becomes the active window.
enum class Activation {
    LockThenFocus, // the lock line, then the focus into the first answer box
    FocusThenLock,
    LockOnly,
};

// The texts of a model solution that concludes by the converse of the
// theorem: the two quotients twice, the order of the points on the two
// lines, and the red conclusion.
struct SameOrderSolution
{
    QuotientNames firstLine;  // after "Donc"
    QuotientNames secondLine; // before the order of the points
    const char *pointsOrder;  // "et A, M, B et A, N C "
    const char *conclusion;   // "donc (MN) et (BC) sont parallèles"
};

// The question's rows: "D'une part :", the first quotient followed by "=" and
// the first answer box; "D'autre part :", the second quotient and its box;
// and "Vérifier".
void addQuestion(page::ControlTable &controls, const QuotientNames &question, const page::ControlDesign &firstAnswer,
                 const page::ControlDesign &secondAnswer);

// The seventeen boxes of such a model solution, in their places under the
// question, visible as designed (the page hides them at load).
page::ControlTable sameOrderSolution(const SameOrderSolution &texts);

// The answer check: each answer box that does not read exactly its expected
// value gets the wrong-answer mark "?", the first box first; then both are
// read again. True when both now read their expected values, that is when
// neither box was marked.
bool checkAnswers(page::TextBox &first, page::TextBox &second, ExpectedAnswers expected);

// Shows or hides, on the page, every control that the table designs.
void setShown(const page::Page &page, const page::ControlTable &controls, bool shown);

// One parallelism exercise page: everything that tells it from the others;
// a field left out of a row takes the value most pages have.
struct ParallelismExerciseInstance
{
    const char *name;
    const char *caption;
    const char *statement;  // written into Text3 at load
    int statementWidth;     // of Text3 (twips)
    QuotientNames question; // the two quotients whose values the pupil types
    ExpectedAnswers expected;
    page::ControlTable solution; // hidden at load, shown once both answers are right
    const char *lockLine;        // sent at each activation
    Activation activation;
    bool revealHidesTools = false;       // the reveal hides "Compléter", "Vérifier" and "Calculatrice"
    const char *calculator = "minical3"; // shown by "Calculatrice", closed with the page
};

// A parallelism exercise page: four lengths in the statement, the pupil types
// the two quotients, "Vérifier" marks each wrong one with "?", and once both
// are right the model solution appears.
class ParallelismExercisePage : public page::Page
{
    Q_OBJECT
public:
    explicit ParallelismExercisePage(const ParallelismExerciseInstance &instance);

    page::TextBox *answer(parallelism::Text2Role box) const { return text2(box); }
    page::CommandButton *checkButton() const { return command1(); }      // "Vérifier"
    page::CommandButton *calculatorButton() const { return command2(); } // "Calculatrice"

protected:
    void load() override;
    void activate() override;

private:
    void check();

    const ParallelismExerciseInstance &instance_;
};

} // namespace thales::chapters
