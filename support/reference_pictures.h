#pragma once

// Pictures compared pixel by pixel with the PNGs checked in beside the tests.
//
// On the offscreen platform the drawing is the same at every run, so a picture
// must equal its reference but for `channelTolerance` units per colour
// channel, which antialiasing may need: a change of colour, width or place
// shows. On failure the picture, the reference and a difference picture
// (differing pixels in red over a faded picture) are written to the diff
// folder, and the message says where.
//
// With THALES_UPDATE_GOLDEN=1 in the environment every picture is written as
// its reference instead, and a whole run (a test program started without
// arguments) removes the references of its folder that it no longer wrote.
// `cmake --build build-tests --target update_golden_images` runs every test that has
// references that way.

#include <QImage>
#include <QSet>
#include <QString>

class QWidget;

namespace thales::support {

class ReferencePictures
{
public:
    static constexpr int channelTolerance = 2;

    // Stops the text cursors' blinking for the program, so that a picture
    // shows the focused box's caret at whatever moment it is taken.
    ReferencePictures(QString folder, QString diffFolder);

    static bool updating();

    // Empty when `actual` matches the reference `name`.png (or, when
    // updating, has been written as it); otherwise what differs and where.
    QString check(const QString &name, const QImage &actual);
    // The same for the window as it is on the screen, once shown and drawn.
    QString checkWindow(const QString &name, QWidget *window);
    // The same for a page, which must also fill its screen.
    QString checkPage(const QString &name, QWidget *page);

    // When updating a whole run: removes the references this run did not
    // write. Returns what it could not remove, if anything.
    QString removeUnused() const;

private:
    QString folder_;
    QString diffFolder_;
    QSet<QString> written_;
};

} // namespace thales::support
