// The space figures without a screen: reading the two stored space texts,
// the values of their objects, the view, and which parts the opaque solid
// hides, checked against a brute-force look along the line of sight.
#include "data/data.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/space_model/space_scene.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

using namespace thales::figure;

namespace {

SpaceFigure storedSpace(const QString &page)
{
    auto read = parseFigure(thales::data::figureText(page));
    if (!read.figure)
        qWarning("%s not read: %s", qPrintable(page), qPrintable(read.error));
    return read.figure ? SpaceFigure(std::move(*read.figure)) : SpaceFigure();
}

// A space text with the given object lines, in the stored texts' frame.
QString spaceText(const QStringList &objects)
{
    QStringList lines{"Figure d'espace",
                      "Numéro de version: 1",
                      "",
                      "Uxyz par rapport à la petite dimension de la fenêtre: 0.1",
                      "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0",
                      ""};
    lines += objects;
    lines << "Parties cachées en pointillé"
          << ""
          << "Plan de face par défaut: BCD en 10 étapes"
          << ""
          << "Fin de la figure";
    return lines.join("\r\n");
}

QStringList spacePoint(const QString &name, double x, double y, double z)
{
    return {name + " point libre dans l'espace",
            QStringLiteral("   Objet libre %1, paramètres: %2, %3, %4").arg(name).arg(x).arg(y).arg(z)};
}

SpaceFigure fromText(const QString &text)
{
    auto read = parseFigure(text);
    if (!read.figure)
        qWarning("not read: %s", qPrintable(read.error));
    return read.figure ? SpaceFigure(std::move(*read.figure)) : SpaceFigure();
}

bool near(Point3 a, Point3 b, double eps = 1e-9) { return norm(a - b) <= eps; }

const Polyhedron3 &solidOf(const SpaceFigure &f) { return std::get<Polyhedron3>(f.value(f.indexOf("t"))); }

QString edgeName(const SpaceFigure &f, const Polyhedron3 &solid, std::array<int, 2> e)
{
    QString a = f.object(solid.vertexObjects[e[0]]).name;
    QString b = f.object(solid.vertexObjects[e[1]]).name;
    return a < b ? a + b : b + a;
}

// Brute force: whether the point, looked at from the pupil's side along the
// line of sight, has the inside of the solid between it and the pupil.
bool bruteForceHidden(const Polyhedron3 &solid, const Projection &view, Point3 x)
{
    const Point3 towardsPupil = view.rotation.inverse({0, 0, 1});
    for (int k = 1; k <= 4000; ++k) {
        const Point3 y = x + (k * 0.005) * towardsPupil;
        bool inside = true;
        for (const Face3 &f : solid.faces)
            inside = inside && dot(f.normal, y) - f.offset < -1e-6;
        if (inside)
            return true;
    }
    return false;
}

// Exactly, how long the line of sight from the point towards the pupil runs
// inside the solid (0 when it leaves at once, negative when it never enters).
double insideAlongSight(const Polyhedron3 &solid, const Projection &view, Point3 x)
{
    const Point3 towardsPupil = view.rotation.inverse({0, 0, 1});
    double enters = 0;
    double leaves = std::numeric_limits<double>::infinity();
    for (const Face3 &f : solid.faces) {
        const double room = f.offset - dot(f.normal, x);
        const double rate = dot(f.normal, towardsPupil);
        if (rate == 0) {
            if (room <= 0)
                return -1;
            continue;
        }
        if (rate > 0)
            leaves = std::min(leaves, room / rate);
        else
            enters = std::max(enters, room / rate);
    }
    return leaves - enters;
}

// The segments whose points are sampled: the solid's edges, and a stretch
// of each named line that runs through the solid and out of it.
std::vector<std::pair<Point3, Point3>> sampledStrokes(const SpaceFigure &f, const Polyhedron3 &solid,
                                                      std::initializer_list<const char *> lines)
{
    std::vector<std::pair<Point3, Point3>> strokes;
    for (const auto &e : solid.edges)
        strokes.emplace_back(solid.vertices[e[0]], solid.vertices[e[1]]);
    for (const char *line : lines) {
        const Line3 &l = std::get<Line3>(f.value(f.indexOf(line)));
        strokes.emplace_back(l.at(-1.5), l.at(2.5));
    }
    return strokes;
}

bool inSpans(const std::vector<Span> &spans, double s)
{
    return std::any_of(spans.begin(), spans.end(), [&](const Span &h) { return h.from <= s && s <= h.to; });
}

double distanceToBorders(const std::vector<Span> &spans, double s)
{
    double d = 1;
    for (const Span &h : spans)
        d = std::min({d, std::abs(s - h.from), std::abs(s - h.to)});
    return d;
}

} // namespace

class SpaceFigureTest : public QObject
{
    Q_OBJECT
private slots:
    void storedTextsParse_data();
    void storedTextsParse();
    void constructedPoints_data();
    void constructedPoints();
    void solidOfTheStoredTetrahedron();
    void constructionsThatDoNotExist_data();
    void constructionsThatDoNotExist();
    void solidsAtTheEdgeOfFlat();
    void storedViewHidesOneEdge();
    void hiddenEdgesMatchBruteForce_data();
    void hiddenEdgesMatchBruteForce();
    void hiddenPartsAfterMovesMatchExactLook();
    void sceneOfTheExercise();
    void turnToFaceEndsFacing_data();
    void turnToFaceEndsFacing();
    void attributeLines_data();
    void attributeLines();
};

void SpaceFigureTest::storedTextsParse_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("objects");
    QTest::newRow("reciex4") << "reciex4" << 22;
    QTest::newRow("reciex4rem") << "reciex4rem" << 24;
}

void SpaceFigureTest::storedTextsParse()
{
    QFETCH(QString, page);
    QFETCH(int, objects);
    const auto read = parseFigure(thales::data::figureText(page));
    QVERIFY2(read.figure, qPrintable(read.error));
    const Figure &f = *read.figure;
    QCOMPARE(f.space, Figure::Space::Space);
    QCOMPARE(f.count(), objects);
    QCOMPARE(f.spaceHeader.unitFraction, 0.1);
    QCOMPARE(f.spaceHeader.vertical, -20.0);
    QCOMPARE(f.spaceHeader.horizontal, 25.0);
    QCOMPARE(f.spaceHeader.frontal, 0.0);
    QCOMPARE(f.spaceHeader.frontPlane, QString("BCD"));
    QCOMPARE(f.spaceHeader.frontSteps, 10);
    QCOMPARE(f.forbiddenOptions, page == "reciex4" ? QStringList{"2,3,3-5,3-6,3-7,4,5,6"} : QStringList());
    const SpaceFigure s(*read.figure);
    for (int i = 0; i < s.count(); ++i)
        QVERIFY2(isDefined(s.value(i)), qPrintable(page + ": " + s.object(i).name));
    QVERIFY(s.object(s.indexOf("t")).style.opaque);
}

// Centroids and the midpoint, worked out by hand from the stored coordinates.
void SpaceFigureTest::constructedPoints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::newRow("G1 of DCB") << "G1" << 1.397877514143 << 0.22234317586 << -1.274970589207;
    QTest::newRow("G2 of ADC") << "G2" << 0.27456960305 << 1.364333440537 << 0.00491210123;
    QTest::newRow("G3 of ABD") << "G3" << 0.429012872307 << -0.130294714803 << 0.506200330073;
    QTest::newRow("G4 of ABC") << "G4" << 2.15543607903 << -0.497243862583 << 0.478185629123;
    QTest::newRow("I of [DC]") << "I" << 0.380222641525 << 1.90044590509 << -1.762251467575;
}

void SpaceFigureTest::constructedPoints()
{
    QFETCH(QString, name);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    const SpaceFigure f = storedSpace("reciex4rem");
    const Point3 *p = f.point(f.indexOf(name));
    QVERIFY(p);
    QVERIFY2(near(*p, {x, y, z}, 1e-11), qPrintable(QStringLiteral("%1 %2 %3").arg(p->x).arg(p->y).arg(p->z)));
}

void SpaceFigureTest::solidOfTheStoredTetrahedron()
{
    const SpaceFigure f = storedSpace("reciex4");
    const Polyhedron3 &solid = solidOf(f);
    QCOMPARE(solid.faces.size(), std::size_t(4));
    QCOMPARE(solid.edges.size(), std::size_t(6));
    // Every outward normal leaves the fourth vertex inside.
    for (const Face3 &face : solid.faces) {
        QCOMPARE(face.corners.size(), std::size_t(3));
        for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
            const bool corner = std::find(face.corners.begin(), face.corners.end(), int(v)) != face.corners.end();
            if (!corner)
                QVERIFY(dot(face.normal, solid.vertices[v]) < face.offset - 0.1);
        }
        // Corners counter-clockwise seen from outside.
        const Point3 a = solid.vertices[face.corners[0]];
        const Point3 b = solid.vertices[face.corners[1]];
        const Point3 c = solid.vertices[face.corners[2]];
        QVERIFY(dot(cross(b - a, c - a), face.normal) > 0);
    }
}

// Each row: object lines after four points, the objects that must be
// undefined, and one that must stay defined.
void SpaceFigureTest::constructionsThatDoNotExist_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("undefined");
    QTest::addColumn<QString>("defined");
    const QStringList flat = spacePoint("A", 0, 0, 0) + spacePoint("B", 1, 0, 0) + spacePoint("C", 0, 1, 0) +
                             spacePoint("D", 1, 1, 0);
    QTest::newRow("flat tetrahedron") << flat + QStringList{"t polyèdre convexe de sommets ABCD",
                                                            "G centre de gravité du triangle ABC"}
                                      << QStringList{"t"} << "G";
    const QStringList twice = spacePoint("A", 1, 2, 3) + spacePoint("B", 1, 2, 3) + spacePoint("C", 0, 1, 0) +
                              spacePoint("D", 4, 1, 2);
    QTest::newRow("coincident points") << twice + QStringList{"Droite (AB)", "Segment [AB]",
                                                              "t polyèdre convexe de sommets ABCD",
                                                              "I milieu du segment [AB]", "Droite (CI)"}
                                       << QStringList{"(AB)", "[AB]", "t"} << "(CI)";
    const QStringList aligned = spacePoint("A", 0, 0, 0) + spacePoint("B", 1, 1, 1) + spacePoint("C", 2, 2, 2) +
                                spacePoint("D", 4, 1, 2);
    QTest::newRow("three vertices on a line")
        << aligned +
               QStringList{"t polyèdre convexe de sommets ABCD", "G centre de gravité du triangle ABC", "Droite (GD)"}
        << QStringList{"t"} << "(GD)";
}

void SpaceFigureTest::constructionsThatDoNotExist()
{
    QFETCH(QStringList, objects);
    QFETCH(QStringList, undefined);
    QFETCH(QString, defined);
    const SpaceFigure f = fromText(spaceText(objects));
    QVERIFY(f.count() > 0);
    for (const QString &name : undefined)
        QVERIFY2(!isDefined(f.value(f.indexOf(name))), qPrintable(name));
    QVERIFY(isDefined(f.value(f.indexOf(defined))));
    // Drawing it is no problem either.
    const Projection view(Rotation::fromStored(-20, 25, 0), f.freePointsCentre(), QSizeF(400, 300), 0.1);
    const SpaceScene scene = buildScene(f, view, QRectF(0, 0, 400, 300));
    QVERIFY(!scene.points.empty());
}

// Tetrahedra about as flat as the tolerance of a solid: the one the
// exercise's tetrahedron ADCB becomes after a few moves of its vertices, and a
// seeded run of slivers (a vertex a little off the plane of the others, or
// three a little off one line). Each is either no solid, or a sound one:
// every face has three corners or more, in its plane, with every other vertex
// on its inner side.
void SpaceFigureTest::solidsAtTheEdgeOfFlat()
{
    std::vector<std::vector<Point3>> cases{{{0.38022265152499984, 1.9004458950899998, -1.7622514575750001},
                                            {0.47105320751194441, 5.2767828502506244, -2.9339977107511812},
                                            {1.3978775142433331, 0.22234317575999984, -1.2749705891066667},
                                            {3.4331872593799999, -3.1338622826, -0.30040883247}}};
    std::mt19937 random(1231);
    std::uniform_real_distribution<double> coordinate(-5, 5);
    std::uniform_real_distribution<double> along(0, 1);
    std::uniform_int_distribution<int> decade(-12, -6);
    auto somewhere = [&] { return Point3{coordinate(random), coordinate(random), coordinate(random)}; };
    for (int run = 0; run < 400; ++run) {
        const Point3 a = somewhere();
        const Point3 b = somewhere();
        const Point3 c = somewhere();
        const Point3 off = std::pow(10.0, decade(random)) * somewhere();
        const double t = along(random);
        if (run % 2)
            cases.push_back({a, b, c, (1.0 / 3) * (a + b + c) + along(random) * (b - a) + off});
        else
            cases.push_back({a, (1 - t) * a + t * b + off, b, c});
    }
    int solids = 0;
    for (const std::vector<Point3> &vertices : cases) {
        const auto solid = convexHull(vertices);
        if (!solid)
            continue;
        ++solids;
        QVERIFY(solid->faces.size() >= 4);
        for (const Face3 &face : solid->faces) {
            QVERIFY(face.corners.size() >= 3);
            for (int v = 0; v < int(vertices.size()); ++v) {
                const double h = dot(face.normal, vertices[v]) - face.offset;
                const bool corner = std::find(face.corners.begin(), face.corners.end(), v) != face.corners.end();
                QVERIFY(corner ? std::abs(h) <= 1e-8 : h <= 1e-8);
            }
        }
    }
    QVERIFY(solids > 0);
}

// As stored, the tetrahedron is seen from above with its faces ABC and ACD
// towards the pupil: only the edge BD is hidden.
void SpaceFigureTest::storedViewHidesOneEdge()
{
    const SpaceFigure f = storedSpace("reciex4");
    const Projection view(Rotation::fromStored(-20, 25, 0), f.freePointsCentre(), QSizeF(1152, 1080), 0.1);
    const Occluders occluders(f, view);
    const Polyhedron3 &solid = solidOf(f);
    QStringList hidden;
    for (const auto &e : solid.edges) {
        const Point3 p = solid.vertices[e[0]];
        const Point3 q = solid.vertices[e[1]];
        const auto spans = occluders.hidden(view.toView(p), view.rotation(q - p), 0, 1);
        if (!spans.empty())
            hidden << edgeName(f, solid, e);
    }
    QCOMPARE(hidden, QStringList{"BD"});
    // A is the highest point on screen: seen from above, the apex stays on top.
    const double ay = view.toScreen(*f.point(f.indexOf("A"))).y();
    for (const char *v : {"B", "C", "D"})
        QVERIFY(ay < view.toScreen(*f.point(f.indexOf(v))).y());
}

void SpaceFigureTest::hiddenEdgesMatchBruteForce_data()
{
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("frontal");
    QTest::newRow("as stored") << -20.0 << 25.0 << 0.0;
    QTest::newRow("from below") << 35.0 << 25.0 << 0.0;
    QTest::newRow("from the side") << 0.0 << 100.0 << 0.0;
    QTest::newRow("from high above") << -80.0 << -60.0 << 15.0;
    QTest::newRow("from behind") << -10.0 << 200.0 << -30.0;
    QTest::newRow("tilted") << 60.0 << 290.0 << 45.0;
}

void SpaceFigureTest::hiddenEdgesMatchBruteForce()
{
    QFETCH(double, vertical);
    QFETCH(double, horizontal);
    QFETCH(double, frontal);
    const SpaceFigure f = storedSpace("reciex4rem");
    const Projection view(Rotation::fromStored(vertical, horizontal, frontal), f.freePointsCentre(), QSizeF(1152, 1080),
                          0.1);
    const Occluders occluders(f, view);
    const Polyhedron3 &solid = solidOf(f);
    int hiddenSamples = 0;
    int seenSamples = 0;
    for (const auto &[p, q] : sampledStrokes(f, solid, {"(G1G3)", "(G1G4)", "(G2G3)", "(G2G4)", "(G3G4)", "(AC)"})) {
        const auto spans = occluders.hidden(view.toView(p), view.rotation(q - p), 0, 1);
        for (int k = 1; k < 200; ++k) {
            const double s = k / 200.0;
            if (distanceToBorders(spans, s) < 2e-3)
                continue;
            const bool brute = bruteForceHidden(solid, view, p + s * (q - p));
            QCOMPARE(inSpans(spans, s), brute);
            (brute ? hiddenSamples : seenSamples)++;
        }
    }
    QVERIFY(hiddenSamples > 0);
    QVERIFY(seenSamples > 0);
}

// The pupil moves the vertices and turns the view at will: for a seeded walk
// of tetrahedra and views, every sample of the edges and of the lines through
// the centroids, and every point, is hidden exactly when the line of sight
// from it to the pupil runs through the inside of the solid.
void SpaceFigureTest::hiddenPartsAfterMovesMatchExactLook()
{
    SpaceFigure f = storedSpace("reciex4rem");
    std::mt19937 walk(11);
    std::uniform_real_distribution<double> u(-1, 1);
    int hiddenSamples = 0;
    int seenSamples = 0;
    for (int trial = 0; trial < 120; ++trial) {
        if (trial % 3 == 0)
            for (const char *v : {"A", "B", "C", "D"})
                QVERIFY(f.moveTo(f.indexOf(v), {4 * u(walk), 4 * u(walk), 4 * u(walk)}));
        const auto *solid = std::get_if<Polyhedron3>(&f.value(f.indexOf("t")));
        QVERIFY(solid);
        Point3 axis{u(walk), u(walk), u(walk)};
        axis = (1 / norm(axis)) * axis;
        const Projection view(Rotation::about(axis, M_PI * u(walk)), f.freePointsCentre(), QSizeF(1152, 1080), 0.1);
        const Occluders occluders(f, view);
        for (const auto &[p, q] :
             sampledStrokes(f, *solid, {"(G1G3)", "(G1G4)", "(G2G3)", "(G2G4)", "(G3G4)", "(G2G1)"})) {
            const auto spans = occluders.hidden(view.toView(p), view.rotation(q - p), 0, 1);
            for (int k = 1; k < 100; ++k) {
                const double s = k / 100.0;
                const double inside = insideAlongSight(*solid, view, p + s * (q - p));
                if (distanceToBorders(spans, s) < 1e-3 || std::abs(inside) < 1e-6)
                    continue;
                QCOMPARE(inSpans(spans, s), inside > 0);
                (inside > 0 ? hiddenSamples : seenSamples)++;
            }
        }
        for (const char *name : {"A", "B", "C", "D", "G1", "G2", "G3", "G4", "I"}) {
            const Point3 x = *f.point(f.indexOf(name));
            const double inside = insideAlongSight(*solid, view, x);
            if (std::abs(inside) >= 1e-6)
                QVERIFY2(occluders.hides(view.toView(x)) == (inside > 0), name);
        }
    }
    QVERIFY(hiddenSamples > 1000);
    QVERIFY(seenSamples > 1000);
}

// The exercise as stored: (AB) covers the edge AB, so the solid draws five
// edges; the line of the centroids is hidden inside the solid between them.
void SpaceFigureTest::sceneOfTheExercise()
{
    const SpaceFigure f = storedSpace("reciex4");
    const Projection view(Rotation::fromStored(-20, 25, 0), f.freePointsCentre(), QSizeF(1152, 1080), 0.1);
    const SpaceScene scene = buildScene(f, view, QRectF(0, 0, 1152, 1080));
    const int t = f.indexOf("t");
    QCOMPARE(std::count_if(scene.strokes.begin(), scene.strokes.end(),
                           [&](const SceneStroke &s) { return s.object == t && s.edge; }),
             5);
    QStringList points;
    for (const ScenePoint &p : scene.points)
        points << f.object(p.object).name + (p.hidden ? "-" : "+");
    QCOMPARE(points, (QStringList{"A+", "D+", "C+", "B+", "G2+", "G1-", "I+"}));
    const auto g1g2 = std::find_if(scene.strokes.begin(), scene.strokes.end(),
                                   [&](const SceneStroke &s) { return s.object == f.indexOf("(G2G1)"); });
    QVERIFY(g1g2 != scene.strokes.end());
    const QPointF g1 = view.toScreen(*f.point(f.indexOf("G1")));
    const QPointF g2 = view.toScreen(*f.point(f.indexOf("G2")));
    const QPointF between = (g1 + g2) / 2;
    bool found = false;
    for (const ScenePiece &piece : g1g2->pieces) {
        const QLineF l = piece.line;
        const double along = QPointF::dotProduct(between - l.p1(), l.p2() - l.p1()) / (l.length() * l.length());
        if (along > 0 && along < 1) {
            QVERIFY(piece.hidden);
            found = true;
        }
    }
    QVERIFY(found);
    // The lines run to the edges of the area.
    const QLineF first = g1g2->pieces.front().line;
    const QLineF last = g1g2->pieces.back().line;
    for (QPointF end : {first.p1(), last.p2()}) {
        const double toEdge = std::min(
            {std::abs(end.x()), std::abs(end.x() - 1152), std::abs(end.y()), std::abs(end.y() - 1080)});
        QVERIFY2(toEdge < 1e-6, qPrintable(QStringLiteral("%1, %2").arg(end.x()).arg(end.y())));
    }
}

void SpaceFigureTest::turnToFaceEndsFacing_data()
{
    QTest::addColumn<double>("vertical");
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<double>("frontal");
    QTest::newRow("as stored") << -20.0 << 25.0 << 0.0;
    QTest::newRow("from below") << 60.0 << 10.0 << 0.0;
    QTest::newRow("from behind") << 5.0 << 170.0 << 20.0;
}

// The turn that brings a face round to the pupil: ten equal steps about one
// axis, the last one facing.
void SpaceFigureTest::turnToFaceEndsFacing()
{
    QFETCH(double, vertical);
    QFETCH(double, horizontal);
    QFETCH(double, frontal);
    const Rotation start = Rotation::fromStored(vertical, horizontal, frontal);
    const Point3 outward = Point3{0.0, 0.0, 0.0} - Point3{0.3, 1.0, 2.6};
    const Point3 n = (1 / norm(outward)) * outward;
    const Turn turn = turnToFace(start(n));
    QVERIFY(turn.angle >= 0 && turn.angle <= M_PI);
    double previous = -2;
    for (int k = 1; k <= 10; ++k) {
        const Rotation r = Rotation::about(turn.axis, turn.angle * k / 10) * start;
        const double facing = r(n).z;
        QVERIFY(facing > previous);
        previous = facing;
    }
    QVERIFY(std::abs(previous - 1) < 1e-12);
}

// The space form of the display-attribute line: the whole attribute set is
// replaced; blanks beside the colon and commas are tolerated; a line that
// cannot be read changes nothing.
void SpaceFigureTest::attributeLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("applied");
    QTest::newRow("red, thick") << "Objet dessinable G1, particularités:rouge,trait épais" << true;
    QTest::newRow("blank before the colon") << "Objet dessinable G1, particularités :rouge,trait épais" << true;
    QTest::newRow("blanks at the comma") << "Objet dessinable G1, particularités:rouge , trait épais" << true;
    QTest::newRow("no colon") << "Objet dessinable G1, particularités rouge,trait épais" << false;
    QTest::newRow("unknown object") << "Objet dessinable G9, particularités:rouge,trait épais" << false;
    QTest::newRow("unknown word") << "Objet dessinable G1, particularités:rouge,gras" << false;
    QTest::newRow("no particularités") << "Objet dessinable G1:rouge" << false;
    QTest::newRow("stored form") << "   Dessin de G1: rouge, trait épais" << false;
}

void SpaceFigureTest::attributeLines()
{
    QFETCH(QString, line);
    QFETCH(bool, applied);
    SpaceFigure f = storedSpace("reciex4");
    const int g1 = f.indexOf("G1");
    const Style before = f.object(g1).style;
    QVERIFY(before.nameAbove && before.thickMark && before.colour == Colour::Blue);
    QCOMPARE(applyInstruction(f.definitions(), line), applied);
    Style expected = before;
    if (applied) {
        expected = Style{};
        expected.colour = Colour::Red;
        expected.thickStroke = true;
    }
    QCOMPARE(f.object(g1).style, expected);
}

QTEST_APPLESS_MAIN(SpaceFigureTest)
#include "tst_space_figure.moc"
