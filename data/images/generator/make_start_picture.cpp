// Draws the start picture of the main window: a classroom in bright flat
// colours, 1024 x 768, written as a JPEG to the path given.
//
//   make_start_picture data/images/sommaire.jpg
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The size of the image and of the room. The other drawing functions use fixed pixel positions, so
// changing these two numbers enlarges or crops the scene without rescaling the furniture.
constexpr int width = 1024;
constexpr int height = 768;

const QColor wall(38, 104, 196);
const QColor wallLight(58, 128, 220);
const QColor floorBlue(22, 58, 140);
const QColor floorLine(16, 44, 110);
const QColor gold(236, 184, 44);
const QColor goldDark(170, 118, 18);
const QColor goldLight(252, 222, 120);
const QColor boardBlack(22, 24, 26);
const QColor chalk(236, 236, 228);
const QColor woodLight(206, 142, 70);
const QColor wood(164, 100, 46);
const QColor woodDark(112, 64, 28);
const QColor marble(226, 220, 206);
const QColor marbleShade(184, 176, 160);
const QColor marbleDeep(140, 132, 118);

// Covers the whole picture with opaque colour: wall down to 600, a white strip from 590 to 604,
// floor from there to the bottom. It has to run first, both because the rest stands in front of it
// and because a new QImage starts with undefined pixels.
void drawRoom(QPainter &p)
{
    p.fillRect(0, 0, width, 600, wall);
    // Broad light stripes give the wall some depth.
    for (int x = -40; x < width; x += 170)
        p.fillRect(x, 0, 60, 600, wallLight);
    p.fillRect(0, 590, width, 14, QColor(250, 250, 250));
    p.fillRect(0, 604, width, height - 604, floorBlue);
    // The floor lines spread towards the viewer: a line ending at x on the bottom edge starts at
    // 512 + (x - 512) * 0.35 on the wall side, so x = 0 starts at 332.8. The loop runs 600 pixels
    // past both edges to include lines that enter from the sides.
    p.setPen(QPen(floorLine, 3));
    for (int x = -600; x < width + 600; x += 120)
        p.drawLine(QPointF(width / 2 + (x - width / 2) * 0.35, 604), QPointF(x, height));
    // The gaps grow downwards, 36, 50 and 60 pixels, to match the perspective of the slanted
    // lines.
    for (int y : {640, 690, 750})
        p.drawLine(0, y, width, y);
}

void drawBanner(QPainter &p)
{
    const QRectF ribbon(330, 62, 620, 78);
    const QColor red(178, 22, 34);
    const QColor redDark(118, 10, 20);
    // Folded ends behind the ribbon.
    for (int side : {-1, 1}) {
        // side mirrors the tail: -1 starts at x = 330 and reaches 260, with the notch at 284; +1
        // starts at 950 and reaches 1020, just inside the 1024-pixel picture.
        const double x = side < 0 ? ribbon.left() : ribbon.right();
        QPainterPath tail;
        tail.moveTo(x, ribbon.top() + 18);
        tail.lineTo(x + side * 70, ribbon.top() + 18);
        tail.lineTo(x + side * 46, ribbon.center().y() + 18);
        tail.lineTo(x + side * 70, ribbon.bottom() + 18);
        tail.lineTo(x, ribbon.bottom() + 18);
        tail.closeSubpath();
        p.fillPath(tail, redDark);
    }
    p.fillRect(ribbon, red);
    p.setPen(QPen(gold, 4));
    // No brush has been set on the painter so far, so this draws an outline only. A brush left
    // behind by an earlier function would fill the rectangle over the ribbon.
    p.drawRect(ribbon.adjusted(6, 6, -6, -6));

    QFont font(QStringLiteral("Liberation Serif"));
    // A pixel size ties the text to the picture's fixed positions, whatever resolution the image
    // reports. Qt substitutes another font if the named one is not installed, which changes the
    // look of the text.
    font.setPixelSize(46);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(font);
    const QString title = QStringLiteral("THÉORÈME DE THALÈS");
    p.setPen(goldDark);
    // The shadow: the same words 3 pixels lower and to the right, drawn first so that the bright
    // copy covers most of them.
    p.drawText(ribbon.translated(3, 3), Qt::AlignCenter, title);
    p.setPen(gold);
    p.drawText(ribbon, Qt::AlignCenter, title);
}

void drawBoard(QPainter &p)
{
    const QRect frame(300, 170, 680, 320);
    p.fillRect(frame, woodDark);
    p.fillRect(frame.adjusted(12, 12, -12, -12), boardBlack);
    // Chalk tray with two sticks of chalk.
    p.fillRect(QRect(frame.left() - 10, frame.bottom() - 4, frame.width() + 20, 16), wood);
    // QRect::bottom() is top + height - 1, here 489, so the tray begins at 485. This stick spans
    // 477 to 484 and the next one 478 to 484, and both rest exactly on the tray.
    p.fillRect(QRect(frame.left() + 90, frame.bottom() - 12, 34, 8), chalk);
    p.fillRect(QRect(frame.left() + 140, frame.bottom() - 11, 22, 7), QColor(250, 210, 90));

    // The theorem's figure in chalk: two lines from A cut by two parallels.
    const QPointF a(470, 210), b(352, 440), c(660, 440);
    // One ratio places both M and N, so AM/AB = AN/AC = 0.52 and (MN) comes out parallel to (BC):
    // both points land at y = 210 + 230 * 0.52 = 329.6.
    const double t = 0.52;
    const QPointF m = a + (b - a) * t, n = a + (c - a) * t;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(chalk, 3, Qt::SolidLine, Qt::RoundCap));
    // Each line runs past its end points by a fraction of its own length, 8 % here, 10 % for (BC)
    // and 20 % for (MN), so that it reads as a line and not a segment.
    p.drawLine(a + (a - b) * 0.08, b + (b - a) * 0.08);
    p.drawLine(a + (a - c) * 0.08, c + (c - a) * 0.08);
    p.setPen(QPen(QColor(120, 230, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(b + (b - c) * 0.1, c + (c - b) * 0.1);
    p.drawLine(m + (m - n) * 0.2, n + (n - m) * 0.2);
    QFont letters(QStringLiteral("Liberation Sans"));
    letters.setPixelSize(24);
    letters.setBold(true);
    p.setFont(letters);
    p.setPen(chalk);
    p.drawText(a + QPointF(-30, 8), QStringLiteral("A"));
    p.drawText(m + QPointF(-30, 6), QStringLiteral("M"));
    p.drawText(n + QPointF(10, 6), QStringLiteral("N"));
    p.drawText(b + QPointF(-28, 22), QStringLiteral("B"));
    p.drawText(c + QPointF(8, 22), QStringLiteral("C"));

    // The golden caption: the equal quotients.
    QFont caption(QStringLiteral("Liberation Serif"));
    caption.setPixelSize(42);
    caption.setBold(true);
    caption.setItalic(true);
    p.setFont(caption);
    // Draws with whatever font is current, so the caption font has to be set before the calls. It
    // leaves the gold pen on the painter, and the equals sign between the two calls relies on it.
    const auto fraction = [&](double x, const QString &top, const QString &bottom) {
        p.setPen(gold);
        p.drawText(QRectF(x, 222, 120, 50), Qt::AlignCenter, top);
        p.drawText(QRectF(x, 290, 120, 50), Qt::AlignCenter, bottom);
        p.fillRect(QRectF(x + 8, 278, 104, 5), gold);
    };
    fraction(700, QStringLiteral("AM"), QStringLiteral("AB"));
    p.drawText(QRectF(818, 256, 40, 50), Qt::AlignCenter, QStringLiteral("="));
    fraction(850, QStringLiteral("AN"), QStringLiteral("AC"));
    QFont small(QStringLiteral("Liberation Serif"));
    small.setPixelSize(30);
    small.setItalic(true);
    p.setFont(small);
    p.setPen(goldLight);
    p.drawText(QRectF(690, 350, 280, 40), Qt::AlignCenter, QStringLiteral("cours interactif"));
    // Smoothing is switched off again, as the later functions do too, so each of them starts from
    // the same setting.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawPortrait(QPainter &p)
{
    const QRectF frame(56, 180, 210, 260);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(frame, gold);
    p.setPen(QPen(goldDark, 3));
    p.drawRect(frame.adjusted(4, 4, -4, -4));
    p.fillRect(frame.adjusted(14, 14, -14, -14), goldDark);
    const QRectF photo = frame.adjusted(20, 20, -20, -20);
    QLinearGradient sepia(photo.topLeft(), photo.bottomLeft());
    sepia.setColorAt(0, QColor(120, 104, 86));
    sepia.setColorAt(1, QColor(62, 52, 44));
    p.fillRect(photo, sepia);
    // Paired with the restore() below, which removes the clip to the photo and brings back the pen
    // and brush from before the bust. That leaves the painter without a brush for the functions
    // that follow.
    p.save();
    p.setClipRect(photo);

    const double cx = photo.center().x();
    // Pedestal and draped shoulders.
    p.fillRect(QRectF(cx - 34, photo.bottom() - 26, 68, 26), marbleShade);
    p.fillRect(QRectF(cx - 44, photo.bottom() - 34, 88, 10), marble);
    // The outline is symmetric about cx: the second curve mirrors the first with the signs of the
    // x offsets reversed.
    QPainterPath shoulders;
    shoulders.moveTo(cx - 78, photo.bottom() - 34);
    shoulders.cubicTo(cx - 74, photo.bottom() - 92, cx - 40, photo.bottom() - 104, cx, photo.bottom() - 104);
    shoulders.cubicTo(cx + 40, photo.bottom() - 104, cx + 74, photo.bottom() - 92, cx + 78, photo.bottom() - 34);
    shoulders.closeSubpath();
    p.fillPath(shoulders, marble);
    p.setPen(QPen(marbleShade, 3));
    // Four folds, each shifted 10 right and 8 down. Qt counts arc angles in sixteenths of a
    // degree, anticlockwise from three o'clock, so these run from 200 to 280 degrees, along the
    // lower left of the ellipse.
    for (int k = 0; k < 4; ++k)
        p.drawArc(QRectF(cx - 60 + k * 10, photo.bottom() - 96 + k * 8, 80, 70), 200 * 16, 80 * 16);
    // Neck and head.
    p.fillRect(QRectF(cx - 16, photo.top() + 96, 32, 40), marbleShade);
    // Hair, beard, eyes and nose are placed from this rectangle, so moving it moves the face; the
    // neck and shoulders depend on the photo instead.
    const QRectF head(cx - 36, photo.top() + 22, 72, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(marble);
    p.drawEllipse(head);
    // Curly hair on the crown.
    p.setBrush(marbleShade);
    // Seven overlapping curls 9.5 pixels apart, from 8 to 65 across the 72-pixel head; k % 2
    // lowers every second one by 3.
    for (int k = 0; k < 7; ++k)
        p.drawEllipse(QPointF(head.left() + 8 + k * 9.5, head.top() + 10 + (k % 2) * 3), 9, 8);
    // The long wavy beard.
    QPainterPath beard;
    // The last of the three curves ends on this starting point, so the outline closes without
    // closeSubpath().
    beard.moveTo(head.left() + 4, head.center().y() + 8);
    beard.cubicTo(head.left() + 2, head.bottom() + 30, cx - 12, head.bottom() + 44, cx, head.bottom() + 46);
    beard.cubicTo(cx + 12, head.bottom() + 44, head.right() - 2, head.bottom() + 30, head.right() - 4,
                  head.center().y() + 8);
    beard.cubicTo(head.right() - 18, head.center().y() + 24, head.left() + 18, head.center().y() + 24, head.left() + 4,
                  head.center().y() + 8);
    p.fillPath(beard, marbleShade);
    p.setPen(QPen(marbleDeep, 2));
    // The term abs(k - 2) * 6 shortens the strands by 12, 6, 0, 6 and 12 pixels, making the middle
    // one reach lowest, like the beard's outline.
    for (int k = 0; k < 5; ++k) {
        const double x = head.left() + 14 + k * 11;
        p.drawLine(QPointF(x, head.center().y() + 26), QPointF(x + 2, head.bottom() + 26 - std::abs(k - 2) * 6));
    }
    // Eyes, brows, nose.
    p.setPen(QPen(marbleDeep, 2));
    p.drawLine(QPointF(cx - 22, head.top() + 38), QPointF(cx - 8, head.top() + 36));
    p.drawLine(QPointF(cx + 8, head.top() + 36), QPointF(cx + 22, head.top() + 38));
    p.setBrush(marbleDeep);
    p.drawEllipse(QPointF(cx - 14, head.top() + 45), 3, 2);
    p.drawEllipse(QPointF(cx + 14, head.top() + 45), 3, 2);
    p.drawLine(QPointF(cx, head.top() + 42), QPointF(cx - 4, head.top() + 62));
    p.drawLine(QPointF(cx - 4, head.top() + 62), QPointF(cx + 4, head.top() + 62));
    p.restore();
    // Smoothing was turned on before save(), so restore() keeps it on and it needs this separate
    // reset.
    p.setRenderHint(QPainter::Antialiasing, false);
}

// The chair goes between board and desk. Its posts run down to 550 and the desk top begins at 530,
// so the desk drawn next hides their ends.
void drawChair(QPainter &p)
{
    const QColor seat(214, 42, 48), seatDark(150, 24, 30);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(seatDark);
    p.drawRect(QRectF(500, 470, 10, 80));
    p.drawRect(QRectF(610, 470, 10, 80));
    p.setBrush(seat);
    p.drawRoundedRect(QRectF(486, 420, 148, 70), 16, 16);
    p.setBrush(seatDark);
    p.drawRoundedRect(QRectF(500, 434, 120, 42), 10, 10);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawDesk(QPainter &p)
{
    // Top, body with drawers, and feet on the floor.
    p.fillRect(QRect(240, 530, 620, 22), woodLight);
    // Darkens the last 4 pixels of the top and the 2 below it, down to 554 where the body begins.
    p.fillRect(QRect(240, 548, 620, 6), woodDark);
    p.fillRect(QRect(262, 554, 576, 166), wood);
    p.fillRect(QRect(262, 720, 40, 14), woodDark);
    p.fillRect(QRect(798, 720, 40, 14), woodDark);
    // Drawers start at 572, 620 and 668 and are 38 high, so the last ends at 706, level with the
    // panel on the right.
    for (int k = 0; k < 3; ++k) {
        const QRect drawer(284, 572 + k * 48, 150, 38);
        p.fillRect(drawer, woodLight);
        p.fillRect(QRect(drawer.center().x() - 14, drawer.center().y() - 3, 28, 6), woodDark);
    }
    p.fillRect(QRect(460, 572, 356, 134), QColor(186, 120, 58));
    p.setPen(QPen(woodDark, 3));
    // drawChair() leaves its dark red brush on the painter; without this reset the rectangle would
    // be filled with it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(476, 586, 324, 106));
}

void drawBooks(QPainter &p)
{
    const QColor colours[] = {QColor(230, 60, 50), QColor(250, 200, 40), QColor(40, 170, 90), QColor(250, 130, 30),
                              QColor(130, 60, 180)};
    const int widths[] = {150, 136, 144, 128, 118};
    // The stack grows upwards from the desk top at 530. y is reduced by a book's height before
    // drawing, so each book stands on the one before: heights 17, 21, 17, 21 and 17 put the top of
    // the pile at 437.
    int y = 530;
    for (int k = 0; k < 5; ++k) {
        const int h = 17 + (k % 2) * 4;
        y -= h;
        // Staggers the left edges: 262, 268, 274, 258 and 268 for the five books.
        const int x = 262 + (k % 3) * 6 - (k == 3 ? 4 : 0);
        p.fillRect(QRect(x, y, widths[k], h), colours[k]);
        p.fillRect(QRect(x + widths[k] - 10, y + 2, 8, h - 4), QColor(250, 248, 236));
        p.fillRect(QRect(x + 10, y + h / 2 - 1, 40, 3), colours[k].darker(150));
    }
}

void drawOfficeThings(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Pencil pot with pencils.
    p.setPen(Qt::NoPen);
    const QColor pencils[] = {QColor(250, 210, 40), QColor(230, 50, 50), QColor(40, 160, 230)};
    for (int k = 0; k < 3; ++k) {
        // The shift and rotation belong to one pencil; without save() and restore() they would add
        // up from one pencil to the next. The turn is -12, 0 and 12 degrees about the pencil's
        // lower end.
        p.save();
        p.translate(444 + k * 10, 492);
        p.rotate(-12 + k * 12);
        p.fillRect(QRectF(-3, -46, 6, 46), pencils[k]);
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(QPolygonF({QPointF(-3, -46), QPointF(3, -46), QPointF(0, -56)}));
        p.restore();
    }
    p.setBrush(QColor(60, 190, 200));
    // Drawn after the pencils, so the pot, which starts at 486, hides their lower ends at 492.
    p.drawRoundedRect(QRectF(430, 486, 46, 44), 5, 5);
    // Stapler.
    p.setBrush(QColor(40, 40, 48));
    p.drawRoundedRect(QRectF(640, 516, 70, 14), 4, 4);
    p.setBrush(QColor(220, 40, 60));
    p.drawRoundedRect(QRectF(642, 506, 66, 12), 5, 5);
    // Set square and ruler lying flat.
    p.setBrush(QColor(250, 250, 160, 220));
    // The right angle sits at (490, 530) on the desk's edge. The brush is slightly transparent, so
    // the chair post behind shows faintly.
    p.drawPolygon(QPolygonF({QPointF(490, 530), QPointF(600, 530), QPointF(490, 500)}));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(600, 524, 30, 6));
    // Cup of coffee with its saucer.
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(714, 524, 64, 10));
    p.setBrush(QColor(246, 120, 40));
    QPainterPath cup;
    cup.moveTo(722, 486);
    cup.lineTo(770, 486);
    cup.lineTo(764, 528);
    cup.lineTo(728, 528);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(246, 120, 40), 6));
    // The handle: 180 degrees from the lowest point anticlockwise to the highest, which is the
    // right half of the ellipse. It needs a thick pen and no brush, and both are changed back for
    // the coffee drawn next.
    p.drawArc(QRectF(758, 494, 26, 24), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 30));
    p.drawEllipse(QRectF(724, 482, 44, 8));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawGlobe(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(850, 458);
    const double r = 48;
    p.setPen(Qt::NoPen);
    p.setBrush(woodDark);
    p.drawEllipse(QRectF(812, 520, 76, 14));
    // The stem starts at 506, exactly the lowest point of the ball, 458 + 48.
    p.fillRect(QRectF(846, 506, 8, 18), woodDark);
    p.setBrush(QColor(40, 150, 235));
    p.drawEllipse(centre, r, r);
    p.save();
    QPainterPath sphere;
    sphere.addEllipse(centre, r, r);
    // Set before the translation, while coordinates are still those of the picture. It trims the
    // continents at the ball's edge: the land point (-30, 50) is about 58.3 from the origin, just
    // outside the radius of 58.
    p.setClipPath(sphere);
    // Continents drawn for a sphere of radius 58 around the origin.
    p.translate(centre);
    // Shrinks by 48/58, about 0.83, so the point (-40, -30) lands near (817, 433) in the picture.
    p.scale(r / 58, r / 58);
    p.setBrush(QColor(70, 190, 70));
    QPainterPath land;
    land.moveTo(QPointF(-40, -30));
    land.cubicTo(QPointF(-10, -60), QPointF(10, -20), QPointF(-6, 0));
    land.cubicTo(QPointF(-20, 20), QPointF(-10, 40), QPointF(-30, 50));
    land.cubicTo(QPointF(-60, 20), QPointF(-60, -10), QPointF(-40, -30));
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(QPointF(16, -44));
    land2.cubicTo(QPointF(50, -50), QPointF(60, -10), QPointF(40, 6));
    land2.cubicTo(QPointF(30, 20), QPointF(50, 40), QPointF(24, 36));
    land2.cubicTo(QPointF(10, 10), QPointF(6, -20), QPointF(16, -44));
    p.drawPath(land2);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(-22, -24), 16, 12);
    // Ends the clip and the scaling. The ring has a radius of 56, outside the ball, and would be
    // cut away if the clip were still active.
    p.restore();
    // The meridian ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 5));
    // Runs from 60 degrees below three o'clock, anticlockwise over the top, to nine o'clock,
    // leaving the lower left open.
    p.drawArc(QRectF(centre.x() - r - 8, centre.y() - r - 8, 2 * r + 16, 2 * r + 16), -60 * 16, 240 * 16);
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

// Paints the scene from back to front on one painter, so the order of the calls decides what
// covers what, and pen, brush and font carry over from one function to the next. Returns 0 on
// success, 1 if the picture can't be written and 2 for a wrong number of arguments.
int main(int argc, char *argv[])
{
    // Needed before text is drawn, since Qt's fonts depend on it. It also removes the options Qt
    // recognises from argc, so the count is checked afterwards.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_start_picture OUTPUT.jpg\n");
        return 2;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    drawRoom(painter);
    drawBanner(painter);
    drawBoard(painter);
    drawPortrait(painter);
    drawChair(painter);
    drawDesk(painter);
    drawBooks(painter);
    drawOfficeThings(painter);
    drawGlobe(painter);
    // Finishes painting before the image is read for saving.
    painter.end();
    // The format is given explicitly, so the file is a JPEG whatever its extension; 92 is the
    // quality on Qt's scale of 0 to 100.
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
