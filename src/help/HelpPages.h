// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the help pages, one per game number and a few more.

#include <QString>
#include <QUrl>

constexpr int HelpPageCount = 13;

enum HelpPageNumber : int {
    GeneralPage = 0, // the game pages 1 to 7 follow, numbered as the games
    SoundEffectsPage = 8,
    CreatingFilesPage = 9,
    AboutPage = 12,
};

// The page's lines, separated by line breaks; an empty line is a blank line on the page.
QString helpPageText(int page);

// The about page's link opens a page that ships with the program, in the desktop's web
// browser: a child's click never leads to a site the project does not hold.
inline const QString AboutLinkCaption = QStringLiteral("More about Ludomot");
QUrl aboutPageUrl();
