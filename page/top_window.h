#pragma once

#include "page/colours.h"

#include <QString>
#include <QWidget>

namespace thales::page {

// How assistive technology announces a top-level window.
enum class WindowRole {
    Frame,  // an ordinary window: the pages, the calculators
    Dialog, // a small box the pupil reads and closes: the about box
};

// The window flags of the program's small fixed-size windows, the calculators
// and the about box: a window of its own, with a title and a close box only.
inline constexpr Qt::WindowFlags fixedSizeWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                        Qt::WindowCloseButtonHint;

// What a top-level window of the program is built with.
struct WindowSettings
{
    QString name{};    // its name in the window registry ("thales1", "athales")
    QString caption{}; // title bar text, also the name screen readers announce
    WindowRole role = WindowRole::Frame;
    Colour background = colours::windowBackground;
    Qt::WindowFlags flags = Qt::Window; // window type and title bar boxes
    bool inTaskbar = true;              // false: the desktop's taskbar shows no button for it
};

// Gives a top-level window its caption, both as its title and as the name that
// screen readers announce; the name stays while the window is minimised.
void setCaption(QWidget &window, const QString &caption);

// Base of the program's own top-level windows other than the main window: the
// pages, the calculators and the about box. It names the window, gives it its
// caption and background, has screen readers announce it with its role (a
// plain widget window would be announced as a mere filler), and keeps it out
// of the taskbar when its settings say so.
class TopLevelWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TopLevelWindow(const WindowSettings &settings, QWidget *parent = nullptr);

    WindowRole role() const { return role_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    WindowRole role_;
    bool inTaskbar_;
};

} // namespace thales::page
