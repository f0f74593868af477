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

// Our home page, shown and opened from the about page.
inline const QUrl HomePage{QStringLiteral("https://ludomot.org/")};
