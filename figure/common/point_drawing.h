#pragma once

#include "figure/model/style.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

// The look that plane and space figures share: colours, stroke widths, point
// marks, and names set clear of what is drawn around them.
namespace thales::figure {

QColor colourOf(Colour colour);

// Sizes in logical pixels.
inline constexpr double strokeWidth = 1.4;
inline constexpr double thickStrokeWidth = 2.8;

// The pen of a stroke of this style: flat caps, as round ones would send every
// stroke through the painter's slow general rasteriser.
QPen strokePen(QColor colour, double width);
inline QPen strokePen(const Style &s, double width) { return strokePen(colourOf(s.colour), width); }
inline QPen strokePen(const Style &s) { return strokePen(s, s.thickStroke ? thickStrokeWidth : strokeWidth); }

// The part of the screen line a + s*d, s from smin to smax, that lies in
// `box`, as its range of s; nothing when it misses the box.
std::optional<std::pair<double, double>> clipToBox(QPointF a, QPointF d, double smin, double smax, const QRectF &box);

struct Ring
{
    QPointF centre;
    double r;
};

// What names keep clear of: the drawn lines, circles and marks, and the names
// already placed. Each is filed in the cells of a grid over the area that it
// passes through, so that a name's place is tested only against what lies
// near it.
class NameObstacles
{
public:
    explicit NameObstacles(const QRectF &area);

    void addStroke(const QLineF &stroke);
    void addRing(const Ring &ring);
    void addBox(const QRectF &box);

    // What lies around `region`, gathered once for the several places tried
    // within it; each obstacle is first tested by its box.
    struct Near
    {
        double left, top, right, bottom;   // its box
        double nx = 0, ny = 0, offset = 0; // a stroke's line: n.p = offset, n of length 1; 0 for the others
        std::uint32_t what;
    };
    std::vector<Near> gather(const QRectF &region) const;
    // How badly `rect` sits on what `gather` found: one for each stroke or
    // ring that crosses it, three for each box it meets. Counting stops once
    // it reaches `enough`: a place that can no longer do better than one
    // already found needs no exact count.
    int crossings(const QRectF &rect, const std::vector<Near> &among,
                  int enough = std::numeric_limits<int>::max()) const;

private:
    enum Sort : std::uint32_t { StrokeSort, RingSort, BoxSort };
    static constexpr std::uint32_t sortShift = 30;
    static std::uint32_t entry(Sort sort, std::size_t index) { return std::uint32_t(sort) << sortShift | index; }
    // Records the obstacle last added to its list: its box and line, worked
    // out once, and its stamp; returns its entry.
    std::uint32_t record(Sort sort, std::size_t index);

    struct Cells
    {
        int left = 0, top = 0, right = -1, bottom = -1; // inclusive; empty when right < left
    };
    Cells cellsOf(const QRectF &rect) const;
    bool inside(const QRectF &rect) const { return bounds_.contains(rect); }
    // Files an obstacle in the cells that `rect` meets.
    void file(std::uint32_t what, const QRectF &rect);
    void fileBeyond(std::uint32_t what) { beyond_.push_back(what); }
    // Calls `visit` once for every obstacle that may meet `rect`.
    template <typename Visit>
    void near(const QRectF &rect, Visit &&visit) const;

    std::vector<QLineF> strokes_;
    std::vector<Ring> rings_;
    std::vector<QRectF> boxes_;

    QRectF bounds_; // what the grid covers: the area and a margin
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> beyond_;          // what reaches out of the grid
    std::vector<std::uint32_t> everywhere_;      // rings too large to file, met by every place tested
    std::vector<Near> near_[3];                  // by sort: each one's box and line
    mutable std::vector<std::uint32_t> seen_[3]; // by sort: the query that last met each
    mutable std::uint32_t query_ = 0;
};

// One drawing call of a figure: strokes of one pen, or a point's name with
// its halo.
struct DrawnItem
{
    enum class Kind {
        Strokes,       // each line drawn on its own
        JoinedStrokes, // the lines drawn in one call (the chords of a circle)
        Name,
    };
    Kind kind = Kind::Strokes;
    QColor colour;
    double penWidth = 0;       // strokes
    std::vector<QLineF> lines; // strokes
    QPointF baseline;          // name: where its text starts
    QString text;              // name
    QList<QGlyphRun> glyphs;   // name: its text shaped, from the baseline's start
    QRectF inkBox;             // name: every pixel its text and halo may touch
    std::vector<QRect> reach;  // as measureReach() leaves it

    // Boxes, none much longer than `reachPiece` pixels along a stroke, that
    // hold every pixel the call may touch.
    void measureReach();
    static constexpr double reachPiece = 48;

    // The same call: the same kind, colour, pen, text and exactly the same
    // places, so that it draws the same pixels.
    bool sameAs(const DrawnItem &other) const;
    // A number that two calls that are the same share, to find them quickly.
    std::size_t sameKey() const;
};

// Makes the call; `font` is that of the names.
void drawItem(QPainter &painter, const DrawnItem &item, const QFont &font);

// Lays out a point's mark, a small cross (thicker for "marque épaisse" or
// "trait épais"), unless its style hides it; the mark is drawn when it lies
// near enough to `area`, and becomes an obstacle.
void layPointMark(QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles,
                  std::vector<DrawnItem> &items);

// The boxes and glyphs of names in one font, each text measured and shaped
// once: a drag redraws the same names again and again.
class NameMeasures
{
public:
    explicit NameMeasures(const QFont &font) : font_(font), metrics_(font) {}

    struct Boxes
    {
        QRectF ink;              // the glyphs' ink, from the baseline's start
        QRectF advance;          // the line's height and the text's advance, likewise
        QList<QGlyphRun> glyphs; // the text shaped once, likewise
    };
    const Boxes &of(const QString &text);
    const QFont &font() const { return font_; }

private:
    QFont font_;
    QFontMetricsF metrics_;
    QHash<QString, Boxes> boxes_;
};

// Lays out a point's name or label beside it within `area`: where its style
// says ("nom au-dessus", "nom au-dessous", "nom à gauche"), otherwise at the
// first place around the point that crosses the fewest obstacles; with a thin
// white halo. A name is kept inside `area` unless its point lies outside. The
// name becomes an obstacle.
void layPointName(QPointF at, const QString &text, const Style &s, NameMeasures &measures, const QRectF &area,
                  NameObstacles &obstacles, std::vector<DrawnItem> &items);

// Lays out and draws a point's mark, or its name.
void drawPointMark(QPainter &painter, QPointF at, const Style &s, const QRectF &area, NameObstacles &obstacles);
void drawPointName(QPainter &painter, QPointF at, const QString &text, const Style &s, NameMeasures &measures,
                   const QRectF &area, NameObstacles &obstacles);

} // namespace thales::figure
