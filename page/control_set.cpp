#include "page/control_set.h"

#include <QFontDatabase>

#include <algorithm>
#include <vector>

namespace thales::page {

namespace {

// The boxes and buttons of a design in reading order, as indices into the
// table: lines from top to bottom, each read from left to right. A line begins
// with the highest control not yet read (the leftmost of those at that height)
// and takes every other unread control that begins above that control's
// middle: a label a few twips lower stands on the line, the denominator under
// a numerator does not. Design places never move, so the order is that of the
// window's whole life; what is hidden, disabled or locked at a moment is
// passed over by the keyboard, not taken out of the order.
std::vector<std::size_t> readingOrder(const ControlTable &table)
{
    std::vector<std::size_t> unread;
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].kind != ControlKind::Line)
            unread.push_back(k);
    const auto above = [&table](std::size_t a, std::size_t b) {
        const QRect &p = table[a].place;
        const QRect &q = table[b].place;
        return p.top() != q.top() ? p.top() < q.top() : p.left() < q.left();
    };
    std::stable_sort(unread.begin(), unread.end(), above);

    std::vector<std::size_t> order;
    while (!unread.empty()) {
        const QRect &head = table[unread.front()].place;
        const int middle = head.top() + head.height() / 2;
        // Sorted by top, the line is the run of controls that begin above the head's middle.
        const auto lineEnd = std::find_if(unread.begin() + 1, unread.end(),
                                          [&](std::size_t k) { return table[k].place.top() >= middle; });
        std::vector<std::size_t> line(unread.begin(), lineEnd);
        std::stable_sort(line.begin(), line.end(), [&table](std::size_t a, std::size_t b) {
            return table[a].place.left() < table[b].place.left();
        });
        order.insert(order.end(), line.begin(), line.end());
        unread.erase(unread.begin(), lineEnd);
    }
    return order;
}

} // namespace

QString controlObjectName(const QString &name, int index)
{
    return index == noIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString ControlSet::key(const QString &name, int index) { return controlObjectName(name, index); }

void ControlSet::build(QWidget *parent, const ControlTable &table, const TwipScale &scale)
{
    std::vector<QWidget *> built;
    built.reserve(table.size());
    for (const ControlDesign &design : table) {
        QWidget *widget = nullptr;
        switch (design.kind) {
        case ControlKind::TextBox: {
            auto *box = new TextBox(design.multiLine, parent);
            if (design.fontPoints > 0)
                box->setFont(designFont(design.fontPoints));
            else
                box->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
            box->setText(design.text);
            box->setLocked(design.locked);
            box->setMaxLength(design.maxLength);
            box->setForeground(design.foreground);
            box->setBackground(design.background);
            box->setGeometry(scale.toPixels(QRectF(design.place)));
            widget = box;
            break;
        }
        case ControlKind::Button: {
            auto *button = new CommandButton(design.text, parent);
            if (design.fontPoints > 0)
                button->setFont(designFont(design.fontPoints));
            button->setGeometry(scale.toPixels(QRectF(design.place)));
            widget = button;
            break;
        }
        case ControlKind::Line: {
            auto *line = new LineControl(parent);
            line->setColour(design.foreground);
            line->setPenWidth(design.lineWidth);
            const int left = scale.toPixelsX(design.place.left());
            const int right = scale.toPixelsX(design.place.left() + design.place.width());
            const int y = scale.toPixelsY(design.place.top());
            const int thickness = line->penWidth();
            line->setGeometry(left, y - thickness / 2, std::max(1, right - left), thickness);
            widget = line;
            break;
        }
        }
        widget->setObjectName(controlObjectName(design.name, design.index));
        widget->setEnabled(design.enabled);
        if (!design.visible)
            widget->hide();
        controls_.insert(key(design.name, design.index), widget);
        built.push_back(widget);
    }

    // The Tab key goes through the controls in reading order, Shift+Tab back.
    QWidget *previous = nullptr;
    for (std::size_t k : readingOrder(table)) {
        if (previous)
            QWidget::setTabOrder(previous, built[k]);
        previous = built[k];
    }
}

QWidget *ControlSet::find(const QString &name, int index) const { return controls_.value(key(name, index), nullptr); }

QWidget *ControlSet::require(const QString &name, int index, const char *kind) const
{
    QWidget *widget = find(name, index);
    if (!widget)
        qFatal("no %s named %s in this window", kind, qPrintable(controlObjectName(name, index)));
    return widget;
}

TextBox *ControlSet::text(const QString &name, int index) const
{
    auto *box = qobject_cast<TextBox *>(require(name, index, "text box"));
    if (!box)
        qFatal("%s is not a text box", qPrintable(controlObjectName(name, index)));
    return box;
}

CommandButton *ControlSet::button(const QString &name, int index) const
{
    auto *button = qobject_cast<CommandButton *>(require(name, index, "button"));
    if (!button)
        qFatal("%s is not a button", qPrintable(controlObjectName(name, index)));
    return button;
}

LineControl *ControlSet::line(const QString &name, int index) const
{
    auto *line = qobject_cast<LineControl *>(require(name, index, "line"));
    if (!line)
        qFatal("%s is not a line", qPrintable(controlObjectName(name, index)));
    return line;
}

QList<int> ControlSet::indices(const QString &name) const
{
    QList<int> found;
    const QString prefix = name + QLatin1Char('(');
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        if (it.key().startsWith(prefix))
            found << it.key().mid(prefix.size()).chopped(1).toInt();
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace thales::page
