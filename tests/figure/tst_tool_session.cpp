// The plane figure's tool session without a window: the commands the free
// construction leaves, used with clicks at the pixels where a figure of the
// classroom screen's size draws its objects, and the figure's own test line.
#include "fixture.h"

#include "data/data.h"
#include "figure/construction/tool_session.h"
#include "figure/model/instructions.h"

#include <QtTest>

using namespace thales::figure;

namespace {

const QString testLine = QStringLiteral("Teste égalité de M et M10 (tolérance:3)");

// The free construction's figure as a 1152 x 1080 control shows it, and a
// session on it.
struct Desk
{
    Figure figure = parsed(thales::data::figureText(QStringLiteral("cons1faire")));
    Restrictions restrictions{figure.forbiddenOptions};
    ToolSession session{figure, restrictions};
    ViewTransform view{figure.window, QSizeF(1152, 1080)};
    static constexpr double reach = 7;

    QPointF at(const QString &name) const
    {
        const int i = figure.indexOf(name);
        const auto *p = i >= 0 ? std::get_if<Point>(&figure.value(i)) : nullptr;
        if (!p)
            qFatal("no point %s", qPrintable(name));
        return view.toScreen(*p);
    }
    QPointF along(const QString &from, const QString &to, double t) const { return at(from) + t * (at(to) - at(from)); }
    void use(const char *number)
    {
        if (session.start(*planeCommand(QString::fromLatin1(number))) != ToolSession::Started::Waiting)
            qFatal("%s does not wait", number);
    }
    void click(QPointF pos)
    {
        session.hover(pos, view, reach);
        session.click(pos, view, reach);
    }
    void name(const QString &text)
    {
        if (!session.giveName(text))
            qFatal("%s refused", qPrintable(text));
    }
    // A drag of a free point by an offset, in pixels.
    bool drag(const QString &point, QPointF by)
    {
        return figure.dragTo(figure.indexOf(point), view.toFigure(at(point) + by));
    }
    int test() const { return runTest(figure, testLine, view); }
    QStringList built() const
    {
        QStringList names;
        for (int i = 0; i < figure.count(); ++i)
            if (figure.object(i).built)
                names << figure.object(i).name;
        return names;
    }
};

} // namespace

class ToolSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void textbookConstruction_data();
    void textbookConstruction();
    void pointPlacedByEye();
    void whatTheSessionSays();
};

void ToolSessionTest::textbookConstruction_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QPointF>("by");
    QTest::newRow("A") << "A" << QPointF(-90, 60);
    QTest::newRow("B") << "B" << QPointF(120, -80);
    QTest::newRow("u") << "u" << QPointF(60, 45);
    QTest::newRow("u across [AB]") << "u" << QPointF(150, 260);
}

// u, [Au), the compass centred u through A and where it cuts [Au) again (v),
// the compass centred v through u and where it cuts [Au) (C), (BC), the
// parallel through v, and where it cuts [AB]: M, on the hidden M10 for every
// position of the free points.
void ToolSessionTest::textbookConstruction()
{
    QFETCH(QString, dragged);
    QFETCH(QPointF, by);
    Desk d;
    d.use("2-1-1-1");
    d.click(d.at("A") + QPointF(60, -110));
    d.name("u");
    d.use("2-2-1-2");
    d.click(d.at("A"));
    d.click(d.at("u"));
    // The compass centred on the mark k through the one before, and where it
    // cuts [Au) beyond: the mark k + 1 (A is the mark 0, u the mark 1).
    auto nextMark = [&](const char *centre, const char *through, int k) {
        d.use("2-2-4-1");
        d.click(d.at(centre));
        d.click(d.at(through));
        d.use("2-1-4-1");
        d.click(d.along("A", "u", k + 0.5));
        d.click(d.along("A", "u", k + 1));
    };
    nextMark("u", "A", 1);
    d.name("v");
    nextMark("v", "u", 2);
    QCOMPARE(d.session.naming(), d.figure.indexOf("C"));
    d.use("2-2-1-1");
    d.click(d.at("B"));
    d.click(d.at("C"));
    d.use("2-2-2-1");
    d.click(d.along("B", "C", 0.5));
    d.click(d.at("v"));
    d.use("2-1-3");
    d.click(d.at("v") + 0.4 * (d.at("B") - d.at("C")));
    d.click(d.along("A", "B", 0.3));
    d.name("M");
    d.session.stop();
    QCOMPARE(d.built(), (QStringList{"u", "[Au)", "c1", "v", "c2", "C", "(BC)", "d1", "M"}));
    QCOMPARE(d.test(), int(Same));
    QVERIFY(d.drag(dragged, by));
    QCOMPARE(d.test(), int(Same));
}

// A point put on the spot by eye, with "Point" clicked on [AB] itself, is free
// in the plane: on M10 while A and B stay, apart once B has moved.
void ToolSessionTest::pointPlacedByEye()
{
    Desk d;
    d.use("2-1-1-1");
    d.click(d.at("M10"));
    d.name("M");
    QCOMPARE(d.figure.object(d.figure.indexOf("M")).kind, Kind::FreePoint);
    QCOMPARE(d.test(), int(Same));
    QVERIFY(d.drag("B", QPointF(200, -150)));
    QCOMPARE(d.test(), int(Apart));
}

// The prompt line and the glow through the first steps of a command, and a
// removal refused.
void ToolSessionTest::whatTheSessionSays()
{
    Desk d;
    const QString stop = QStringLiteral(" (Échap : arrêter)");
    QCOMPARE(d.session.prompt(), QString());
    d.use("2-2-4-1");
    QCOMPARE(d.session.prompt(), "Cliquer sur le centre du cercle" + stop);
    d.click(d.at("A") + QPointF(0, 200));
    QCOMPARE(d.session.prompt(), "Pas de point à cet endroit. Cliquer sur le centre du cercle" + stop);
    d.click(d.at("A"));
    QCOMPARE(d.session.prompt(), "Cliquer sur un point du cercle" + stop);
    d.session.hover(d.at("B") + QPointF(2, -2), d.view, Desk::reach);
    QCOMPARE(d.session.glowing(), (std::vector<int>{d.figure.indexOf("A"), d.figure.indexOf("B")}));
    d.click(d.at("B"));
    QCOMPARE(d.built(), QStringList{"c1"});
    QCOMPARE(d.session.prompt(), "Cliquer sur le centre du cercle" + stop);
    QVERIFY(d.session.start(*planeCommand(u"1-2")) == ToolSession::Started::Waiting);
    d.click(d.at("B") + QPointF(1, 4));
    QCOMPARE(d.session.prompt(), "Impossible de supprimer B, qui fait partie de la figure de départ. "
                                 "Cliquer sur l'objet construit à supprimer" +
                                     stop);
    QCOMPARE(d.built(), QStringList{"c1"});
    d.session.stop();
    QCOMPARE(d.session.prompt(), QString());
    QVERIFY(d.session.glowing().empty());
    QVERIFY(d.session.start(*planeCommand(u"1-1")) == ToolSession::Started::Done);
    QCOMPARE(d.built(), QStringList{});
    QVERIFY(d.session.start(*planeCommand(u"2-1-2")) == ToolSession::Started::No); // forbidden here
}

QTEST_MAIN(ToolSessionTest)
#include "tst_tool_session.moc"
