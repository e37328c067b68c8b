#include "page/controls.h"

#include "figure/common/kept_palette.h"
#include "page/fonts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <limits>

namespace thales::page {

namespace {

QString withCrLf(const QString &plain)
{
    QString text = plain;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString firstLine(const QString &text)
{
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? text : text.left(end);
}

} // namespace

TextBox::TextBox(bool multiLine, QWidget *parent) : QPlainTextEdit(parent), multiLine_(multiLine)
{
    setFrameShape(QFrame::NoFrame);
    setFont(designFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(true);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, &TextBox::changed);
}

QString TextBox::text() const { return withCrLf(toPlainText()); }

void TextBox::setText(const QString &text)
{
    if (text == this->text())
        return;
    setPlainText(text);
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    // A read-only box can still be selected with the mouse, but shows no caret.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse : Qt::TextEditorInteraction);
    // The Tab key passes over a locked box: it stops only where the pupil can
    // type. A click still gives it the focus, to select and copy its text, and
    // screen readers still read it.
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void TextBox::setForeground(const Colour &colour)
{
    foreground_ = colour;
    applyColours();
}

void TextBox::setBackground(const Colour &colour)
{
    background_ = colour;
    applyColours();
}

QColor TextBox::foreground() const { return palette().color(QPalette::Active, QPalette::Text); }

QColor TextBox::background() const { return palette().color(QPalette::Active, QPalette::Base); }

void TextBox::applyColours()
{
    const QPalette base = parentWidget() ? parentWidget()->palette() : QPalette();
    QPalette colours = palette();
    const QColor text = foreground_.isDefault() ? Colour(Colour::System::WindowText).resolve(base)
                                                : foreground_.resolve(base);
    const QColor fill = background_.isDefault() ? Colour(Colour::System::WindowBackground).resolve(base)
                                                : background_.resolve(base);
    // A disabled box keeps its colours: the pages disable their red fraction
    // bars only so that the pupil cannot click into them.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, text);
        colours.setColor(group, QPalette::Base, fill);
    }
    setPalette(colours);
}

int TextBox::roomLeft() const
{
    if (maxLength_ == 0)
        return std::numeric_limits<int>::max();
    const QTextCursor cursor = textCursor();
    const int selected = static_cast<int>(cursor.selectionEnd() - cursor.selectionStart());
    const int length = static_cast<int>(toPlainText().size());
    return std::max(0, maxLength_ - (length - selected));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !multiLine_) {
        event->ignore();
        return;
    }
    if (!isReadOnly() && maxLength_ > 0) {
        const QString typed = isReturn ? QStringLiteral("\n") : event->text();
        const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || isReturn) &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (inserts && roomLeft() < typed.size()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
    // A handler of the change may have sent the focus to another box while
    // the key was being typed; the key has then turned this box's cursor on
    // again after it lost the focus. Put it out, as the focus change does.
    if (!hasFocus()) {
        QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
        QPlainTextEdit::focusOutEvent(&left);
    }
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    if (!multiLine_)
        text = firstLine(text);
    const int room = roomLeft();
    if (text.size() > room)
        text.truncate(room);
    if (!text.isEmpty())
        insertPlainText(text);
}

CommandButton::CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFont(designFont());
    setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = figure::keptPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

LineControl::LineControl(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineControl::setColour(const Colour &colour)
{
    const QColor resolved = colour.resolve(parentWidget() ? parentWidget()->palette() : palette());
    colour_ = resolved.isValid() ? resolved : QColor(Qt::black);
    update();
}

void LineControl::setPenWidth(int pixels)
{
    penWidth_ = std::max(1, pixels);
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int top = (height() - penWidth_) / 2;
    painter.fillRect(QRect(0, top, width(), penWidth_), colour_);
}

} // namespace thales::page
