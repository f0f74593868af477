// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few places where the program meets the desktop: modal showing, the system beep, the
// message box, the open-file dialog, web links and the end of the program. The program uses
// the real ones; tests install hooks that watch or answer them.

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

// Replaces every hook at once; a hook left empty falls back to the real behaviour.
void installHooks(Hooks hooks);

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
