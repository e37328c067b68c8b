#pragma once

#include "page/design.h"
#include "page/page.h"

namespace thales::chapters {

// The boxes a statement page writes at load.
namespace statement {
enum Text2Role { HypothesisParagraph = 0 };
} // namespace statement

// The two texts that both statement pages write at load.
inline constexpr const char *statementInstruction =
    "On peut déplacer les points A, B, C et M et admettre le théorème suivant";
inline constexpr const char *statementHypothesisParagraph =
    "On considère deux droites d et d' sécantes en A, des points B et M de d distincts de A et des points C et N de "
    "d' distincts de A.  ";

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
