/*
 * Holds the data behind a group of exercise pages: length exercises, parallelism exercises,
 * reminders and one guided proof. The rows are read by the page classes they are registered with.
 * Names tie rows together: the guided proof's buttons open windows by name, among them the
 * reminders d, p1 and p2. Within the proof, the same role numbers place a control in
 * proofControls(), hide it at load and reveal it in a step, so a change to a role touches all
 * three.
 */
#include "chapters/further/further_pages.h"

#include "chapters/common/design_rows.h"
#include "chapters/common/length_table.h"

// The page rows are tables laid out by hand, a row's fields grouped as they
// read best; the layout tool leaves them as they are.
// clang-format off
namespace thales::further {

using namespace chapters;
using page::colours::black;
using page::colours::red;
using page::colours::white;
using page::colours::windowBackground;

// --- Length exercises on fixed data ---------------------------------------

namespace {

// The figures measure their lengths under the names of the direct chapter's
// triangle: `am` is EI on the first page, RU on the second, and so on.
enum LengthRow { AM, AB, AN, AC, MN, BC };

} // namespace

// In each row proportion, proportionTexts and soughtPlace go by position: first numerator, first
// denominator, second numerator, second denominator. autresex1 reads EI/EF = EJ/EG, with EI
// standing for the figure's AM, EF for AB, EJ for AN and EG for AC. SecondDenominator picks the
// fourth place, so soughtName has to be the fourth text, EG, which comes to 6.24 x 1.57 / 2.37,
// about 4.13. autresex2 seeks the first place, RU = 5.38 x 7.1 / 4.55, about 8.40, and autresex3
// gives JK = 7.18 x 2.7 / 4, about 4.85.
const std::array<LengthExerciseInstance, 3> lengthExercises = {{
    {.name = "autresex1",
     .caption = "Exercice 1",
     .instruction = "On sait que (IJ)//(FG) et que EI = 2.37, EF = 6.24, EJ = 1.57. Calculer EG",
     .instructionWidth = 4212,
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = SecondDenominator,
     .soughtName = "EG",
     .proportionTexts = {"EI", "EF", "EJ", "EG"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:E,F,G,I",
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .failure = {.text = " Vérifier", .appends = true}},
    {.name = "autresex2",
     .caption = "Exercice 2",
     .instruction = "On sait que (UV)//(ST) et que RS = 5.38, RV = 7.1, RT = 4.55. Calculer RU",
     .instructionWidth = 3372,
     .proportion = {AM, AB, AN, AC},
     .soughtPlace = FirstNumerator,
     .soughtName = "RU",
     .proportionTexts = {"RU", "RS", "RV", "RT"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .rightColumnLeft = 1800,
     .soughtNameEditable = true,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:R,S,T,U",
     .readOrder = {AN, AM, AB, AC},
     .writeOrder = {AM, AN, AB, AC},
     .tops = lowerRowTops(6000, 6360),
     .checkLockLine = "Objets libres bloqués:R,S,T,U",
     .failure = {.text = "  Vérifier", .appends = true}},
    {.name = "autresex3",
     .caption = "Exercice 3",
     .instruction = "On sait que (AB)//(JK) et que IB = 4, IK = 7.18, AB = 2.7. Calculer JK",
     .instructionWidth = 3972,
     .proportion = {AN, AC, MN, BC},
     .soughtPlace = SecondDenominator,
     .soughtName = "JK",
     .proportionTexts = {"IB", "IK", "AB", "JK"},
     .proportionNames = ProportionNames::Typed,
     .tableShows = LengthTableShows::Nothing,
     .maskedColour = white,
     .measurement = Measurement::AtActivation,
     .activationLockLine = "Objets libres bloqués:I,J,K,A",
     .readOrder = {AN, AC, MN, BC},
     .writeOrder = {AN, AC, MN, BC},
     .failure = {.text = "  Vérifier", .appends = true}},
}};

// --- Parallelism exercises on the triangle DEF ----------------------------

namespace {

using namespace parallelism;

// Names in the order numerator, denominator, numerator, denominator, so DI/DE is compared with
// DJ/DF. Both questions and the model solution of autresex4 share it; differentQuotientsSolution()
// spells the same names by hand and has to follow any change.
constexpr QuotientNames diDeDjDf = {"DI", "DE", "DJ", "DF"};

// The model solution of quotients that differ: "Donc" and DI/DE <> DJ/DF,
// the same once more, the red conclusion and the direct theorem.
page::ControlTable differentQuotientsSolution()
{
    // The boxes of a fraction are 240 units apart: DI at 4080, its bar at 4320, DE at 4560. The
    // second line repeats the first 840 units lower and starts at the left margin, 120, since no
    // "Donc" precedes it. The sign <> is part of the first bar's text on each line, so that bar is
    // wider than the second one.
    return {
        label("Text2", Therefore, QStringLiteral("Donc"), {120, 4320, 612, 372}),
        label("Text1", FirstLineFirstNumerator, QStringLiteral("DI"), {840, 4080, 612, 300}, black),
        label("Text2", FirstLineFirstBar, QStringLiteral("---- <>"), {840, 4320, 852, 276}, black),
        label("Text1", FirstLineFirstDenominator, QStringLiteral("DE"), {840, 4560, 612, 372}, black),
        label("Text1", FirstLineSecondNumerator, QStringLiteral("DJ"), {1680, 4080, 612, 300}, black),
        label("Text2", FirstLineSecondBar, QStringLiteral("---- "), {1680, 4320, 612, 276}, black),
        label("Text1", FirstLineSecondDenominator, QStringLiteral("DF"), {1680, 4560, 612, 372}, black),
        label("Text1", SecondLineFirstNumerator, QStringLiteral("DI"), {120, 4920, 612, 300}, black),
        label("Text2", SecondLineFirstBar, QStringLiteral("---- <>"), {120, 5160, 732, 276}, black),
        label("Text1", SecondLineFirstDenominator, QStringLiteral("DE"), {120, 5400, 612, 372}, black),
        label("Text1", SecondLineSecondNumerator, QStringLiteral("DJ"), {840, 4920, 612, 300}, black),
        label("Text2", SecondLineSecondBar, QStringLiteral("---- "), {840, 5160, 612, 348}, black),
        label("Text1", SecondLineSecondDenominator, QStringLiteral("DF"), {840, 5400, 612, 372}, black),
        label("Text1", Conclusion, QStringLiteral("donc (IJ) et (EF) ne sont pas parallèles"), {120, 5760, 4092, 372}, red),
        label("Text2", TheoremUsed, QStringLiteral("(d'après le théorème de Thalès)"), {120, 6240, 3492, 372}),
    };
}

const char *const lockTriangleDef = "Objets libres bloqués:D,E,F";

} // namespace

const std::array<ParallelismExerciseInstance, 2> parallelismExercises = {{
    {.name = "autresex4",
     .caption = "Réciproque du théorème de Thalès : exercice 1",
     .statement = "On sait que DI = 3.125, DE = 5, DJ = 4.5 et DF = 7.2. Les droites (IJ) et (EF) sont-elles "
                  "parallèles ?",
     .statementWidth = 5652,
     .question = diDeDjDf,
     .expected = {.first = 0.625, .second = 0.625},
     .solution = sameOrderSolution({.firstLine = diDeDjDf,
                                    .secondLine = diDeDjDf,
                                    .pointsOrder = "et D, I, E et D, J, F ",
                                    .conclusion = "donc (IJ) et (EF) sont parallèles"}),
     .lockLine = lockTriangleDef,
     .activation = Activation::LockOnly},
    {.name = "autresex5",
     .caption = "exercice 5",
     .statement = "On sait que DI = 6.91, DE = 5.3, DJ = 7.8 et DF = 6. Les droites (IJ) et (EF) sont-elles "
                  "parallèles ?",
     .statementWidth = 5652,
     .question = diDeDjDf,
     .expected = {.first = 1.304, .second = 1.3},
     .solution = differentQuotientsSolution(),
     .lockLine = lockTriangleDef,
     .activation = Activation::LockOnly},
}};

// --- Reminder pages of the guided proof -----------------------------------

const std::array<ReminderInstance, 3> proofReminders = {{
    {.name = "d",
     .caption = "Définition",
     .statement = "Le projeté orthogonal d'un point sur une droite est le pied \r\n"
                  "de la perpendiculaire menée par ce point à cette droite\r\n"},
    {.name = "p1",
     .caption = "Propriété 1",
     .statement = "Si un point est sur un cercle\r\n"
                  "alors, de ce point, on voit un diamètre sous un angle droit\r\n"},
    {.name = "p2",
     .caption = "Proporiété 2",
     .statement = "Si deux droites sont perpendiculaires à une même troisième\r\n"
                  "alors ces deux droites sont parallèles\r\n",
     .statementWidth = 6372},
}};

// --- The guided proof -----------------------------------------------------

namespace {

using namespace proof;

// Text3 gets no words here; guidedProof supplies them through loadTexts. guidedProof also names
// this function without calling it, so the table is built when the function is invoked, not
// together with the row.
page::ControlTable proofControls()
{
    page::ControlTable controls;
    controls.push_back(instructionBox({120, 0, 4572, 1812}));
    controls.push_back(button("Command1", QStringLiteral("Démonstration"), {120, 1920, 4452, 372}));
    // The sentences share the left edge 120 and the height 360, and the first five follow at steps
    // of 360, from 2400 to 3840, so they touch without overlapping. The words are decoded as UTF-8
    // because some have accented letters.
    const auto sentence = [&](proof::Text1Role role, const char *words, int top, int width) {
        controls.push_back(label("Text1", role, QString::fromUtf8(words), {120, top, width, 360}));
    };
    sentence(OnTheCircle, "M est sur le cercle de diamètre [AB] donc", 2400, 4332);
    sentence(MbPerpendicular, "(MB) est perpendiculaire à (MA)", 2760, 3372);
    sentence(QIsProjection, "Q est projeté orthogonal de P sur (MA) donc", 3120, 4692);
    sentence(QpPerpendicular, "(QP) est perpendiculaire à (MA)", 3480, 3372);
    sentence(MbParallelQp, "On en déduit que (MB)//(QP)", 3840, 3372);
    sentence(SinceParallel, "(MB)//(QP) donc", 4440, 1932);
    // A fraction is given by its left edge, its top and three pairs of role and text. The first
    // bar carries the equals sign, and the second fraction starts 600 units further right, which
    // gives AQ/AM = AP/AB on the line of "(MB)//(QP) donc".
    addFraction(controls, 2160, 4440, FirstAq, "AQ", FirstFirstBar, "---- =", FirstAm, "AM");
    addFraction(controls, 2760, 4440, FirstAp, "AP", FirstSecondBar, "----", FirstAb, "AB");
    sentence(Likewise, "On démontrerait de même que", 5280, 3132);
    addFraction(controls, 3360, 5280, LikewiseAr, "AR", LikewiseFirstBar, "---- =", LikewiseAn, "AN");
    addFraction(controls, 3960, 5280, LikewiseAp, "AP", LikewiseSecondBar, "----", LikewiseAb, "AB");
    sentence(Hence, "On en déduit que", 5880, 1812);
    addFraction(controls, 2040, 5880, HenceAq, "AQ", HenceFirstBar, "---- =", HenceAm, "AM");
    addFraction(controls, 2640, 5880, HenceAr, "AR", HenceSecondBar, "----", HenceAn, "AN");
    sentence(QrParallelMn, "puis que (QR)//(MN)", 6480, 3372);

    // The reminder buttons stand at the right end of the proof's lines, in
    // front of the two longest.
    constexpr std::array<int, reminderCount> reminderTops = {2760, 3480, 3840, 4440, 6480};
    // Captions, tops and the Reminder values go by the same index. Index 1, for example, is D,
    // with the caption "D" and the top 3480, the line that concludes (QP) perpendicular to (MA).
    // Reordering one of the three alone would put a button beside the wrong step.
    constexpr std::array<const char *, reminderCount> reminderCaptions = {"P1", "D", "P2", "P3", "P4"};
    for (int k = 0; k < reminderCount; ++k) {
        ControlDesign reminder =
            button("Command2", QString::fromLatin1(reminderCaptions[k]), {3600, reminderTops[k], 972, 372});
        // button() is given no index, so without this assignment the five entries could not be
        // told apart within Command2, where the steps and window links address them by index.
        reminder.index = k;
        controls.push_back(reminder);
    }
    return controls;
}

// The typed parameters keep the two arrays apart: 7 is LikewiseAn in Text1 but LikewiseFirstBar in
// Text2, and passing a bar role to t1() does not compile. The ranges in hiddenAtLoad use the same
// numbers, first to last: Text2 needs 0 to 2, 7 to 8 and 10 alone to cover its six bars, so a new
// role outside them would not be hidden at load.
ControlRef t1(proof::Text1Role role) { return {"Text1", role}; }
ControlRef t2(proof::Text2Role role) { return {"Text2", role}; }
ControlRef reminder(Reminder button) { return {"Command2", button}; }

} // namespace

// "Démonstration" reveals a ready-made proof that (QR)//(MN), one step per
// click, each step with the button of the reminder page it rests on; the
// first two steps draw the right-angle marks at M and at Q in blue. After the
// fifth step the button reads "Démonstration" again and is disabled. The
// figure is never locked.
const GuidedInstance guidedProof = {
    .name = "autresex6",
    .caption = "Exercice 6",
    .figurePlace = {4800, 0},
    .controls = proofControls,
    .loadTexts = {{{"Text3"},
                   QStringLiteral("Considérer un cercle de diamètre [AB], des points M et N de ce cercle et de part et "
                                  "d'autre de (AB), un point P de [AB], le projeté orthogonal Q de P sur (AM) et le "
                                  "projeté orthogonal R de P sur (AN). Démontrer que (QR)//(MN).")}},
    .hiddenAtLoad = {{"Text1", OnTheCircle, lastText1}, {"Text2", LikewiseSecondBar, HenceSecondBar},
                     {"Text2", LikewiseFirstBar, FirstFirstBar}, {"Text2", FirstSecondBar, FirstSecondBar},
                     {"Command2", P1, reminderCount - 1}},
    .windowButtons = {{reminder(P1), "p1"}, {reminder(D), "d"}, {reminder(P2), "p2"}, {reminder(P3), "quorvex0"},
                      {reminder(P4), "recithales0"}},
    .ending = Ending::DisablesNext,
    .steps = {
        {.shown = {t1(OnTheCircle), t1(MbPerpendicular), reminder(P1)},
         .caption = "Suite de la démonstration",
         .lines = {"Objet dessinable [a2m2], particularités :bleu", "Objet dessinable [m2b2], particularités :bleu"}},
        {.shown = {t1(QIsProjection), t1(QpPerpendicular), reminder(D)},
         .lines = {"Objet dessinable [a20m20], particularités :bleu",
                   "Objet dessinable [m20b20], particularités :bleu"}},
        {.shown = {t1(MbParallelQp), reminder(P2)}},
        {.shown = {t1(SinceParallel), t1(FirstAq), t2(FirstFirstBar), t1(FirstAm), t1(FirstAp), t2(FirstSecondBar),
                   t1(FirstAb), reminder(P3)}},
        {.shown = {t1(Likewise), t1(LikewiseAr), t2(LikewiseFirstBar), t1(LikewiseAn), t1(LikewiseAp),
                   t2(LikewiseSecondBar), t1(LikewiseAb), reminder(P4), t1(Hence), t1(HenceAq), t2(HenceFirstBar),
                   t1(HenceAm), t1(HenceAr), t2(HenceSecondBar), t1(HenceAn), t1(QrParallelMn)},
         .caption = "Démonstration"},
    },
};

} // namespace thales::further
// clang-format on
