/*
 * Runs one drawing command at a time: it gathers the operands by click or typed number, acts once
 * it has them all, then waits for the same command again. A command enters through start; click
 * and typeNumber each add one operand and hand over to askNext, which either prompts for the next
 * or lets finish act on the figure through construction_. A point awaiting its name is held in
 * naming_, beside the running command, until giveName, closeName, another click or stop settles
 * it.
 */
#include "figure/construction/tool_session.h"

#include <cmath>

namespace thales::figure {

// bindings_ is worked out once from the restrictions; designation and prompts both read it, so
// what a click may take and what the prompt says agree.
ToolSession::ToolSession(Figure &figure, const Restrictions &restrictions)
    : figure_(figure), construction_(figure), restrictions_(restrictions), bindings_(spotBindings(restrictions))
{
}

bool ToolSession::allowed(const PlaneCommand &command) const
{
    return planeCommandTree().allowed(treeCommand(command), restrictions_);
}

bool ToolSession::canRun(const PlaneCommand &command) const
{
    switch (command.act) {
    case Act::Undo: return construction_.canUndo();
    case Act::Remove:
    case Act::Rename: return construction_.builtCount() > 0;
    default: return true;
    }
}

ToolSession::Started ToolSession::start(const PlaneCommand &command, const QString &typedName)
{
    // Tested before stop, so a refused command leaves the running one, its operands and an open
    // name as they were.
    if (!canRun(command) || !allowed(command))
        return Started::No;
    // Undo needs this first: a name still being typed is applied before the last step is taken
    // back.
    stop(typedName);
    switch (command.act) {
    case Act::None: return Started::No;
    case Act::Undo: construction_.undo(); return Started::Done;
    case Act::Copy: return Started::Copy;
    default: break;
    }
    command_ = &command;
    picked_.clear();
    askNext();
    return Started::Waiting;
}

bool ToolSession::wantsNumber() const
{
    // The count is tested first because operand() indexes the letters without a bounds check.
    return command_ && got() < command_->operandCount() && command_->operand(got()) == Pick::Number;
}

std::vector<int> ToolSession::glowing() const
{
    std::vector<int> glowing;
    if (!command_)
        return glowing;
    // A typed number holds -1 in this list, so it has nothing to light up.
    for (int i : picked_.objects)
        if (i >= 0)
            glowing.push_back(i);
    if (hovered_ >= 0)
        glowing.push_back(hovered_);
    return glowing;
}

void ToolSession::sayWaiting(const QString &why)
{
    const QString prompt = promptOf(*command_, got(), bindings_) + QStringLiteral(" (Échap : arrêter)");
    prompt_ = why.isEmpty() ? prompt : why + u' ' + prompt;
}

// What the waiting command needs next, or what it does when it has it all.
void ToolSession::askNext()
{
    if (got() >= command_->operandCount()) {
        finish();
        return;
    }
    hovered_ = -1;
    if (wantsNumber()) {
        naming_ = -1;
        prompt_ = promptOf(*command_, got(), bindings_);
    } else {
        sayWaiting();
    }
}

// The command has all it asked for: it acts, then waits for the next use.
void ToolSession::finish()
{
    const int first = picked_.objects.empty() ? -1 : picked_.objects.front();
    QString why;
    int toName = -1;
    switch (command_->act) {
    case Act::Remove: construction_.removeBuilt(first); break;
    case Act::Rename: toName = first; break;
    case Act::Restyle: {
        // A copy is altered and handed to construction_, which makes the change to the figure.
        Style style = figure_.object(first).style;
        command_->restyle(style);
        construction_.restyle(first, style);
        break;
    }
    case Act::Build: {
        const Construction::Outcome outcome = construction_.build(*command_, picked_);
        if (!outcome.done)
            why = outcome.why;
        toName = outcome.namedPoint;
        break;
    }
    default: break;
    }
    // Emptied before askNext, which would otherwise find every operand present and call finish
    // again. For the same reason a command that waits needs at least one operand.
    picked_.clear();
    hovered_ = -1;
    if (!canRun(*command_)) {
        stop(); // nothing left it can act on (the last built object removed)
        return;
    }
    // askNext writes a fresh prompt and may reset naming_, so the refusal and the point to name
    // are set after it.
    askNext();
    if (!why.isEmpty())
        sayWaiting(why);
    if (toName >= 0)
        naming_ = toName;
}

bool ToolSession::hover(QPointF pos, const ViewTransform &view, double within)
{
    int over = -1;
    if (command_) {
        over = designate(figure_, view, pos, within, *command_, got(), bindings_, picked_.objects).object;
    }
    // True only when the highlighted object changes, so moving within one object reports nothing
    // new.
    if (over == hovered_)
        return false;
    hovered_ = over;
    return true;
}

bool ToolSession::leave()
{
    if (hovered_ < 0)
        return false;
    hovered_ = -1;
    return true;
}

void ToolSession::click(QPointF pos, const ViewTransform &view, double within)
{
    if (!command_ || wantsNumber())
        return;
    naming_ = -1; // a click elsewhere: the new point keeps the name it has
    const Designation d = designate(figure_, view, pos, within, *command_, got(), bindings_, picked_.objects);
    // A refused click keeps the operands already picked; only the prompt and the highlight change.
    if (!d.taken) {
        // Nothing the operand can take there: why, and what is still awaited.
        hovered_ = d.object;
        sayWaiting(d.why);
        return;
    }
    // The three lists grow together, so one index reads the same operand in each: a click fills
    // object and place with number 0, a typed number fills -1, an empty place and its value.
    picked_.objects.push_back(d.object);
    picked_.places.push_back(view.toFigure(pos));
    picked_.numbers.push_back(0);
    askNext();
}

bool ToolSession::typeNumber(const QString &text)
{
    if (!wantsNumber())
        return false;
    bool ok = false;
    const double v = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        prompt_ = QStringLiteral("Un nombre est attendu. ") + promptOf(*command_, got(), bindings_);
        return false;
    }
    picked_.objects.push_back(-1);
    picked_.places.push_back({});
    picked_.numbers.push_back(v);
    askNext();
    return true;
}

bool ToolSession::giveName(const QString &text)
{
    if (naming_ < 0)
        return true;
    // The name typed at once is part of the construction's step; a renaming
    // is a step of its own.
    const bool joined = command_ && command_->act != Act::Rename;
    QString why;
    // On refusal naming_ is kept, so another name can be given for the same point.
    if (!construction_.rename(naming_, text, &why, joined)) {
        prompt_ = why;
        return false;
    }
    closeName();
    return true;
}

void ToolSession::closeName()
{
    naming_ = -1;
    if (command_)
        askNext();
}

void ToolSession::stop(const QString &typedName)
{
    // Must come before naming_ is reset. The reason for a refusal is not asked for, since the
    // prompt is cleared below.
    if (naming_ >= 0)
        construction_.rename(naming_, typedName, nullptr, true);
    naming_ = -1;
    command_ = nullptr;
    picked_.clear();
    hovered_ = -1;
    prompt_.clear();
}

} // namespace thales::figure
