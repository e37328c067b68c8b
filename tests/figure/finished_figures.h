/*
 * Supplies the data that bring a stored figure to a finished state, as one table shared by its
 * callers. An entry names a page and carries the values to set and the instructions to send after
 * them, and its render name keeps several states of one page apart. The table is built on the
 * first call and lives until the program ends, so references into it stay valid. A lookup by page
 * name returns one entry of that same table.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Stored figures as their pages leave them after their steps: the free reals
// they set and the instruction lines they send, in order. Each is rendered as
// "<page>-<shot>".
namespace thales::figure::testing {

// An aggregate filled by position in the table below, so the order of the members matters. The
// char pointers own nothing and are meant for string literals.
struct Finished
{
    const char *page;
    std::vector<std::pair<const char *, double>> reals;
    QStringList lines;
    // Has to differ between entries of one page, or their render names collide: cons4p gives
    // cons4p-steps and cons4p-far.
    const char *shot = "steps";

    QString renderName() const { return QString::fromLatin1(page) + QLatin1Char('-') + QLatin1String(shot); }
};

// What a button of the space exercise's remark page leaves: these objects
// drawn red and thick, the others of its fourteen hidden.
inline QStringList remarkButton(const QStringList &drawn)
{
    // Each of the fourteen objects gets a line whatever drawn holds, so the result does not depend
    // on which button came before. For button1 four lines draw and ten hide. A name in drawn that
    // is not in the list has no effect.
    QStringList lines;
    for (const char *object : {"G1", "G2", "G3", "G4", "(G1G3)", "(G1G4)", "(G2G3)", "(G2G4)", "(G3G4)", "(AC)",
                               "(AD)", "(BC)", "(BD)", "(CD)"})
        lines << QStringLiteral("Objet dessinable %1, particularités:%2")
                     .arg(QLatin1String(object),
                          drawn.contains(QLatin1String(object)) ? QStringLiteral("rouge,trait épais")
                                                                 : QStringLiteral("non dessiné"));
    return lines;
}

inline const std::vector<Finished> &finishedFigures()
{
    // Shared by both cons4p entries, which differ only in their reals. It is declared before the
    // table because the table copies it while being built.
    static const QStringList fourthProportionalSteps = {
        "Objet dessinable A, particularités :noir,marque épaisse",
        "Objet dessinable a1, particularités :bleu ,nom au-dessus,nom à gauche,marque non dessinée",
        "Objet dessinable [OA], particularités :bleu,trait épais",
        "Objet dessinable B, particularités :noir,marque épaisse",
        "Objet dessinable b1, particularités :bleu foncé,nom au-dessus,nom à gauche,marque non dessinée",
        "Objet dessinable [AB], particularités :bleu foncé,trait épais",
        "Objet dessinable C, particularités :noir,marque épaisse",
        "Objet dessinable c1, particularités :rose,nom au-dessous,marque non dessinée",
        "Objet dessinable [OC], particularités :rose,trait épais", "Objet dessinable (AC), particularités :noir",
        "Objet dessinable p, particularités :noir", "Objet dessinable M, particularités :rouge, marque épaisse",
        "Objet dessinable m1, particularités :rouge,marque non dessinée",
        "Objet dessinable [CM], particularités :rouge,trait épais"};
    // The order of entries counts, as the lookup takes the first one of a page. For cons4p the
    // distance of M from O is xc + xb x xc / xa: 6 + 4 x 6 / 3 = 14 in the first entry, 9 + 9 x 9
    // / 1 = 90 in the far one.
    static const std::vector<Finished> figures = {
        {"thales1", {{"xm", 0.4}},
         {"Objet dessinable M, particularités:trait épais", "Objet dessinable (MN), particularités:vert",
          "Objet dessinable N, particularités:trait épais"}},
        {"autresex6", {},
         {"Objet dessinable [a2m2], particularités :bleu", "Objet dessinable [m2b2], particularités :bleu",
          "Objet dessinable [a20m20], particularités :bleu", "Objet dessinable [m20b20], particularités :bleu"}},
        {"cons1voir", {},
         {"Objet dessinable [Au), particularités :noir", "Objet dessinable u, particularités :noir,marque épaisse",
          "Objet dessinable M1, particularités :noir,marque épaisse, nom non dessiné",
          "Objet dessinable C, particularités :noir,marque épaisse", "Objet dessinable (BC), particularités :rouge",
          "Objet dessinable M2, particularités :noir,nom au-dessus,marque épaisse",
          "Objet dessinable d, particularités :rouge", "Objet dessinable M, particularités :rouge,marque épaisse",
          "Objet dessinable [AB], particularités :non dessiné",
          "Objet dessinable M', particularités :rouge,marque épaisse", "Objet dessinable (AB), particularités :noir"}},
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


inline const Finished &finishedFigure(const char *page)
{
    // Iterating by reference matters: the function returns a reference to f, which must point into
    // the static table and not at a loop copy. Names are compared as text, since equal literals
    // may have different addresses. cons4p yields its steps entry and reciex4rem its button1.
    for (const Finished &f : finishedFigures())
        if (QString::fromLatin1(f.page) == QLatin1String(page))
            return f;
    // An unknown page yields the first entry, thales1, so a caller who needs to notice a miss has
    // to compare the page of the result.
    return finishedFigures().front();
}

} // namespace thales::figure::testing
