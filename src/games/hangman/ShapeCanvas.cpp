// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/hangman/ShapeCanvas.h"

#include "base/Geometry.h"

#include <QPainter>
#include <algorithm>

CanvasShape::CanvasShape(ShapeCanvas& canvas, Kind kind, QLine line, QRect box, int width, QColor colour, bool visible)
    : m_canvas(canvas), m_kind(kind), m_line(line), m_box(box), m_width(width), m_colour(colour), m_visible(visible)
{}

void CanvasShape::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_canvas.update();
}

ShapeCanvas::ShapeCanvas(QWidget* parent) : QFrame(parent) {}

CanvasShape* ShapeCanvas::addLine(QLine twips, int width, const QColor& colour, bool visible)
{
    m_shapes.push_back(std::unique_ptr<CanvasShape>(
        new CanvasShape(*this, CanvasShape::Kind::Line, twips, {}, width, colour, visible)));
    return m_shapes.back().get();
}

CanvasShape* ShapeCanvas::addCircle(QRect boxTwips, int width, const QColor& colour, bool visible)
{
    m_shapes.push_back(std::unique_ptr<CanvasShape>(
        new CanvasShape(*this, CanvasShape::Kind::Circle, {}, boxTwips, width, colour, visible)));
    return m_shapes.back().get();
}

void ShapeCanvas::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(contentsRect().topLeft());
    for (const auto& shape : m_shapes) {
        if (!shape->m_visible)
            continue;
        painter.setPen(QPen(shape->m_colour, shape->m_width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        if (shape->m_kind == CanvasShape::Kind::Line) {
            const QLine& l = shape->m_line;
            painter.drawLine(geometry::px(l.x1()), geometry::px(l.y1()), geometry::px(l.x2()), geometry::px(l.y2()));
        } else {
            // A circle as wide as the box's shorter side, in the middle of the box, its border
            // drawn inside it.
            const QRectF box =
                geometry::rect(shape->m_box.x(), shape->m_box.y(), shape->m_box.width(), shape->m_box.height());
            const qreal diameter = std::min(box.width(), box.height()) - shape->m_width;
            QRectF circle(0, 0, diameter, diameter);
            circle.moveCenter(box.center());
            painter.drawEllipse(circle);
        }
    }
}
