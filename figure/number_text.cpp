/*
 * Prints the absolute value, trims it as text, and adds the sign last.
 */
#include "figure/number_text.h"

#include <cmath>
#include <cstdio>

namespace thales::figure {

QString numberText(double x, int decimals)
{
    if (!std::isfinite(x))
        return {};
    // A double has at most 309 whole digits, so 89 decimals still fit.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(x));
    QString digits = QString::fromLatin1(buffer);
    // Without a point, ending zeros count: 100 stays 100.
    if (digits.contains(u'.')) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    if (digits.startsWith(u"0"))
        digits.remove(0, 1);
    // -0.001 at 2 goes "0.00", "0", then empty, so it gets no minus.
    if (digits.isEmpty())
        return QStringLiteral(" 0");
    return (x < 0 ? u'-' : u' ') + digits;
}

} // namespace thales::figure
