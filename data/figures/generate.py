#!/usr/bin/env python3
"""Writes the stored figure texts of the pages, one <page>.txt per page.

Run from anywhere: python3 data/figures/generate.py
The committed .txt files are the program's data; this script only spares
writing sibling figures that differ in a few values by hand, and it must
reproduce the committed texts byte for byte (check with --check).

Every definition written is checked against the figure language's kind table
(figure/model/kinds.cpp): its words must be those of one kind, with as many free
parameters as that kind has.

Each object entry is (name, definition, parameters, attributes):
- name: the object's name, or None for an unnamed line, segment or half-line,
  whose definition is then "Droite (AB)", "Segment [AB]" or "Demi-droite [Au)";
- parameters: None for a constructed object, else the free parameters as the
  strings stored in the text;
- attributes: None, or the attribute list as stored.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KIND_TABLE = os.path.join(HERE, "..", "..", "figure", "model", "kinds.cpp")
CRLF = "\r\n"

LEN = "longueur du segment [{}] (unité de longueur Uoxy)"
XMAX = "6.3814078125"
NO_OPTIONS = "2,3,4,5,6"


def ob(name, definition, params=None, attrs=None):
    return (name, definition, params, attrs)


def line_of(definition):
    return ob(None, definition)


def reference(entry):
    name, definition, _, _ = entry
    return name if name is not None else definition.split(" ", 1)[1]


NAME_RX = r"[A-Za-z][A-Za-z0-9']*"
NUMBER_RX = r"-?[0-9]+(?:\.[0-9]+)?"
# The operand places of the kind table's patterns, by slot letter.
SLOT_RX = {
    "P": NAME_RX,
    "c": NAME_RX,
    "l": r"\([A-Za-z0-9']+\)|" + NAME_RX,
    "L": r"\([A-Za-z0-9']+\)",
    "S": r"\[[A-Za-z0-9']+\]",
    "R": r"\[[A-Za-z0-9']+\)",
    "e": NAME_RX + r"(?:\+" + NAME_RX + r")?|[0-9]+/[0-9]+",
    "r": NUMBER_RX,
    "k": "[12]",
    "g": "[0-9]+",
    "3": "[A-Za-z]{3}",
    "4": "[A-Za-z]{4}",
}


def kind_table():
    """The kinds of the program's kind table: (kind, regex of a definition, free parameters, unnamed)."""
    with open(KIND_TABLE, encoding="utf-8") as f:
        source = f.read()
    rows = re.findall(r'\{Kind::(\w+), (?:nullptr|u"([^"]*)"), u"([^"]*)", VK::\w+, (\d+),', source)
    if not rows:
        raise SystemExit("no kind rows found in " + KIND_TABLE)
    kinds = []
    for kind, keyword, pattern, parameters in rows:
        parts = re.split(r"%(.)", pattern)
        rx = "".join(re.escape(part) if i % 2 == 0 else "(?:" + SLOT_RX[part] + ")" for i, part in enumerate(parts))
        if keyword:
            rx = re.escape(keyword + " ") + rx
        kinds.append((kind, re.compile("^" + rx + "$"), int(parameters), bool(keyword)))
    return kinds


KINDS = kind_table()


def check_kind(entry):
    name, definition, params, _ = entry
    count = 0 if params is None else len(params)
    for kind, rx, parameters, unnamed in KINDS:
        if unnamed == (name is None) and rx.match(definition):
            if parameters != count:
                raise SystemExit("{}: {} takes {} free parameters, not {}".format(
                    reference(entry), kind, parameters, count))
            return
    raise SystemExit("{}: no kind of the kind table reads \"{}\"".format(reference(entry), definition))


def object_lines(objects, space):
    lines = []
    for entry in objects:
        check_kind(entry)
        name, definition, params, attrs = entry
        lines.append(definition if name is None else name + " " + definition)
        ref = reference(entry)
        if params is not None:
            word = "paramètres" if len(params) > 1 else "paramètre"
            lines.append("   Objet libre {}, {}: {}".format(ref, word, ", ".join(params)))
        if attrs is not None:
            if space:
                lines.append("   Dessin de {}: {}".format(ref, attrs))
            else:
                lines.append("   Objet dessinable {}, particularités: {}".format(ref, attrs))
    return lines


def plane_text(objects, xmax=XMAX, displays=(), options=()):
    lines = [
        "Figure du plan",
        "Numéro de version: 2",
        "",
        "Position de Roxy: Xmin: -{0}, Xmax: {0}, Ymax: {0}".format(xmax),
        "Objet dessinable Roxy, particularités: rouge, non dessiné",
        "",
    ]
    lines += object_lines(objects, space=False)
    lines.append("")
    for target, shown in displays:
        lines.append("A la place de {}, afficher: {}".format(target, shown))
    if displays:
        lines.append("")
    for option_list in options:
        lines.append("Options interdites: " + option_list)
    if options:
        lines.append("")
    lines += ["Commentaire", "", "Fin de la figure"]
    return CRLF.join(lines)


def space_text(objects, options=()):
    lines = [
        "Figure d'espace",
        "Numéro de version: 1",
        "",
        "Uxyz par rapport à la petite dimension de la fenêtre: 0.1",
        "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0",
        "",
    ]
    lines += object_lines(objects, space=True)
    lines += ["Parties cachées en pointillé", "", "Plan de face par défaut: BCD en 10 étapes", ""]
    for option_list in options:
        lines.append("Options interdites: " + option_list)
    if options:
        lines.append("")
    lines.append("Fin de la figure")
    return CRLF.join(lines)


THICK = "marque épaisse"
HIDDEN = "non dessiné"

A0 = ["0.8902355097", "2.57086703268"]
B0 = ["-2.62078678088", "-1.1564741668"]
C0 = ["1.90527038991", "-1.90527038991"]


def triangle(letters, points, attrs, side_colour):
    """Three free points X, Y, Z, the lines (XY) and (XZ), and the line (YZ)
    drawn in side_colour; attrs gives the attribute lists of the points."""
    X, Y, Z = letters
    return [
        ob(X, "point libre", points[0], attrs[0]),
        ob(Y, "point libre", points[1], attrs[1]),
        ob(Z, "point libre", points[2], attrs[2]),
        line_of("Droite ({}{})".format(X, Y)),
        line_of("Droite ({}{})".format(X, Z)),
        ob(None, "Droite ({}{})".format(Y, Z), None, side_colour),
    ]


# --- Introduction pages of the direct theorem -------------------------------

def thales(u1, u2, a, b, c):
    ruler = "rouge, marque épaisse, nom non dessiné"
    objects = [
        ob("u1", "point libre", u1, ruler),
        ob("u2", "point libre", u2, ruler),
        ob("u", "milieu du segment [u1u2]", None, "rouge, marque non dessinée"),
        ob(None, "Segment [u1u2]", None, "rouge"),
        ob("a", LEN.format("u1u2")),
    ] + triangle("ABC", [a, b, c], [THICK] * 3, "vert") + [
        ob("xm", "réel libre", ["0.62269669771"]),
        ob("M", "point d'abscisse xm dans le repère (AB)", None, "marque épaisse, non dessiné"),
        ob("N", "projeté de M sur (AC) parallèlement à (BC)", None, "marque épaisse, non dessiné"),
        ob(None, "Droite (MN)", None, "vert foncé, non dessiné"),
        ob("xb", "réel libre", ["-4.83317772741"]),
        ob("am", LEN.format("AM")),
    ]
    for p in ["A", "M", "B", "N", "C"]:
        for k in ["1", "2"]:
            objects.append(ob(p.lower() + k, LEN.format(p + "u" + k)))
    return plane_text(objects, displays=[("u", "val(a,1)")], options=[NO_OPTIONS])


# --- Statement pages ---------------------------------------------------------

def statement(bc_colour, m_param):
    objects = triangle("ABC", [A0, B0, C0], [THICK] * 3, bc_colour) + [
        ob("M", "point libre sur la droite (AB)", [m_param], THICK),
        ob("N", "projeté de M sur (AC) parallèlement à (BC)", None, THICK),
        ob(None, "Droite (MN)", None, bc_colour),
    ]
    return plane_text(objects, options=[NO_OPTIONS])


# --- Length exercise pages ---------------------------------------------------

def length_exercise(letters, e, f, g, i_param):
    """The triangle EFG, I on (EF), J on (EG) with (IJ) parallel to (FG),
    and the six lengths am, an, ab, ac, mn, bc; letters names E, F, G, I, J."""
    E, F, G, I, J = letters
    objects = triangle((E, F, G), [e, f, g], [THICK] * 3, "vert") + [
        ob(I, "point libre sur la droite ({}{})".format(E, F), [i_param], THICK),
        ob(J, "projeté de {} sur ({}{}) parallèlement à ({}{})".format(I, E, G, F, G), None, THICK),
        ob(None, "Droite ({}{})".format(I, J), None, "vert"),
        ob("am", LEN.format(E + I)),
        ob("an", LEN.format(E + J)),
        ob("ab", LEN.format(E + F)),
        ob("ac", LEN.format(E + G)),
        ob("mn", LEN.format(I + J)),
        ob("bc", LEN.format(F + G)),
    ]
    return plane_text(objects, options=[NO_OPTIONS])


def quorvexex(m_param, a=A0, b=B0):
    return length_exercise("ABCMN", a, b, C0, m_param)


# --- Converse introduction pages ---------------------------------------------

def recithales(a, b, c):
    objects = triangle("ABC", [a, b, c], [THICK] * 3, "rouge") + [
        ob("xm", "réel libre", ["0.6"]),
        ob("M", "point d'abscisse xm dans le repère (AB)", None, THICK),
        ob("N1", "projeté de M sur (AC) parallèlement à (BC)", None, "marque épaisse, non dessiné"),
        ob("xb", "réel libre", ["-4.83317772741"]),
        ob("am", LEN.format("AM")),
        ob("N", "point libre sur la droite (AC)", ["0.17267674231"], "rouge"),
        ob(None, "Droite (MN)", None, "rouge"),
        ob("N2", "image de N1 par la symétrie de centre A", None, HIDDEN),
        ob("an", LEN.format("AN")),
        ob("ab", LEN.format("AB")),
        ob("ac", LEN.format("AC")),
        ob("n1", LEN.format("NN1")),
        ob("n2", LEN.format("NN2")),
    ]
    return plane_text(objects, options=[NO_OPTIONS])


# --- Parallelism exercise pages ----------------------------------------------

def parallel_exercise(letters, d, e, f, xm, attrs, lengths=False):
    """The triangle DEF, I of abscissa xm on (DE), J on (DF) with (IJ)
    parallel to (EF), both red; attrs gives the attribute lists of D, E, F, I, J."""
    D, E, F, I, J = letters
    objects = triangle((D, E, F), [d, e, f], attrs[:3], "rouge") + [
        ob("xm", "réel libre", [xm]),
        ob(I, "point d'abscisse xm dans le repère ({}{})".format(D, E), None, attrs[3]),
        ob(J, "projeté de {} sur ({}{}) parallèlement à ({}{})".format(I, D, F, E, F), None, attrs[4]),
        ob(None, "Droite ({}{})".format(I, J), None, "rouge"),
    ]
    if lengths:
        for pair in [D + E, D + I, D + J, D + F]:
            objects.append(ob(pair.lower(), LEN.format(pair)))
    return plane_text(objects, options=[NO_OPTIONS])


def reciex(xm):
    return parallel_exercise("ABCMN", A0, B0, C0, xm, [THICK] * 5)


ABOVE_LEFT = "nom au-dessus, nom à gauche, marque épaisse"
LEFT = "nom à gauche, marque épaisse"
ABOVE = "nom au-dessus, marque épaisse"


# --- Tetrahedron pages -------------------------------------------------------

def tetrahedron(a, extra=()):
    """The tetrahedron ABCD with its centroids and lines; a gives the attribute
    lists that differ between the exercise and its remark page."""
    objects = [
        ob("A", "point libre dans l'espace", ["0.0632635261", "0.29210851143", "3.53923923884"], ABOVE_LEFT),
        ob("D", "point libre dans l'espace", ["-2.20941216856", "2.45086962676", "-1.72022941615"], THICK),
        ob("C", "point libre dans l'espace", ["2.96985745161", "1.35002218342", "-1.804273519"], THICK),
        ob("B", "point libre dans l'espace", ["3.43318725938", "-3.1338622826", "-0.30040883247"], ABOVE_LEFT),
        ob("t", "polyèdre convexe de sommets ADCB", None, "opaque"),
        ob("G2", "centre de gravité du triangle ADC", None, a["G2"]),
        ob("G1", "centre de gravité du triangle DCB", None, a["G1"]),
        ob(None, "Droite (G2G1)", None, a["(G2G1)"]),
        ob("I", "milieu du segment [DC]", None, a["I"]),
        ob(None, "Segment [AI]", None, a["[AI]"]),
        ob(None, "Segment [BI]", None, a["[BI]"]),
        ob(None, "Droite (AB)", None, a["(AB)"]),
        ob("G3", "centre de gravité du triangle ABD", None, a["G3"]),
        ob("G4", "centre de gravité du triangle ABC", None, HIDDEN),
        ob(None, "Droite (AD)", None, HIDDEN),
        ob(None, "Droite (CD)", None, HIDDEN),
        ob(None, "Droite (BC)", None, HIDDEN),
        ob(None, "Droite (BD)", None, HIDDEN),
        ob(None, "Droite (G1G4)", None, HIDDEN),
        ob(None, "Droite (G1G3)", None, a["(G1G3)"]),
        ob(None, "Droite (G2G3)", None, HIDDEN),
        ob(None, "Droite (G2G4)", None, HIDDEN),
    ]
    return objects + list(extra)


def reciex4():
    attrs = {
        "G2": "bleu, nom à gauche, marque épaisse",
        "G1": "bleu, nom au-dessus, nom à gauche, marque épaisse",
        "(G2G1)": "rouge, trait épais",
        "I": None,
        "[AI]": "bleu",
        "[BI]": "bleu",
        "(AB)": "rouge, trait épais",
        "G3": HIDDEN,
        "(G1G3)": HIDDEN,
    }
    return space_text(tetrahedron(attrs), options=["2,3,3-5,3-6,3-7,4,5,6"])


def reciex4rem():
    attrs = {
        "G2": "bleu, non dessiné",
        "G1": "rouge, marque épaisse, non dessiné",
        "(G2G1)": "rouge, trait épais, non dessiné",
        "I": HIDDEN,
        "[AI]": "bleu, non dessiné",
        "[BI]": "bleu, non dessiné",
        "(AB)": "rouge, trait épais, non dessiné",
        "G3": "rouge, marque épaisse, non dessiné",
        "(G1G3)": "rouge, trait épais, non dessiné",
    }
    extra = [ob(None, "Droite (AC)", None, HIDDEN), ob(None, "Droite (G3G4)", None, HIDDEN)]
    return space_text(tetrahedron(attrs, extra))


# --- Reminder pages ----------------------------------------------------------

def centroid():
    objects = [
        ob("A", "point libre", ["0.50195567145", "2.90091264668"], THICK),
        ob("B", "point libre", ["-3.27900912647", "-1.08865710561"], THICK),
        ob("C", "point libre", ["2.36636245111", "-1.08865710561"], THICK),
        line_of("Segment [AB]"),
        line_of("Segment [BC]"),
        line_of("Segment [CA]"),
        ob("A'", "milieu du segment [BC]", None, THICK),
        ob("B'", "milieu du segment [CA]", None, THICK),
        ob("C'", "milieu du segment [AB]", None, THICK),
        ob(None, "Segment [AA']", None, "rouge"),
        ob(None, "Segment [BB']", None, "bleu"),
        ob(None, "Segment [CC']", None, "rose"),
        ob("G", "centre de gravité du triangle ABC"),
        ob("J", "milieu du segment [AG]", None, "marque épaisse, nom non dessiné"),
        ob("K", "milieu du segment [BG]", None, "marque épaisse, nom non dessiné"),
        ob("L", "milieu du segment [CG]", None, "marque épaisse, nom non dessiné"),
    ]
    return plane_text(objects, xmax="5")


def right_angle_mark(corner, line1, line2, p1, p2, image, colour):
    """A square mark at corner between the line line1 and the line line2:
    p1 and p2 on them at 0.3 from corner, image the fourth corner."""
    return [
        ob("c", "cercle de centre {} et de rayon 0.3 (unité Uoxy)".format(corner), None, HIDDEN),
        ob(p1 + "1", "point d'intersection 1 de la droite {} et du cercle c".format(line1), None, HIDDEN),
        ob(p1 + "2", "point d'intersection 2 de la droite {} et du cercle c".format(line1), None, HIDDEN),
        ob(p2 + "1", "point d'intersection 1 de la droite {} et du cercle c".format(line2), None, HIDDEN),
        ob(p2 + "2", "point d'intersection 2 de la droite {} et du cercle c".format(line2), None, HIDDEN),
        ob(image, "image de {} par la symétrie d'axe ({}1{}1)".format(corner, p1, p2), None, HIDDEN),
        ob(None, "Segment [{}1{}]".format(p1, image), None, colour),
        ob(None, "Segment [{}{}1]".format(image, p2), None, colour),
    ]


def definition_reminder():
    objects = [
        ob("d", "point libre", ["-2.27134854343", "0.0249598741"], THICK),
        ob("B", "point libre", ["3.86878048607", "-1.53919223639"], "marque épaisse, nom non dessiné"),
        line_of("Droite (dB)"),
        ob("M", "point libre", ["2.15486913095", "1.60575190067"], LEFT),
        ob("p", "droite perpendiculaire à (dB) passant par M"),
        ob("H", "projeté orthogonal de M sur (dB)", None, "rouge, marque épaisse"),
    ]
    objects += right_angle_mark("H", "p", "(dB)", "m", "d", "h1", "rouge")
    return plane_text(objects)


def diameter_marks(colour):
    """Circle cm of radius 0.3 at M and the right-angle mark [a2m2], [m2b2]."""
    return [
        ob("cm", "cercle de centre M et de rayon 0.3 (unité Uoxy)", None, HIDDEN),
        ob("a1", "point d'intersection 1 de la droite (AM) et du cercle cm", None, HIDDEN),
        ob("a2", "point d'intersection 2 de la droite (AM) et du cercle cm", None, HIDDEN),
        ob("b1", "point d'intersection 1 de la droite (BM) et du cercle cm", None, HIDDEN),
        ob("b2", "point d'intersection 2 de la droite (BM) et du cercle cm", None, HIDDEN),
        ob("m2", "image de M par la symétrie d'axe (a2b2)", None, HIDDEN),
        ob(None, "Segment [a2m2]", None, colour),
        ob(None, "Segment [m2b2]", None, colour),
    ]


def diameter_reminder():
    objects = [
        ob("A", "point libre", ["-2.27134854343", "0.0249598741"], THICK),
        ob("B", "point libre", ["3.75230107358", "0.0249598741"], THICK),
        line_of("Segment [AB]"),
        ob("M10", "point d'abscisse 2/3 dans le repère (AB)", None, HIDDEN),
        ob("c", "cercle de diamètre [AB]"),
        ob("M", "point libre sur le cercle c", ["0.8543794499"], THICK),
        line_of("Segment [MA]"),
        line_of("Segment [MB]"),
    ]
    objects += diameter_marks("rouge")
    return plane_text(objects, options=["2,3,4,5"])


def perpendiculars_reminder():
    no_name = "marque épaisse, nom non dessiné"
    objects = [
        ob("d", "point libre", ["-2.27134854343", "0.0249598741"], no_name),
        ob("B", "point libre", ["3.10842006813", "-1.26963636586"], no_name),
        line_of("Droite (dB)"),
        ob("M", "point libre", ["2.10633159546", "1.55177778049"], "nom à gauche, marque épaisse, nom non dessiné"),
        ob("p", "droite perpendiculaire à (dB) passant par M", None, "rouge"),
        ob("H", "projeté orthogonal de M sur (dB)", None, no_name),
    ]
    objects += right_angle_mark("H", "p", "(dB)", "m", "d", "h1", "vert")
    objects += [
        ob("N", "point libre", ["0.401028898", "1.44199752685"], no_name),
        ob("q", "droite perpendiculaire à (dB) passant par N", None, "rouge"),
        ob("I", "projeté orthogonal de N sur (dB)", None, no_name),
        ob("m10", "image de m1 par la translation transformant H en I", None, HIDDEN),
        ob("h10", "image de h1 par la translation transformant H en I", None, HIDDEN),
        ob("d10", "image de d1 par la translation transformant H en I", None, HIDDEN),
        ob(None, "Segment [m10h10]", None, "vert"),
        ob(None, "Segment [h10d10]", None, "vert"),
    ]
    return plane_text(objects, xmax="3.73107698318")


# --- Guided proof page -------------------------------------------------------

def autresex6():
    objects = [
        ob("A", "point libre", ["-4.16989696307", "-0.81266362539"], THICK),
        ob("B", "point libre", ["4.24983109016", "-0.81266362539"], THICK),
        ob("c", "cercle de diamètre [AB]"),
        ob("m", "demi-cercle d'origine B et d'extrémité A"),
        ob("M", "point libre sur le cercle c", ["0.8543794499"], THICK),
        ob("n", "demi-cercle d'origine A et d'extrémité B"),
        ob("N", "point libre sur l'arc n", ["0.53329181915"]),
        line_of("Segment [AB]"),
        line_of("Segment [AM]"),
        line_of("Segment [AN]"),
        line_of("Segment [BM]"),
        line_of("Segment [BN]"),
        ob("P", "point libre sur le segment [AB]", ["0.46216216216"]),
        ob("Q", "projeté orthogonal de P sur (AM)"),
        ob("R", "projeté orthogonal de P sur (AN)"),
        line_of("Segment [PQ]"),
        line_of("Segment [PR]"),
        ob(None, "Droite (QR)", None, "rouge"),
        ob(None, "Droite (MN)", None, "rouge"),
    ]
    objects += diameter_marks("rouge, non dessiné")
    objects += [
        ob("a20", "image de a2 par la translation transformant M en Q", None, HIDDEN),
        ob("m20", "image de m2 par la translation transformant M en Q", None, HIDDEN),
        ob("b20", "image de b2 par la translation transformant M en Q", None, HIDDEN),
        ob(None, "Segment [a20m20]", None, HIDDEN),
        ob(None, "Segment [m20b20]", None, HIDDEN),
    ]
    return plane_text(objects, options=[NO_OPTIONS])


# --- Constructions -----------------------------------------------------------

A_CONS = ["-2.13407602212", "-2.154896276"]
B_CONS = ["3.46657227009", "-2.154896276"]


def cons1voir():
    objects = [
        ob("A", "point libre", A_CONS, THICK),
        ob("B", "point libre", B_CONS, THICK),
        ob("u", "point libre", ["4.09117988632", "2.30063805312"], HIDDEN),
        ob(None, "Demi-droite [Au)", None, HIDDEN),
        line_of("Segment [AB]"),
    ]
    centre = "A"
    for k in ["1", "2", "3"]:
        first = "C" if k == "3" else "M" + k
        objects += [
            ob("c" + k, "cercle de centre {} et de rayon 1.5 (unité Uoxy)".format(centre), None, HIDDEN),
            ob(first, "point d'intersection 1 de la droite (Au) et du cercle c" + k, None, HIDDEN),
            ob("N" + k, "point d'intersection 2 de la droite (Au) et du cercle c" + k, None, HIDDEN),
        ]
        centre = first
    objects += [
        ob(None, "Droite (BC)", None, HIDDEN),
        ob("d", "droite parallèle à (BC) passant par M2", None, HIDDEN),
        ob("M", "point d'intersection des droites (AB) et d", None, HIDDEN),
        ob("M'", "image de M par la symétrie de centre A", None, HIDDEN),
        ob(None, "Droite (AB)", None, HIDDEN),
        ob("ca", "cercle de centre A passant par M", None, HIDDEN),
    ]
    return plane_text(objects, options=[NO_OPTIONS])


def cons1faire():
    objects = [
        ob("A", "point libre", A_CONS, THICK),
        ob("B", "point libre", B_CONS, THICK),
        line_of("Segment [AB]"),
        ob("M10", "point d'abscisse 2/3 dans le repère (AB)", None, HIDDEN),
    ]
    options = [
        "2-1-1-2,2-1-1-3,2-1-1-4,2-1-1-5,2-1-1-6,2-1-1-7,2-1-1-8,2-1-1-9",
        "2-1-2,2-1-4-2,2-1-5,2-1-6,2-1-7,2-1-8,2-1-9,2-2-1-3,2-2-1-4,2-2-1-5",
        "2-2-1-6,2-2-1-7,2-2-1-8,2-2-1-9,2-2-2-2,2-2-3,2-2-4-2,2-2-4-3",
        "2-2-4-4,2-2-4-5,2-2-4-6,2-2-4-7,2-2-5,2-2-6,2-2-7,2-2-8,2-3,2-4",
        "2-5,2-6,2-7,2-8,2-9,2-10,2-11,3,4,5,6",
    ]
    return plane_text(objects, options=options)


def cons4p():
    ruler = "rouge, marque épaisse, nom non dessiné"
    objects = [
        ob("O", "point libre", ["-9.85201690243", "-1.06829098942"], THICK),
        ob("u", "point libre", ["8.02066092057", "-1.06829098942"], ruler),
        ob("v", "point libre", ["5.10405694945", "8.73285491351"], ruler),
        ob("c", "cercle de centre O et de rayon 0.8 (unité Uoxy)", None, HIDDEN),
        ob("u1", "point d'intersection 1 de la droite (Ou) et du cercle c", None, HIDDEN),
        ob("u2", "point d'intersection 2 de la droite (Ou) et du cercle c", None, HIDDEN),
        ob("v1", "point d'intersection 1 de la droite (Ov) et du cercle c", None, HIDDEN),
        ob("v2", "point d'intersection 2 de la droite (Ov) et du cercle c", None, HIDDEN),
        ob("d1", "droite munie du repère (O,vec(O,u1)) graduation 1"),
        ob("d2", "droite munie du repère (O,vec(O,v1)) graduation 1"),
        ob("xa", "réel libre", ["3"]),
        ob("xb", "réel libre", ["5"]),
        ob("xc", "réel libre", ["4"]),
        ob("A", "point d'abscisse xa dans le repère (Ov1)", None, "rouge, non dessiné"),
        ob("B", "point d'abscisse xa+xb dans le repère (Ov1)", None, HIDDEN),
        ob("C", "point d'abscisse xc dans le repère (Ou1)", None, HIDDEN),
        ob(None, "Droite (AC)", None, HIDDEN),
        ob("p", "droite parallèle à (AC) passant par B", None, HIDDEN),
        ob("M", "point d'intersection des droites p et (Ou)", None, HIDDEN),
        ob(None, "Segment [CM]", None, HIDDEN),
        ob("a1", "milieu du segment [OA]", None, "nom au-dessus, nom à gauche, marque non dessinée, non dessiné"),
        ob("b1", "milieu du segment [AB]", None, "marque non dessinée, non dessiné"),
        ob("c1", "milieu du segment [OC]", None, "nom au-dessous, marque non dessinée, non dessiné"),
        ob("m1", "milieu du segment [CM]", None, "marque non dessinée, non dessiné"),
        ob(None, "Segment [OA]", None, HIDDEN),
        ob(None, "Segment [AB]", None, HIDDEN),
        ob(None, "Segment [OC]", None, HIDDEN),
    ]
    displays = [("a1", "val(xa,0)"), ("b1", "val(xb,0)"), ("c1", "val(xc,0)"), ("m1", "x")]
    return plane_text(objects, xmax="10.39464089706", displays=displays)


def figures():
    quorvexex1 = quorvexex("0.16075956332")
    return {
        "thales1": thales(["-5.11516915539", "5.0668"], ["-4.1442", "5.0668"], A0, B0, C0),
        "thales2": thales(["-5.11517", "5.06685"], ["-4.1442", "5.06685"], A0, ["-0.7", "0"], ["2.41", "-0.3"]),
        "thales3": thales(["-5.11517", "5.06685"], ["-4.1442", "5.06685"], ["0.7", "-1"], ["-2.6", "-3.3"], ["1.8", "-4"]),
        "quorvex0": statement("vert", "0.6075956332"),
        "quorvexex1": quorvexex1,
        "quorvexex2": quorvexex("1.36"),
        "quorvexex3": quorvexex("-0.7"),
        "quorvexex4": quorvexex("0.66", a=["-1.6", "2.7"], b=["-2.7", "-2"]),
        "quorvexex5": quorvexex1,
        "recithales0": statement("rouge", "0.6"),
        "recithales1": recithales(A0, B0, C0),
        "recithales2": recithales(["0.88486078966", "1.3"], ["-1.63438992914", "-0.57255698155"],
                                  ["1.57192916752", "-1.44700764427"]),
        "recithales3": recithales(["0.8902355097", "1.2"], B0, C0),
        "reciex1": reciex("0.62269669771"),
        "reciex2": reciex("1.6"),
        "reciex3": reciex("-0.7"),
        "reciex4": reciex4(),
        "reciex4rem": reciex4rem(),
        "p": centroid(),
        "autresex1": length_exercise("EFGIJ", ["-1.46782789814", "3.48739252396"],
                                     ["-0.51009621992", "-2.67540262286"],
                                     ["2.21735703762", "1.63438992914"], "0.37971917968"),
        "autresex2": length_exercise("RSTUV", ["0.61419748929", "-4.21610140956"],
                                     ["1.61356967527", "1.07224307453"],
                                     ["-2.30063805312", "-0.71829875867"], "1.55905511811"),
        "autresex3": length_exercise("IJKAB", ["0.03123038081", "-3.84133683982"],
                                     ["-2.82114439998", "2.40473932249"],
                                     ["1.988334245", "3.07098744647"], "0.55666666667"),
        "autresex4": parallel_exercise("DEFIJ", ["1.84259246788", "-3.40411150846"], B0,
                                       ["0.98896205903", "3.82051658595"], "0.62269669771",
                                       [THICK, ABOVE_LEFT, LEFT, ABOVE_LEFT, LEFT]),
        "autresex5": parallel_exercise("DEFIJ", ["2.2381772915", "4.79906851805"],
                                       ["0.61419748929", "-0.26025317343"],
                                       ["-2.59212160736", "1.21798485165"], "1.3",
                                       [ABOVE_LEFT, ABOVE_LEFT, ABOVE, ABOVE_LEFT, ABOVE], lengths=True),
        "autresex6": autresex6(),
        "d": definition_reminder(),
        "p1": diameter_reminder(),
        "p2": perpendiculars_reminder(),
        "cons1voir": cons1voir(),
        "cons1faire": cons1faire(),
        "cons4p": cons4p(),
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for page, text in figures().items():
        path = os.path.join(HERE, page + ".txt")
        data = text.encode("utf-8")
        if check:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(page)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("differs from the committed text:", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
