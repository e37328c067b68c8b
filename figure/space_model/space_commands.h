#pragma once

#include "figure/model/command_tree.h"

// The space figure control's own commands, numbered as the space figures'
// "Options interdites" lines name them.
//
// 1       Vue: what turns the view and nothing else
//   1-1     Plan de face par défaut: the animated turn to the front plane
//           that the figure text names (the key F does the same)
//   1-2     Vue de départ: back to the view the figure text stores
// 2       Construire, from points the pupil clicks
//   2-1     Milieu d'un segment (two points)
//   2-2     Centre de gravité d'un triangle (three points)
//   2-3     Droite passant par deux points
//   2-4     Segment (two points)
// 3       Aspect d'un objet: the object the pupil clicks next
//   3-1 to 3-4  en rouge, en bleu, en vert, en noir
//   3-5     Trait épais (on or off)
//   3-6     Marque épaisse (on or off)
//   3-7     Cacher un objet
// 4       Nom d'un point
//   4-1     Cacher ou montrer le nom d'un point
// 5       Édition
//   5-1     Annuler: undoes the last construction or change of aspect
// 6       Copier la figure (as a picture, to the clipboard)
//
// Why this numbering. The space exercise forbids 2 to 6: what is left, 1,
// only turns the view, so the pupil may look at the tetrahedron from every
// side but change nothing of it. Its remark page forbids nothing.
namespace thales::figure {

enum class SpaceAction : int {
    None = 0,
    FaceFrontPlane,
    StoredView,
    Midpoint,
    Centroid,
    LineThrough,
    SegmentThrough,
    Red,
    Blue,
    Green,
    Black,
    ThickStroke,
    ThickMark,
    Hide,
    ToggleName,
    Undo,
    CopyPicture,
};

// The space control's command tree.
const CommandTree &spaceCommandTree();

} // namespace thales::figure
