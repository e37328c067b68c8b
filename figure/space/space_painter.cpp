/*
 * Paints a ready-made scene in layers: the hidden pieces of strokes, then the seen ones, then the
 * point marks, and last the names. Each piece drawn is also recorded in a list of obstacles, which
 * the marks and names receive in turn, so the names come after everything they have to avoid.
 * Styles and names are looked up in the figure by the object number that a stroke or point
 * carries.
 */
#include "figure/space/space_painter.h"

#include "figure/common/point_drawing.h"

#include <QPainter>

namespace thales::figure {

namespace {

// Hidden pieces: dashes this long with gaps this long, in pixels, whatever
// the stroke's width.
constexpr double hiddenDash = 3.5;
constexpr double hiddenGap = 3.5;

QPen hiddenPen(QPen pen)
{
    // Qt measures dash patterns in pen widths, so the division keeps the lengths in pixels: at
    // width 2 the pattern holds 1.75, drawn 3.5 pixels long.
    const double w = pen.widthF();
    pen.setDashPattern({hiddenDash / w, hiddenGap / w});
    return pen;
}

} // namespace

void paintSpaceFigure(QPainter &painter, const SpaceFigure &figure, const SpaceScene &scene, const QRectF &area,
                      const QFont &font)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    NameObstacles obstacles;
    // Hidden pieces first, so that a seen stroke crossing them stays whole.
    for (bool hidden : {true, false}) {
        for (const SceneStroke &s : scene.strokes) {
            const QPen solid = strokePen(figure.object(s.object).style);
            painter.setPen(hidden ? hiddenPen(solid) : solid);
            for (const ScenePiece &piece : s.pieces) {
                if (piece.hidden != hidden)
                    continue;
                painter.drawLine(piece.line);
                obstacles.strokes.push_back(piece.line);
            }
        }
    }
    for (const ScenePoint &p : scene.points)
        drawPointMark(painter, p.at, figure.object(p.object).style, area, obstacles);
    NameMeasures measures(font);
    for (const ScenePoint &p : scene.points) {
        const FigureObject &o = figure.object(p.object);
        drawPointName(painter, p.at, o.name, o.style, measures, area, obstacles);
    }
    painter.restore();
}

} // namespace thales::figure
