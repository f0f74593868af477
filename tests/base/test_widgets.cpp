// SPDX-License-Identifier: GPL-3.0-or-later
// The button every screen builds with makeButton: Enter and Space press it when it has the
// focus, the focus shows as a dotted frame in the caption's colour, and a disabled button is
// plainly grey.

#include "Legibility.h"
#include "TestEnvironment.h"

#include "base/Widgets.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

const QColor Teal{0, 192, 192};
const QColor Blue{0, 0, 255};

// Where the focus frame's dots run: four pixels in from the left edge. One pixel inside the
// border, at mid-height, is the face.
constexpr int FrameX = 4;
QPoint facePoint(const QWidget* button) { return {3, button->height() / 2}; }

} // namespace

class WidgetsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> window;
    QPushButton* button = nullptr;
    QPushButton* other = nullptr;

    // Counts the clicks of the focused button.
    std::unique_ptr<QSignalSpy> clicks;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = std::make_unique<QWidget>();
        button = makeButton(window.get(), QStringLiteral("Commencer"), Teal, comicSans(14.25), 0, 0, 1875, 615);
        other = makeButton(window.get(), QStringLiteral("Arrêter"), Teal, comicSans(14.25), 0, 900, 1875, 615);
        window->show();
        QApplication::setActiveWindow(window.get());
        button->setFocus();
        QVERIFY(button->hasFocus());
        clicks = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
    }
    void cleanup()
    {
        clicks.reset();
        window.reset();
        env.reset();
    }

    void keysThatPressTheFocusedButton_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Ctrl+Enter is not a press") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("a letter is not a press") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
        // clang-format on
    }
    void keysThatPressTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks->count(), presses);
    }

    void aHeldEnterIsOnePress()
    {
        QTest::keyPress(button, Qt::Key_Return);
        for (int repeat = 0; repeat < 5; ++repeat) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(button, &again);
        }
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(clicks->count(), 1);
    }

    void enterPressesOnlyTheButtonWithTheFocus()
    {
        QSignalSpy otherClicks(other, &QPushButton::clicked);
        other->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(otherClicks.count(), 1);
        QCOMPARE(clicks->count(), 0);
    }

    void theFocusShowsAsADottedFrameInTheCaptionsColour_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("caption");
        QTest::newRow("black on teal") << Teal << QColor(Qt::black);
        QTest::newRow("white on blue") << Blue << QColor(Qt::white);
    }
    void theFocusShowsAsADottedFrameInTheCaptionsColour()
    {
        QFETCH(QColor, face);
        QFETCH(QColor, caption);
        setButtonColours(button, face, caption);
        setButtonColours(other, face, caption);
        // The left side of the frame, a dotted line: some of its pixels in the caption's
        // colour, the others the face's. Without the focus, only the face.
        auto leftSide = [](QPushButton* b) {
            const QImage image = b->grab().toImage();
            QList<QColor> colours;
            for (int y = 10; y < b->height() - 10; ++y)
                colours.append(image.pixelColor(FrameX, y));
            return colours;
        };
        const QList<QColor> focused = leftSide(button);
        QVERIFY(focused.contains(caption));
        QVERIFY(focused.contains(face));
        QVERIFY(!leftSide(other).contains(caption));
        other->setFocus();
        QVERIFY(leftSide(other).contains(caption));
        QVERIFY(!leftSide(button).contains(caption));
    }

    void aDisabledButtonIsGreyAndTakesNoPress()
    {
        QCOMPARE(button->grab().toImage().pixelColor(facePoint(button)), Teal);
        other->setFocus();
        button->setEnabled(false);
        const QImage image = button->grab().toImage();
        QCOMPARE(image.pixelColor(facePoint(button)), DisabledFace);
        QCOMPARE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), DisabledCaption);
        // Flat: the border is one grey all round, not the raised light and shade.
        QCOMPARE(image.pixelColor(0, button->height() / 2),
                 image.pixelColor(button->width() - 1, button->height() / 2));
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks->count(), 0);
    }

    void theCaptionReadsOnItsFace()
    {
        setButtonColours(button, Blue, Qt::white);
        QVERIFY(contrastRatio(button->palette().color(QPalette::ButtonText), Blue) >= ReadableContrast);
        QCOMPARE(button->grab().toImage().pixelColor(facePoint(button)), Blue);
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
