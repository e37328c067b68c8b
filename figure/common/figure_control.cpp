/*
 * Turns the first show event into one queued signal; announced_ stops later shows repeating it.
 */
#include "figure/common/figure_control.h"

#include <QMetaObject>

namespace thales::figure {

void FigureControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (announced_)
        return;
    announced_ = true;
    // Destroying the control first drops the call.
    QMetaObject::invokeMethod(
        this, [this] { emit figure_modifiee(2); }, Qt::QueuedConnection);
}

} // namespace thales::figure
