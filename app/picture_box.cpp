/*
 * Paints a picture stretched over the whole widget, keeping the scaled copy until the size
 * changes.
 */
#include "app/picture_box.h"

#include <QPainter>

namespace thales::app {

PictureBox::PictureBox(const QImage &picture, QWidget *parent) : QWidget(parent), picture_(picture)
{
    // Without a picture nothing is painted, so Qt must still fill the background.
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    // Device pixels: 800 x 600 at ratio 1.5 gives a 1200 x 900 pixmap, drawn 800 x 600.
    const QSize size = this->size() * devicePixelRatioF();
    if (stretched_.size() != size) {
        stretched_ = QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        stretched_.setDevicePixelRatio(devicePixelRatioF());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, stretched_);
}

} // namespace thales::app
