#include "support/finished_figures.h"

#include "chapters/constructions/constructions_pages.h"
#include "chapters/converse/converse_pages.h"
#include "chapters/converse/space_remark_page.h"
#include "chapters/direct/direct_pages.h"
#include "chapters/further/further_pages.h"

namespace thales::support {

namespace {

QStringList linesOf(const auto &lines)
{
    QStringList all;
    for (const char *line : lines)
        all << QString::fromUtf8(line);
    return all;
}

// Every line of a guided page's steps, in the order its next button sends them.
QStringList allSteps(const chapters::GuidedInstance &page)
{
    QStringList all;
    for (const chapters::GuidedStep &step : page.steps)
        all << linesOf(step.lines);
    return all;
}

// What a button of the space exercise's remark page sends.
QStringList remarkButton(int button) { return linesOf(converse::spaceRemark.buttons[std::size_t(button)].lines); }

} // namespace

const std::vector<Finished> &finishedFigures()
{
    static const QStringList fourthProportionalSteps = allSteps(constructions::fourthProportional);
    static const std::vector<Finished> figures = {
        {"thales1", {{"xm", 0.4}}, linesOf(direct::introPages[0].activationLines)},
        // The proof's right angles at M and at Q.
        {"autresex6", {}, allSteps(further::guidedProof)},
        {"cons1voir", {}, allSteps(constructions::segmentConstructionShown)},
        {"cons4p", {{"xa", 3}, {"xb", 4}, {"xc", 6}}, fourthProportionalSteps},
        // M 90 graduations from O, far beyond the window's right edge.
        {"cons4p", {{"xa", 1}, {"xb", 9}, {"xc", 9}}, fourthProportionalSteps, "far"},
        // The remark page of the space exercise after each of its five buttons.
        {"reciex4rem", {}, remarkButton(0), "button1"},
        {"reciex4rem", {}, remarkButton(1), "button2"},
        {"reciex4rem", {}, remarkButton(2), "button3"},
        {"reciex4rem", {}, remarkButton(3), "button4"},
        {"reciex4rem", {}, remarkButton(4), "button5"},
    };
    return figures;
}

const Finished &finishedFigure(const char *page)
{
    for (const Finished &f : finishedFigures())
        if (QString::fromLatin1(f.page) == QLatin1String(page))
            return f;
    return finishedFigures().front();
}

} // namespace thales::support
