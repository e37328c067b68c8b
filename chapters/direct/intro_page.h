#pragma once

#include "chapters/direct/random_abscissa.h"
#include "page/page.h"

#include <array>

namespace thales::direct {

// Tops of one quotient of the quotient table: numerator, bar (and value box),
// denominator, in twips.
struct QuotientTops
{
    int numerator;
    int bar;
    int denominator;
};

// What tells the three introduction pages apart.
struct IntroInstance
{
    const char *name;
    const char *caption;
    const char *instruction;
    AbscissaRange abscissa;
    int restartTop;                       // "Autre figure"
    int firstRowTop;                      // AM row of the length table; the others follow every 360
    std::array<QuotientTops, 3> quotients;
    int quotientValueWidth;               // width of the three quotient value boxes
    int firstQuotientDecimals;            // AM/AB; the two others show one decimal
};

extern const std::array<IntroInstance, 3> introInstances;

// The value box of a quotient: "=" and the quotient of the two lengths as
// shown, each read back from its box. A denominator that reads 0 gives no
// value: the box holds the "=" alone.
QString quotientText(const QString &numerator, const QString &denominator, int decimals);

// An introduction page: the pupil lays the two ends of the red ruler on two
// points of the figure to measure AM, AB, AN, AC, MN and BC, and sees the three
// quotients come out equal.
class IntroPage : public page::Page
{
    Q_OBJECT
public:
    explicit IntroPage(const IntroInstance &instance);

    double abscissa() const { return abscissa_; }

protected:
    void load() override;
    void activate() override;
    void figureModified(int code) override;

private:
    void measure();
    void showQuotients();

    const IntroInstance &instance_;
    double abscissa_ = 0.0;
};

} // namespace thales::direct
