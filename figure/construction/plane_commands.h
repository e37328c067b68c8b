#pragma once

#include "figure/model/command_tree.h"
#include "figure/model/style.h"

#include <QString>

#include <span>

// The plane figure control's own commands, one row each, numbered as the
// figures' "Options interdites" lines name them: its captions, what it may do
// to the figure, the operands it waits for with their prompts, and the recipe
// that builds the objects (builder.h). Headless.
//
// The tree, in short: 1 Édition (undo, removal: what acts only on what the
// pupil built), 2 Construire (2-1 points, 2-2 lines and circles, 2-3 to 2-11
// further constructions), 3 Mesurer, 4 Aspect d'un objet, 5 Nom d'un point,
// 6 Copier la figure (as a picture, to the clipboard).
//
// Why this numbering. Most pages forbid 2 to 6: what is left, 1, acts only on
// what the pupil built, and there is nothing to build, so the figure can only
// be dragged; the figure with "2,3,4,5" keeps the copy of the picture too. The
// free construction of the point M of [AB] with AM/AB = 2/3 leaves 1 and seven
// tools of 2: the free point (2-1-1-1), the intersection of two lines
// (2-1-3), of a line and a circle (2-1-4-1), the line (2-2-1-1) and half-line
// (2-2-1-2) through two points, the parallel (2-2-2-1) and the compass
// (2-2-4-1). Everything that would give the answer away stays forbidden
// there: the midpoint, a point at an abscissa, a length carried as a number,
// measures, the homothety, and a point bound to a line or a circle, so that a
// point placed by eye on the spot is free and stays behind when A or B moves.
// The textbook construction needs none of them: u free, [Au), the compass
// centred u through A and where it cuts [Au), the compass again from there,
// the line through B and the third mark, the parallel through the second, and
// where it cuts [AB]. Undo and removal touch only what the pupil built, never
// an object of the stored figure.
namespace thales::figure {

class Builder;

// What one operand of a command is: a click on the figure, or a number typed.
enum class Pick : char {
    Spot = 's',  // a place of the plane, or the line or circle under the pointer
    Place = 'p', // a place of the plane, whatever lies there
    Point = 'P',
    Straight = 'l', // a line, a half-line or a segment
    WholeLine = 'L',
    HalfLine = 'H',
    Segment = 'S',
    Circle = 'c',     // a circle or an arc
    Drawn = 'o',      // any object drawn
    Built = 'b',      // an object the pupil built
    BuiltPoint = 'B', // a point the pupil built
    Number = 'n',     // a number typed by the pupil
};

// What a command does once it has its operands.
enum class Act : std::uint8_t {
    None,    // a submenu
    Build,   // its recipe adds objects
    Restyle, // its operand takes another look
    Remove,  // its operand goes, with what is built on it
    Rename,  // its operand's name box opens
    Undo,    // at once, without operands: the last step is undone
    Copy,    // at once: the control copies its picture
};

struct PlaneCommand
{
    const char *number = "";                // "2-1-3"
    const char16_t *caption = u"";          // as the context menu shows it
    const char16_t *shortCaption = nullptr; // on the tool strip; the caption when null
    Act act = Act::None;
    const char *operands = "";     // one Pick letter per operand
    const char16_t *prompts = u""; // one prompt per operand, separated by '|'
    // Build: adds the objects to the builder; false when they do not exist.
    bool (*recipe)(Builder &) = nullptr;
    // Restyle: the new look.
    void (*restyle)(Style &) = nullptr;
    // It puts a new point where the pupil clicks: never on a point already there.
    bool placesPoint = false;
    // It acts only on what the pupil built: what it says of a stored object
    // clicked ("%1" is the object's name).
    const char16_t *storedRefusal = nullptr;

    // What it may do to the figure, as the tree judges restrictions by it.
    CommandEffect effect() const;
    int operandCount() const;
    Pick operand(int k) const { return static_cast<Pick>(operands[k]); }
    QString prompt(int k) const;
};

// Every row, in tree order.
std::span<const PlaneCommand> planeCommands();
// The row of a command number, or of a command of the tree below.
const PlaneCommand *planeCommand(QStringView number);
const PlaneCommand &planeCommand(const Command &command);
// A row's command in the tree.
const Command &treeCommand(const PlaneCommand &row);

// The plane control's command tree, made of the rows.
const CommandTree &planeCommandTree();

} // namespace thales::figure
