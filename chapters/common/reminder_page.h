#pragma once

#include "page/page.h"

namespace thales::chapters {

// One reminder page: a definition or property recalled over a figure that
// fills the window.
struct ReminderInstance
{
    const char *name;
    const char *caption;
    const char *statement;     // the design text of Text3(0), every line ending in CR LF
    int statementWidth = 6012; // of Text3(0) (twips)
};

// A reminder page: the statement in one locked box in front of the top-left
// corner of a figure that fills the window. It does nothing after its page
// frame; the pupil may drag the figure's free points.
class ReminderPage : public page::Page
{
    Q_OBJECT
public:
    explicit ReminderPage(const ReminderInstance &instance);
};

} // namespace thales::chapters
