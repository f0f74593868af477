// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Platform.h"

#include "base/Widgets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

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
    // A note to read and close, wide enough for its caption to show whole, and for its text: a
    // second line that says why (a file's name) is as long as it is, up to half the screen,
    // past which the box wraps it. (A style sheet's minimum width would stand in for the text's
    // own and cut a longer line off.)
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int caption = label->fontMetrics().height() * 14;
        const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
        const int half = screen ? screen->availableGeometry().width() / 2 : caption;
        label->setMinimumWidth(std::max(caption, std::min(label->sizeHint().width(), half)));
    }
    keepOnScreenWhileOpen(&box);
    box.exec();
}

QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                 const QString& note)
{
    if (hooks.openFile)
        return hooks.openFile(title, folder, filter, note);
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The filter's name is enough to read; its list of patterns can be long. Qt's own dialog,
    // whose layout takes the note, rather than the desktop's.
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* line = new QLabel(note, &dialog);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
