// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Note.h"

#include "base/Geometry.h"
#include "base/Widgets.h"

#include <QLabel>
#include <QPushButton>

Note::Note(QWidget* parent) : QDialog(parent)
{
    giveDialogFrame(this, QStringLiteral("Ludomot"));
    constexpr int Width = 3990;
    constexpr int Height = 2310;
    setBackColour(this, Qt::white);
    setFixedSize(geometry::px(Width), geometry::px(Height));

    const QFont font = designFont(QStringLiteral("Verdana"), 9.75);
    noteText = makeLabel(this,
                         QStringLiteral("Only the on-screen keyboard will be affected by your choice here.  The words "
                                        "will always appear in lower case, except where an initial capital letter is "
                                        "required, in which case it will appear automatically."),
                         font, 120, 120, 3735, 1575);
    noteText->setWordWrap(true);
    okButton = makeButton(this, QStringLiteral("OK"), QColor(192, 192, 192), font, 1560, 1680, 1215, 495);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
