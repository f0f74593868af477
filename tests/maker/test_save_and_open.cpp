// SPDX-License-Identifier: GPL-3.0-or-later
// A list as a teacher saves it and opens it again in the maker's window: an unfinished list saves
// (also when the window is closed) and comes back as it was, with the words the word file cannot
// hold; the framing chosen for a photo comes back, and the photo can be framed again from its
// original. A list open in another maker (a process of its own) opens read-only or not at all;
// the copy kept against a crash is brought up to date every minute and at each new picture, and
// a maker killed with changes not saved has them offered at the next start.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"
#include "TestPictures.h"

#include "base/SharedState.h"
#include "maker/ListFiles.h"
#include "maker/MakerWindow.h"
#include "maker/PicturePreview.h"
#include "words/PictureCheck.h"
#include "words/UserWords.h"
#include "words/WordListRules.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace makertest;

namespace {

// The child process of the tests of a maker running beside this one: opens the list at
// wordFile in a maker's window; with a picture, gives it to the first word after removing the
// second. Says "prête" when it has done so, then runs until it is killed.
int makerBeside(int argc, char** argv)
{
    QApplication app(argc, argv);
    Answers answers;
    MakerWindow window(QStringLiteral(LUDOMOT_DATA_DIR), answers.prompts());
    window.show();
    if (!window.openListAt(QString::fromLocal8Bit(argv[2])))
        qFatal("cannot open the list");
    if (argc > 3) {
        window.entries->setCurrentRow(1);
        answers.confirmations.push_back(true); // a word with a picture is removed once asked
        window.removeButton->click();
        window.usePictureFile(QString::fromLocal8Bit(argv[3]), 0);
    }
    std::printf("prête\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// A maker in a process of its own, started on wordFile and waited for until it has done its
// work (its word, not a time).
class MakerBeside
{
public:
    explicit MakerBeside(const QStringList& arguments)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        QStringList{QStringLiteral("--maker-beside")} + arguments);
        while (!m_said.contains("prête") && m_process.waitForReadyRead(60000))
            m_said += m_process.readAllStandardOutput();
    }
    ~MakerBeside() { kill(); }
    bool ready() const { return m_said.contains("prête"); }
    // As kill -9 does: no chance to tidy anything.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

} // namespace

class SaveAndOpenTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Answers> answers;
    QTemporaryDir folder;
    QTemporaryDir dataHome;

    // The word files of the copies kept against a crash, by any maker, with their words.
    std::map<QString, QString> copies()
    {
        std::map<QString, QString> found;
        QDirIterator each(Recovery::defaultRoot(), {QStringLiteral("liste.txt")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (each.hasNext()) {
            QFile file(each.next());
            file.open(QIODevice::ReadOnly);
            found[file.fileName()] = QString::fromUtf8(file.readAll());
        }
        return found;
    }

    // A list of nine words, each with a picture, saved as folder/animaux/animaux.txt.
    QString savedList()
    {
        WordList list;
        for (int n = 0; n < 9; ++n) {
            ListEntry entry;
            entry.word = QStringLiteral("le mot %1").arg(QChar(u'a' + n));
            QImage picture(QSize(40, 30), QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(n * 40, 200, 200));
            givePicture(entry, picture);
            list.push_back(std::move(entry));
        }
        const QString path = folder.filePath(QStringLiteral("animaux.txt"));
        if (!saveList(list, path).isEmpty())
            qFatal("cannot save the test list");
        return listWordFile(path);
    }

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
    // The copies the maker keeps against a crash go to a data folder of this test's own, which
    // the makers it starts beside it share.
    void initTestCase()
    {
        QVERIFY(dataHome.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    }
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
        const QString picture = writeFile(QStringLiteral("p.png"), pictureFile(halves({320, 240}), "png"));
        typeWord(*window, QStringLiteral("le chat"));
        window->usePictureFile(picture, 0);
        typeWord(*window, QStringLiteral("le \"loup\""));     // quotes: the word file cannot hold it
        typeWord(*window, QString(MaxEntryLength + 4, u'a')); // longer than the games show
        typeWord(*window, QString());                         // no word yet, but a picture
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
        const SetOrProblem loaded = loadUserWords(wordFile);
        QVERIFY(!loaded.set);
        QCOMPARE(loaded.problem.message, QStringLiteral("  Invalid file ! "));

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
        // Enlarged: the black band along the top is cropped away.
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 5), Qt::black));
        for (int n = 0; n < 3; ++n)
            QTest::keyClick(window->preview, Qt::Key_Plus);
        const double zoom = window->list()[0].zoom;
        QVERIFY(zoom > 1.9);
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 5), Qt::red));
        answers->paths.push_back(folder.filePath(QStringLiteral("drapeaux.txt")));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());

        window = openWindow();
        QVERIFY(window->openListAt(folder.filePath(QStringLiteral("drapeaux/drapeaux.txt"))));
        QVERIFY(window->fillButton->isChecked());
        QVERIFY(!window->fitButton->isChecked());
        QCOMPARE(window->list()[0].focus.x(), 0.0);
        QCOMPARE(window->list()[0].zoom, zoom);
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 120), Qt::red));

        // The whole picture, then the frame filled again: the crop set before comes back.
        window->fitButton->click();
        QVERIFY(alike(window->list()[0].picture.pixelColor(230, 90), Qt::blue));
        window->fillButton->click();
        QCOMPARE(window->list()[0].focus.x(), 0.0);
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 120), Qt::red));

        // Framed again from the original, at the zoom chosen: dragged the other way, the blue
        // half comes into view, the black band still cropped away.
        window->preview->setFocus();
        for (int n = 0; n < 150; ++n)
            QTest::keyClick(window->preview, Qt::Key_Left);
        QCOMPARE(window->list()[0].focus.x(), 1.0);
        QCOMPARE(window->list()[0].zoom, zoom);
        QVERIFY(alike(window->list()[0].picture.pixelColor(50, 120), Qt::blue));
        QVERIFY(alike(window->list()[0].picture.pixelColor(50, 5), Qt::blue));
        answers->unsaved.push_back(UnsavedChanges::Discard);
    }

    // A new list named like one already there is not saved over it unasked: only when the other
    // list's own word file is chosen, which the file dialog has the teacher confirm.
    void aListOfTheSameNameIsReplacedOnlyWhenItIsChosen()
    {
        const QString wordFile = savedList();
        const auto before = snapshot(folder.path());
        auto window = openWindow();
        typeWord(*window, QStringLiteral("le renard"));
        answers->paths.push_back(folder.filePath(QStringLiteral("animaux.txt")));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers->told.size(), 1);
        QVERIFY2(answers->told[0].contains(QStringLiteral("Il y a déjà une liste « animaux.txt » à cet endroit")),
                 qPrintable(answers->told[0]));
        QCOMPARE(snapshot(folder.path()), before);
        QVERIFY(window->isWindowModified());

        answers->paths.push_back(wordFile);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers->told.size(), 1);
        QVERIFY(!window->isWindowModified());
        QString error;
        QCOMPARE(openList(wordFile, &error)->entries.size(), std::size_t(1));
    }

    // A phone's WebP photo, dropped on a word or chosen in the picture dialog, which offers it.
    void aWebPPictureIsTaken()
    {
        QVERIFY2(readablePictureEndings().contains("webp"),
                 "Qt's image plugins (qt6-image-formats-plugins) read no WebP here");
        auto window = openWindow();
        typeWord(*window, QStringLiteral("la feuille"));
        typeWord(*window, QStringLiteral("le marron"));
        const QString photo = writeFile(QStringLiteral("feuille.webp"), pictureFile(halves({800, 600}), "webp"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(photo)});
        const QPoint at = window->entries->visualItemRect(window->entries->item(0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->entries->viewport(), &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->entries->viewport(), &dropped);
        QVERIFY2(answers->told.isEmpty(), qPrintable(answers->told.join(u'\n')));
        QVERIFY(window->list()[0].hasPicture());
        QVERIFY(alike(window->list()[0].picture.pixelColor(200, 120), Qt::blue));

        answers->paths.push_back(photo);
        window->entries->setCurrentRow(1);
        window->pictureButton->click();
        QVERIFY(window->list()[1].hasPicture());
        answers->unsaved.push_back(UnsavedChanges::Discard);
    }

    void aListOpenInAnotherMakerOpensReadOnlyOrNotAtAll()
    {
        const QString wordFile = savedList();
        MakerBeside other({wordFile});
        QVERIFY(other.ready());
        auto window = openWindow();

        // Not opened: the window stays as it was.
        answers->readOnly.push_back(false);
        QVERIFY(!window->openListAt(wordFile));
        QCOMPARE(answers->asked.size(), 1);
        QVERIFY2(answers->asked[0].contains(QStringLiteral("« animaux.txt » est déjà ouverte dans une autre fenêtre")),
                 qPrintable(answers->asked[0]));
        QVERIFY(window->list().empty());

        // Read-only: shown, changed, but never saved over the other maker's list.
        answers->readOnly.push_back(true);
        QVERIFY(window->openListAt(wordFile));
        QVERIFY(window->isReadOnly());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("animaux.txt (lecture seule)")));
        QCOMPARE(int(window->list().size()), 9);
        const auto before = snapshot(folder.path());
        window->entries->setCurrentRow(0);
        QTest::keyClicks(window->wordEdit, QStringLiteral("s"));
        answers->paths.push_back(wordFile);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answers->told.size(), 1);
        QVERIFY2(answers->told[0].contains(QStringLiteral("est ouverte dans une autre fenêtre")),
                 qPrintable(answers->told[0]));
        QCOMPARE(snapshot(folder.path()), before);
        QVERIFY(window->isWindowModified());

        // The other maker gone without a word (killed), its lock is taken over.
        other.kill();
        answers->unsaved.push_back(UnsavedChanges::Discard);
        QVERIFY(window->openListAt(wordFile));
        QCOMPARE(answers->asked.size(), 2);
        QVERIFY(!window->isReadOnly());
        QCOMPARE(window->windowTitle(), QStringLiteral("animaux.txt[*] – Ludomot – Listes de mots"));
    }

    void aCopyIsKeptEveryMinuteAndOnEachNewPicture()
    {
        auto window = openWindow();
        typeWord(*window, QStringLiteral("le chat"));
        const auto copiedWords = [this] {
            const auto found = copies();
            return found.size() == 1 ? found.begin()->second : QString();
        };
        env->clock.advance(MakerWindow::RecoveryInterval - 1);
        QVERIFY(copies().empty());
        env->clock.advance(1);
        QCOMPARE(copiedWords(), QStringLiteral("le chat\n"));

        QTest::keyClicks(window->wordEdit, QStringLiteral(" noir"));
        env->clock.advance(MakerWindow::RecoveryInterval - 1);
        QCOMPARE(copiedWords(), QStringLiteral("le chat\n"));
        env->clock.advance(1);
        QCOMPARE(copiedWords(), QStringLiteral("le chat noir\n"));

        // A new picture is copied at once.
        typeWord(*window, QStringLiteral("le chien"));
        const QString picture = writeFile(QStringLiteral("chien.png"), pictureFile(halves({320, 240}), "png"));
        window->usePictureFile(picture, 1);
        QCOMPARE(copiedWords(), QStringLiteral("le chat noir\nle chien\n"));
        const QString copy = copies().begin()->first;
        QCOMPARE(QFile(QFileInfo(copy).path() + QStringLiteral("/liste1.jpg")).size(),
                 window->list()[1].pictureFile.size());

        // Saved, the list needs no copy.
        answers->paths.push_back(folder.filePath(QStringLiteral("chats.txt")));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        QVERIFY(copies().empty());
        env->clock.advance(MakerWindow::RecoveryInterval);
        QVERIFY(copies().empty());
    }

    void aKilledMakersChangesAreOfferedAtTheNextStart()
    {
        const QString wordFile = savedList();
        const QString picture = writeFile(QStringLiteral("renard.png"), pictureFile(halves({640, 480}), "png"));
        // What the other maker makes of the list.
        QString error;
        std::optional<OpenedList> expected = openList(wordFile, &error);
        QVERIFY2(expected, qPrintable(error));
        expected->entries.erase(expected->entries.begin() + 1);
        givePicture(expected->entries[0], readAnyPicture(picture).image);

        MakerBeside other({wordFile, picture});
        QVERIFY(other.ready());
        auto window = openWindow();
        // While it runs, its copy is its own.
        QVERIFY(!window->offerRecovery());
        QVERIFY(answers->asked.isEmpty());

        other.kill();
        answers->recover.push_back(LeftBehindCopy::Recover);
        QVERIFY(window->offerRecovery());
        QCOMPARE(answers->asked.size(), 1);
        QVERIFY2(answers->asked[0].contains(QStringLiteral("avant que la liste « animaux.txt » soit enregistrée")),
                 qPrintable(answers->asked[0]));
        QCOMPARE(fingerprint(window->list()), fingerprint(expected->entries));
        QCOMPARE(window->listPath(), wordFile);
        QVERIFY(window->isWindowModified());
        QVERIFY(!window->isReadOnly()); // the killed maker's lock is taken over
        // Its changes are on no disk: a change undone leaves it unsaved, and closing asks.
        window->entries->setCurrentRow(0);
        QTest::keyClicks(window->wordEdit, QStringLiteral("x"));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fingerprint(window->list()), fingerprint(expected->entries));
        QVERIFY(window->isWindowModified());
        answers->unsaved.push_back(UnsavedChanges::Cancel);
        QVERIFY(!window->close());
        QVERIFY(answers->unsaved.empty());

        // The copy left behind has become this maker's own; saved, none is left.
        QCOMPARE(int(copies().size()), 1);
        QVERIFY(!window->offerRecovery());
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(copies().empty());
        QCOMPARE(openList(wordFile, &error)->entries.size(), expected->entries.size());

        // A copy given up is gone.
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        MakerBeside third({wordFile, picture});
        QVERIFY(third.ready());
        third.kill();
        answers->recover.push_back(LeftBehindCopy::Discard);
        QVERIFY(!window->offerRecovery());
        QVERIFY(copies().empty());
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--maker-beside")
        return makerBeside(argc, argv);
    QApplication app(argc, argv);
    SaveAndOpenTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_save_and_open.moc"
