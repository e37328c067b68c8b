#pragma once

#include "page/control_set.h"
#include "page/registry.h"
#include "page/top_window.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace thales::tools {

// The Text1 boxes of a calculator by index: the operands a, b and (on the
// product calculator) c, then their labels "a", "b" and "c".
enum CalculatorBox : int {
    OperandA = 0,
    OperandB = 1,
    OperandC = 2,
    LabelA = 3,
    LabelB = 4,
    LabelC = 5,
};

// One mini calculator: the operands it reads, the last of which divides the
// product of the others, and the decimals of its result.
struct CalculatorKind
{
    QString name;                // window name
    int operands = 0;            // Text1(OperandA) onwards, the last one the divisor; labelled from Text1(LabelA)
    int decimals = 0;            // decimals shown in the result
    page::ControlTable controls; // labels, operand boxes, Command2 and the result Text2
};

// "(a x b)/c" with two decimals, shown by the length exercise pages.
const CalculatorKind &productCalculator();
// "a / b" with three decimals, shown by the parallelism exercise pages.
const CalculatorKind &quotientCalculator();

// What a click computes from the operands as read: the product of all but the
// last, then divided by the last, written with `decimals` decimals;
// "impossible" when the divisor is 0 or the result is not a finite number.
QString calculatorResult(const std::vector<double> &operands, int decimals);

// A small fixed window captioned "MINICALCULATRICE". Each activation puts the
// keyboard focus into the box of operand a; a click on Command2 reads the
// operand boxes and writes the result into Text2, which nothing else changes.
class Calculator : public page::TopLevelWindow, public page::WindowHandlers
{
    Q_OBJECT
public:
    explicit Calculator(const CalculatorKind &kind, QWidget *parent = nullptr);

    page::TextBox *text1(int index) const { return controls_.text(QStringLiteral("Text1"), index); }
    page::TextBox *text2() const { return controls_.text(QStringLiteral("Text2")); }
    page::CommandButton *command2() const { return controls_.button(QStringLiteral("Command2")); }

    // The operands read at the last click.
    const std::vector<double> &operands() const { return operands_; }

private:
    void handleActivate() override;
    void compute();

    const CalculatorKind &kind_;
    page::ControlSet controls_;
    std::vector<double> operands_;
};

// Registers the two mini calculators, by the names in their kinds.
void registerCalculators(page::WindowRegistry &registry);

} // namespace thales::tools
