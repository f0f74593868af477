// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Platform.h"

#include "base/Timer.h"
#include "base/Widgets.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>

namespace platform {

namespace {

Hooks hooks;

// When a click has closed a modal window, holds back mouse presses for the double-click
// interval: the window that lay below the window's button would otherwise take the second
// click of a double click on it as a click of its own (in Snap, "Continue" lies over
// "Arrêter"). The release of a press held back is held back too, so that no control sees half
// a click. A window closed with a key, or by the program, holds nothing back.
class ClickGuard : public QObject
{
public:
    ClickGuard()
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(&m_interval, &Timer::tick, this, [this] { m_interval.setEnabled(false); });
    }

    // The modal window has closed.
    void closed(const QWidget& window)
    {
        if (m_lastClickedWindow != &window)
            return;
        m_interval.setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // Counted afresh from this closing.
        m_interval.setEnabled(false);
        m_interval.setEnabled(true);
    }

    void release()
    {
        m_interval.setEnabled(false);
        m_releaseToHold = false;
        m_lastClickedWindow = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_interval.isEnabled()) {
                m_releaseToHold = true;
                return true;
            }
            m_lastClickedWindow = static_cast<QWidget*>(watched)->window();
            return false;
        case QEvent::MouseButtonRelease:
            if (m_releaseToHold) {
                m_releaseToHold = false;
                return true;
            }
            m_lastClickedWindow = static_cast<QWidget*>(watched)->window();
            return false;
        case QEvent::KeyPress: m_lastClickedWindow = nullptr; return false;
        default: return false;
        }
    }

private:
    Timer m_interval;
    bool m_releaseToHold = false;
    // The window of the last click, as long as no key has been pressed since.
    QPointer<QWidget> m_lastClickedWindow;
};

ClickGuard& clickGuard()
{
    static ClickGuard* guard = new ClickGuard;
    return *guard;
}

// The window a modal window belongs to: the modal window already open, else the active window,
// else the program's window on screen (the menu or a game).
QWidget* windowBelow(const QWidget* dialog)
{
    const auto candidate = [dialog](const QWidget* window) {
        return window && window != dialog && window->isVisible();
    };
    if (QWidget* modal = QApplication::activeModalWidget(); candidate(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); candidate(active))
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (candidate(window) && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

// Centres a dialog of its own over the window it belongs to, kept on that window's screen.
void placeOverWindowBelow(QWidget& dialog)
{
    if (dialog.parentWidget())
        return;
    const QWidget* below = windowBelow(&dialog);
    if (!below)
        return;
    // Before its first showing the dialog knows nothing of its frame; its client area stands in.
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(below->frameGeometry().center());
    if (const QScreen* screen = below->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    }
    dialog.move(frame.topLeft());
}

} // namespace

void installHooks(Hooks newHooks)
{
    hooks = std::move(newHooks);
    clickGuard().release();
}

void showModal(QDialog& dialog)
{
    placeOverWindowBelow(dialog);
    if (hooks.showModal) {
        dialog.show();
        hooks.showModal(dialog);
        dialog.hide();
    } else {
        dialog.exec();
    }
    clickGuard().closed(dialog);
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
    // Qt centres a message box over its parent once it knows the box's size.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ludomot"), QString(), QMessageBox::Ok,
                    parent ? parent : windowBelow(nullptr));
    // A message may quote a file's name or its text: shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    giveDialogFrame(&box, QStringLiteral("Ludomot"));
    // Wide enough for its caption to show whole, and for its text: a second line that says why
    // (a file's name) is as long as it is, up to half the screen, past which the box wraps it.
    // (A style sheet's minimum width would stand in for the text's own and cut a longer line
    // off.)
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int caption = label->fontMetrics().height() * 14;
        const QScreen* screen = parent ? parent->screen() : QApplication::primaryScreen();
        const int half = screen ? screen->availableGeometry().width() / 2 : caption;
        label->setMinimumWidth(std::max(caption, std::min(label->sizeHint().width(), half)));
    }
    box.exec();
    clickGuard().closed(box);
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
