/*
 * Works out which commands of a numbered table a figure leaves to the user. No tree is stored:
 * parents and children are found from the numbers of the flat rows at each query. The restrictions
 * are matched as number prefixes, and the test of one command combines that match with a recursive
 * walk down its children.
 */
#include "figure/model/command_tree.h"

namespace thales::figure {

QString parentNumber(QStringView number)
{
    const qsizetype dash = number.lastIndexOf(u'-');
    return dash < 0 ? QString() : number.left(dash).toString();
}

namespace {

// parentNumber() of a row's own number, read in place: the tree is walked for
// every command of every figure that opens, so no string is made for it.
QLatin1StringView parentOfRow(const Command &c)
{
    const QLatin1StringView number(c.number);
    const qsizetype dash = number.lastIndexOf(u'-');
    return dash < 0 ? QLatin1StringView() : number.left(dash);
}

} // namespace

Restrictions::Restrictions(const QStringList &lists)
{
    for (const QString &list : lists)
        for (QStringView entry : QStringView(list).split(u','))
            if (!entry.trimmed().isEmpty())
                entries_ << entry.trimmed().toString();
}

bool Restrictions::forbids(QStringView number) const
{
    for (const QString &entry : entries_) {
        if (number == entry)
            return true;
        // The dash test keeps "2" from forbidding "21" while it still forbids "2-1". The size test
        // before it keeps the index in range.
        if (number.startsWith(entry) && number.size() > entry.size() && number[entry.size()] == u'-')
            return true;
    }
    return false;
}

CommandTree::CommandTree(std::span<const Command> rows) : rows_(rows) {}

const Command *CommandTree::find(QStringView number) const
{
    for (const Command &c : rows_)
        if (QLatin1StringView(c.number) == number)
            return &c;
    return nullptr;
}

std::vector<const Command *> CommandTree::children(QStringView parent) const
{
    std::vector<const Command *> found;
    // A number without a dash has an empty parent, so "" finds the top rows.
    for (const Command &c : rows_)
        if (parentOfRow(c) == parent)
            found.push_back(&c);
    return found;
}

bool CommandTree::allowed(const Command &command, const Restrictions &restrictions) const
{
    const QString number = QString::fromLatin1(command.number);
    if (restrictions.forbids(number))
        return false;
    const auto below = children(number);
    // No walk up is needed, since forbids() already matched the parents as prefixes. A submenu row
    // with nothing under it is refused.
    if (below.empty())
        return command.effect != CommandEffect::Group;
    for (const Command *c : below)
        if (allowed(*c, restrictions))
            return true;
    return false;
}

std::vector<const Command *> CommandTree::allowedLeaves(const Restrictions &restrictions) const
{
    std::vector<const Command *> found;
    for (const Command &c : rows_)
        if (c.effect != CommandEffect::Group && allowed(c, restrictions))
            found.push_back(&c);
    return found;
}

bool CommandTree::leavesChanges(const Restrictions &restrictions) const
{
    // Copying the picture or undoing does not count as a change here.
    for (const Command *c : allowedLeaves(restrictions))
        if (c->effect == CommandEffect::Build || c->effect == CommandEffect::Restyle ||
            c->effect == CommandEffect::Rename)
            return true;
    return false;
}

} // namespace thales::figure
