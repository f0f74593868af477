// SPDX-License-Identifier: GPL-3.0-or-later
// The jigsaw's answer field as the player meets it: the keys of the computer's keyboard write
// in overwrite mode, and nothing else may change its text (pasting, undo, the middle button,
// the context menu, dropped text, input-method text).

#include "TestEnvironment.h"

#include "games/jigsaw/JigsawAnswerField.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

class JigsawAnswerFieldTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> window;
    JigsawAnswerField* field = nullptr;

    // The field open on word, as the game opens it.
    void openOn(const QString& word)
    {
        field->maskAnswer(word);
        field->setEnabled(true);
        field->setFocus();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(field, k, modifiers); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        window = std::make_unique<QWidget>();
        field = new JigsawAnswerField(window.get());
        field->resize(400, 40);
        window->show();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void aWrongAnswerIsMarkedLetterByLetter()
    {
        openOn(QStringLiteral("une maison"));
        QTest::keyClicks(field, QStringLiteral("maisom"));
        QCOMPARE(field->text(), QStringLiteral("une maisom"));
        QCOMPARE(field->cursorPosition(), 10);
        // The field is full: one more letter is refused without a sound.
        QTest::keyClicks(field, QStringLiteral("s"));
        QCOMPARE(field->text(), QStringLiteral("une maisom"));
        QCOMPARE(env->beeps, 0);

        field->markWrongLetters();
        QCOMPARE(field->text(), QStringLiteral("une maiso?"));
        QCOMPARE(field->cursorPosition(), 0);
        // The whole answer typed again comes out once; the kept letters stay.
        QTest::keyClicks(field, QStringLiteral("une maison"));
        QCOMPARE(field->text(), QStringLiteral("une maison"));
        QCOMPARE(env->beeps, 0);
    }

    void backspaceNeverTakesAFixedCharacter()
    {
        openOn(QStringLiteral("l'école"));
        QCOMPARE(field->cursorPosition(), 2);
        key(Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("l'?????"));
        QCOMPARE(field->cursorPosition(), 1);
        key(Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("?'?????"));
        QCOMPARE(env->beeps, 0);
        key(Qt::Key_Backspace);
        QCOMPARE(env->beeps, 1);
        QCOMPARE(field->cursorPosition(), 0);
    }

    void deleteAtTheStartAndAtTheEnd()
    {
        openOn(QStringLiteral("un chat"));
        key(Qt::Key_Home);
        key(Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("?n ????"));
        QCOMPARE(field->cursorPosition(), 1);
        key(Qt::Key_End);
        key(Qt::Key_Delete);
        QCOMPARE(env->beeps, 1);
        QCOMPARE(field->text(), QStringLiteral("?n ????"));
    }

    // No key writes over the œ that no key types: what is typed there goes on after it.
    void oeIsNeverOverwritten()
    {
        openOn(QStringLiteral("l'œuf"));
        QTest::keyClicks(field, QStringLiteral("u"));
        QCOMPARE(field->text(), QStringLiteral("l'œu?"));
        field->setCursorPosition(2);
        field->pressLetterKey('F');
        QCOMPARE(field->text(), QStringLiteral("l'œf?"));
        field->setCursorPosition(2);
        field->pressAccentKey(244); // ô
        QCOMPARE(field->text(), QStringLiteral("l'œô?"));
        field->setCursorPosition(2);
        // A keyboard that types œ steps over it.
        QKeyEvent oe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("œ"));
        QApplication::sendEvent(field, &oe);
        QTest::keyClicks(field, QStringLiteral("uf"));
        QCOMPARE(field->text(), QStringLiteral("l'œuf"));
        QCOMPARE(env->beeps, 0);
    }

    void caretKeysNeverSelect()
    {
        openOn(QStringLiteral("un chat"));
        key(Qt::Key_Left, Qt::ShiftModifier);
        key(Qt::Key_Home, Qt::ShiftModifier);
        QVERIFY(!field->hasSelectedText());
        QCOMPARE(field->cursorPosition(), 0);
        key(Qt::Key_Up);
        QCOMPARE(field->cursorPosition(), 0);
        key(Qt::Key_Down);
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(field->cursorPosition(), 2);
        QVERIFY(!field->hasSelectedText());
        key(Qt::Key_End);
        key(Qt::Key_Right);
        QCOMPARE(field->cursorPosition(), 7);
    }

    void pastingIsRefused_data()
    {
        QTest::addColumn<int>("pasteKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void pastingIsRefused()
    {
        QFETCH(int, pasteKey);
        QFETCH(int, modifiers);
        QGuiApplication::clipboard()->setText(QStringLiteral("une maison de campagne"));
        openOn(QStringLiteral("une maison"));
        key(Qt::Key(pasteKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
        // Not over a selection either.
        field->selectAll();
        key(Qt::Key(pasteKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
    }

    void undoAndCuttingAreRefused()
    {
        openOn(QStringLiteral("une maison"));
        QTest::keyClicks(field, QStringLiteral("mai"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("une mai???"));
        field->selectAll();
        key(Qt::Key_X, Qt::ControlModifier);
        key(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(field->text().size(), 10);
        QCOMPARE(field->text().left(7), QStringLiteral("une mai"));
    }

    void theMiddleButtonNeitherPastesNorMovesTheCaret()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("xyz"));
        if (clipboard->supportsSelection())
            clipboard->setText(QStringLiteral("xyz"), QClipboard::Selection);
        openOn(QStringLiteral("une maison"));
        QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(field->width() - 2, field->height() / 2));
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
        QCOMPARE(field->cursorPosition(), 4);
    }

    void thereIsNoContextMenu()
    {
        openOn(QStringLiteral("une maison"));
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &event);
        QVERIFY(field->findChildren<QMenu*>().isEmpty());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
    }

    void droppedTextIsRefused()
    {
        openOn(QStringLiteral("une maison"));
        QMimeData mime;
        mime.setText(QStringLiteral("xyz"));
        const QPointF at(2, 5);
        // A drop goes to the widget that took the drag when it came in.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(field, &enter);
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(field, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
        QCOMPARE(field->cursorPosition(), 4);
        QVERIFY(!field->acceptDrops());
    }

    void inputMethodTextIsRefused()
    {
        openOn(QStringLiteral("une maison"));
        QVERIFY(!field->testAttribute(Qt::WA_InputMethodEnabled));
        // Text that replaces the three characters after the caret.
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("mai"), 0, 3);
        QApplication::sendEvent(field, &event);
        QCOMPARE(field->text(), QStringLiteral("une ??????"));
    }

    void aClosedFieldTakesNoKeys()
    {
        openOn(QStringLiteral("un chat"));
        // The game closes the field by disabling it.
        field->setEnabled(false);
        QTest::keyClicks(field, QStringLiteral("chat"));
        key(Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("un ????"));
        QCOMPARE(env->beeps, 0);
    }

    void tabbingBackKeepsTheCaret()
    {
        openOn(QStringLiteral("une maison"));
        // A line edit entered with Tab selects its text, which puts the caret at the end.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &focusIn);
        QCOMPARE(field->cursorPosition(), 4);
        QVERIFY(!field->hasSelectedText());
    }
};

QTEST_MAIN(JigsawAnswerFieldTest)
#include "test_jigsaw_answer_field.moc"
