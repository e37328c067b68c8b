#pragma once

#include "page/page.h"

namespace thales::direct {

// A statement page: one theorem in coloured boxes between two red rules, beside
// a figure the pupil may deform. Its instances differ only by their design.
class StatementPage : public page::Page
{
    Q_OBJECT
public:
    explicit StatementPage(page::PageDesign design);

protected:
    void load() override;
};

// The statement of Thales' theorem.
page::PageDesign theoremStatementDesign();

} // namespace thales::direct
