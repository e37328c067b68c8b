/*
 * Runs a proof that is revealed click by click. proofDesign() creates the controls, load() hides
 * the proof's boxes and buttons and sets the step count to zero, and next() shows the controls of
 * the following entry in proofSteps(). The link between the three is the pair of array name and
 * index, typed by the role enums. Reminder buttons work beside this sequence: they open another
 * window and leave the step count alone.
 */
#include "chapters/further/proof_page.h"

#include "chapters/common/design_rows.h"

#include <vector>

namespace thales::further {

using namespace chapters;
using namespace proof;
using page::colours::black;

namespace {

QString text(const char *utf8) { return QString::fromUtf8(utf8); }

page::PageDesign proofDesign()
{
    page::ControlTable controls;
    controls.push_back(instructionBox({120, 0, 4572, 1812}));
    controls.push_back(button("Command1", QStringLiteral("Démonstration"), {120, 1920, 4452, 372}));
    // Captures the table by reference, so each call appends to the design being built; the order
    // of the calls is the order of the table.
    const auto sentence = [&](Text1Role role, const char *words, int top, int width) {
        controls.push_back(label("Text1", role, text(words), {120, top, width, 360}));
    };
    sentence(OnTheCircle, "M est sur le cercle de diamètre [AB] donc", 2400, 4332);
    sentence(MbPerpendicular, "(MB) est perpendiculaire à (MA)", 2760, 3372);
    sentence(QIsProjection, "Q est projeté orthogonal de P sur (MA) donc", 3120, 4692);
    sentence(QpPerpendicular, "(QP) est perpendiculaire à (MA)", 3480, 3372);
    sentence(MbParallelQp, "On en déduit que (MB)//(QP)", 3840, 3372);
    sentence(SinceParallel, "(MB)//(QP) donc", 4440, 1932);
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
    // Goes by the same index as reminderTops, the Reminder values and reminderPages: index 3 is
    // P3, at the top 4440, opening quorvex0.
    constexpr std::array<const char *, reminderCount> reminderCaptions = {"P1", "D", "P2", "P3", "P4"};
    for (int k = 0; k < reminderCount; ++k) {
        ControlDesign reminder = button("Command2", text(reminderCaptions[k]), {3600, reminderTops[k], 972, 372});
        // Gives each button its place in Command2; command2(k) and the steps look it up by this
        // number.
        reminder.index = k;
        controls.push_back(reminder);
    }

    return {.name = QString::fromLatin1(ProofPage::windowName),
            .caption = QStringLiteral("Exercice 6"),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {4800, 0},
            .controls = std::move(controls)};
}

// A control revealed by a step.
struct Revealed
{
    // Converted with fromLatin1 before the lookup, so the name has to stay within Latin-1.
    const char *array;
    int index;
};

// One step of the proof: what it shows, in this order, the caption it gives
// "Démonstration" (or none), and the display-attribute lines it sends.
struct ProofStep
{
    std::vector<Revealed> shown;
    const char *caption = nullptr;
    // Empty for a step that leaves the figure as it is, as the last three do.
    std::vector<const char *> lines{};
};

// Taking the enum type rather than an int stops a Text2 role from being paired with Text1,
// although the two sets of numbers overlap.
Revealed t1(Text1Role role) { return {"Text1", role}; }
Revealed t2(Text2Role role) { return {"Text2", role}; }
Revealed reminder(Reminder button) { return {"Command2", button}; }

const char *const nextCaption = "Suite de la démonstration";
const char *const firstCaption = "Démonstration";

// The table is built on the first call and shared afterwards, so callers may keep the reference.
// Only the first and the last step carry a caption; the steps between them leave the button's
// words as the first step set them.
const std::array<ProofStep, 5> &proofSteps()
{
    static const std::array<ProofStep, 5> steps = {{
        {.shown = {t1(OnTheCircle), t1(MbPerpendicular), reminder(P1)},
         .caption = nextCaption,
         .lines = {rightAngleAtM.begin(), rightAngleAtM.end()}},
        {.shown = {t1(QIsProjection), t1(QpPerpendicular), reminder(D)},
         .lines = {rightAngleAtQ.begin(), rightAngleAtQ.end()}},
        {.shown = {t1(MbParallelQp), reminder(P2)}},
        {.shown = {t1(SinceParallel), t1(FirstAq), t2(FirstFirstBar), t1(FirstAm), t1(FirstAp), t2(FirstSecondBar),
                   t1(FirstAb), reminder(P3)}},
        {.shown = {t1(Likewise), t1(LikewiseAr), t2(LikewiseFirstBar), t1(LikewiseAn), t1(LikewiseAp),
                   t2(LikewiseSecondBar), t1(LikewiseAb), reminder(P4), t1(Hence), t1(HenceAq), t2(HenceFirstBar),
                   t1(HenceAm), t1(HenceAr), t2(HenceSecondBar), t1(HenceAn), t1(QrParallelMn)},
         .caption = firstCaption},
    }};
    return steps;
}

} // namespace

// The base constructor receives the design first, because the connections below need the buttons
// to exist. Each reminder lambda copies k; a reference would outlive the loop variable.
ProofPage::ProofPage() : Page(proofDesign())
{
    connect(nextButton(), &QPushButton::clicked, this, [this] { next(); });
    for (int k = 0; k < reminderCount; ++k)
        connect(command2(k), &QPushButton::clicked, this,
                [k] { showWindow(QString::fromLatin1(reminderPages[k])); });
}

void ProofPage::load()
{
    // Text1 roles run without a gap from 0 to 20, so a plain loop reaches them all. The Text2
    // roles are 0, 1, 2, 7, 8 and 10, which is why the next loop names them.
    for (int index = 0; index <= lastText1; ++index)
        text1(index)->hide();
    for (Text2Role bar : {LikewiseSecondBar, HenceFirstBar, HenceSecondBar, LikewiseFirstBar, FirstFirstBar,
                          FirstSecondBar})
        text2(bar)->hide();
    for (int k = 0; k < reminderCount; ++k)
        command2(k)->hide();
    text3()->setText(QStringLiteral(
        "Considérer un cercle de diamètre [AB], des points M et N de ce cercle et de part et d'autre de (AB), un "
        "point P de [AB], le projeté orthogonal Q de P sur (AM) et le projeté orthogonal R de P sur (AN). Démontrer "
        "que (QR)//(MN)."));
    step_ = 0;
}

// Counts the click first, so step_ is the number of the step now shown, starting from 1, and its
// entry is at step_ - 1: the first click gives step_ = 1 and reads steps[0].
void ProofPage::next()
{
    ++step_;
    const auto &steps = proofSteps();
    // Keeps the index below within the table: with five steps, a call that brings step_ to 6
    // returns before steps[5] is read.
    if (step_ < 1 || step_ > int(steps.size()))
        return;
    const ProofStep &step = steps[step_ - 1];
    // The result of find() is used directly, so each entry of a step has to name a control that
    // proofDesign() creates.
    for (const Revealed &control : step.shown)
        controls().find(QString::fromLatin1(control.array), control.index)->show();
    if (step.caption)
        nextButton()->setText(QString::fromUtf8(step.caption));
    for (const char *line : step.lines)
        figure()->executer_instruction(QString::fromUtf8(line));
    // True on the fifth click, after the step's caption has been set.
    if (step_ == int(steps.size()))
        nextButton()->setEnabled(false);
}

} // namespace thales::further
