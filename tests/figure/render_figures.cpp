// Draws every stored plane figure into shots/figures/<page>.png, at the size of
// the wide figure layout on a 1920 x 1080 screen (the reminder figures also at
// the full-screen size), to be looked at.
#include "data/data.h"
#include "figure/figure_control.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Figures as the pages leave them after their steps, to see what the
// instruction lines reveal.
struct Finished
{
    const char *page;
    std::vector<std::pair<const char *, double>> reals;
    QStringList lines;
};

const std::vector<Finished> &finishedFigures()
{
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
        {"cons4p", {{"xa", 3}, {"xb", 4}, {"xc", 6}},
         {"Objet dessinable A, particularités :noir,marque épaisse",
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
          "Objet dessinable [CM], particularités :rouge,trait épais"}},
    };
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QStringLiteral(THALES_SHOTS_DIR);
    QDir().mkpath(folder);
    const QStringList fullScreen{"p", "d", "p1", "p2"};
    int failures = 0;
    for (const QString &page : thales::data::figurePages()) {
        QString error;
        auto control = thales::figure::creerControleFigure(thales::data::figureText(page), nullptr, &error);
        if (!control) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(page), qPrintable(error));
            ++failures;
            continue;
        }
        if (thales::data::figureText(page).startsWith("Figure d'espace"))
            continue;
        control->resize(1152, 1080);
        control->grab().save(folder + "/" + page + ".png");
        if (fullScreen.contains(page)) {
            control->resize(1920, 1080);
            control->grab().save(folder + "/" + page + "-full.png");
        }
    }
    for (const Finished &f : finishedFigures()) {
        auto control = thales::figure::creerControleFigure(thales::data::figureText(f.page));
        if (!control)
            continue;
        for (const auto &[name, value] : f.reals)
            control->fixer_reel_libre(name, value);
        for (const QString &line : f.lines)
            control->executer_instruction(line);
        control->resize(1152, 1080);
        control->grab().save(folder + "/" + f.page + "-steps.png");
    }
    return failures;
}
