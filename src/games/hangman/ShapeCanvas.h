// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel that holds line and circle shapes, each shown or hidden on its own, drawn at
// coordinates in twips inside the panel's client area (inside its border, if it has one).

#include <QColor>
#include <QFrame>
#include <QLine>
#include <QRect>
#include <memory>
#include <vector>

class ShapeCanvas;

class CanvasShape
{
public:
    enum class Kind { Line, Circle };

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

private:
    friend class ShapeCanvas;
    CanvasShape(ShapeCanvas& canvas, Kind kind, QLine line, QRect box, int width, QColor colour, bool visible);

    ShapeCanvas& m_canvas;
    Kind m_kind;
    QLine m_line; // twips
    QRect m_box;  // twips: the circle fills the middle of its box
    int m_width;  // pixels
    QColor m_colour;
    bool m_visible;
};

class ShapeCanvas : public QFrame
{
    Q_OBJECT
public:
    explicit ShapeCanvas(QWidget* parent);

    // Line widths are in pixels, as screen line widths are.
    CanvasShape* addLine(QLine twips, int width, const QColor& colour, bool visible = true);
    CanvasShape* addCircle(QRect boxTwips, int width, const QColor& colour, bool visible = true);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::unique_ptr<CanvasShape>> m_shapes;
};
