#pragma once

#include "page/design.h"
#include "page/page.h"

namespace thales::chapters {

// The boxes a statement page writes at load.
namespace statement {
enum Text2Role { HypothesisParagraph = 0 };
} // namespace statement

// One statement page: a theorem in coloured boxes between two red rules,
// beside a figure the pupil may deform.
struct StatementInstance
{
    const char *name;
    const char *caption;
    const char *instruction;         // written into Text3 at load
    const char *hypothesisParagraph; // written into the paragraph box at load
    page::ControlTable statement;    // every control but the instruction box
};

// A statement page: it writes its two texts at load and does nothing else.
class StatementPage : public page::Page
{
    Q_OBJECT
public:
    explicit StatementPage(const StatementInstance &instance);

protected:
    void load() override;

private:
    const StatementInstance &instance_;
};

} // namespace thales::chapters
