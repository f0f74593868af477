// SPDX-License-Identifier: GPL-3.0-or-later
// The list maker on a school laptop's screen, 1366 x 768, under a real window manager (openbox
// on a private Xvfb, see with-window-manager.sh), recording from a pipe microphone: the window
// and every control in it lie inside the screen, opened and maximised, with a full list; and
// nothing moves under the pointer when a recording starts or a problem comes or goes.

#include "MakerTestSupport.h"
#include "TestEnvironment.h"

#include "maker/MakerWindow.h"
#include "maker/PicturePreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

using namespace makertest;

namespace {

// The output of a command about a window.
QString ask(const QString& tool, const QStringList& arguments)
{
    QProcess info;
    info.start(tool, arguments);
    if (!info.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(info.readAllStandardOutput());
}

// Where the window manager has put a window, its frame included, as the X server says: Qt's
// own idea can lag behind. Empty until the window manager has framed it.
QRect framedOnServer(const QWidget& window)
{
    const QString id = QString::number(window.winId());
    const QString client = ask(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto field = [&client](const char* name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(client);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QRegularExpressionMatch extents =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
            .match(ask(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!extents.hasMatch())
        return {};
    const QRect inside(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return inside.adjusted(-extents.captured(1).toInt(), -extents.captured(3).toInt(), extents.captured(2).toInt(),
                           extents.captured(4).toInt());
}

// What a control is called in the messages.
QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        return QStringLiteral("« %1 »").arg(button->text().section(u'\n', 0, 0));
    return QString::fromLatin1(widget->metaObject()->className());
}

// Every control a teacher uses that is shown, and where it is on the screen.
struct Place
{
    QString name;
    QRect rect;
};
std::map<const QWidget*, Place> placesOf(MakerWindow& window)
{
    // The layouts settle first: a change asks for a new layout, which comes as an event.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
    std::map<const QWidget*, Place> places;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)
                             || qobject_cast<QListWidget*>(widget) || qobject_cast<PicturePreview*>(widget)
                             || qobject_cast<QScrollArea*>(widget) || widget == window.menuBar();
        if (control && widget->isVisibleTo(&window))
            places[widget] = {nameOf(widget), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size())};
    }
    return places;
}

} // namespace

class MakerWindowManagerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Answers> answers;
    std::unique_ptr<MakerWindow> window;
    QTemporaryDir folder;

    // Every control lies inside the screen, and so does the framed window.
    void checkEverythingOnScreen(const char* when)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen.size(), QSize(1366, 768));
        QTRY_VERIFY2_WITH_TIMEOUT(!framedOnServer(*window).isEmpty() && screen.contains(framedOnServer(*window)),
                                  qPrintable(QStringLiteral("%1: the window stands at %2,%3 %4 x %5")
                                                 .arg(QLatin1String(when))
                                                 .arg(framedOnServer(*window).x())
                                                 .arg(framedOnServer(*window).y())
                                                 .arg(framedOnServer(*window).width())
                                                 .arg(framedOnServer(*window).height())),
                                  10000);
        const std::map<const QWidget*, Place> places = placesOf(*window);
        QVERIFY(places.size() > 15);
        for (const auto& [widget, place] : places)
            QVERIFY2(screen.contains(place.rect), qPrintable(QLatin1String(when) + u' ' + place.name));
    }

    // Nothing that was shown before has moved or changed size.
    static void checkStill(const std::map<const QWidget*, Place>& before, const std::map<const QWidget*, Place>& after,
                           const char* when)
    {
        for (const auto& [widget, place] : before) {
            const auto now = after.find(widget);
            if (now == after.end())
                continue;
            const QRect& was = place.rect;
            const QRect& is = now->second.rect;
            QVERIFY2(is == was, qPrintable(QStringLiteral("%1: %2 moved from %3,%4 %5x%6 to %7,%8 %9x%10")
                                               .arg(QLatin1String(when), place.name)
                                               .arg(was.x())
                                               .arg(was.y())
                                               .arg(was.width())
                                               .arg(was.height())
                                               .arg(is.x())
                                               .arg(is.y())
                                               .arg(is.width())
                                               .arg(is.height())));
        }
    }

    // A list of ten words with pictures, one of them too long for a line of the verdict.
    void fillList()
    {
        const QString picture = writePicture(folder.filePath(QStringLiteral("p.jpg")), Qt::darkRed, {800, 600}, "jpeg");
        for (int n = 0; n < 10; ++n) {
            window->addButton->click();
            QTest::keyClicks(window->wordEdit, n == 3
                                                   ? QStringLiteral("les feuilles mortes du bois en automne, au matin")
                                                   : QStringLiteral("le mot %1").arg(QChar(u'a' + n)));
            window->usePictureFile(picture, n);
        }
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        answers = std::make_unique<Answers>();
        answers->microphone = QMediaDevices::defaultAudioInput();
        window = std::make_unique<MakerWindow>(QStringLiteral(LUDOMOT_DATA_DIR), answers->prompts());
    }
    void cleanup()
    {
        answers->unsaved.push_back(UnsavedChanges::Discard);
        window.reset();
        answers.reset();
        env.reset();
    }

    void theWindowAndEveryControlFitTheScreen()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 10000));
        checkEverythingOnScreen("opened");
        if (QTest::currentTestFailed())
            return;
        fillList();
        checkEverythingOnScreen("with ten words");
        if (QTest::currentTestFailed())
            return;
        window->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), 10000);
        checkEverythingOnScreen("maximised");
        if (QTest::currentTestFailed())
            return;
        // Problems for every word: the verdict scrolls, the window does not grow.
        for (int n = 0; n < 10; ++n) {
            window->entries->setCurrentRow(n);
            QTest::keyClicks(window->wordEdit, QStringLiteral("2"));
        }
        checkEverythingOnScreen("maximised, with a problem for every word");
    }

    // A window manager cuts a title longer than its window: a short message's box is wide enough
    // for its whole title, in a bold face, with the title bar's buttons.
    void aMessageBoxShowsItsWholeTitle()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 10000));
        QRect framed;
        QString title;
        // The box is looked at, then closed whatever is found, so that a failure cannot leave
        // it waiting.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            // Whether it came in time is what the width below says.
            static_cast<void>(QTest::qWaitFor([&] { return framedOnServer(*box).width() > 0; }, 10000));
            framed = framedOnServer(*box);
            title = box->windowTitle();
            box->close();
        });
        desktopPrompts().tell(window.get(), QStringLiteral("Oui."));
        QCOMPARE(title, MakerTitle);
        QFont bold = window->font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(title) + 90;
        QVERIFY2(framed.width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(framed.width()).arg(needed)));
    }

    void nothingMovesUnderThePointer()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 10000));
        fillList();
        window->entries->setCurrentRow(0);
        QVERIFY(window->list()[0].hasPicture());

        // A recording starts and stops where the button stands.
        std::map<const QWidget*, Place> before = placesOf(*window);
        QTest::mouseClick(window->recordButton, Qt::LeftButton);
        QTRY_VERIFY(window->recorder().isRecording());
        QCOMPARE(window->recordButton->text(), QStringLiteral("■ Arrêter"));
        checkStill(before, placesOf(*window), "recording");
        QTest::mouseClick(window->recordButton, Qt::LeftButton);
        QVERIFY(!window->recorder().isRecording());
        checkStill(before, placesOf(*window), "recording stopped");

        // Problems come and go: a word too few, a letter the keys do not type, a word taken away.
        answers->told.clear();
        before = placesOf(*window);
        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"a word without a picture", [&] { window->addButton->click(); }},
            {"an untypeable letter", [&] { QTest::keyClicks(window->wordEdit, QStringLiteral("2#")); }},
            {"many of them", [&] { QTest::keyClicks(window->wordEdit, QStringLiteral("0123456789%*+=$!?;:")); }},
            {"a problem in every word",
             [&] {
                 for (int n = 0; n < 10; ++n) {
                     window->entries->setCurrentRow(n);
                     QTest::keyClicks(window->wordEdit, QStringLiteral("2"));
                 }
             }},
            {"and none",
             [&] {
                 for (int n = 0; n < 10; ++n) {
                     window->entries->setCurrentRow(n);
                     QTest::keyClick(window->wordEdit, Qt::Key_Backspace);
                 }
             }},
            {"a games' word typed", [&] { QTest::keyClicks(window->wordEdit, QStringLiteral("la pomme")); }},
            {"the word taken away", [&] { window->removeButton->click(); }},
            {"another word shown", [&] { window->entries->setCurrentRow(3); }},
            {"down to eight words",
             [&] {
                 window->entries->setCurrentRow(9);
                 answers->confirmations = {true, true};
                 window->removeButton->click();
                 window->removeButton->click();
             }},
        };
        for (const auto& [name, change] : changes) {
            change();
            checkStill(before, placesOf(*window), name);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(MakerWindowManagerTest)
#include "test_window_manager.moc"
