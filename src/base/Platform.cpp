// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Platform.h"

#include "base/Widgets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {
Hooks hooks;
}

void installHooks(Hooks newHooks) { hooks = std::move(newHooks); }

void showModal(QDialog& dialog)
{
    if (hooks.showModal) {
        dialog.show();
        hooks.showModal(dialog);
        dialog.hide();
        return;
    }
    dialog.exec();
}

void beep()
{
    if (hooks.beep)
        hooks.beep();
    else
        QApplication::beep();
}

void message(QWidget* parent, const QString& text)
{
    if (hooks.message) {
        hooks.message(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ludomot"), QString(), QMessageBox::Ok, parent);
    // A message may quote a file's name or its text: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // A note to read and close, wide enough for its caption to show whole.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setStyleSheet(QStringLiteral("QLabel { min-width: 14em; }"));
    keepOnScreenWhileOpen(&box);
    box.exec();
}

QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
{
    if (hooks.openFile)
        return hooks.openFile(title, folder, filter);
    // The filter's name is enough to read; its list of patterns can be long.
    return QFileDialog::getOpenFileName(parent, title, folder, filter, nullptr, QFileDialog::HideNameFilterDetails);
}

void openUrl(const QUrl& url)
{
    if (hooks.openUrl)
        hooks.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void endProgram()
{
    if (hooks.endProgram) {
        hooks.endProgram();
        return;
    }
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

} // namespace platform
