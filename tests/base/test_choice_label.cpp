// SPDX-License-Identifier: GPL-3.0-or-later
// The label that acts as a button (word boxes, memory cards, quiz answers, the help's link):
// what chooses it and what does not, the arrow keys, and the focus marks.

#include "TestEnvironment.h"

#include "base/ChoiceLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

Q_DECLARE_METATYPE(ChoiceLabel::FocusMark)

namespace {

// One key press as the keyboard sends it, auto-repeated or not.
void press(QWidget* to, int key, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

void mouse(QWidget* to, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

} // namespace

class ChoiceLabelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> window;
    ChoiceLabel* label = nullptr;
    ChoiceLabel* neighbour = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        label = new ChoiceLabel(window.get());
        label->setGeometry(10, 10, 120, 40);
        label->setText(QStringLiteral("le chat"));
        label->setFocusPolicy(Qt::StrongFocus);
        neighbour = new ChoiceLabel(window.get());
        neighbour->setGeometry(10, 100, 120, 40);
        window->show();
        QApplication::setActiveWindow(window.get());
        label->setFocus();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void keys_data()
    {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("arrow"); // 0: none
        QTest::newRow("Enter") << int(Qt::Key_Return) << false << 1 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << 1 << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << false << 1 << 0;
        QTest::newRow("Enter held: the repeats") << int(Qt::Key_Return) << true << 0 << 0;
        QTest::newRow("Space held: the repeats") << int(Qt::Key_Space) << true << 0 << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << false << 0 << 0;
        QTest::newRow("left") << int(Qt::Key_Left) << false << 0 << int(Qt::Key_Left);
        QTest::newRow("down") << int(Qt::Key_Down) << false << 0 << int(Qt::Key_Down);
        // clang-format on
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(int, chosen);
        QFETCH(int, arrow);
        QSignalSpy choices(label, &ChoiceLabel::chosen);
        QSignalSpy arrows(label, &ChoiceLabel::arrowPressed);
        press(label, key, autoRepeat);
        QCOMPARE(choices.count(), chosen);
        QCOMPARE(arrows.count(), arrow ? 1 : 0);
        if (arrow)
            QCOMPARE(arrows.first().first().value<Qt::Key>(), Qt::Key(arrow));
    }

    void aHeldKeyChoosesOnce()
    {
        QSignalSpy choices(label, &ChoiceLabel::chosen);
        press(label, Qt::Key_Return, false);
        for (int repeat = 0; repeat < 5; ++repeat)
            press(label, Qt::Key_Return, true);
        QCOMPARE(choices.count(), 1);
    }

    void clicks_data()
    {
        // clang-format off
        QTest::addColumn<QPoint>("pressAt"); // (-1, -1): no press on the label
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("chosen");
        QTest::newRow("a left click") << QPoint(5, 5) << QPoint(60, 20) << int(Qt::LeftButton) << 1;
        QTest::newRow("let go outside") << QPoint(5, 5) << QPoint(200, 20) << int(Qt::LeftButton) << 0;
        QTest::newRow("a right click") << QPoint(5, 5) << QPoint(5, 5) << int(Qt::RightButton) << 0;
        QTest::newRow("a release without its press") << QPoint(-1, -1) << QPoint(5, 5) << int(Qt::LeftButton) << 0;
        // clang-format on
    }
    void clicks()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, button);
        QFETCH(int, chosen);
        QSignalSpy choices(label, &ChoiceLabel::chosen);
        if (pressAt.x() >= 0)
            mouse(label, QEvent::MouseButtonPress, Qt::MouseButton(button), pressAt);
        mouse(label, QEvent::MouseButtonRelease, Qt::MouseButton(button), releaseAt);
        QCOMPARE(choices.count(), chosen);
    }

    // The label paints its own mark, except where the window's focus frame shows it.
    void focusMarks_data()
    {
        QTest::addColumn<ChoiceLabel::FocusMark>("mark");
        QTest::addColumn<bool>("painted");
        QTest::newRow("dotted frame") << ChoiceLabel::FocusMark::DottedFrame << true;
        QTest::newRow("ring") << ChoiceLabel::FocusMark::Ring << true;
        QTest::newRow("by the window") << ChoiceLabel::FocusMark::ByWindow << false;
    }
    void focusMarks()
    {
        QFETCH(ChoiceLabel::FocusMark, mark);
        QFETCH(bool, painted);
        auto* marked = new ChoiceLabel(window.get(), mark);
        marked->setGeometry(150, 10, 120, 60);
        marked->setFocusPolicy(Qt::StrongFocus);
        marked->setAutoFillBackground(true);
        marked->show();
        const QImage unfocused = marked->grab().toImage();
        marked->setFocus();
        QVERIFY(marked->hasFocus());
        const QImage focused = marked->grab().toImage();
        QCOMPARE(focused != unfocused, painted);
        neighbour->setFocus();
        QCOMPARE(marked->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(ChoiceLabelTest)
#include "test_choice_label.moc"
