/*
 * Feeds arbitrary bytes to the figure parser, to the instruction and test runners or to the number
 * readers, and turns a non-finite result into an abort, which a fuzzer reports as a crash.
 * readInput picks the reader; those that work on figures alternate changes with checkFinite. A
 * plane figure is checked before it is drawn, so a bad coordinate is reported before it reaches
 * the painter. Text that does not parse is an ordinary outcome, not a failure.
 */
#include "figure_language_input.h"

#include "data/data.h"
#include "figure/figure_factory.h"
#include "figure/model/figure_parser.h"
#include "figure/model/instructions.h"
#include "figure/plane/figure_painter.h"
#include "figure/space_model/space_model.h"
#include "numbers/numbers.h"
#include "tests/support/values.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace thales::fuzz {
namespace {

using figure::Figure;

void checkFinite(const Figure &f, const char *after)
{
    const QString bad = figure::testing::nonFinite(f);
    if (bad.isEmpty())
        return;
    std::fprintf(stderr, "after %s, %s exists with a value that is not a number\n", after, qPrintable(bad));
    std::abort();
}

void draw(const Figure &f)
{
    // Declared before the painter, so that the painter is destroyed first: Qt needs the paint
    // device to outlive it.
    QImage image(240, 220, QImage::Format_RGB32);
    QPainter painter(&image);
    figure::paintFigure(painter, f, figure::ViewTransform(f.window, image.size()), QRectF(image.rect()), QFont());
}

bool finite(figure::Point3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

void checkFinite(const figure::SpaceFigure &f, const char *after)
{
    for (int i = 0; i < f.count(); ++i) {
        const figure::SpaceValue &v = f.value(i);
        // Starts true, so a value holding none of the three types below passes, as does a solid
        // without vertices.
        bool sound = true;
        if (const auto *p = std::get_if<figure::Point3>(&v))
            sound = finite(*p);
        else if (const auto *l = std::get_if<figure::Line3>(&v))
            sound = finite(l->p) && finite(l->d);
        else if (const auto *solid = std::get_if<figure::Polyhedron3>(&v))
            for (const figure::Point3 &p : solid->vertices)
                sound = sound && finite(p);
        if (!sound) {
            std::fprintf(stderr, "after %s, %s exists with a value that is not a number\n", after,
                         qPrintable(f.object(i).name));
            std::abort();
        }
    }
}

// A space figure: its control drawn as loaded, its free points moved.
void readSpaceFigure(const QString &text, Figure definitions)
{
    // The control is made from the text, not from the definitions already parsed; a null control
    // only skips the drawing.
    if (auto control = figure::creerControleFigure(text)) {
        QImage image(240, 220, QImage::Format_RGB32);
        control->resize(image.size());
        control->render(&image);
    }
    figure::SpaceFigure f(std::move(definitions));
    checkFinite(f, "reading");
    const double far = std::numeric_limits<double>::max();
    // The figure is not reset between targets. Squaring the largest double overflows to infinity
    // and squaring 1e-300 underflows to 0, so lengths and divisions meet both extremes.
    for (const figure::Point3 to : {figure::Point3{}, figure::Point3{far, -far, far}, figure::Point3{1e-300, 0, 0}}) {
        for (int i = 0; i < f.count(); ++i)
            f.moveTo(i, to);
        checkFinite(f, "moving");
        f.freePointsCentre();
    }
}

void readFigureText(const QString &text)
{
    auto result = figure::parseFigure(text);
    if (!result.figure)
        return;
    if (result.figure->space == Figure::Space::Space) {
        readSpaceFigure(text, std::move(*result.figure));
        return;
    }
    Figure &f = *result.figure;
    checkFinite(f, "reading");
    draw(f);
    // Half the window's width below its top: with x from -4 to 4 and ymax 3, the target is (0,
    // -1).
    const figure::Point middle{(f.window.xmin + f.window.xmax) / 2,
                               f.window.ymax - (f.window.xmax - f.window.xmin) / 2};
    const double far = std::numeric_limits<double>::max();
    for (const figure::Point target : {middle, figure::Point{far, -far}}) {
        for (int i = 0; i < f.count(); ++i)
            f.dragTo(i, target);
        checkFinite(f, "dragging");
        draw(f);
    }
}

void sendLines(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString page = lines.first().trimmed();
    static const QStringList pages = data::figurePages();
    // An unknown or empty first line falls back to thales1, and is not run as an instruction.
    auto result = figure::parseFigure(data::figureText(pages.contains(page) ? page : "thales1"));
    if (!result.figure)
        std::abort(); // the stored figures are read by the program's own tests
    Figure &f = *result.figure;
    const figure::ViewTransform view(f.window, QSizeF(240, 220));
    for (qsizetype k = 1; k < lines.size(); ++k) {
        QString line = lines[k];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The instruction goes first, so the test line meets the figure as that instruction left
        // it.
        figure::applyInstruction(f, line);
        figure::runTest(f, line, view);
    }
    checkFinite(f, "the lines");
    draw(f);
}

void readNumber(const QString &text)
{
    const double typed = page::numbers::read(text);
    if (!std::isfinite(typed)) {
        std::fprintf(stderr, "a typed number reads as %g\n", typed);
        std::abort();
    }
    for (int decimals = 0; decimals <= 3; ++decimals)
        page::numbers::display(typed, decimals);
    // Unlike read above, parseNumber may return nothing; only a number it does return has to be
    // finite.
    if (const auto stored = figure::parseNumber(text); stored && !std::isfinite(*stored)) {
        std::fprintf(stderr, "a number of the figure language reads as %g\n", *stored);
        std::abort();
    }
}

} // namespace

void readInput(const std::uint8_t *data, std::size_t size)
{
    // Without a first byte there is no reader to choose, and size - 1 below would wrap around.
    if (size == 0)
        return;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // The digit '0' is byte 48 and 48 % 3 is 0; likewise '1' gives 1 and '2' gives 2.
    switch (data[0] % 3) {
    case 0: readFigureText(text); break;
    case 1: sendLines(text); break;
    case 2: readNumber(text); break;
    }
}

} // namespace thales::fuzz
