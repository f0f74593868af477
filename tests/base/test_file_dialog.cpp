// SPDX-License-Identifier: GPL-3.0-or-later
// The real open-file dialog, as "Autres" opens it: Qt's own dialog, in the folder it is given,
// with the program's note under its controls; the chosen file's path, or nothing for Cancel.

#include "base/Platform.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QString Note = QStringLiteral("A note of the program's own, <b>as typed</b>.");

// Runs act on the file dialog once it is up, then opens it; act must close it.
QString withFileDialog(const QString& folder, const std::function<void(QFileDialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                act(*dialog);
                // Whatever act did, the dialog does not stay up.
                if (dialog->isVisible())
                    dialog->reject();
            }
        }
    });
    return platform::openFile(nullptr, QStringLiteral("Open"), folder, QStringLiteral("Text Files (*.txt)"), Note);
}

} // namespace

class FileDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    void initTestCase()
    {
        QFile list(folder.filePath(QStringLiteral("Animaux.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
    }

    void theDialogOpensInItsFolderWithTheNoteAndCancelGivesNothing()
    {
        QString title;
        QString directory;
        QStringList shownLines;
        const QString chosen = withFileDialog(folder.path(), [&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            directory = dialog.directory().absolutePath();
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->isVisible() && label->textFormat() == Qt::PlainText)
                    shownLines.append(label->text());
            }
        });
        QCOMPARE(chosen, QString());
        QCOMPARE(title, QStringLiteral("Open"));
        QCOMPARE(directory, folder.path());
        QVERIFY2(shownLines.contains(Note), qPrintable(shownLines.join(u'|')));
    }

    void aChosenFileGivesItsPath()
    {
        const QString path = folder.filePath(QStringLiteral("Animaux.txt"));
        const QString chosen = withFileDialog(folder.path(), [&](QFileDialog& dialog) {
            dialog.selectFile(path);
            // "Open", as the dialog's button does it.
            static_cast<QDialog&>(dialog).accept();
        });
        QCOMPARE(chosen, path);
    }
};

QTEST_MAIN(FileDialogTest)
#include "test_file_dialog.moc"
