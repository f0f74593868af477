// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work survives a crash: while a list has changes not saved, the maker keeps a copy of it in
// its own data folder (each maker a folder of its own there, locked while it runs), and the
// next maker to start offers the copies that makers no longer running left behind. An ordinary
// end (the list saved, or its changes given up) removes the copy.

#include "maker/ListFiles.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// The copies of this maker's list are kept in a folder of their own under root.
class Recovery
{
public:
    explicit Recovery(QString root = defaultRoot());
    ~Recovery();

    // Where every maker keeps its copies: the user's data folder.
    static QString defaultRoot();

    // Keeps list as the copy, with listPath, what it was opened from or saved as ("" for a list
    // never saved). False when it could not be written (a full disk): the copy before stays.
    bool keep(const WordList& list, const QString& listPath);
    // Removes the copy.
    void forget();
    bool holdsCopy() const { return m_holdsCopy; }

    struct LeftBehind
    {
        QString folder;
        QString listPath; // "" for a list never saved
        QDateTime kept;
    };
    // The copies left by makers that are no longer running, the newest first.
    static std::vector<LeftBehind> leftBehind(const QString& root = defaultRoot());
    static std::optional<OpenedList> open(const LeftBehind& copy, QString* error);
    static void discard(const LeftBehind& copy);

private:
    QString m_root;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_holdsCopy = false;
};
