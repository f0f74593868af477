// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultBoxChecks.h"

#include "base/Geometry.h"
#include "dialogs/ResultBoxes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

void verifyResultBoxAtLoad(const ResultBox& box, QSize sizeTwips, const QString& message, const QString& button,
                           QRect buttonRect)
{
    QCOMPARE(box.size(), QSize(geometry::px(sizeTwips.width()), geometry::px(sizeTwips.height())));
    QCOMPARE(box.titleLine->text(), QStringLiteral("Label1"));
    QCOMPARE(box.messageLine->text(), message);
    QCOMPARE(box.okButton->text(), button);
    QCOMPARE(box.okButton->geometry(), buttonRect);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(qAbs(box.geometry().center().x() - screen.center().x()) <= 1);
}
