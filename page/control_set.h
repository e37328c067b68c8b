#pragma once

#include "page/controls.h"
#include "page/design.h"
#include "page/twips.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace thales::page {

// The controls of one window, built from its design table and found again by
// name and index: Text1(3) is text("Text1", 3).
// A name and index the design does not hold is a fault of the program and
// stops it with a message naming the control.
class ControlSet
{
public:
    // Builds every control of the table on the parent, in table order (later
    // controls lie in front of earlier ones), and chains the boxes and buttons
    // for the Tab key in reading order of their places: lines from top to
    // bottom, each from left to right, whatever the order of the table.
    void build(QWidget *parent, const ControlTable &table, const TwipScale &scale);

    TextBox *text(const QString &name, int index = noIndex) const;
    CommandButton *button(const QString &name, int index = noIndex) const;
    LineControl *line(const QString &name, int index = noIndex) const;

    // The control or nullptr, whatever its kind.
    QWidget *find(const QString &name, int index = noIndex) const;
    bool contains(const QString &name, int index = noIndex) const { return find(name, index) != nullptr; }

    // The indices of an array in ascending order (for loops over Text1(k)).
    QList<int> indices(const QString &name) const;

private:
    static QString key(const QString &name, int index);
    QWidget *require(const QString &name, int index, const char *kind) const;

    QHash<QString, QWidget *> controls_;
};

// Object name of a control: "Text1" or "Text1(3)".
QString controlObjectName(const QString &name, int index);

} // namespace thales::page
