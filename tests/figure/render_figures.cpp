// Draws every stored figure into shots/figures/<page>.png of the build
// tree, at the size of the wide figure layout on a 1920 x 1080 screen (the
// reminder figures also at the full-screen size), to be looked at.
#include "data/data.h"
#include "figure/figure_factory.h"
#include "support/finished_figures.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

using thales::support::Finished;
using thales::support::finishedFigures;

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
        control->grab().save(folder + "/" + f.renderName() + ".png");
    }
    return failures;
}
