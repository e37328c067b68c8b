#pragma once

// What a pupil sees of a parallelism exercise page: the boxes of its model
// solution and the tools shown before it is solved. Shared by the tests of the
// converse chapter's and the further exercises' parallelism pages.

#include "chapters/common/parallelism_exercise_page.h"

#include <QList>

namespace pupil {

// A box of a page, by array (1 for Text1, 2 for Text2) and index.
struct PageBox
{
    int array;
    int index;
};

inline thales::page::TextBox *box(thales::page::Page *page, PageBox at)
{
    return at.array == 1 ? page->text1(at.index) : page->text2(at.index);
}

// The seventeen boxes of the model solution when the points stand in the same
// order on both lines.
inline const QList<PageBox> sameOrderSolutionBoxes = {
    {1, 0},  {1, 3},  {1, 4}, {1, 5}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14},
    {1, 15}, {1, 16}, {2, 1}, {2, 3}, {2, 10}, {2, 11}, {2, 12}, {2, 13},
};

// What the pupil sees on the page before solving it: the prompt and both buttons.
inline bool toolsShown(thales::chapters::ParallelismExercisePage *page)
{
    using namespace thales::chapters::parallelism;
    return !page->text2(Prompt)->isHidden() && !page->checkButton()->isHidden() &&
           !page->calculatorButton()->isHidden();
}

} // namespace pupil
