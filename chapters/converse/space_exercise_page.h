#pragma once

#include "chapters/common/parallelism_exercise_page.h"

#include <array>

namespace thales::converse {

// The space variant of the parallelism exercise page: a tetrahedron drawn by
// the space figure control, and the two quotients to complete written as one
// over a number; the pupil types the two denominators. It keeps the type's
// answer boxes, answer check with its wrong-answer mark and model solution,
// and differs in this:
//  - the page sends its figure nothing and has no calculator;
//  - the focus goes to the first answer box at each activation, and to the
//    second at every change of a Text2 box, so that it moves on by itself
//    after the first character typed;
//  - the two "P" buttons show a reminder page;
//  - after a right check a "Remarque " button appears, which closes the page
//    and shows the remark page.
struct SpaceExerciseInstance
{
    const char *name;
    const char *caption;
    const char *statement;              // written into Text3 at load
    chapters::QuotientNames question;   // the quotients, each equal to one over an answer
    chapters::ExpectedAnswers expected; // the denominators
    page::ControlTable solution;        // hidden at load, shown once both answers are right
    const char *reminder;               // shown by both "P" buttons
    const char *remark;                 // shown by "Remarque ", which closes this page
};

class SpaceExercisePage : public page::Page
{
    Q_OBJECT
public:
    explicit SpaceExercisePage(const SpaceExerciseInstance &instance);

    page::TextBox *answer(chapters::parallelism::Text2Role box) const { return text2(box); }
    page::CommandButton *checkButton() const { return command1(); }                  // "Vérifier"
    page::CommandButton *reminderButton(int index) const { return command2(index); } // "P", 0 or 1
    page::CommandButton *remarkButton() const;                                       // "Remarque "

protected:
    void load() override;
    void activate() override;

private:
    void check();
    void showRemark();

    const SpaceExerciseInstance &instance_;
};

} // namespace thales::converse
