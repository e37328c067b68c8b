#pragma once

#include "page/design.h"

#include <QPoint>
#include <QString>

// The task of the first construction, shared by the page that shows it step by
// step and the page where the pupil builds it alone: the task line, the
// fraction AM/AB = 2/3, the button "Suite" and the box under it, beside a
// figure placed by the wide layout.
namespace thales::constructions {

// "Construire le point M du segment [AB] tel que", written into Text3(0) when
// the page is loaded.
QString segmentTaskLine();

// Design left and top of the figure of both pages (twips).
inline constexpr QPoint segmentTaskFigurePlace{4560, 0};

// The controls both pages show, in design order: Text3(0), the six boxes of the
// fraction, Command1 "Suite" and Text3(1), which holds the step's explanation
// or the verdict.
page::ControlTable segmentTaskControls();

} // namespace thales::constructions
