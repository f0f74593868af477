// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the benchmark: a bare Qt 6 window of the menu's size showing the menu's
// picture, and nothing else.
//
//   bare_window PICTURE

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QLabel window;
    window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.setFixedSize(934, 704); // 14010 x 10560 twips at 15 twips a pixel
    window.setStyleSheet(QStringLiteral("background: white"));
    window.show();
    return QApplication::exec();
}
