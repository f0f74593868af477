// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One list, one editor: a maker that opens a list holds a lock file for it, as editors do, in
// the folder that holds the list's own folder (".animaux.verrou" beside "animaux/"). Another
// maker finds it held and says so; a lock left by a maker that is no longer running (one that
// crashed) is taken over.

#include <QString>
#include <memory>

class QLockFile;

class ListLock
{
public:
    ListLock();
    ~ListLock();
    ListLock(ListLock&&) noexcept;
    ListLock& operator=(ListLock&&) noexcept;

    enum class Outcome {
        Locked,
        HeldElsewhere,
        // No lock can be made there (a folder that cannot be written): the list is then no
        // more open to a second maker's save than to this one's.
        Unlockable,
    };
    // Takes the lock of the list whose word file is (or is to be) wordFile; once taken, the
    // lock held before is given up.
    Outcome lock(const QString& wordFile);
    void unlock();
    bool isLocked() const { return m_lock != nullptr; }
    // The word file locked; "" when none is.
    const QString& wordFile() const { return m_wordFile; }

    // Who holds the lock, after HeldElsewhere, in the teacher's words.
    const QString& holder() const { return m_holder; }

    static QString lockFileOf(const QString& wordFile);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_wordFile;
    QString m_holder;
};
