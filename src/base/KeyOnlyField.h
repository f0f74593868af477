// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text box whose text changes only through the keys a screen gives it: nothing is
// pasted (Ctrl+V, Shift+Insert, the middle button), dropped, taken from a context menu or
// composed by an input method into it. A letter composed from a dead key ("¨" then "i" gives
// "ï" on a French keyboard) is a key like any other: it comes as the key press of that letter.
// The games' answer fields build on it, so that what they hold is always what their keys can
// type.

#include <QLineEdit>

class QKeyEvent;

class KeyOnlyField : public QLineEdit
{
    Q_OBJECT
public:
    explicit KeyOnlyField(QWidget* parent);

    // The key bindings that paste, undo or cut: none of them is a key of the field's.
    static bool editsFromOutside(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
