// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/PicturePreview.h"

#include "maker/Pictures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

PicturePreview::PicturePreview(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setFixedSize(GamePictureSize + QSize(4, 4));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
}

void PicturePreview::showPicture(const QImage& picture, QSizeF slack, QPointF focus, bool zoomable)
{
    m_picture = picture;
    m_slack = slack;
    m_focus = focus;
    m_zoomable = zoomable;
    const bool movable = slack.width() > 0 || slack.height() > 0;
    setCursor(movable ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

void PicturePreview::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (m_picture.isNull()) {
        painter.fillRect(inside, QColor(240, 240, 240));
        painter.setPen(QColor(80, 80, 80));
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Pas d'image\n\nDéposez une image ici\nou choisissez-en une"));
    } else {
        painter.drawImage(inside.topLeft(), m_picture);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.drawRect(inside.adjusted(2, 2, -3, -3));
    }
}

void PicturePreview::dragBy(QPointF delta)
{
    QPointF focus = m_focus;
    if (m_slack.width() > 0)
        focus.setX(std::clamp(focus.x() - delta.x() / m_slack.width(), 0.0, 1.0));
    if (m_slack.height() > 0)
        focus.setY(std::clamp(focus.y() - delta.y() / m_slack.height(), 0.0, 1.0));
    if (focus != m_focus) {
        m_focus = focus;
        Q_EMIT focusMoved(focus);
    }
}

void PicturePreview::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    m_lastMouse = event->position();
}

void PicturePreview::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    dragBy(event->position() - m_lastMouse);
    m_lastMouse = event->position();
}

void PicturePreview::keyPressEvent(QKeyEvent* event)
{
    // The arrows move the picture the way it is dragged: Right shows more of its left side.
    switch (event->key()) {
    case Qt::Key_Left: dragBy({-ArrowStep, 0}); break;
    case Qt::Key_Right: dragBy({ArrowStep, 0}); break;
    case Qt::Key_Up: dragBy({0, -ArrowStep}); break;
    case Qt::Key_Down: dragBy({0, ArrowStep}); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on many keyboards
        if (!m_zoomable)
            return QFrame::keyPressEvent(event);
        Q_EMIT zoomRequested(1);
        break;
    case Qt::Key_Minus:
        if (!m_zoomable)
            return QFrame::keyPressEvent(event);
        Q_EMIT zoomRequested(-1);
        break;
    default: QFrame::keyPressEvent(event); return;
    }
    event->accept();
}

void PicturePreview::wheelEvent(QWheelEvent* event)
{
    if (!m_zoomable) {
        event->ignore();
        return;
    }
    // A notch is 120 eighths of a degree; a touchpad sends a notch in small parts.
    constexpr int Notch = 120;
    m_wheelEighths += event->angleDelta().y();
    const int steps = m_wheelEighths / Notch;
    m_wheelEighths -= steps * Notch;
    if (steps != 0)
        Q_EMIT zoomRequested(steps);
    event->accept();
}

void PicturePreview::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void PicturePreview::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    Q_EMIT fileDropped(path);
}
