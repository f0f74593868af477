// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: which page it opens on, stepping through the pages, the menus, the sound
// effects switch and the web link; and that every page fits its window.

#include "Legibility.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Startup.h"
#include "app/Windows.h"
#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "games/millionaire/Millionaire.h"
#include "help/Help.h"
#include "help/HelpPages.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Seen
{
    int page = -1;
    bool backEnabled = false;
    bool nextEnabled = false;
    QString firstLine;
};

QString firstLineOf(const QString& text) { return text.section(u'\n', 0, 0); }

// The link's colour once visited: the classic olive, a shade darker so that it reads on white.
const QColor VisitedOlive{112, 112, 0};

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    // Lets the opening tick run while the window is up, and notes what it shows.
    void expectHelp(Seen& seen)
    {
        env->responders.push_back([this, &seen](QDialog& dialog) {
            env->clock.advance(20);
            auto& help = static_cast<Help&>(dialog);
            seen = {help.HelpPage, help.ComBack->isEnabled(), help.ComNext->isEnabled(),
                    firstLineOf(help.pageText->text())};
        });
    }

    Help& helpOn(int page)
    {
        Help& help = windows().help();
        help.HelpPage = page;
        help.showHelpPage();
        return help;
    }

private Q_SLOTS:
    void initTestCase() { substituteDesignFonts(); }
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    void opensFromTheMenuOnTheGeneralPage()
    {
        Menu& menu = windows().menu();
        Seen seen;
        expectHelp(seen);
        QTest::mouseClick(menu.notesButton, Qt::LeftButton);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("Help")});
        QCOMPARE(seen.page, 0);
        QVERIFY(!seen.backEnabled);
        QVERIFY(seen.nextEnabled);
        QVERIFY(seen.firstLine.startsWith(QStringLiteral("The first four games")));
    }

    void opensFromAGameOnThatGamesPage_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("snap") << 1 << QStringLiteral("\"Bataille\" (Snap)");
        QTest::newRow("memory") << 2 << QStringLiteral("\"Jeu de Mémoire\" (Matching pairs)");
        QTest::newRow("tic-tac-toe") << 3 << QStringLiteral("\"Tic-tac-toe\" (Noughts and Crosses)");
        QTest::newRow("guess-what") << 4 << QStringLiteral("\"Devine quoi!\" (Guessing / memory game)");
        QTest::newRow("millionaire") << 5 << QStringLiteral("\"Millionnaire\"");
        QTest::newRow("hangman") << 6 << QStringLiteral("\"Pendu\" (Hangman)");
        QTest::newRow("jigsaw") << 7 << QStringLiteral("\"Puzzle\" (Jigsaw)");
    }
    void opensFromAGameOnThatGamesPage()
    {
        QFETCH(int, game);
        QFETCH(QString, firstLine);
        // The page of the previous opening must not linger.
        helpOn(AboutPage);
        state().CurrentGame = game;
        GameScreen& screen = windows().game(game);
        Seen seen;
        expectHelp(seen);
        screen.notesButton->click();
        QCOMPARE(seen.page, game);
        QVERIFY(seen.backEnabled);
        QVERIFY(seen.nextEnabled);
        QCOMPARE(seen.firstLine, firstLine);
    }

    void theQuizTakesTheFocusBackToCommencer()
    {
        state().CurrentGame = MillionaireGame;
        Millionaire& quiz = windows().millionaire();
        quiz.optionsButton->setFocus();
        quiz.notesButton->click();
        QCOMPARE(quiz.focusWidget(), static_cast<QWidget*>(quiz.startButton));
    }

    void nextStepsThroughEveryPageToTheAboutPage()
    {
        Help& help = helpOn(GeneralPage);
        QVERIFY(help.HyperLabel->isHidden());
        QStringList seenTexts{help.pageText->text()};
        for (int page = 1; page < HelpPageCount; ++page) {
            QTest::mouseClick(help.ComNext, Qt::LeftButton);
            QCOMPARE(help.HelpPage, page);
            QCOMPARE(help.pageText->text(), helpPageText(page));
            QVERIFY(!seenTexts.contains(help.pageText->text()));
            seenTexts.append(help.pageText->text());
            QCOMPARE(help.ComNext->isEnabled(), page < AboutPage);
            QVERIFY(help.ComBack->isEnabled());
            QCOMPARE(help.HyperLabel->isHidden(), page != AboutPage);
        }
        QCOMPARE(help.HyperLabel->text(), AboutLinkCaption);

        for (int page = AboutPage - 1; page >= 0; --page) {
            QTest::mouseClick(help.ComBack, Qt::LeftButton);
            QCOMPARE(help.HelpPage, page);
        }
        QVERIFY(!help.ComBack->isEnabled());
        QVERIFY(help.HyperLabel->isHidden());
    }

    void theKeyboardStepsThroughThePages()
    {
        // The opening puts the focus on "Next": Enter and Space step on, as clicks do.
        state().CurrentGame = HangmanGame;
        int pageAfterEnter = -1;
        int pageAfterSpace = -1;
        env->responders.push_back([&](QDialog& dialog) {
            env->clock.advance(20);
            auto& help = static_cast<Help&>(dialog);
            QApplication::setActiveWindow(&help);
            QCOMPARE(QApplication::focusWidget(), help.ComNext);
            QTest::keyClick(help.ComNext, Qt::Key_Return);
            pageAfterEnter = help.HelpPage;
            QTest::keyClick(help.ComNext, Qt::Key_Space);
            pageAfterSpace = help.HelpPage;
            help.ComClose->setFocus();
            QTest::keyClick(help.ComClose, Qt::Key_Return);
        });
        windows().help().showModally();
        QCOMPARE(pageAfterEnter, HangmanGame + 1);
        QCOMPARE(pageAfterSpace, HangmanGame + 2);
        QVERIFY(!windows().help().isVisible());
    }

    void theLinkIsReachedWithTabAndOpenedWithEnter()
    {
        Help& help = helpOn(AboutPage);
        help.show();
        QApplication::setActiveWindow(&help);
        help.ComClose->setFocus();
        QTest::keyClick(help.ComClose, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help.HyperLabel);
        const QWidget* frame = help.findChild<QWidget*>(QStringLiteral("focusFrame"));
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(help.HyperLabel->mapTo(&help, QPoint(0, 0)), help.HyperLabel->size()));
        QTest::keyClick(help.HyperLabel, Qt::Key_Return);
        env->clock.advance(20);
        QCOMPARE(env->openedUrls, std::vector<QUrl>{aboutPageUrl()});
    }

    void menuItemsLeadToTheirPages()
    {
        Help& help = helpOn(AboutPage);
        const std::pair<QAction*, int> items[] = {
            {help.MnuGeneral, 0},  {help.mnuFastfinger, 1},  {help.mnuMatchmaker, 2}, {help.mnuThree, 3},
            {help.mnuGuess, 4},    {help.mnuMillionaire, 5}, {help.mnuHangman, 6},    {help.mnuJigsaw, 7},
            {help.mnuCreating, 9}, {help.mnuAbout, 12}};
        for (const auto& [item, page] : items) {
            item->trigger();
            QCOMPARE(help.HelpPage, page);
            QCOMPARE(help.pageText->text(), helpPageText(page));
        }
        // Opening the "Sound Effects" menu is enough for its page.
        Q_EMIT help.mnuSound->aboutToShow();
        QCOMPARE(help.HelpPage, int(SoundEffectsPage));
        QVERIFY(help.pageText->text().contains(QStringLiteral("\"Sound Effects\" menu")));
    }

    void twoClicksOnSoundEffectsLeaveThemAsTheyWere()
    {
        Help& help = windows().help();
        QVERIFY(state().SoundEffectsOn);
        QVERIFY(help.mnuEffects->isChecked());
        help.mnuEffects->trigger();
        QVERIFY(!state().SoundEffectsOn);
        QVERIFY(!help.mnuEffects->isChecked());
        help.mnuEffects->trigger();
        QVERIFY(state().SoundEffectsOn);
        QVERIFY(help.mnuEffects->isChecked());
    }

    void theWebLinkOpensTheShippedAboutPageAndStaysVisited()
    {
        Help& help = helpOn(AboutPage);
        const QColor unvisited = help.HyperLabel->palette().color(QPalette::WindowText);
        QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
        const QColor visited = help.HyperLabel->palette().color(QPalette::WindowText);
        QCOMPARE(visited, VisitedOlive);
        for (const QColor& colour : {unvisited, visited})
            QVERIFY(contrastRatio(colour, help.HyperLabel->palette().color(QPalette::Window)) >= ReadableContrast);
        QCOMPARE(help.cursor().shape(), Qt::WaitCursor);
        QVERIFY(env->openedUrls.empty());

        env->clock.advance(19);
        QVERIFY(env->openedUrls.empty());
        env->clock.advance(1);
        QCOMPARE(env->openedUrls, std::vector<QUrl>{aboutPageUrl()});
        QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(help.HyperLabel->cursor().shape(), Qt::PointingHandCursor);
        env->clock.advance(1000);
        QCOMPARE(env->openedUrls.size(), size_t(1));

        // Another opening and another visit to the page keep the new colour.
        state().CurrentGame = MenuShowing;
        env->responders.push_back([this](QDialog&) { env->clock.advance(20); });
        windows().help().showModally();
        helpOn(AboutPage);
        QCOMPARE(help.HyperLabel->palette().color(QPalette::WindowText), VisitedOlive);
    }

    void theAboutPageShipsWithTheProgramAndLeadsNowhereElse()
    {
        // The real data folder, as the program ships it.
        const QUrl page = aboutPageUrl();
        QVERIFY(page.isLocalFile());
        QCOMPARE(page.toLocalFile(), state().AppFolder + QStringLiteral("about.html"));
        QFile file(page.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(QStringLiteral("<title>About Ludomot</title>")));
        // No address on the web: only pages beside it, which ship too.
        QVERIFY(!html.contains(QStringLiteral("://")));
        QVERIFY(!html.contains(QStringLiteral("www.")));
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (auto match = link.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(QFile::exists(state().AppFolder + target), qPrintable(target));
        }
    }

    void thePagesSayWhatTheyMust_data()
    {
        // clang-format off
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("general") << 0 << QString() << QStringList{"78", "Creating", "computer", "Pendu"};
        QTest::newRow("snap") << 1 << QString() << QStringList{"25", "A gagner:", "50", "Options"};
        QTest::newRow("sound effects") << 8 << QString() << QStringList{"Sound Effects"};
        QTest::newRow("creating") << 9 << QStringLiteral("Creating your own user files:")
                                  << QStringList{"nine words", "In ..."};
        QTest::newRow("pictures") << 10 << QString() << QStringList{"250 X 180", "JPEG", "Sound files ...."};
        QTest::newRow("sounds") << 11 << QString() << QStringList{"WAV", "Autres"};
        QTest::newRow("about") << 12 << QString() << QStringList{"Fluent Emoji", "Microsoft", "MIT", "eSpeak NG",
                                                               "synthesised"};
        // clang-format on
    }
    void thePagesSayWhatTheyMust()
    {
        QFETCH(int, page);
        QFETCH(QString, firstLine);
        QFETCH(QStringList, mentions);
        const QString text = helpPageText(page);
        if (!firstLine.isEmpty())
            QCOMPARE(firstLineOf(text), firstLine);
        for (const QString& mention : mentions)
            QVERIFY2(text.contains(mention), qPrintable(mention));
    }

    void everyPageFitsAboveItsButtons_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < HelpPageCount; ++page)
            QTest::addRow("%d", page) << page;
    }
    void everyPageFitsAboveItsButtons()
    {
        QFETCH(int, page);
        Help& help = helpOn(page);
        const QStringList lines = help.pageText->text().split(u'\n');
        QVERIFY(lines.size() <= 12);
        const QFontMetrics metrics(help.pageText->font());
        const int bottom = page == AboutPage ? help.HyperLabel->y() : help.ComNext->y();
        QVERIFY2(metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, help.pageText->text()).height() <= bottom,
                 "the text runs into the buttons");
        for (const QString& line : lines) {
            QVERIFY2(line.size() <= 70, qPrintable(line));
            QVERIFY2(metrics.horizontalAdvance(line) <= geometry::px(7485), qPrintable(line));
        }
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
