#pragma once

#include "page/colours.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace thales::page {

// A borderless text box, single- or multi-line, as the pages design them.
//
// - text() gives the box's text with its line breaks as CR LF, the way a text
//   box holds them; setText() takes CR LF, a lone CR or a lone LF as a break.
// - A locked box shows its text but cannot be changed by the pupil, and shows
//   no caret. The page can still set its text. The Tab key passes over it;
//   a click still gives it the focus.
// - A single-line box never breaks a line: Return does nothing and a pasted
//   text stops at its first line break.
// - maxLength() limits what the pupil types or pastes (0: no limit); the page
//   itself may set a longer text.
// - changed() is the box's Change notification: raised after every change of
//   its text, by the pupil or by the page.
// - Hidden and disabled as any widget: hide(), setEnabled(false) (a disabled
//   box keeps its colours and takes no input); isHidden()
//   tells whether the page has hidden it, even while the window is not shown.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(bool multiLine, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    bool isMultiLine() const { return multiLine_; }

    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    // The default colour restores the system's window text or background colour.
    void setForeground(const Colour &colour);
    void setBackground(const Colour &colour);
    QColor foreground() const;
    QColor background() const;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    int roomLeft() const;
    void applyColours();

    bool multiLine_;
    int maxLength_ = 0;
    Colour foreground_;
    Colour background_;
};

// A push button in the design font; it can be hidden, disabled and given a new
// caption (setText) like any push button.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);
};

// A horizontal rule of a given width in pixels, drawn across its own box.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent = nullptr);

    void setColour(const Colour &colour);
    QColor colour() const { return colour_; }
    void setPenWidth(int pixels);
    int penWidth() const { return penWidth_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_ = Qt::black;
    int penWidth_ = 1;
};

} // namespace thales::page
