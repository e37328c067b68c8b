#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace thales::app {

// A picture stretched to the box's own size, without keeping its proportions.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(const QImage &picture, QWidget *parent = nullptr);

    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
    QPixmap stretched_; // the picture at the box's last size
};

} // namespace thales::app
