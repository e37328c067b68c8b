#pragma once

#include "page/page.h"

#include <array>

namespace thales::converse {

// One button of the remark page: its caption, and the display-attribute
// lines it sends to the figure, one call each, in this order.
struct RemarkButton
{
    const char *caption;
    std::array<const char *, 14> lines;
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
