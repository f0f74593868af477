// SPDX-License-Identifier: GPL-3.0-or-later
// The topic chooser: its labels, selecting by mouse and keys, and what a choice loads.

#include "TestEnvironment.h"

#include "base/Geometry.h"
#include "base/SharedState.h"
#include "words/GetWords.h"
#include "words/TopicGrid.h"
#include "words/TopicTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <set>

Q_DECLARE_METATYPE(ArrowKey)

namespace {

const QColor Blue{0, 0, 192};

QColor colourOf(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

std::set<int> blueLabels(const GetWords& chooser)
{
    std::set<int> blue;
    for (int i = 0; i < TopicLabelCount; ++i) {
        if (colourOf(chooser.FileTitle[static_cast<std::size_t>(i)]) == Blue)
            blue.insert(i);
    }
    return blue;
}

QLabel* label(GetWords& chooser, int i) { return chooser.FileTitle[static_cast<std::size_t>(i)]; }

} // namespace

class TopicChooserTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<GetWords> chooserWindow;

    // Opens the chooser; act runs while it is on screen, after its opening tick. The set it
    // closes with.
    std::optional<WordSet> withChooser(const std::function<void(GetWords&)>& act)
    {
        env->responders.push_back([this, act](QDialog& dialog) {
            env->clock.advance(20);
            act(static_cast<GetWords&>(dialog));
        });
        return chooser().showModally();
    }

    GetWords& chooser() { return *chooserWindow; }

    // A user's file of nine words with its pictures, in a fresh folder.
    QString userFile(QTemporaryDir& dir)
    {
        const QString path = dir.path() + QStringLiteral("/Perso.txt");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the test file");
        file.write("un\ndeux\ntrois\nquatre\ncinq\nsix\nsept\nhuit\nneuf\n");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int m = 0; m < 9; ++m)
            image.save(dir.path() + QStringLiteral("/Perso%1.jpg").arg(m), "JPG");
        return path;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        chooserWindow = std::make_unique<GetWords>();
    }
    void cleanup()
    {
        chooserWindow.reset();
        env.reset();
    }

    void arrowKeysWalkTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<int>("from");
        QTest::addColumn<ArrowKey>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Down from nothing") << -1 << ArrowKey::Down << 0;
        QTest::newRow("Down from 5") << 5 << ArrowKey::Down << 6;
        QTest::newRow("Down from 77") << 77 << ArrowKey::Down << 78;
        QTest::newRow("Down from 78 wraps") << 78 << ArrowKey::Down << 0;
        QTest::newRow("Up from 0 wraps") << 0 << ArrowKey::Up << 78;
        QTest::newRow("Up from 40") << 40 << ArrowKey::Up << 39;
        QTest::newRow("Up from nothing") << -1 << ArrowKey::Up << 78;
        QTest::newRow("Right from 0") << 0 << ArrowKey::Right << 16;
        QTest::newRow("Right from 61") << 61 << ArrowKey::Right << 77;
        QTest::newRow("Right from 62") << 62 << ArrowKey::Right << 14;
        QTest::newRow("Right from 63") << 63 << ArrowKey::Right << 78;
        QTest::newRow("Right from 64") << 64 << ArrowKey::Right << 0;
        QTest::newRow("Right from 77") << 77 << ArrowKey::Right << 13;
        QTest::newRow("Right from 78") << 78 << ArrowKey::Right << 15;
        QTest::newRow("Right from nothing") << -1 << ArrowKey::Right << 0;
        QTest::newRow("Left from 0") << 0 << ArrowKey::Left << 64;
        QTest::newRow("Left from 13") << 13 << ArrowKey::Left << 77;
        QTest::newRow("Left from 14") << 14 << ArrowKey::Left << 62;
        QTest::newRow("Left from 15") << 15 << ArrowKey::Left << 78;
        QTest::newRow("Left from 16") << 16 << ArrowKey::Left << 0;
        QTest::newRow("Left from 78") << 78 << ArrowKey::Left << 63;
        QTest::newRow("Left from nothing") << -1 << ArrowKey::Left << 63;
        // clang-format on
    }
    void arrowKeysWalkTheGrid()
    {
        QFETCH(int, from);
        QFETCH(ArrowKey, key);
        QFETCH(int, to);
        QCOMPARE(moveTopicSelection(from, key), to);
    }

    void everyLabelStandsOnceWithItsCaptionAndToolTip()
    {
        GetWords& chooser = this->chooser();
        std::set<QLabel*> distinct;
        for (int i = 0; i < TopicLabelCount; ++i) {
            QLabel* l = label(chooser, i);
            QVERIFY2(l, qPrintable(QStringLiteral("label %1 is missing").arg(i)));
            distinct.insert(l);
            QCOMPARE(l->text(), topicLabel(i).caption);
            QCOMPARE(l->toolTip(), topicLabel(i).toolTip);
        }
        QCOMPARE(distinct.size(), std::size_t(TopicLabelCount));
        // No two labels overlap, but for the pixel (15 twips) by which every label reaches
        // into the one below it, and label 41, a line taller than its text, over label 42.
        auto rows = [](const QLabel* l) { return l->geometry().adjusted(0, 0, 0, -1); };
        for (QLabel* a : distinct) {
            for (QLabel* b : distinct) {
                const bool tallPair = (a == label(chooser, 41) && b == label(chooser, 42))
                                      || (a == label(chooser, 42) && b == label(chooser, 41));
                QVERIFY2(a == b || tallPair || !rows(a).intersects(rows(b)),
                         qPrintable(a->text() + QStringLiteral(" / ") + b->text()));
            }
        }
    }

    void labelsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("0") << 0 << QRect(120, 120, 1575, 375);
        QTest::newRow("50, two lines") << 50 << QRect(120, 1560, 1695, 615);
        QTest::newRow("53") << 53 << QRect(2520, 120, 1815, 735);
        QTest::newRow("38") << 38 << QRect(4800, 5880, 1695, 735);
        QTest::newRow("41") << 41 << QRect(7080, 1560, 2535, 495);
        QTest::newRow("Autres") << 78 << QRect(10080, 6240, 735, 375);
    }
    void labelsStandWhereTheLayoutPutsThem()
    {
        QFETCH(int, number);
        QFETCH(QRect, twips);
        QCOMPARE(label(chooser(), number)->geometry(),
                 geometry::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    }

    void firstOpeningSelectsNothingAndEnterDoesNothing()
    {
        bool stillOpen = false;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QCOMPARE(chooser.SelectedTopic, -1);
            QVERIFY(blueLabels(chooser).empty());
            QVERIFY(!chooser.okButton->isEnabled());
            QCOMPARE(chooser.focusWidget(), chooser.cancelButton);
            QTest::keyClick(chooser.cancelButton, Qt::Key_Return);
            QTest::keyClick(label(chooser, 3), Qt::Key_Enter);
            stillOpen = chooser.isVisible();
        });
        QVERIFY(stillOpen);
        QVERIFY(!set);
    }

    // From the first key on, the topic the arrows reach is painted blue and has the focus, OK
    // is enabled, and Enter loads the topic shown.
    void theFirstArrowKeyShowsATopic_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shown");
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 78;
        QTest::newRow("Left") << int(Qt::Key_Left) << 63;
    }
    void theFirstArrowKeyShowsATopic()
    {
        QFETCH(int, key);
        QFETCH(int, shown);
        withChooser([&](GetWords& chooser) {
            QTest::keyClick(chooser.cancelButton, Qt::Key(key));
            QCOMPARE(chooser.SelectedTopic, shown);
            QCOMPARE(blueLabels(chooser), std::set<int>{shown});
            QVERIFY(chooser.okButton->isEnabled());
            QCOMPARE(chooser.focusWidget(), label(chooser, shown));
        });
    }

    void enterLoadsTheTopicTheArrowsShow()
    {
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::keyClick(chooser.cancelButton, Qt::Key_Down);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Right);
            QCOMPARE(blueLabels(chooser), std::set<int>{16});
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Return);
            QVERIFY(!chooser.isVisible());
        });
        QVERIFY(set);
        QCOMPARE(set->title, topicTitleOf(16));
        QCOMPARE(chooser().TopicIndex, 16);
    }

    // Tab goes round the topics (one stop, on the selected one), OK and Cancel; tabbing onto
    // the topics with none selected selects the first.
    void tabGoesRoundTheTopicsOkAndCancel()
    {
        withChooser([&](GetWords& chooser) {
            // Focus events come only to the active window, as they do to the user's.
            chooser.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&chooser));
            QCOMPARE(chooser.focusWidget(), chooser.cancelButton);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            QCOMPARE(chooser.focusWidget(), label(chooser, 0));
            QCOMPARE(blueLabels(chooser), std::set<int>{0});
            QVERIFY(chooser.okButton->isEnabled());
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Down);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            QCOMPARE(chooser.focusWidget(), chooser.okButton);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            QCOMPARE(chooser.focusWidget(), chooser.cancelButton);
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Tab);
            QCOMPARE(chooser.focusWidget(), label(chooser, 1));
            QTest::keyClick(chooser.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(chooser.focusWidget(), chooser.cancelButton);
            QCOMPARE(blueLabels(chooser), std::set<int>{1});
        });
    }

    void aClickPaintsOneLabelBlueAndOkLoadsIt()
    {
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseClick(label(chooser, 19), Qt::LeftButton);
            QTest::mouseClick(label(chooser, 28), Qt::LeftButton);
            QCOMPARE(blueLabels(chooser), std::set<int>{28});
            QCOMPARE(chooser.SelectedTopic, 28);
            QVERIFY(chooser.okButton->isEnabled());
            chooser.okButton->click();
        });
        // The two-line label's title has a single space.
        QVERIFY(set);
        QCOMPARE(set->title, QStringLiteral("La maison (intérieur)"));
        QCOMPARE(chooser().TopicIndex, 28);
    }

    void aDoubleClickSelectsAndLoads()
    {
        bool painted = false;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseDClick(label(chooser, 19), Qt::LeftButton);
            painted = blueLabels(chooser) == std::set<int>{19};
        });
        QVERIFY(painted);
        QVERIFY(set);
        QCOMPARE(set->title, QStringLiteral("La ferme"));
        QCOMPARE(set->words[0].recording, state().SoundsFolder + QStringLiteral("Farm/Farm0.wav"));
    }

    void cancelLoadsNothingAndKeepsTheLastTopic()
    {
        chooser().TopicIndex = 12;
        bool closed = false;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseClick(label(chooser, 40), Qt::LeftButton);
            chooser.cancelButton->click();
            closed = !chooser.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!set);
        QCOMPARE(chooser().TopicIndex, 12);
    }

    void escapeIsCancel()
    {
        bool closed = false;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseClick(label(chooser, 40), Qt::LeftButton);
            QTest::keyClick(&chooser, Qt::Key_Escape);
            closed = !chooser.isVisible();
        });
        QVERIFY(closed);
        QVERIFY(!set);
    }

    void reopeningShowsTheTopicChosenLastAndEnterReloadsIt()
    {
        withChooser([&](GetWords& chooser) { QTest::mouseDClick(label(chooser, 75), Qt::LeftButton); });
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QCOMPARE(blueLabels(chooser), std::set<int>{75});
            QCOMPARE(chooser.SelectedTopic, 75);
            QVERIFY(chooser.okButton->isEnabled());
            QTest::keyClick(&chooser, Qt::Key_Return);
        });
        QVERIFY(set);
        QCOMPARE(set->title, QStringLiteral("Le temps"));
    }

    // Cancelling the file dialog of "Autres" changes nothing: the chooser stays open with
    // "Autres" selected, and the topic chosen last is still the one the next opening shows.
    void cancellingTheFileDialogOfAutresLeavesTheChooserOpen()
    {
        chooser().TopicIndex = 5;
        bool stillOpen = false;
        std::set<int> blue;
        withChooser([&](GetWords& chooser) {
            QTest::mouseDClick(label(chooser, OtherTopic), Qt::LeftButton);
            stillOpen = chooser.isVisible();
            blue = blueLabels(chooser);
            chooser.cancelButton->click();
        });
        QCOMPARE(env->fileDialogs.size(), 1);
        QVERIFY(stillOpen);
        QCOMPARE(blue, std::set<int>{OtherTopic});
        QCOMPARE(chooser().TopicIndex, 5);
    }

    void afterAutresTheNextOpeningSelectsNothing()
    {
        QTemporaryDir dir;
        env->fileAnswers = {userFile(dir)};
        chooser().TopicIndex = 5;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseClick(label(chooser, OtherTopic), Qt::LeftButton);
            chooser.okButton->click();
            QVERIFY(!chooser.isVisible());
        });
        QVERIFY(set);
        QCOMPARE(set->title, QStringLiteral("Perso"));

        withChooser([&](GetWords& chooser) {
            QVERIFY(blueLabels(chooser).empty());
            QCOMPARE(chooser.SelectedTopic, -1);
            QVERIFY(!chooser.okButton->isEnabled());
        });
    }

    // A word file that cannot be used is reported with the reason on a second line, and the
    // chooser stays as it was, open to choose again.
    void anUnusableUserFileKeepsTheChooserOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Court.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("un\ndeux\n");
        file.close();
        env->fileAnswers = {path};
        chooser().TopicIndex = 5;
        bool stillOpen = false;
        const std::optional<WordSet> set = withChooser([&](GetWords& chooser) {
            QTest::mouseDClick(label(chooser, OtherTopic), Qt::LeftButton);
            stillOpen = chooser.isVisible();
            QCOMPARE(env->messages, QStringList{QStringLiteral(
                                        "  Invalid file ! \nCourt.txt holds 2 words; a list needs at least 9.")});
            QCOMPARE(env->beeps, 1);
            QCOMPARE(chooser.TopicIndex, 5);
            QTest::mouseDClick(label(chooser, 19), Qt::LeftButton);
        });
        QVERIFY(stillOpen);
        QVERIFY(set);
        QCOMPARE(set->title, QStringLiteral("La ferme"));
    }

    // The file dialog opens next where the last list was chosen, whether or not it loaded.
    void theFileDialogOpensWhereTheLastListWasChosen()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Listes/Court.txt");
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("un\n");
        file.close();
        env->fileAnswers = {path};
        withChooser([&](GetWords& chooser) {
            chooser.chooseTopic(OtherTopic);
            chooser.chooseTopic(OtherTopic);
        });
        QCOMPARE(env->fileDialogs.size(), 2);
        QCOMPARE(env->fileDialogs.at(1).section(u'|', 1, 1), dir.path() + QStringLiteral("/Listes/"));
        QVERIFY(env->fileDialogs.at(0).section(u'|', 1, 1) != state().AppFolder);
    }
};

QTEST_MAIN(TopicChooserTest)
#include "test_topic_chooser.moc"
