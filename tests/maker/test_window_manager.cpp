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
#include <map>

using namespace makertest;

namespace {

// Where the window manager has put a window, frame included, as the X server says: Qt's own
// idea can lag behind.
QRect framedOnServer(const QWidget& window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-frame"), QStringLiteral("-id"), QString::number(window.winId())});
    if (!info.waitForFinished(10000))
        return {};
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto field = [&text](const char* name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)")).match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -100000;
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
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
        QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(framedOnServer(*window)),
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
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        checkEverythingOnScreen("opened");
        if (QTest::currentTestFailed())
            return;
        fillList();
        checkEverythingOnScreen("with ten words");
        if (QTest::currentTestFailed())
            return;
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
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

    void nothingMovesUnderThePointer()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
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
