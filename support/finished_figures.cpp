#include "support/finished_figures.h"

#include "chapters/constructions/guided_instances.h"
#include "chapters/direct/direct_pages.h"

namespace thales::support {

namespace {

QStringList linesOf(const auto &lines)
{
    QStringList all;
    for (const char *line : lines)
        all << QString::fromUtf8(line);
    return all;
}

// Every line of a guided construction's steps, in the order "Suite" sends them.
QStringList allSteps(const constructions::GuidedInstance &page)
{
    QStringList all;
    for (const constructions::GuidedStep &step : page.steps)
        all << linesOf(step.lines);
    return all;
}

// What a button of the space exercise's remark page leaves: these objects
// drawn red and thick, the others of its fourteen hidden.
QStringList remarkButton(const QStringList &drawn)
{
    QStringList lines;
    for (const char *object : {"G1", "G2", "G3", "G4", "(G1G3)", "(G1G4)", "(G2G3)", "(G2G4)", "(G3G4)", "(AC)",
                               "(AD)", "(BC)", "(BD)", "(CD)"})
        lines << QStringLiteral("Objet dessinable %1, particularités:%2")
                     .arg(QLatin1String(object),
                          drawn.contains(QLatin1String(object)) ? QStringLiteral("rouge,trait épais")
                                                                 : QStringLiteral("non dessiné"));
    return lines;
}

} // namespace

const std::vector<Finished> &finishedFigures()
{
    static const QStringList fourthProportionalSteps = allSteps(constructions::fourthProportional);
    static const std::vector<Finished> figures = {
        {"thales1", {{"xm", 0.4}}, linesOf(direct::introPages[0].activationLines)},
        // The page is not built yet: the lines its solution reveals.
        {"autresex6", {},
         {"Objet dessinable [a2m2], particularités :bleu", "Objet dessinable [m2b2], particularités :bleu",
          "Objet dessinable [a20m20], particularités :bleu", "Objet dessinable [m20b20], particularités :bleu"}},
        {"cons1voir", {}, allSteps(constructions::segmentConstructionShown)},
        {"cons4p", {{"xa", 3}, {"xb", 4}, {"xc", 6}}, fourthProportionalSteps},
        // M 90 graduations from O, far beyond the window's right edge.
        {"cons4p", {{"xa", 1}, {"xb", 9}, {"xc", 9}}, fourthProportionalSteps, "far"},
        // The remark page of the space exercise after each of its five buttons.
        {"reciex4rem", {}, remarkButton({"G1", "G3", "(G1G3)", "(AC)"}), "button1"},
        {"reciex4rem", {}, remarkButton({"G1", "G4", "(G1G4)", "(AD)"}), "button2"},
        {"reciex4rem", {}, remarkButton({"G2", "G3", "(G2G3)", "(BC)"}), "button3"},
        {"reciex4rem", {}, remarkButton({"G2", "G4", "(G2G4)", "(BD)"}), "button4"},
        {"reciex4rem", {}, remarkButton({"G3", "G4", "(G3G4)", "(CD)"}), "button5"},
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
