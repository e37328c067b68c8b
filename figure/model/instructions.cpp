/*
 * Recognises a line by its fixed opening words and passes the rest to a helper. The helpers that
 * change the figure resolve every name and word before writing, so a refused line leaves it as it
 * was. The test line only reads the figure, comparing two points once the view has turned them
 * into pixels.
 */
#include "figure/model/instructions.h"

#include <QLineF>
#include <QList>

#include <vector>

namespace thales::figure {
namespace {

int freeObjectNamed(const Figure &figure, QStringView name)
{
    const int i = figure.indexOf(name.toString());
    return i >= 0 && figure.isFree(i) ? i : -1;
}

bool lock(Figure &figure, QStringView names)
{
    // Indices are gathered first and locks set afterwards: in "A,B", a B that is unknown or not
    // free leaves A's lock untouched.
    std::vector<int> found;
    for (QStringView name : names.split(u',')) {
        const int i = freeObjectNamed(figure, name);
        if (i < 0)
            return false;
        found.push_back(i);
    }
    for (int i : found)
        figure.object(i).locked = true;
    return true;
}

bool unlock(Figure &figure, QStringView name)
{
    const int i = freeObjectNamed(figure, name);
    if (i < 0)
        return false;
    figure.object(i).locked = false;
    return true;
}

bool restyle(Figure &figure, QStringView rest)
{
    const QStringView marker = u", particularités";
    const qsizetype at = rest.indexOf(marker);
    if (at < 0)
        return false;
    const QStringView reference = rest.left(at);
    QStringView words = rest.mid(at + marker.size());
    if (words.startsWith(u" :"))
        words = words.mid(2);
    else if (words.startsWith(u':'))
        words = words.mid(1);
    else
        return false;
    const auto style = parseStyle(words);
    if (!style)
        return false;
    // "Roxy" stands for the frame, whose style lives outside the objects, so it is matched before
    // the name lookup.
    if (reference == u"Roxy") {
        figure.frameStyle = *style;
        return true;
    }
    const int i = figure.indexOf(reference.toString());
    if (i < 0)
        return false;
    figure.object(i).style = *style;
    return true;
}

} // namespace

bool applyInstruction(Figure &figure, QStringView line)
{
    if (const QStringView p = u"Objets libres bloqués:"; line.startsWith(p))
        return lock(figure, line.mid(p.size()));
    if (const QStringView p = u"Débloquer "; line.startsWith(p))
        return unlock(figure, line.mid(p.size()));
    if (const QStringView p = u"Objet dessinable "; line.startsWith(p))
        return restyle(figure, line.mid(p.size()));
    return false;
}

int runTest(const Figure &figure, QStringView line, const ViewTransform &view)
{
    const QStringView head = u"Teste égalité de ";
    const QStringView tail = u" (tolérance:";
    if (!line.startsWith(head) || !line.endsWith(u')'))
        return Unreadable;
    const QStringView body = line.mid(head.size()).chopped(1);
    // For "M et M10 (tolérance:3)" the closing parenthesis is already gone, et is 1 and t is 8, so
    // the second name starts at 5 and has 8 - 1 - 4 = 3 characters.
    const qsizetype t = body.lastIndexOf(tail);
    const qsizetype et = body.indexOf(u" et ");
    if (t < 0 || et < 0 || et > t)
        return Unreadable;
    bool ok = false;
    const int tolerance = body.mid(t + tail.size()).toInt(&ok);
    if (!ok || tolerance < 0)
        return Unreadable;
    const QStringView names[2] = {body.left(et), body.mid(et + 4, t - et - 4)};
    QPointF drawn[2];
    for (int k = 0; k < 2; ++k) {
        const int i = figure.indexOf(names[k].toString());
        // An object that is currently undefined, or is a line or circle rather than a plane point,
        // also ends as MissingPoint.
        const auto *p = i >= 0 ? std::get_if<Point>(&figure.value(i)) : nullptr;
        if (!p)
            return MissingPoint;
        drawn[k] = view.toScreen(*p);
    }
    // The bound is inclusive, and zooming changes the outcome: 0.04 units apart is 2.4 pixels at
    // scale 60, 4.8 at scale 120.
    return QLineF(drawn[0], drawn[1]).length() <= tolerance ? Same : Apart;
}

} // namespace thales::figure
