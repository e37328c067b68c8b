#pragma once
// What every test of pictures does with its references
// (support/reference_pictures.h, the folders its CMake target names): a
// picture, a window or a page compared, the test failing with what differs and
// where; at the end of the run, a regeneration's leftovers reported.
#include "support/reference_pictures.h"

#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

class ComparedPictures
{
public:
    void picture(const QImage &actual, const QString &name) { verify(references_.check(name, actual)); }
    void window(QWidget *window, const QString &name) { verify(references_.checkWindow(name, window)); }
    void page(QWidget *page, const QString &name) { verify(references_.checkPage(name, page)); }

    // For cleanupTestCase(): the references a regenerating run did not write
    // are gone.
    void finish() { verify(references_.removeUnused()); }

private:
    static void verify(const QString &difference) { QVERIFY2(difference.isEmpty(), qPrintable(difference)); }

    thales::support::ReferencePictures references_{QStringLiteral(THALES_GOLDEN_DIR),
                                                   QStringLiteral(THALES_GOLDEN_OUT)};
};
