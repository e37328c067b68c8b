#include "page/control_set.h"

#include <QFontDatabase>

#include <algorithm>

namespace thales::page {

QString controlObjectName(const QString &name, int index)
{
    return index == noIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString ControlSet::key(const QString &name, int index) { return controlObjectName(name, index); }

void ControlSet::build(QWidget *parent, const ControlTable &table, const TwipScale &scale)
{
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
