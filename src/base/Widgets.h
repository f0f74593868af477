// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small builders for the controls every window uses: coloured buttons, labels, fonts.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// A font by the family name the screens are designed with; main() maps the names to the
// free fonts installed with the program.
QFont designFont(const QString& family, double points, bool bold = false);
QFont comicSans(double points, bool bold = false);

// The frame buttons' colour.
inline const QColor ButtonTeal{0, 192, 192};

// A raised, coloured push button placed in twips, the kind every screen uses. A keyboard user
// sees where the focus is (a dotted frame inside the face, in the caption's colour) and presses
// the focused button with Enter as well as with Space; a disabled button turns flat and grey.
QPushButton* makeButton(QWidget* parent, const QString& caption, const QColor& back, const QFont& font, int left,
                        int top, int width, int height, const QString& toolTip = {});

// Gives such a button another face and caption colour.
void setButtonColours(QPushButton* button, const QColor& back, const QColor& text);

// What every disabled button looks like, whatever its colours: plainly out of use.
inline const QColor DisabledFace{200, 200, 200};
inline const QColor DisabledCaption{110, 110, 110};

// Option buttons, check boxes and scroll bars show the focus faintly in the style's own look,
// and a label that takes the focus (a link) not at all. Within window, the one that has the
// focus gets the buttons' dotted frame.
void markFocusOfPlainControls(QWidget* window);

// A modal window with a caption asks the window manager for no minimise or maximise button, but
// some window managers draw both on every captioned window. Minimised, such a window would leave
// its game blocked with nothing on screen: it comes straight back instead.
void keepOnScreenWhileOpen(QWidget* window);

// Chains the Tab key through the controls of window that can take it, in the order a reader meets
// them: row by row from the top, left to right within a row (controls whose tops lie within
// a sixth of an inch of each other share a row). The controls of a frame (a group of option
// buttons) stay together where the frame stands. Then come the controls of last, in their
// own order.
void orderTabsByReading(QWidget* window, const QList<QWidget*>& last = {});

// The frame every dialog and box of the program wears, whatever its kind: a title bar with its
// title and a close button, which does what the dialog's Cancel (or a box's one button) does,
// and nothing to minimise or maximise it (kept on screen as above where a window manager draws
// those all the same).
void giveDialogFrame(QDialog* dialog, const QString& title);

// A label placed in twips. Its text is shown as typed, never as markup: a word, a name or a
// line of a file may hold "<" or "&", and a label left to guess would take "<img src=...>" for
// a picture to read from disk.
QLabel* makeLabel(QWidget* parent, const QString& caption, const QFont& font, int left, int top, int width, int height,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A tool tip shown as typed. Qt shows a tip that looks like markup as rich text, whatever the
// widget's own text format; such a tip is handed over escaped.
void setPlainToolTip(QWidget* widget, const QString& tip);

void setBackColour(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);
void setColours(QWidget* widget, const QColor& back, const QColor& text);

// A picture box's look: a sunken border around the window colours.
void givePictureFrameLook(QFrame* frame, int lineWidth = 1);
// A picture box placed in twips; a picture of 250 x 180 pixels fills a 3780 x 2730 one.
QLabel* makePictureFrame(QWidget* parent, int left, int top, int width, int height);
// A large word box: a single border, centred "Comic Sans MS" 21.75 pt in the window colours.
QLabel* makeWordBox(QWidget* parent, int left, int top, int width, int height);
