// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPages.h"

#include "base/SharedState.h"

#include <QStringList>

namespace {

// Each page is written to fit the area above the buttons: at most twelve lines of at most
// about seventy characters.
const char* const pages[HelpPageCount] = {
    // General
    "The first four games (Bataille, Tic-tac-toe, Jeu de Mémoire and\n"
    "Devine quoi!) are played on the same sets of words and pictures.\n"
    "There are 78 sets, and you can create your own (see \"Creating\n"
    "files\" in the Help Topics menu).\n"
    "\n"
    "Two people can play against each other, or one person can play\n"
    "against the computer at three levels of difficulty.\n"
    "\n"
    "The other three games (Millionnaire, Pendu and Puzzle) are for one\n"
    "player and use all the topics: the computer picks the topics and\n"
    "the words at random.",

    // Snap
    "\"Bataille\" (Snap)\n"
    "\n"
    "Each player chooses a letter key on the computer keyboard, and\n"
    "starts with 25 points. Each time a picture changes, one point goes\n"
    "from a player's score into the pot beside \"A gagner:\" (to be won).\n"
    "\n"
    "When the two pictures match, the first player to press their key\n"
    "wins the pot. The winner is the player who takes all 50 points.\n"
    "\n"
    "\"Options\" changes the speed.",

    // Pairs memory
    "\"Jeu de Mémoire\" (Matching pairs)\n"
    "\n"
    "Eighteen boxes hide nine pairs of pictures. The players take turns\n"
    "to open two boxes by clicking them. A matching pair wins those two\n"
    "boxes and another go.\n"
    "\n"
    "The skill is remembering where the pictures are.\n"
    "\n"
    "When all the boxes are won, the player with the most boxes wins.",

    // Tic-tac-toe
    "\"Tic-tac-toe\" (Noughts and Crosses)\n"
    "\n"
    "Nine pictures stand in three rows of three. The players take turns\n"
    "to choose a picture by clicking its word underneath.\n"
    "\n"
    "Three squares in your own colour across, down or diagonally win\n"
    "the game, so you must also stop your opponent from making a line.\n"
    "\n"
    "\"Options\" stops the used words disappearing.",

    // Guess-what
    "\"Devine quoi!\" (Guessing / memory game)\n"
    "\n"
    "The nine pictures are put in a random order. The players take\n"
    "turns to guess which picture comes next by typing its word.\n"
    "\n"
    "A correct guess scores one point, and that picture is not used\n"
    "again. When all the pictures have been guessed, the player with\n"
    "the most points wins.\n"
    "\n"
    "The skill is remembering the order and which pictures are done.\n"
    "\"Options\" hides the list of words.",

    // Millionaire
    "\"Millionnaire\"\n"
    "\n"
    "Pictures are chosen at random from the 78 topics. Each picture\n"
    "comes with four words from its topic: click the right word to win\n"
    "the money. Fifteen right answers win a (pretend) million euros!\n"
    "\n"
    "There is no audience to ask and no friend to phone.\n"
    "\n"
    "You can also answer with the keys 1 to 4: 1 and 2 for the two\n"
    "words at the top, 3 and 4 for the two at the bottom.",

    // Hangman
    "\"Pendu\" (Hangman)\n"
    "\n"
    "The traditional hangman game, with words taken from any of the\n"
    "78 topics: find the word letter by letter before the man is drawn.\n"
    "\n"
    "\"Options\" chooses capital or small letters.",

    // Jigsaw
    "\"Puzzle\" (Jigsaw)\n"
    "\n"
    "Guess the picture with as few pieces of the puzzle in place as\n"
    "possible. The words come from any of the 78 topics.",

    // Sound effects
    "\n"
    "Sound Effects\n"
    "\n"
    "Bleeps, cheers and the like can be switched off and on with the\n"
    "\"Sound Effects\" menu above.",

    // Creating files, three pages. The program looks for a set's pictures and recordings
    // beside its word file, so that is where these pages send them.
    "Creating your own user files:\n"
    "\n"
    "With any word processor or text editor, make a text-only file that\n"
    "lists your words, one word on each line: nine words or more (up to\n"
    "101; nine of them are picked at random each time it is opened).\n"
    "\n"
    "Save it in a folder of your own, for example \"Animaux.txt\" in a\n"
    "folder \"Mes mots\" in your home folder. The name of the file is used\n"
    "to find the matching pictures and sounds.\n"
    "\n"
    "In ...",

    "In the same folder as the text file go the pictures: one for each\n"
    "word, 250 X 180 pixels, in JPEG format, named after the text file\n"
    "and the word's place in the list, counting from 0. For the file\n"
    "\"Animaux.txt\" they are \"Animaux0.jpg\" for the first word,\n"
    "\"Animaux1.jpg\" for the second, and so on.\n"
    "\n"
    "Sound files ....",

    "Sound files are optional: recordings in WAV format, in the same\n"
    "folder, named in the same way (\"Animaux0.wav\" and so on).\n"
    "\n"
    "The pictures and sounds that come with the program can also be\n"
    "copied and regrouped into new sets of your own.\n"
    "\n"
    "To play with your own files, click \"Autres\" at the end of the\n"
    "list of topics and open the text file.\n"
    "\n"
    "The word-list maker, \"Ludomot – Listes de mots\" (ludomot-listes),\n"
    "makes such a list with its pictures and recordings for you.",

    // About; the web link shows below the text.
    "Ludomot\n"
    "Picture-and-word games for learners of French.\n"
    "\n"
    "Pictures: the Fluent Emoji artwork by Microsoft (MIT licence),\n"
    "with a few drawings of our own.\n"
    "Speech: made with eSpeak NG.\n"
    "Sound effects and music: synthesised by the Ludomot project.\n"
    "The full credits are in the program's folder.\n"
    "\n"
    "More about the program, in your web browser:",
};

} // namespace

QUrl aboutPageUrl() { return QUrl::fromLocalFile(state().AppFolder + QStringLiteral("about.html")); }

QString helpPageText(int page)
{
    if (page < 0 || page >= HelpPageCount)
        return {};
    return QString::fromUtf8(pages[page]);
}
