// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few places where the program meets the desktop: modal showing, the system beep, the
// message box, the open-file dialog, web links and the end of the program. The program uses
// the real ones; tests install hooks that watch or answer them.
//
// Every modal window goes through here, so here is where they all behave alike: each opens
// over the window it belongs to, and the clicks that close one never reach the window below.

#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

struct Hooks
{
    // Acts on a dialog while it is "on screen"; when it returns, the dialog counts as closed.
    std::function<void(QDialog& dialog)> showModal;
    std::function<void()> beep;
    std::function<void(const QString& text)> message;
    // Returns the chosen path, or an empty string for Cancel.
    std::function<QString(const QString& title, const QString& folder, const QString& filter, const QString& note)>
        openFile;
    std::function<void(const QUrl& url)> openUrl;
    std::function<void()> endProgram;
};

// Replaces every hook at once; a hook left empty falls back to the real behaviour. It also
// starts from a quiet desktop: no click is being held back.
void installHooks(Hooks hooks);

// Shows dialog modally and returns once it has closed. A dialog of its own (no parent) comes
// up centred over the window it belongs to, wherever that window stands: the modal window
// already open, else the program's window on screen; a dialog with a parent, and a box that
// places itself as it shows, stand where they are put. For the double-click interval after
// the dialog closes, mouse presses are not taken: the second click of a double click on its
// button, or a quick click after it, would land on whatever lies below.
void showModal(QDialog& dialog);
void beep();
// A message box titled "Ludomot" with one OK button.
void message(QWidget* parent, const QString& text);
// The open-file dialog over parent, in folder, showing the files filter names; note, a line of
// text of the program's own, stands under the dialog's controls. The chosen path; empty for
// Cancel.
QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                 const QString& note);
void openUrl(const QUrl& url);
void endProgram();

} // namespace platform
