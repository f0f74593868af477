// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry's picture at the size the games show it. A picture that fills the frame can be moved
// inside it, with the mouse or the arrow keys, and enlarged or reduced, with the mouse wheel or
// + and −, to choose what the crop keeps; an image file dropped on it becomes the entry's
// picture.

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QSizeF>

class PicturePreview : public QFrame
{
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    // The picture shown; slack is how far the crop can move each way (nothing when it cannot),
    // zoomable whether it can be enlarged.
    void showPicture(const QImage& picture, QSizeF slack, QPointF focus, bool zoomable = false);

    // Pixels an arrow key moves the crop.
    static constexpr int ArrowStep = 5;

Q_SIGNALS:
    void focusMoved(QPointF focus);
    // Enlarge (steps above 0) or reduce (below 0) the picture by steps notches.
    void zoomRequested(int steps);
    void fileDropped(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Moves the crop as if the picture were dragged by (dx, dy) pixels.
    void dragBy(QPointF delta);

    QImage m_picture;
    QSizeF m_slack;
    QPointF m_focus;
    QPointF m_lastMouse;
    bool m_zoomable = false;
    int m_wheelEighths = 0; // a turn of the wheel not yet a whole notch
};

// The first local file among the URLs of a drag, or "" when it carries none.
QString droppedFile(const class QMimeData* data);
