#pragma once

#include "page/page.h"

namespace thales::constructions {

// The controls the free construction page addresses.
enum class FreeConstructionRole {
    Check,   // Command1 "Suite": asks the figure whether the pupil's M is the point sought
    Verdict, // Text3(1): "Très bien" or "Inexact : modifier ou recommencer"
};

// The page where the pupil constructs alone, with the figure's own commands,
// the point M of [AB] with AM/AB = 2/3; "Suite" asks the figure whether M
// stands on its hidden answer M10. The verdict stays as written until the next
// click: the page follows neither the figure's changes nor its activation, and
// it has no restart.
class FreeConstructionPage final : public page::Page
{
    Q_OBJECT
public:
    FreeConstructionPage();

    static constexpr const char *windowName = "cons1faire";

    QWidget *control(FreeConstructionRole role) const;

    // What "Suite" asks the figure; its answer 0 alone is success.
    static constexpr const char *testLine = "Teste égalité de M et M10 (tolérance:3)";

protected:
    void load() override;

private:
    void check();
};

} // namespace thales::constructions
