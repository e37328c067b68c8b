#include "chapters/common/intro_page.h"

#include "chapters/common/design_rows.h"
#include "page/numbers.h"

namespace thales::chapters {

using page::colours::red;
namespace numbers = page::numbers;

namespace {

page::PageDesign introDesign(const IntroInstance &instance)
{
    page::ControlTable controls;
    controls.push_back(instructionBox({0, 0, 9972, 732}));
    controls.push_back(button("Command1", QStringLiteral("Autre figure"), {120, instance.restartTop, 1452, 372}));
    for (int row = 0; row < lengthRows; ++row) {
        const int top = instance.firstRowTop + 360 * row;
        controls.push_back(label("Text1", row, QString::fromUtf8(instance.lengths[row].label) + QStringLiteral(" ="),
                                 {120, top, 612, 372}));
        controls.push_back(label("Text2", row, {}, {720, top, 612, 372}));
    }
    for (const QuotientRow &q : instance.quotients) {
        controls.push_back(
            label("Text1", q.numerator, QString::fromUtf8(q.numeratorText), {120, q.tops.numerator, 612, 300}, red));
        controls.push_back(label("Text2", q.bar, QString::fromUtf8(q.barText), {120, q.tops.bar, 612, 276}, red));
        controls.push_back(label("Text1", q.denominator, QString::fromUtf8(q.denominatorText),
                                 {120, q.tops.denominator, 612, 372}, red));
        controls.push_back(label("Text2", q.value, {}, {720, q.tops.bar, instance.quotientValueWidth, 372}));
    }
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {0, 0},
            .controls = std::move(controls)};
}

} // namespace

QString quotientText(const QString &numerator, const QString &denominator, int decimals)
{
    const double divisor = numbers::read(denominator);
    if (divisor == 0.0)
        return QStringLiteral("=");
    return QStringLiteral("=") + numbers::display(numbers::read(numerator) / divisor, decimals);
}

IntroPage::IntroPage(const IntroInstance &instance) : Page(introDesign(instance)), instance_(instance)
{
    connect(command1(), &QPushButton::clicked, this, [this] { restart(); });
}

void IntroPage::load()
{
    text3()->setText(QString::fromUtf8(instance_.instruction));
    abscissa_ = instance_.abscissa.draw();
    for (const QuotientRow &q : instance_.quotients) {
        text1(q.numerator)->hide();
        text1(q.denominator)->hide();
    }
    for (const QuotientRow &q : instance_.quotients)
        text2(q.bar)->hide();
}

void IntroPage::activate()
{
    figure()->fixer_reel_libre(QString::fromLatin1(instance_.abscissaObject), abscissa_);
    for (const char *line : instance_.activationLines)
        figure()->executer_instruction(QString::fromUtf8(line));
}

void IntroPage::figureModified(int)
{
    measure();
    showQuotients();
    bool allMeasured = true;
    for (int row = 0; row < lengthRows; ++row)
        allMeasured = allMeasured && !text2(row)->text().isEmpty();
    if (allMeasured) {
        text3()->setForeground(red);
        text3()->setText(QString::fromUtf8(instance_.finalRemark));
    }
}

void IntroPage::measure()
{
    Readings readings;
    for (int k = 0; k < ReadingCount; ++k)
        readings[k] = figure()->valeur_objet(QString::fromLatin1(instance_.readings[k]));
    for (const RulerSegment &segment : instance_.segments) {
        if (!segment.measuredBy(readings))
            continue;
        text2(segment.row)->setText(numbers::display(readings[Ruler], 1));
        figure()->executer_instruction(QString::fromUtf8(segment.lockLine));
    }
}

void IntroPage::showQuotients()
{
    for (const QuotientRow &q : instance_.quotients) {
        const QString numerator = text2(q.numeratorRow)->text();
        const QString denominator = text2(q.denominatorRow)->text();
        if (numerator.isEmpty() || denominator.isEmpty())
            continue;
        text1(q.numerator)->show();
        text2(q.bar)->show();
        text1(q.denominator)->show();
        text2(q.value)->setText(quotientText(numerator, denominator, q.decimals));
    }
}

} // namespace thales::chapters
