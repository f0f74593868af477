// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's window as a teacher uses it, by keyboard and by mouse: the games' verdict kept up
// to date while the list is made, a picture dropped on a word, a built-in picture and its voice
// found by typing, the crop moved with the arrow keys, and nothing dropped without asking.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"

#include "maker/MakerWindow.h"
#include "maker/PicturePreview.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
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
#include <QWheelEvent>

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

    // Every change is one step back with Ctrl+Z and forward with Ctrl+Shift+Z, each giving back
    // whole entries: the word, the picture as read and as framed, the voice.
    void everyChangeIsUndoneAndRedoneWhole()
    {
        const auto state = [this] {
            QStringList lines;
            for (const ListEntry& entry : window->list()) {
                lines.append(QStringLiteral("%1|%2|%3|%4|%5,%6|%7x%8")
                                 .arg(entry.word,
                                      QCryptographicHash::hash(entry.pictureFile, QCryptographicHash::Sha1).toHex(),
                                      QCryptographicHash::hash(entry.recording, QCryptographicHash::Sha1).toHex())
                                 .arg(int(entry.framing))
                                 .arg(entry.focus.x())
                                 .arg(entry.focus.y())
                                 .arg(entry.source.width())
                                 .arg(entry.source.height()));
            }
            return lines;
        };
        QImage flag(720, 180, QImage::Format_RGB32);
        flag.fill(Qt::blue);
        flag.save(folder.filePath(QStringLiteral("drapeau.png")));
        const QString photo = writePicture(folder.filePath(QStringLiteral("photo.jpg")), Qt::red, {800, 600}, "jpeg");

        // Each step, and what the list holds after it.
        const std::vector<std::pair<const char*, std::function<void()>>> steps{
            {"add", [&] { QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"type a word", [&] { QTest::keyClicks(window->wordEdit, QStringLiteral("le drapeau")); }},
            {"choose a picture",
             [&] {
                 answers->paths.push_back(folder.filePath(QStringLiteral("drapeau.png")));
                 QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
             }},
            {"move the crop",
             [&] {
                 window->preview->setFocus();
                 for (int n = 0; n < 5; ++n)
                     QTest::keyClick(window->preview, Qt::Key_Right);
             }},
            {"fit the picture", [&] { window->fitButton->click(); }},
            {"add another", [&] { window->addButton->click(); }},
            {"take the games' picture and voice",
             [&] {
                 window->searchEdit->setText(QStringLiteral("chèvre"));
                 window->takeBuiltInButton->click();
             }},
            {"remove its voice", [&] { window->removeVoiceButton->click(); }},
            {"take them again", [&] { window->takeBuiltInButton->click(); }},
            {"drop a photo on it", [&] { drop(window->preview, window->preview->rect().center(), photo); }},
            {"move it up", [&] { QTest::keyClick(window.get(), Qt::Key_Up, Qt::AltModifier); }},
            {"remove the first word's voice and photo, asked",
             [&] {
                 answers->confirmations.push_back(true);
                 window->removeButton->click();
             }},
        };
        std::vector<QStringList> states{state()};
        for (const auto& [name, step] : steps) {
            step();
            states.push_back(state());
            QVERIFY2(states.back() != states[states.size() - 2], name);
        }
        QCOMPARE(answers->asked.size(), 1);
        QCOMPARE(answers->asked[0],
                 QStringLiteral("Supprimer « la chèvre » avec son image et sa voix ?\n(Ctrl+Z le remettra.)"));

        // Back to the empty list, a step at a time, then forward again; from the word's field,
        // Ctrl+Z is the list's too.
        window->wordEdit->setFocus();
        for (std::size_t k = steps.size(); k-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(state() == states[k], steps[k].first);
        }
        QVERIFY(!window->undoAction->isEnabled());
        QVERIFY(!window->isWindowModified());
        for (std::size_t k = 0; k < steps.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(state() == states[k + 1], steps[k].first);
        }
        QVERIFY(window->isWindowModified());
    }

    void deletingAWordWithAPhotoOrAVoiceAsksFirst()
    {
        typeWord(QStringLiteral("le vide"));
        window->removeButton->click();
        QVERIFY(window->list().empty());
        QVERIFY(answers->asked.isEmpty());

        typeWord(QStringLiteral("le rouge"));
        window->usePictureFile(writePicture(folder.filePath(QStringLiteral("r.png")), Qt::red, {300, 200}, "png"), 0);
        window->entries->setFocus();
        QTest::keyClick(window.get(), Qt::Key_Delete, Qt::ControlModifier); // "Annuler"
        QCOMPARE(answers->asked.size(), 1);
        QCOMPARE(int(window->list().size()), 1);
        QVERIFY(window->list()[0].hasPicture());
    }

    // In the word's field Ctrl+Del deletes the next word of text, as in any text field.
    void controlDeleteInTheWordFieldDeletesTextNotTheWord()
    {
        typeWord(QStringLiteral("le chat noir"));
        window->wordEdit->setCursorPosition(0);
        QTest::keyClick(window->wordEdit, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(int(window->list().size()), 1);
        QCOMPARE(window->list()[0].word, QStringLiteral("chat noir"));
        QVERIFY(answers->asked.isEmpty());
    }

    // A word the games know, typed with or without its article, in any case or accent, is
    // offered the games' picture and voice beside it, taken with one key.
    void typingAGamesWordOffersItsPictureAndVoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered"); // "" for none
        QTest::addColumn<QString>("recording");
        QTest::newRow("with its article") << "la pomme"
                                          << "la pomme"
                                          << "Fruit1/Fruit10.wav";
        QTest::newRow("without") << "pomme"
                                 << "la pomme"
                                 << "Fruit1/Fruit10.wav";
        QTest::newRow("capitals") << "LA POMME"
                                  << "la pomme"
                                  << "Fruit1/Fruit10.wav";
        QTest::newRow("another article") << "une pomme"
                                         << "la pomme"
                                         << "Fruit1/Fruit10.wav";
        QTest::newRow("no accent") << "la chevre"
                                   << "la chèvre"
                                   << "Farm/Farm3.wav";
        QTest::newRow("capital accent") << "CHÈVRE"
                                        << "la chèvre"
                                        << "Farm/Farm3.wav";
        QTest::newRow("a longer word") << "pomme de terre"
                                       << "la pomme de terre"
                                       << "";
        QTest::newRow("not a games' word") << "le zorglub"
                                           << ""
                                           << "";
        QTest::newRow("only its start") << "la pom"
                                        << ""
                                        << "";
    }
    void typingAGamesWordOffersItsPictureAndVoice()
    {
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QFETCH(QString, recording);
        typeWord(typed);
        QCOMPARE(window->offerButton->isVisibleTo(window.get()), !offered.isEmpty());
        QCOMPARE(window->offerAction->isEnabled(), !offered.isEmpty());
        if (offered.isEmpty())
            return;
        QVERIFY2(window->offerButton->toolTip().startsWith(QStringLiteral("« %1 »").arg(offered)),
                 qPrintable(window->offerButton->toolTip()));
        QTest::keyClick(window->wordEdit, Qt::Key_J, Qt::ControlModifier);
        const ListEntry& entry = window->list()[0];
        QCOMPARE(entry.word, typed);
        QVERIFY(entry.hasPicture());
        if (!recording.isEmpty()) {
            QFile games(QStringLiteral(LUDOMOT_DATA_DIR) + QStringLiteral("Sounds/") + recording);
            QVERIFY(games.open(QIODevice::ReadOnly));
            QCOMPARE(entry.recording, games.readAll());
        }
        // Taken, it is offered no more.
        QVERIFY(!window->offerButton->isVisibleTo(window.get()));
    }

    // Enter in the word's field goes on to the next word; Enter in the search takes the picture.
    void enterMakesTheListWordAfterWord()
    {
        typeWord(QStringLiteral("le chat"));
        QTest::keyClick(window->wordEdit, Qt::Key_Return);
        QCOMPARE(int(window->list().size()), 2);
        QCOMPARE(window->currentEntry(), 1);
        QCOMPARE(QApplication::focusWidget(), window->wordEdit);
        // Not from an empty word.
        QTest::keyClick(window->wordEdit, Qt::Key_Return);
        QCOMPARE(int(window->list().size()), 2);

        QTest::keyClicks(window->wordEdit, QStringLiteral("le chien"));
        QCOMPARE(window->searchEdit->text(), QStringLiteral("le chien")); // the search follows the word
        window->searchEdit->setFocus();
        window->searchEdit->selectAll();
        QTest::keyClicks(window->searchEdit, QStringLiteral("chiot"));
        QTest::keyClick(window->searchEdit, Qt::Key_Return);
        QCOMPARE(int(window->list().size()), 2);
        QVERIFY(window->list()[1].hasPicture());
        QFile puppy(QStringLiteral(LUDOMOT_DATA_DIR) + QStringLiteral("Sounds/BabyAnimals/BabyAnimals1.wav"));
        QVERIFY(puppy.open(QIODevice::ReadOnly));
        QCOMPARE(window->list()[1].recording, puppy.readAll());

        // The search follows the word shown, whichever way it comes to be shown.
        typeWord(QStringLiteral("le cheval"));
        window->entries->setCurrentRow(0);
        QCOMPARE(window->searchEdit->text(), QStringLiteral("le chat"));
        window->removeButton->click(); // the cat has no picture: not asked
        QCOMPARE(window->list()[std::size_t(window->currentEntry())].word, QStringLiteral("le chien"));
        QCOMPARE(window->searchEdit->text(), QStringLiteral("le chien"));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->searchEdit->text(), QStringLiteral("le chat"));

        // A search that finds nothing says so.
        window->searchEdit->setText(QStringLiteral("zorglub"));
        QCOMPARE(window->searchResults->count(), 0);
        QCOMPARE(window->searchNote->text(), QStringLiteral("aucune image pour « zorglub »"));
    }

    // What the games do not mind but the teacher may want to know.
    void aWordWithoutArticleOrWithAnotherWordsVoiceGetsAHint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("takeTheGamesVoice");
        QTest::addColumn<QString>("hint");
        QTest::newRow("the games' word") << "le raisin" << true << "";
        QTest::newRow("without its article")
            << "raisin" << false << "ℹ Sans article : les jeux écrivent « le raisin ».";
        QTest::newRow("with the voice of the word with its article")
            << "raisin" << true << "ℹ La voix dit « le raisin » : écrivez le mot de même, ou enregistrez votre voix.";
        QTest::newRow("a word of no topic")
            << "zorglub" << false << "ℹ Sans article (le, la, l', un, une…) : les jeux le montreront ainsi.";
        QTest::newRow("a games' word without article") << "rouge" << true << "";
        QTest::newRow("l'") << "l'arbre" << false << "";
    }
    void aWordWithoutArticleOrWithAnotherWordsVoiceGetsAHint()
    {
        QFETCH(QString, word);
        QFETCH(bool, takeTheGamesVoice);
        QFETCH(QString, hint);
        typeWord(word);
        if (takeTheGamesVoice)
            window->offerButton->click();
        QCOMPARE(window->entryHint->text(), hint);
    }

    // The French words of a vocabulary file that the games know take their pictures and voices
    // at once, if the teacher says so; one Ctrl+Z takes the whole import back.
    void anImportTakesTheGamesPicturesAndVoicesOfTheWordsTheyKnow()
    {
        const QString vocabulary = folder.filePath(QStringLiteral("automne.kvtml"));
        QFile file(vocabulary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
                   "<identifier id=\"0\"><locale>fr</locale></identifier></identifiers><entries>"
                   "<entry id=\"0\"><translation id=\"0\"><text>la pomme</text></translation></entry>"
                   "<entry id=\"1\"><translation id=\"0\"><text>raisin</text></translation></entry>"
                   "<entry id=\"2\"><translation id=\"0\"><text>le zorglub</text></translation></entry>"
                   "</entries></kvtml>\n");
        file.close();
        answers->paths.push_back(vocabulary);
        answers->confirmations.push_back(true);
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(answers->asked.size(), 1);
        QVERIFY2(answers->asked[0].startsWith(QStringLiteral("Les jeux ont l'image et la voix de 2 mots sur les 3 ")),
                 qPrintable(answers->asked[0]));
        QCOMPARE(answers->told, QStringList{QStringLiteral("3 mots importés à la fin de la liste.")});
        const WordList& list = window->list();
        QCOMPARE(int(list.size()), 3);
        QVERIFY(list[0].hasPicture() && list[0].hasRecording());
        QVERIFY(list[1].hasPicture() && list[1].hasRecording());
        QVERIFY(!list[2].hasPicture() && !list[2].hasRecording());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->list().empty());
    }

    // The picture dialog opens in the pictures folder (the home folder while there is none),
    // then where the last picture came from.
    void thePictureDialogOpensWhereThePicturesAre()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QDir(pictures).removeRecursively();
        window = std::make_unique<MakerWindow>(QStringLiteral(LUDOMOT_DATA_DIR), answers->prompts());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        typeWord(QStringLiteral("le vert"));
        window->pictureButton->click();
        QVERIFY(QDir().mkpath(pictures));
        window->pictureButton->click();
        QDir(folder.path()).mkdir(QStringLiteral("photos"));
        answers->paths.push_back(
            writePicture(folder.filePath(QStringLiteral("photos/vert.png")), Qt::green, {300, 200}, "png"));
        window->pictureButton->click();
        window->pictureButton->click();
        QDir(pictures).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
        QCOMPARE(answers->folders,
                 (QStringList{QDir::homePath(), pictures, pictures, folder.filePath(QStringLiteral("photos"))}));
    }

    // Ctrl+V pastes a picture copied in a program or a picture file copied in a file manager,
    // from the word's field too, where it still pastes text.
    void ctrlVPastesAPicture()
    {
        typeWord(QStringLiteral("le vert"));
        QClipboard* clipboard = QGuiApplication::clipboard();

        auto* file = new QMimeData;
        const QString green = writePicture(folder.filePath(QStringLiteral("vert.png")), Qt::green, {300, 200}, "png");
        file->setUrls({QUrl::fromLocalFile(green)});
        file->setText(green);
        clipboard->setMimeData(file);
        QTest::keyClick(window->wordEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->list()[0].word, QStringLiteral("le vert"));
        QVERIFY(alike(window->list()[0].picture.pixelColor(125, 90), Qt::green));

        auto* copied = new QMimeData;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage magenta(400, 300, QImage::Format_RGB32);
        magenta.fill(Qt::magenta);
        magenta.save(&buffer, "PNG");
        copied->setData(QStringLiteral("image/png"), png);
        clipboard->setMimeData(copied);
        QTest::keyClick(window->wordEdit, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(alike(window->list()[0].picture.pixelColor(125, 90), Qt::magenta));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(alike(window->list()[0].picture.pixelColor(125, 90), Qt::green));

        // Text is pasted as text into the word; anywhere else it is no picture.
        clipboard->setText(QStringLiteral(" clair"));
        window->wordEdit->end(false);
        QTest::keyClick(window->wordEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->list()[0].word, QStringLiteral("le vert clair"));
        QVERIFY(answers->told.isEmpty());
        window->entries->setFocus();
        QTest::keyClick(window->entries, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answers->told,
                 QStringList{QStringLiteral(
                     "Il n'y a pas d'image à coller : copiez une image, ou un fichier d'image, puis essayez encore.")});
        QVERIFY(alike(window->list()[0].picture.pixelColor(125, 90), Qt::green));
    }

    // The mouse wheel, + and − enlarge and reduce a cropped picture; one Ctrl+Z undoes a zoom.
    void theWheelAndPlusAndMinusZoomTheCrop()
    {
        typeWord(QStringLiteral("la cible"));
        // White, with a black square in the middle a tenth of its size each way.
        QImage target(500, 360, QImage::Format_RGB32);
        target.fill(Qt::white);
        for (int y = 162; y < 198; ++y)
            for (int x = 225; x < 275; ++x)
                target.setPixelColor(x, y, Qt::black);
        QVERIFY(target.save(folder.filePath(QStringLiteral("cible.png"))));
        window->usePictureFile(folder.filePath(QStringLiteral("cible.png")), 0);
        // The square is 25 x 18 in the game picture: 30 pixels left of the middle is white.
        const auto shade = [this] { return window->list()[0].picture.pixelColor(125 - 30, 90); };
        QVERIFY(alike(shade(), Qt::white));

        window->preview->setFocus();
        const QPointF middle = window->preview->rect().center();
        QWheelEvent notch(middle, window->preview->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        for (int n = 0; n < 3; ++n)
            QApplication::sendEvent(window->preview, &notch);
        // 1.25 three times: about 2, the square 49 x 35.
        QCOMPARE(window->list()[0].zoom, 1.25 * 1.25 * 1.25);
        QVERIFY(alike(window->list()[0].picture.pixelColor(125 - 20, 90), Qt::black));
        QVERIFY(alike(shade(), Qt::white));
        for (int n = 0; n < 10; ++n)
            QTest::keyClick(window->preview, Qt::Key_Plus);
        QCOMPARE(window->list()[0].zoom, MaxZoom);
        QVERIFY(alike(shade(), Qt::black));
        QTest::keyClick(window->preview, Qt::Key_Minus);
        QCOMPARE(window->list()[0].zoom, MaxZoom / 1.25);

        // The zooming in one go is one step back.
        QTest::keyClick(window->preview, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->list()[0].zoom, 1.0);
        QVERIFY(alike(shade(), Qt::white));

        // A whole picture with margins has nothing to zoom.
        window->fitButton->click();
        QTest::keyClick(window->preview, Qt::Key_Plus);
        QCOMPARE(window->list()[0].zoom, 1.0);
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
