#include "shell/base/Widgets.h"

#include "shell/base/Geometry.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont comicSans(double points, bool bold) { return designFont(QStringLiteral("Comic Sans MS"), points, bold); }

QPushButton* makeButton(QWidget* parent, const QString& caption, const QColor& back, const QFont& font,
                        int left, int top, int width, int height, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(font);
    const QColor light = back.lighter(150);
    const QColor dark = back.darker(170);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: black; border: 2px solid; border-radius: 3px;"
        " border-color: %2 %3 %3 %2; padding: 0px; }"
        "QPushButton:pressed { border-color: %3 %2 %2 %3; }"
        "QPushButton:focus { outline: none; text-decoration: none; }"
        "QPushButton:disabled { color: %4; }")
                              .arg(back.name(), light.name(), dark.name(), back.darker(140).name()));
    button->setToolTip(toolTip);
    geometry::place(button, left, top, width, height);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, int left, int top, int width,
                  int height, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    geometry::place(label, left, top, width, height);
    return label;
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setColours(QWidget* widget, const QColor& back, const QColor& text)
{
    setBackColour(widget, back);
    setTextColour(widget, text);
}

void givePictureFrameLook(QFrame* frame, int lineWidth)
{
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(lineWidth);
    setBackColour(frame, QApplication::palette().color(QPalette::Base));
}

QLabel* makePictureFrame(QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QLabel(parent);
    givePictureFrameLook(frame);
    geometry::place(frame, left, top, width, height);
    return frame;
}

QLabel* makeWordBox(QWidget* parent, int left, int top, int width, int height)
{
    QLabel* box = makeLabel(parent, QString(), comicSans(21.75), left, top, width, height, Qt::AlignCenter);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackColour(box, QApplication::palette().color(QPalette::Base));
    return box;
}
