#pragma once

// The guided construction pages as a pupil works them: opened from the main
// window's menu, "Suite" clicked, and what the figure draws read back.

#include "chapters/common/guided_page.h"
#include "chapters/constructions/fourth_proportional.h"
#include "figure/plane/plane_control.h"
#include "tests/support/pupil.h"

#include <QStringList>

namespace guided {

using thales::chapters::GuidedPage;
using thales::chapters::GuidedRole;

inline thales::page::CommandButton *button(GuidedPage *page, GuidedRole role)
{
    return qobject_cast<thales::page::CommandButton *>(page->control(role));
}

inline void clickSuite(GuidedPage *page, int times = 1)
{
    for (int k = 0; k < times; ++k)
        pupil::click(button(page, GuidedRole::Next));
}

inline const thales::figure::PlaneFigureControl *planeFigure(GuidedPage *page)
{
    return qobject_cast<const thales::figure::PlaneFigureControl *>(page->figure());
}

// How an object is drawn, in the words of the attribute lists: "noir,marque
// épaisse,nom au-dessus"; empty for the default look.
inline QString look(const thales::figure::Style &s)
{
    using thales::figure::Colour;
    QStringList words;
    switch (s.colour) {
    case Colour::Default: break;
    case Colour::Red: words << "rouge"; break;
    case Colour::Green: words << "vert"; break;
    case Colour::Blue: words << "bleu"; break;
    case Colour::Pink: words << "rose"; break;
    case Colour::Black: words << "noir"; break;
    case Colour::DarkGreen: words << "vert foncé"; break;
    case Colour::DarkBlue: words << "bleu foncé"; break;
    }
    if (s.thickStroke)
        words << "trait épais";
    if (s.thickMark)
        words << "marque épaisse";
    if (s.markHidden)
        words << "marque non dessinée";
    if (s.nameHidden)
        words << "nom non dessiné";
    if (s.nameAbove)
        words << "nom au-dessus";
    if (s.nameBelow)
        words << "nom au-dessous";
    if (s.nameLeft)
        words << "nom à gauche";
    return words.join(',');
}

// Every object the figure draws now (numbers are not drawn), in the figure's order, each as its name
// and, when it is not drawn in the default look, ":" and its look.
inline QStringList drawnObjects(GuidedPage *page)
{
    const thales::figure::Figure &f = planeFigure(page)->figure();
    QStringList drawn;
    for (int i = 0; i < f.count(); ++i) {
        const thales::figure::FigureObject &o = f.object(i);
        if (o.style.hidden || !thales::figure::isDefined(f.value(i)) ||
            std::holds_alternative<thales::figure::Number>(f.value(i)))
            continue;
        const QString words = look(o.style);
        drawn << (words.isEmpty() ? o.name : o.name + ':' + words);
    }
    return drawn;
}

inline thales::page::TextBox *box(GuidedPage *page, thales::constructions::FourthBox role)
{
    return page->box(thales::constructions::controlOf(role));
}

inline double distance(QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); }

} // namespace guided
