#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Stored figures as their pages leave them after their steps: the free reals
// they set and the instruction lines they send, in order, taken from the
// pages' own instance rows where the page is built. Each is rendered as
// "<page>-<shot>".
namespace thales::support {

struct Finished
{
    const char *page;
    std::vector<std::pair<const char *, double>> reals;
    QStringList lines;
    const char *shot = "steps";

    QString renderName() const { return QString::fromLatin1(page) + QLatin1Char('-') + QLatin1String(shot); }
};

const std::vector<Finished> &finishedFigures();

// The first finished figure of the page; the first of all when the page has none.
const Finished &finishedFigure(const char *page);

} // namespace thales::support
