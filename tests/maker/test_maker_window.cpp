// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's window as a teacher uses it, by keyboard and by mouse: the games' verdict kept up
// to date while the list is made, a picture dropped on a word, a built-in picture and its voice
// found by typing, the crop moved with the arrow keys, and nothing dropped without asking.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"

#include "maker/MakerWindow.h"
#include "maker/PicturePreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace makertest;

class MakerWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Answers> answers;
    std::unique_ptr<MakerWindow> window;
    QTemporaryDir folder;

    // Adds a word by the keyboard alone: the add shortcut, the word typed, Enter.
    void typeWord(const QString& word)
    {
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window->wordEdit);
        QTest::keyClicks(window->wordEdit, word);
    }

    void drop(QWidget* target, QPoint at, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }

private Q_SLOTS:
    // The copies the maker keeps against a crash go to a folder of the tests' own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        answers = std::make_unique<Answers>();
        window = std::make_unique<MakerWindow>(QStringLiteral(LUDOMOT_DATA_DIR), answers->prompts());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        answers->unsaved.push_back(UnsavedChanges::Discard);
        window.reset();
        answers.reset();
        env.reset();
    }

    void theVerdictFollowsTheListAsItIsMade()
    {
        QVERIFY(window->listVerdict->text().contains(QStringLiteral("il en manque 9")));
        const QString picture =
            writePicture(folder.filePath(QStringLiteral("p.png")), Qt::darkGreen, {320, 240}, "png");
        for (int n = 0; n < 9; ++n) {
            typeWord(QStringLiteral("le mot %1").arg(QChar(u'a' + n)));
            // Each word is told at once that it lacks its picture.
            QCOMPARE(window->entryVerdict->text(), QStringLiteral("⚠ pas d'image."));
            window->usePictureFile(picture, n);
            QCOMPARE(window->entryVerdict->text(), QStringLiteral("✔ Ce mot est prêt."));
        }
        QCOMPARE(window->listVerdict->text(), QStringLiteral("✔ 9 mots : les jeux prendront cette liste."));

        // A letter the games' keys cannot type is named as it is typed.
        QTest::keyClicks(window->wordEdit, QStringLiteral("2"));
        QCOMPARE(window->entryVerdict->text(), QStringLiteral("⚠ les touches des jeux ne tapent pas « 2 »."));
        QVERIFY(window->listVerdict->text().contains(
            QStringLiteral("Mot 9 « le mot i2 » : les touches des jeux ne tapent pas « 2 ».")));
        QVERIFY(window->entries->item(8)->text().contains(QStringLiteral("⚠")));

        // It saves all the same, into a folder of its own; the verdict stays a warning.
        answers->paths.push_back(folder.filePath(QStringLiteral("liste")));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(answers->told.isEmpty(), qPrintable(answers->told.join(u'\n')));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("liste/liste.txt"))));
        QCOMPARE(window->windowTitle(), QStringLiteral("liste.txt[*] – Ludomot – Listes de mots"));
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->listVerdict->text().contains(QStringLiteral("ne tapent pas « 2 »")));
    }

    void enterAndSpacePressTheFocusedButton()
    {
        typeWord(QStringLiteral("le premier"));
        window->addButton->setFocus();
        QTest::keyClick(window->addButton, Qt::Key_Return);
        QCOMPARE(int(window->list().size()), 2);
        window->addButton->setFocus();
        QTest::keyClick(window->addButton, Qt::Key_Space);
        QCOMPARE(int(window->list().size()), 3);
        window->upButton->setFocus();
        QTest::keyClick(window->upButton, Qt::Key_Enter);
        QCOMPARE(window->currentEntry(), 1);
        // Alt+Up moves the word to the top, where "Monter" can do no more.
        QTest::keyClick(window.get(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(window->currentEntry(), 0);
        QVERIFY(!window->upButton->isEnabled());
        QCOMPARE(window->list()[1].word, QStringLiteral("le premier"));
    }

    // A menu entry a button stands beside is enabled exactly when the button is.
    void theWordMenuFollowsItsButtons()
    {
        const auto entry = [this](const QString& caption) -> QAction* {
            for (QAction* menu : window->menuBar()->actions())
                for (QAction* action : menu->menu() ? menu->menu()->actions() : QList<QAction*>())
                    if (action->text() == caption)
                        return action;
            return nullptr;
        };
        const std::vector<std::pair<QPushButton*, QString>> mirrored{
            {window->removeButton, QStringLiteral("&Supprimer le mot")},
            {window->upButton, QStringLiteral("&Monter")},
            {window->downButton, QStringLiteral("&Descendre")},
            {window->listenButton, QStringLiteral("É&couter")},
            {window->removeVoiceButton, QStringLiteral("Supprimer la &voix")},
        };
        const auto checkAll = [&](const char* when) {
            for (const auto& [button, caption] : mirrored) {
                QAction* action = entry(caption);
                QVERIFY2(action, qPrintable(caption));
                QVERIFY2(action->isEnabled() == button->isEnabled(), qPrintable(caption + u' ' + when));
            }
        };
        checkAll("on an empty list");
        QVERIFY(!window->upButton->isEnabled());
        typeWord(QStringLiteral("le premier"));
        typeWord(QStringLiteral("le second"));
        QVERIFY(window->upButton->isEnabled());
        checkAll("on the second word");
        QTest::keyClick(window.get(), Qt::Key_Up, Qt::AltModifier);
        checkAll("on the first word");
    }

    void anImageDroppedOnAWordBecomesItsPicture()
    {
        typeWord(QStringLiteral("le bleu"));
        typeWord(QStringLiteral("le rouge"));
        const QString blue = writePicture(folder.filePath(QStringLiteral("bleu.bmp")), Qt::blue, {500, 360}, "bmp");
        window->entries->setCurrentRow(0);
        const QRect secondRow = window->entries->visualItemRect(window->entries->item(1));
        drop(window->entries->viewport(), secondRow.center(), blue);
        QVERIFY(alike(window->list()[1].picture.pixelColor(125, 120), Qt::blue));
        QVERIFY(!window->list()[0].hasPicture());
        QCOMPARE(window->currentEntry(), 1);

        // On the picture frame: the word shown.
        window->entries->setCurrentRow(0);
        const QString red = writePicture(folder.filePath(QStringLiteral("rouge.jpg")), Qt::red, {640, 480}, "jpeg");
        drop(window->preview, window->preview->rect().center(), red);
        QVERIFY(alike(window->list()[0].picture.pixelColor(125, 120), Qt::red));
        QVERIFY(alike(window->list()[1].picture.pixelColor(125, 120), Qt::blue));
        QVERIFY(answers->told.isEmpty());
    }

    void theArrowKeysMoveTheCropAndFitShowsTheWhole()
    {
        typeWord(QStringLiteral("le drapeau"));
        // Red on its left half, blue on its right, twice as wide as the frame allows.
        QImage flag(720, 180, QImage::Format_RGB32);
        flag.fill(Qt::blue);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 360; ++x)
                flag.setPixelColor(x, y, Qt::red);
        flag.save(folder.filePath(QStringLiteral("drapeau.png")));
        answers->paths.push_back(folder.filePath(QStringLiteral("drapeau.png")));
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(window->fillButton->isChecked());
        QCOMPARE(window->list()[0].focus, QPointF(0.5, 0.5));

        window->preview->setFocus();
        for (int n = 0; n < 60; ++n)
            QTest::keyClick(window->preview, Qt::Key_Right);
        // Dragged right as far as it goes: the left end shows.
        QCOMPARE(window->list()[0].focus.x(), 0.0);
        QVERIFY(alike(window->list()[0].picture.pixelColor(240, 90), Qt::red));

        window->fitButton->click();
        const QImage whole = window->list()[0].picture;
        QCOMPARE(whole.pixelColor(125, 5), QColor(Qt::white));
        QVERIFY(alike(whole.pixelColor(5, 90), Qt::red));
        QVERIFY(alike(whole.pixelColor(244, 90), Qt::blue));
    }

    void aBuiltInPictureAndItsVoiceAreFoundByTyping()
    {
        typeWord(QString());
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), window->searchEdit);
        QTest::keyClicks(window->searchEdit, QStringLiteral("chevre"));
        QVERIFY(window->searchResults->count() >= 1);
        QCOMPARE(window->searchResults->item(0)->text(), QStringLiteral("la chèvre"));
        window->takeBuiltInButton->setFocus();
        QTest::keyClick(window->takeBuiltInButton, Qt::Key_Return);

        const ListEntry& entry = window->list()[0];
        QCOMPARE(entry.word, QStringLiteral("la chèvre")); // an empty word takes the picture's
        QVERIFY(entry.hasPicture());
        QFile recording(QStringLiteral(LUDOMOT_DATA_DIR) + QStringLiteral("Sounds/Farm/Farm3.wav"));
        QVERIFY(recording.open(QIODevice::ReadOnly));
        QCOMPARE(entry.recording, recording.readAll());

        // Heard back through the games' sound output; then removed.
        window->listenButton->click();
        QCOMPARE(int(env->sounds.size()), 1);
        QFile played(env->lastSound());
        QVERIFY(played.open(QIODevice::ReadOnly));
        QCOMPARE(played.readAll(), entry.recording);
        window->removeVoiceButton->click();
        QVERIFY(!window->list()[0].hasRecording());
        QVERIFY(!window->listenButton->isEnabled());

        // The next search replaces the last one.
        typeWord(QString());
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(window->searchEdit, QStringLiteral("chat"));
        QCOMPARE(window->searchEdit->text(), QStringLiteral("chat"));
        QCOMPARE(window->searchResults->item(0)->text(), QStringLiteral("le chat"));
    }

    void changesAreNotDroppedWithoutAsking()
    {
        typeWord(QStringLiteral("le mot"));
        QVERIFY(window->isWindowModified());
        answers->unsaved.push_back(UnsavedChanges::Cancel);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(int(window->list().size()), 1);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());

        answers->unsaved.push_back(UnsavedChanges::Discard);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window->list().empty());
        QVERIFY(!window->isWindowModified());
    }
};

QTEST_MAIN(MakerWindowTest)
#include "test_maker_window.moc"
