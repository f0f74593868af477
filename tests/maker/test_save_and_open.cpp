// SPDX-License-Identifier: GPL-3.0-or-later
// A list as a teacher saves it and opens it again in the maker's window: an unfinished list saves
// (also when the window is closed) and comes back as it was, with the words the word file cannot
// hold; the framing chosen for a photo comes back, and the photo can be framed again from its
// original.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "base/SharedState.h"
#include "maker/ListFiles.h"
#include "maker/MakerWindow.h"
#include "maker/PicturePreview.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace makertest;

class SaveAndOpenTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Answers> answers;
    QTemporaryDir folder;

    std::unique_ptr<MakerWindow> openWindow()
    {
        auto window = std::make_unique<MakerWindow>(QStringLiteral(LUDOMOT_DATA_DIR), answers->prompts());
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the maker's window did not become active");
        return window;
    }

    void typeWord(MakerWindow& window, const QString& word)
    {
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClicks(window.wordEdit, word);
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        answers = std::make_unique<Answers>();
    }
    void cleanup()
    {
        answers.reset();
        env.reset();
    }

    void anUnfinishedListIsSavedAndOpenedAgain()
    {
        auto window = openWindow();
        const QString picture =
            writeFile(QStringLiteral("p.png"), pictureFile(halves({320, 240}), "png"));
        typeWord(*window, QStringLiteral("le chat"));
        window->usePictureFile(picture, 0);
        typeWord(*window, QStringLiteral("le \"loup\"")); // quotes: the word file cannot hold it
        typeWord(*window, QString(MaxEntryLength + 4, u'a')); // longer than the games show
        typeWord(*window, QString());                        // no word yet, but a picture
        window->usePictureFile(picture, 3);
        typeWord(*window, QStringLiteral("la souris"));
        QVERIFY(window->listVerdict->text().contains(QStringLiteral("il en manque 4")));
        const WordList made = window->list();

        // Closing offers to save; saving it works, into a folder of its own.
        answers->unsaved.push_back(UnsavedChanges::Save);
        answers->paths.push_back(folder.filePath(QStringLiteral("automne")));
        QVERIFY(window->close());
        QVERIFY2(answers->told.isEmpty(), qPrintable(answers->told.join(u'\n')));
        const QString wordFile = folder.filePath(QStringLiteral("automne/automne.txt"));
        QVERIFY(QFile::exists(wordFile));

        // The games refuse it with their message, as they refuse any unfinished list.
        state().WordFilePath = wordFile;
        LoadUserWords();
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Invalid file ! ")});

        // Opened again, it is the list that was saved, every word as typed.
        window = openWindow();
        QVERIFY(window->openListAt(wordFile));
        QVERIFY2(answers->told.isEmpty(), qPrintable(answers->told.join(u'\n')));
        QCOMPARE(fingerprint(window->list()), fingerprint(made));
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->listVerdict->text().contains(QStringLiteral("il en manque 4")));
        QVERIFY(window->listVerdict->text().contains(QStringLiteral("un mot ne peut pas contenir de guillemets")));
        answers->unsaved.push_back(UnsavedChanges::Discard);
    }

    void theFramingChosenComesBackWithTheList()
    {
        auto window = openWindow();
        // Red on its left half, blue on its right, a black band along its top.
        const QString photo = writeFile(QStringLiteral("drapeau.png"), pictureFile(halves({1600, 600}), "png"));
        typeWord(*window, QStringLiteral("le drapeau"));
        answers->paths.push_back(photo);
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(window->fillButton->isChecked());
        window->preview->setFocus();
        for (int n = 0; n < 60; ++n)
            QTest::keyClick(window->preview, Qt::Key_Right);
        QCOMPARE(window->list()[0].focus.x(), 0.0); // the left end: red only
        answers->paths.push_back(folder.filePath(QStringLiteral("drapeaux.txt")));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());

        window = openWindow();
        QVERIFY(window->openListAt(folder.filePath(QStringLiteral("drapeaux/drapeaux.txt"))));
        QVERIFY(window->fillButton->isChecked());
        QVERIFY(!window->fitButton->isChecked());
        QCOMPARE(window->list()[0].focus.x(), 0.0);
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 120), Qt::red));

        // The whole picture, then the frame filled again: the crop set before comes back.
        window->fitButton->click();
        QVERIFY(alike(window->list()[0].picture.pixelColor(230, 90), Qt::blue));
        window->fillButton->click();
        QCOMPARE(window->list()[0].focus.x(), 0.0);
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 120), Qt::red));

        // Framed again from the original: dragged the other way, the blue half comes into view.
        window->preview->setFocus();
        for (int n = 0; n < 60; ++n)
            QTest::keyClick(window->preview, Qt::Key_Left);
        QCOMPARE(window->list()[0].focus.x(), 1.0);
        QVERIFY(alike(window->list()[0].picture.pixelColor(50, 120), Qt::blue));
        answers->unsaved.push_back(UnsavedChanges::Discard);
    }
};

QTEST_MAIN(SaveAndOpenTest)
#include "test_save_and_open.moc"
