/*
 * Announces, one time each, the two positions of N that make the quotients equal, and keeps the
 * length and quotient boxes in step with the figure. The constructor turns object names into
 * indices of readOrder; figureModified then takes every reading in that order before it tests
 * positions or writes a box. A new position locks the figure and shows the Continuer button, and
 * carryOn unlocks it. The flags in found_ link the two and are cleared by load.
 */
#include "chapters/common/converse_intro_page.h"

#include "chapters/common/design_rows.h"
#include "chapters/common/ruler.h"
#include "numbers/numbers.h"

#include <cmath>
#include <cstring>

namespace thales::chapters {

using page::colours::green;
namespace numbers = page::numbers;

namespace {

// The live values: lengths and quotients with two decimals.
constexpr int liveDecimals = 2;

} // namespace

QString liveQuotient(double numerator, double denominator, int decimals)
{
    if (denominator == 0.0 || !std::isfinite(numerator) || !std::isfinite(denominator))
        return {};
    return numbers::display(numerator / denominator, decimals);
}

// The page keeps a reference to instance and not a copy, so the instance must outlive it.
ConverseIntroPage::ConverseIntroPage(const ConverseIntroInstance &instance)
    : IntroductionPage(
          introDesign({.name = instance.name,
                       .caption = instance.caption,
                       .instructionWidth = 8172,
                       .restartTop = 1080,
                       .firstRowTop = 1560,
                       .lengths = instance.lengths,
                       .quotients = instance.quotients,
                       .quotientColour = green,
                       .valueColour = green,
                       .quotientValueWidth = 612,
                       .ownControls = {button("Command2", QStringLiteral("Continuer"), {120, 720, 1452, 372})}}),
          instance.instruction,
          {.abscissa = instance.abscissa,
           .abscissaObject = instance.abscissaObject,
           .activationLines = instance.activationLines}),
      instance_(instance)
{
    // The names are looked up once here, so that figureModified can index readings_ directly at
    // every change.
    for (std::size_t row = 0; row < instance.lengths.size(); ++row)
        lengthReading_[row] = readingOf(instance.lengths[row].object);
    for (std::size_t k = 0; k < instance.positions.size(); ++k)
        positionReading_[k] = readingOf(instance.positions[k].distance);
    connect(continueButton(), &QPushButton::clicked, this, [this] { carryOn(); });
}

int ConverseIntroPage::readingOf(const char *object) const
{
    for (std::size_t k = 0; k < instance_.readOrder.size(); ++k)
        if (std::strcmp(instance_.readOrder[k], object) == 0)
            return int(k);
    // qFatal ends the program, so a name absent from readOrder stops the page while it is being
    // built.
    qFatal("%s reads no object %s", instance_.name, object);
}

void ConverseIntroPage::load()
{
    IntroductionPage::load();
    restartButton()->hide();
    continueButton()->hide();
    found_ = {};
}

void ConverseIntroPage::figureModified(int)
{
    for (std::size_t k = 0; k < readings_.size(); ++k)
        readings_[k] = figure()->valeur_objet(QString::fromLatin1(instance_.readOrder[k]));

    for (std::size_t k = 0; k < instance_.positions.size(); ++k) {
        // A position already found is skipped, so N can come back to it without a second message
        // or lock.
        if (found_[k] || !standsOn(readings_[positionReading_[k]]))
            continue;
        text3()->setText(QString::fromUtf8(instance_.positions[k].message));
        found_[k] = true;
        continueButton()->show();
        figure()->executer_instruction(QString::fromUtf8(instance_.lockLine));
    }

    for (std::size_t row = 0; row < instance_.lengths.size(); ++row)
        text2(int(row))->setText(numbers::display(readings_[lengthReading_[row]], liveDecimals));
    // Works from the raw readings, not the two-decimal texts: lengths 1.004 and 2.996 give 0.335,
    // whereas the 1.00 and 3.00 on show would give 0.333.
    for (const QuotientRow &q : instance_.quotients)
        text2(q.value)->setText(liveQuotient(readings_[lengthReading_[q.numeratorRow]],
                                             readings_[lengthReading_[q.denominatorRow]], q.decimals));
}

void ConverseIntroPage::carryOn()
{
    figure()->executer_instruction(QString::fromUtf8(instance_.unlockLine));
    // With one position found the button stays in view; only the second swaps it for the restart
    // button.
    if (found_[0] && found_[1]) {
        restartButton()->show();
        continueButton()->hide();
        text3()->setText(QString::fromUtf8(instance_.bothFound));
    } else {
        text3()->setText(QString::fromUtf8(instance_.searchAgain));
    }
}

} // namespace thales::chapters
