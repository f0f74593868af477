// SPDX-License-Identifier: GPL-3.0-or-later
// On a French desktop, Qt's own words are French in both programs: the buttons of its message
// boxes and file dialogs, the question before a file is replaced, the names of keys in menus.

#include "base/QtTranslations.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class QtTranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtSpeaksTheDesktopsLanguage()
    {
        QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Del")).toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+Del"));
        QVERIFY2(installQtTranslations(QLocale(QLocale::French, QLocale::France)),
                 "Qt's translations are installed (Debian's qt6-translations-l10n)");
        QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Del")).toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+Suppr"));
        QCOMPARE(QKeySequence(QStringLiteral("Alt+Up")).toString(QKeySequence::NativeText), QStringLiteral("Alt+Haut"));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Ludomot"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Non"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .contains(QStringLiteral("existe déjà")));
        // A language Qt has no words for leaves them as they were.
        QVERIFY(!installQtTranslations(QLocale(QLocale::Esperanto)));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "test_qt_translations.moc"
