#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

// A figure control's own commands, as one numbered tree written as a table,
// and the figure's restriction lines read against it. Headless: the control
// builds its context menu and tool strip from it (command_menu.h).
//
// Numbers are whole numbers joined by "-": "2" is a top command, "2-1" its
// first child, "2-1-1-2" a leaf four levels down. A command with children is a
// submenu; a command without children is a command the user runs.
namespace thales::figure {

// What a command may do to the figure, so that a restriction can be judged by
// what it leaves.
enum class CommandEffect : std::uint8_t {
    Group,   // a submenu: it does nothing itself
    View,    // changes nothing in the figure (a copy of the picture)
    Undo,    // acts only on what the user built: undo, removal
    Build,   // adds objects
    Restyle, // changes how an object is drawn
    Rename,  // changes a name
};

struct Command
{
    const char *number = "";                // "2-1-3"
    const char16_t *caption = u"";          // as the context menu shows it
    const char16_t *shortCaption = nullptr; // on the tool strip; the caption when null
    CommandEffect effect = CommandEffect::Group;
    int action = 0; // what the owning control runs; its own numbering
};

// The restriction lines of one figure ("Options interdites: 2,3-5"): a listed
// number forbids that command and everything under it.
class Restrictions
{
public:
    Restrictions() = default;
    // The lists as the figure text holds them, each without its prefix: "2,3,4".
    explicit Restrictions(const QStringList &lists);

    bool forbids(QStringView number) const;
    const QStringList &entries() const { return entries_; }

private:
    QStringList entries_;
};

class CommandTree
{
public:
    // The rows in tree order: each parent before its children. The rows must
    // outlive the tree.
    explicit CommandTree(std::span<const Command> rows);

    const Command *find(QStringView number) const;
    // The direct children of `parent` ("" for the top commands), in table order.
    std::vector<const Command *> children(QStringView parent) const;
    bool hasChildren(QStringView number) const { return !children(number).empty(); }

    // A command the restrictions leave: neither it nor a parent is forbidden,
    // and a submenu keeps at least one allowed command under it.
    bool allowed(const Command &command, const Restrictions &restrictions) const;
    // The runnable commands left, in table order.
    std::vector<const Command *> allowedLeaves(const Restrictions &restrictions) const;
    // Whether anything left changes the figure (builds, restyles, renames).
    bool leavesChanges(const Restrictions &restrictions) const;

    std::span<const Command> rows() const { return rows_; }

private:
    std::span<const Command> rows_;
};

// The parent number of "2-1-3" is "2-1"; of "2" it is "".
QString parentNumber(QStringView number);

} // namespace thales::figure
