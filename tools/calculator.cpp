/*
 * Builds two small calculator windows from one class, with the differences held in static kind
 * records. A kind's control table lays out the boxes, the constructor turns it into widgets, and a
 * click on the button sends the operand texts through number reading, the arithmetic and back into
 * the result box. Windows keep a reference to their kind, so a kind must outlive them.
 */
#include "tools/calculator.h"

#include "numbers/numbers.h"
#include "page/twips.h"

#include <cmath>

namespace thales::tools {

using page::Colour;
using page::ControlDesign;
using page::ControlKind;
using page::ControlTable;
namespace colours = page::colours;

namespace {

// Client area of both calculators (twips).
constexpr int clientWidth = 3564;
constexpr int clientHeight = 912;

// Row 0 holds the labels and the button, row 1 the operands and the result.
constexpr int labelTop = 0;
// Leaves 108 twips below the labels, which end at 372; this row ends at 852, inside the client
// height of 912.
constexpr int entryTop = 480;
constexpr int boxWidth = 612;
constexpr int boxHeight = 372;
constexpr int columnStep = 720;

// Takes at most three letters: a fourth operand would get index 3, which is already LabelA.
ControlTable calculatorControls(const QStringList &letters, const QString &caption, int buttonWidth)
{
    ControlTable table;
    const int count = static_cast<int>(letters.size());
    for (int k = 0; k < count; ++k) {
        table.push_back({.kind = ControlKind::TextBox,
                         .name = QStringLiteral("Text1"),
                         .index = LabelA + k,
                         .text = letters[k],
                         .place = {k * columnStep, labelTop, boxWidth, boxHeight},
                         .background = colours::white,
                         .locked = true});
    }
    // Created without text, so the operands start out blank and, unlike the labels, unlocked.
    for (int k = 0; k < count; ++k) {
        table.push_back({.kind = ControlKind::TextBox,
                         .name = QStringLiteral("Text1"),
                         .index = OperandA + k,
                         .place = {k * columnStep, entryTop, boxWidth, boxHeight},
                         .background = colours::white});
    }
    // The result column follows the last operand: 3 * 720 = 2160 for three letters, 1440 for two.
    // With its width of 1212 the wider one ends at 3372, within the client width of 3564.
    const int resultLeft = count * columnStep;
    table.push_back({.kind = ControlKind::Button,
                     .name = QStringLiteral("Command2"),
                     .text = caption,
                     .place = {resultLeft, labelTop, buttonWidth, boxHeight}});
    table.push_back({.kind = ControlKind::TextBox,
                     .name = QStringLiteral("Text2"),
                     .place = {resultLeft, entryTop, buttonWidth, boxHeight},
                     .background = colours::windowBackground});
    return table;
}

} // namespace

const CalculatorKind &productCalculator()
{
    // The operand count must match the number of letters, since compute() looks up one box per
    // operand.
    static const CalculatorKind kind{
        .name = QStringLiteral("minical2"),
        .operands = 3,
        .decimals = 2,
        .controls = calculatorControls({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                       QStringLiteral("(a x b)/c"), 1212)};
    return kind;
}

const CalculatorKind &quotientCalculator()
{
    static const CalculatorKind kind{
        .name = QStringLiteral("minical3"),
        .operands = 2,
        .decimals = 3,
        .controls = calculatorControls({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a / b"), 852)};
    return kind;
}

QString calculatorResult(const std::vector<double> &operands, int decimals)
{
    const QString impossible = QStringLiteral("impossible");
    if (operands.empty())
        return impossible;
    const double divisor = operands.back();
    if (divisor == 0.0)
        return impossible;
    // With a single operand the loop doesn't run and the result is the reciprocal. Operands 6, 4,
    // 3 give 24, then 8.
    double product = 1.0;
    for (std::size_t k = 0; k + 1 < operands.size(); ++k)
        product = k == 0 ? operands[k] : product * operands[k];
    const double result = product / divisor;
    // Also catches a NaN divisor, which passes the zero test, and a product that overflowed before
    // the division.
    if (!std::isfinite(result))
        return impossible;
    return page::numbers::display(result, decimals);
}

Calculator::Calculator(const CalculatorKind &kind, QWidget *parent)
    : TopLevelWindow({.name = kind.name,
                      .caption = QStringLiteral("MINICALCULATRICE"),
                      .background = colours::scrollBars,
                      .flags = page::fixedSizeWindowFlags},
                     parent),
      kind_(kind)
{

    const page::TwipScale scale = page::TwipScale::screen();
    setFixedSize(scale.toPixels(QSizeF(clientWidth, clientHeight)));
    // Must come before the connect, which looks up the button among the built controls.
    controls_.build(this, kind.controls, scale);
    connect(command2(), &QPushButton::clicked, this, &Calculator::compute);
}

void Calculator::handleActivate() { text1(OperandA)->setFocus(Qt::ActiveWindowFocusReason); }

void Calculator::compute()
{
    // Without this, operands of earlier clicks would stay in front and be multiplied in.
    operands_.clear();
    for (int k = 0; k < kind_.operands; ++k)
        operands_.push_back(page::numbers::read(text1(OperandA + k)->text()));
    text2()->setText(calculatorResult(operands_, kind_.decimals));
}

void registerCalculators(page::WindowRegistry &registry)
{
    // The lambda copies the pointer, which stays valid because it points to a function-local
    // static.
    for (const CalculatorKind *kind : {&productCalculator(), &quotientCalculator()})
        registry.add(kind->name, [kind] { return std::make_unique<Calculator>(*kind); });
}

} // namespace thales::tools
