#pragma once

#include "page/page.h"

#include <array>

namespace thales::converse {

// One button of the remark page: its caption, and the objects of the figure
// it shows or hides, in the order it sends their lines. A name starting with
// "+" is drawn red and thick, with "-" hidden.
struct RemarkButton
{
    const char *caption;
    std::array<const char *, 14> objects;
};

// The remark that follows the space exercise: a statement and five buttons,
// each showing on the same figure another pair of centroids with their line
// and the edge it is parallel to.
struct SpaceRemarkInstance
{
    const char *name;
    const char *caption;
    const char *remark; // written into Text3 at load
    std::array<RemarkButton, 5> buttons;
};

// The display-attribute line that a button sends for one of its objects.
QString remarkLine(const char *object);

class SpaceRemarkPage : public page::Page
{
    Q_OBJECT
public:
    explicit SpaceRemarkPage(const SpaceRemarkInstance &instance);

    page::CommandButton *pairButton(int index) const { return command1(index); }

protected:
    void load() override;

private:
    const SpaceRemarkInstance &instance_;
};

} // namespace thales::converse
