#pragma once

#include <QString>

namespace thales::figure {

// How a label "val(x,d)" writes its number, as the program writes every number
// it shows: rounded to d decimals, then "-" or one blank, the whole part (left
// out when it is 0), and "." with the decimals when it is not whole, without
// trailing zeros ("0.82" at 2 -> " .82", 3 -> " 3", -0.5 -> "-.5"). A value
// that rounds to zero shows " 0"; one that is not a finite number shows nothing.
QString numberText(double x, int decimals);

} // namespace thales::figure
