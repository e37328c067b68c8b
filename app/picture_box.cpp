#include "app/picture_box.h"

#include <QPainter>

namespace thales::app {

PictureBox::PictureBox(const QString &resource, QWidget *parent)
    // A box closed before its first paint waits for the reading as it goes:
    // the future of std::async does.
    : QWidget(parent), reading_(std::async(std::launch::async, [resource] { return QImage(resource); }))
{
    // Every pixel is drawn: the picture, or the ground where it could not be read.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage &PictureBox::picture() const
{
    if (reading_.valid())
        picture_ = reading_.get();
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (picture().isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const QSize size = this->size() * devicePixelRatioF();
    if (stretched_.size() != size) {
        stretched_ = QPixmap::fromImage(picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        stretched_.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(0, 0, stretched_);
}

} // namespace thales::app
