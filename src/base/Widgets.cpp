// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Widgets.h"

#include "base/Geometry.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

namespace {

// Where the focus frame stands inside the face, and how thick its dots are, in pixels.
constexpr int FocusFrameInset = 4;
constexpr int FocusFrameWidth = 2;

class ColouredButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // A held Enter is one press, as a held Space is.
            if (!event->isAutoRepeat())
                click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText), FocusFrameWidth, Qt::DotLine);
        painter.setPen(pen);
        const int inset = FocusFrameInset + FocusFrameWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
};

// The dotted frame around whichever plain control of its window has the focus. It lies over
// the control and lets the mouse through to it.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), FocusFrameWidth, Qt::DotLine));
        const int inset = FocusFrameWidth / 2;
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }

private:
    void follow(QWidget* focused)
    {
        const bool plainControl = qobject_cast<QRadioButton*>(focused) || qobject_cast<QCheckBox*>(focused)
                                  || qobject_cast<QAbstractSlider*>(focused) || qobject_cast<QLabel*>(focused);
        if (!plainControl || focused->window() != parentWidget()) {
            hide();
            return;
        }
        setGeometry(QRect(focused->mapTo(parentWidget(), QPoint(0, 0)), focused->size()));
        raise();
        show();
    }
};

// Brings a minimised window straight back.
class Unminimiser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            // Once the window manager has done with the state change.
            QMetaObject::invokeMethod(
                window,
                [window] {
                    window->showNormal();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepOnScreenWhileOpen(QWidget* window) { window->installEventFilter(new Unminimiser(window)); }

void giveDialogFrame(QDialog* dialog, const QString& title)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(title);
    keepOnScreenWhileOpen(dialog);
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont comicSans(double points, bool bold) { return designFont(QStringLiteral("Comic Sans MS"), points, bold); }

QPushButton* makeButton(QWidget* parent, const QString& caption, const QColor& back, const QFont& font, int left,
                        int top, int width, int height, const QString& toolTip)
{
    auto* button = new ColouredButton(caption, parent);
    button->setFont(font);
    // Enter is the button's own (see ColouredButton), never a dialog's default.
    button->setAutoDefault(false);
    setButtonColours(button, back, Qt::black);
    setPlainToolTip(button, toolTip);
    geometry::place(button, left, top, width, height);
    return button;
}

void setButtonColours(QPushButton* button, const QColor& back, const QColor& text)
{
    const QColor light = back.lighter(150);
    const QColor dark = back.darker(170);
    // The style's own focus rectangle gives way to the dotted frame drawn by the button.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px solid; border-radius: 3px;"
                       " border-color: %3 %4 %4 %3; padding: 0px; }"
                       "QPushButton:pressed { border-color: %4 %3 %3 %4; }"
                       // A button that stays pressed (a switch that is on) is sunk and darker.
                       "QPushButton:checked { border-color: %4 %3 %3 %4; background-color: %8; }"
                       "QPushButton:focus { outline: none; }"
                       "QPushButton:disabled { background-color: %5; color: %6; border-color: %7; }")
            .arg(back.name(), text.name(), light.name(), dark.name(), DisabledFace.name(), DisabledCaption.name(),
                 DisabledFace.darker(125).name(), back.darker(125).name()));
}

void markFocusOfPlainControls(QWidget* window) { new FocusFrame(window); }

QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, int left, int top, int width, int height,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFont(font);
    label->setAlignment(alignment);
    geometry::place(label, left, top, width, height);
    return label;
}

void setPlainToolTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpacePre) : tip);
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
