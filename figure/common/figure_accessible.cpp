#include "figure/common/figure_accessible.h"

#include "figure/common/figure_control.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace thales::figure {
namespace {

QAccessibleInterface *figureInterface(const QString &, QObject *object)
{
    auto *control = qobject_cast<FigureControl *>(object);
    if (!control)
        return nullptr;
    // Owned by the accessibility cache, as every interface a factory makes.
    return new QAccessibleWidget(control, QAccessible::Graphic);
}

} // namespace

void prepareFigureWidget(QWidget &control)
{
    static const bool installed = [] {
        QAccessible::installFactory(figureInterface);
        return true;
    }();
    (void)installed;
    control.setAccessibleName(QStringLiteral("Figure"));
}

} // namespace thales::figure
