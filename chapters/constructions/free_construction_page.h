#pragma once

#include "page/page.h"

namespace thales::constructions {

// The controls the free construction page addresses.
enum class FreeConstructionRole {
    Check,   // Command1 "Suite": asks the figure whether the pupil's point is the one sought
    Verdict, // Text3(1): the verdict of the last check
};

// One free construction page: everything that tells it from another.
struct FreeConstructionInstance
{
    const char *name;
    const char *caption;
    QPoint figurePlace; // design left and top of the figure (twips); wide layout
    page::ControlTable (*controls)();
    const char *taskLine; // written into Text3(0) when the page is loaded
    const char *testLine; // what "Suite" asks the figure; its answer 0 alone is success
    const char *success;
    const char *failure;
};

// The page where the pupil constructs alone, with the figure's own commands;
// "Suite" asks the figure, with the row's test line, whether the point built
// stands on the figure's hidden answer. The verdict stays as written until the
// next click: the page follows neither the figure's changes nor its
// activation, and it has no restart.
class FreeConstructionPage final : public page::Page
{
    Q_OBJECT
public:
    explicit FreeConstructionPage(const FreeConstructionInstance &instance);

    QWidget *control(FreeConstructionRole role) const;

protected:
    void load() override;

private:
    void check();

    const FreeConstructionInstance &instance_;
};

} // namespace thales::constructions
