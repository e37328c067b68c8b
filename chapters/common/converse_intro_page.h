#pragma once

#include "chapters/common/intro_page.h"

#include <array>

namespace thales::chapters {

// A position of N that makes the two quotients equal, and what the page says
// when N reaches it.
struct TargetPosition
{
    const char *distance; // the figure's length from N to the position ("n1")
    const char *message;  // written into the instruction box
};

// One converse introduction page: everything that tells it from the others.
struct ConverseIntroInstance
{
    const char *name;
    const char *caption;
    const char *instruction;
    AbscissaRange abscissa;
    const char *abscissaObject = "xm";           // the figure's free real that takes the abscissa
    std::array<const char *, 2> activationLines; // sent after the abscissa at each activation
    std::array<LengthRow, 4> lengths;            // the length table, rows 0 to 3
    std::array<QuotientRow, 2> quotients;        // of the lengths of two rows, unrounded
    std::array<const char *, 6> readOrder;       // the figure's objects read at each change, in order
    std::array<TargetPosition, 2> positions;     // tested in this order: the parallel, then the mirror position
    const char *lockLine;                        // sent when N reaches a position for the first time
    const char *unlockLine;                      // sent by "Continuer"
    const char *searchAgain;                     // "Continuer" while one position is still to be found
    const char *bothFound;                       // "Continuer" once both have been found
};

// What a quotient box shows: the quotient of two lengths with `decimals`
// decimals, or nothing while the divisor is 0 (a point dragged onto A) or
// either length cannot be built.
QString liveQuotient(double numerator, double denominator, int decimals);

// A converse introduction page: the pupil drags N along (AC) until the two
// green quotients are equal. Each of the two positions that make them equal
// is announced once, with the figure locked until "Continuer"; once both have
// been found "Autre figure" offers a fresh figure. The lengths and quotients
// follow the figure at every change.
class ConverseIntroPage : public IntroductionPage
{
    Q_OBJECT
public:
    explicit ConverseIntroPage(const ConverseIntroInstance &instance);

    page::CommandButton *continueButton() const { return command2(); } // "Continuer"

protected:
    void load() override;
    void figureModified(int code) override;

private:
    void carryOn();
    int readingOf(const char *object) const;

    const ConverseIntroInstance &instance_;
    std::array<bool, 2> found_{};        // by position
    std::array<double, 6> readings_{};   // in read order, at the latest change
    std::array<int, 4> lengthReading_{}; // reading of each length row
    std::array<int, 2> positionReading_{};
};

} // namespace thales::chapters
