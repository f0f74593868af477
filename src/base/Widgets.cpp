// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Widgets.h"

#include "base/Geometry.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>
#include <tuple>
#include <vector>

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

void orderTabsByReading(QWidget* window, const QList<QWidget*>& last)
{
    // Where a control stands for the reading order: the frame that holds it, if any, then
    // its own place.
    struct Place
    {
        QPoint unit;
        QPoint own;
        QWidget* control;
    };
    std::vector<Place> places;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Option buttons of a group hand the Tab key to the chosen one as the choice changes:
        // every control that may take the focus is placed.
        if (control->focusPolicy() == Qt::NoFocus || last.contains(control))
            continue;
        const QPoint own = control->mapTo(window, QPoint(0, 0));
        QPoint unit = own;
        for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (qobject_cast<QGroupBox*>(up))
                unit = up->mapTo(window, QPoint(0, 0));
        }
        places.push_back({unit, own, control});
    }
    const auto byTopThenLeft = [](const Place& a, const Place& b) {
        return std::make_tuple(a.unit.y(), a.unit.x(), a.own.y(), a.own.x())
               < std::make_tuple(b.unit.y(), b.unit.x(), b.own.y(), b.own.x());
    };
    std::sort(places.begin(), places.end(), byTopThenLeft);
    // Rows: a control whose top is within the tolerance of the row's first joins the row.
    const int rowTolerance = geometry::px(240);
    QList<QWidget*> chain;
    for (std::size_t first = 0; first < places.size();) {
        std::size_t end = first;
        while (end < places.size() && places[end].unit.y() - places[first].unit.y() <= rowTolerance)
            ++end;
        std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(first),
                         places.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Place& a, const Place& b) { return a.unit.x() < b.unit.x(); });
        for (std::size_t k = first; k < end; ++k)
            chain.append(places[k].control);
        first = end;
    }
    chain.append(last);
    for (qsizetype k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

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
