/*
 * Holds the space figure's menu as one constant table and hands it out as a tree through a single
 * accessor. Rows with an effect and an action are commands; rows with just a number and a caption
 * head the numbers below them, as 2 does for 2-1 to 2-4.
 */
#include "figure/space_model/space_commands.h"

namespace thales::figure {
namespace {

using E = CommandEffect;
using A = SpaceAction;

constexpr int act(A a) { return static_cast<int>(a); }

// The numbers must agree with the list in the header, since figure texts forbid commands by them:
// a renumbered row would fall under another ban.
const Command rows[] = {
    {"1", u"Vue"},
    {"1-1", u"Plan de face par défaut", u"Face", E::View, act(A::FaceFrontPlane)},
    {"1-2", u"Vue de départ", u"Départ", E::View, act(A::StoredView)},

    {"2", u"Construire"},
    {"2-1", u"Milieu d'un segment", u"Milieu", E::Build, act(A::Midpoint)},
    {"2-2", u"Centre de gravité d'un triangle", u"Centre de gravité", E::Build, act(A::Centroid)},
    {"2-3", u"Droite passant par deux points", u"Droite", E::Build, act(A::LineThrough)},
    {"2-4", u"Segment", nullptr, E::Build, act(A::SegmentThrough)},

    {"3", u"Aspect d'un objet"},
    {"3-1", u"En rouge", nullptr, E::Restyle, act(A::Red)},
    {"3-2", u"En bleu", nullptr, E::Restyle, act(A::Blue)},
    {"3-3", u"En vert", nullptr, E::Restyle, act(A::Green)},
    {"3-4", u"En noir", nullptr, E::Restyle, act(A::Black)},
    {"3-5", u"Trait épais", nullptr, E::Restyle, act(A::ThickStroke)},
    {"3-6", u"Marque épaisse", nullptr, E::Restyle, act(A::ThickMark)},
    {"3-7", u"Cacher un objet", u"Cacher", E::Restyle, act(A::Hide)},

    {"4", u"Nom d'un point"},
    {"4-1", u"Cacher ou montrer le nom d'un point", u"Nom", E::Restyle, act(A::ToggleName)},

    {"5", u"Édition"},
    {"5-1", u"Annuler", nullptr, E::Undo, act(A::Undo)},

    {"6", u"Copier la figure", u"Copier", E::View, act(A::CopyPicture)},
};

} // namespace

const CommandTree &spaceCommandTree()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const CommandTree tree(rows);
    return tree;
}

} // namespace thales::figure
