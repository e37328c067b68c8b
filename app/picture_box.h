#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <future>

namespace thales::app {

// A picture stretched to the box's own size, without keeping its proportions.
//
// The picture is read from the program's resources on a worker thread, begun
// when the box is made: the window is laid out and its fonts are loaded
// meanwhile, and the picture is first needed when the box is painted.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(const QString &resource, QWidget *parent = nullptr);

    // The picture as read (null when it could not be read); waits for the
    // reading to end.
    const QImage &picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable std::future<QImage> reading_;
    mutable QImage picture_;
    QPixmap stretched_; // the picture at the box's last size
};

} // namespace thales::app
