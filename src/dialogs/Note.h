// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small note that explains the letter-case option of the options dialog.

#include <QDialog>

class QLabel;
class QPushButton;

class Note : public QDialog
{
    Q_OBJECT
public:
    explicit Note(QWidget* parent);

    QLabel* noteText;
    QPushButton* okButton; // "OK"
};
