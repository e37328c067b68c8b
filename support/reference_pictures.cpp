/*
 * Checks pictures against stored PNGs, or rewrites those PNGs when updating is on. checkPage()
 * builds on checkWindow(), which grabs the window and hands the image to check(), where pixels are
 * compared and failure pictures saved. Each returns an empty string for success and a message
 * otherwise. When updating, check() also records the file names it writes; removeUnused() relies
 * on that record, so it must come after the last check.
 */
#include "support/reference_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace thales::support {

namespace {

struct Comparison
{
    int differing = 0;
    QRect where; // the bounding box of the differing pixels
    QImage picture;
};

// Both pictures must be Format_RGB32 and of the same size: rows are read as QRgb, and the loops
// follow the size of actual alone.
Comparison compare(const QImage &actual, const QImage &expected, int tolerance)
{
    Comparison c;
    c.picture = QImage(actual.size(), QImage::Format_RGB32);
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(c.picture.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            // The largest of the three channel differences counts, not their sum: with a tolerance
            // of 2, a pixel off by 2 in red, green and blue still passes, while one off by 3 in
            // blue alone does not.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                    std::abs(qBlue(a[x]) - qBlue(e[x]))});
            if (d > tolerance) {
                ++c.differing;
                c.where |= QRect(x, y, 1, 1);
                out[x] = qRgb(255, 0, 0);
            } else {
                // Squeezes the grey into 192 to 255, so even black fades to 192 and the red marks
                // stand out.
                const int grey = 192 + qGray(a[x]) / 4;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return c;
}

const QString regenerate = QStringLiteral("If the change is deliberate, regenerate the references with: "
                                          "cmake --build <build dir> --target update_golden_images");

} // namespace

ReferencePictures::ReferencePictures(QString folder, QString diffFolder)
    : folder_(std::move(folder)), diffFolder_(std::move(diffFolder))
{
    QDir().mkpath(updating() ? folder_ : diffFolder_);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

// Unset, 0 or text that is not a whole number all leave updating off.
bool ReferencePictures::updating() { return qEnvironmentVariableIntValue("THALES_UPDATE_GOLDEN") != 0; }

QString ReferencePictures::check(const QString &name, const QImage &picture)
{
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    const QString reference = QDir(folder_).filePath(name + QStringLiteral(".png"));
    if (updating()) {
        // Recorded with its extension, to match the directory listing in removeUnused(), and
        // before the save, so a failed write does not get an older reference removed.
        written_.insert(name + QStringLiteral(".png"));
        return actual.save(reference, "PNG", 0) ? QString() : QStringLiteral("cannot write ") + reference;
    }
    const QString out = QDir(diffFolder_).filePath(name);
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    // A file that is missing or cannot be decoded loads as a null image, and conversion keeps it
    // null.
    if (expected.isNull()) {
        actual.save(out + QStringLiteral("-actual.png"));
        return QStringLiteral("no reference %1; the picture is in %2-actual.png. %3").arg(reference, out, regenerate);
    }
    if (expected.size() != actual.size()) {
        actual.save(out + QStringLiteral("-actual.png"));
        return QStringLiteral("%1 is %2 x %3, the picture %4 x %5 (in %6-actual.png). %7")
            .arg(reference)
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height())
            .arg(out, regenerate);
    }
    const Comparison c = compare(actual, expected, channelTolerance);
    if (c.differing == 0)
        return {};
    actual.save(out + QStringLiteral("-actual.png"));
    expected.save(out + QStringLiteral("-expected.png"));
    c.picture.save(out + QStringLiteral("-diff.png"));
    return QStringLiteral("%1: %2 pixels differ from %3 by more than %4 in a channel, within x %5-%6, y %7-%8. "
                          "See %9-diff.png (differences in red), %9-actual.png and %9-expected.png. %10")
        .arg(name)
        .arg(c.differing)
        .arg(reference)
        .arg(channelTolerance)
        .arg(c.where.left())
        .arg(c.where.right())
        .arg(c.where.top())
        .arg(c.where.bottom())
        .arg(out, regenerate);
}

QString ReferencePictures::checkWindow(const QString &name, QWidget *window)
{
    if (!window)
        return name + QStringLiteral(": there is no such window");
    if (!QTest::qWaitForWindowExposed(window))
        return name + QStringLiteral(": the window is not shown");
    // Lets pending layout and paint events run before the grab.
    QCoreApplication::processEvents();
    return check(name, window->grab().toImage());
}

QString ReferencePictures::checkPage(const QString &name, QWidget *page)
{
    const QString difference = checkWindow(name, page);
    // The size is tested when updating too, but by then the reference has been written, even for a
    // page reported here as the wrong size.
    if (!difference.isEmpty() || page->size() == page->screen()->size())
        return difference;
    return QStringLiteral("%1: the page is %2 x %3, its screen %4 x %5")
        .arg(name)
        .arg(page->width())
        .arg(page->height())
        .arg(page->screen()->size().width())
        .arg(page->screen()->size().height());
}

QString ReferencePictures::removeUnused() const
{
    // A run limited to some test functions writes only some references.
    if (!updating() || QCoreApplication::arguments().size() > 1)
        return {};
    QStringList left;
    const QDir folder(folder_);
    for (const QString &file : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        // A file written in this run stops at the first test; removal is tried on the others, and
        // only those that resist it are listed.
        if (!written_.contains(file) && !QFile::remove(folder.filePath(file)))
            left << folder.filePath(file);
    }
    return left.isEmpty() ? QString() : QStringLiteral("cannot remove ") + left.join(QStringLiteral(", "));
}

} // namespace thales::support
