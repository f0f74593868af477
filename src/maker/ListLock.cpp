// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/ListLock.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

ListLock::ListLock() = default;
ListLock::~ListLock() = default;
ListLock::ListLock(ListLock&&) noexcept = default;
ListLock& ListLock::operator=(ListLock&&) noexcept = default;

QString ListLock::lockFileOf(const QString& wordFile)
{
    // Beside the list's own folder, so that the folder can be exchanged for a new one while the
    // lock stays; a list of loose files locks in its folder, where its own folder will be.
    const QFileInfo info(wordFile);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    const QString place = QFileInfo(folder).fileName() == base ? QFileInfo(folder).absolutePath() : folder;
    return place + QStringLiteral("/.") + base + QStringLiteral(".verrou");
}

ListLock::Outcome ListLock::lock(const QString& wordFile)
{
    auto lock = std::make_unique<QLockFile>(lockFileOf(wordFile));
    // A lock is never too old: the maker holding it may simply be left open for days. It is
    // stale only when the maker that took it on this computer is no longer running.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        m_wordFile = wordFile;
        m_holder.clear();
        return Outcome::Locked;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Outcome::Unlockable;
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    m_holder = host.isEmpty() || host == QSysInfo::machineHostName()
                   ? QStringLiteral("sur cet ordinateur")
                   : QStringLiteral("sur l'ordinateur « %1 »").arg(host);
    return Outcome::HeldElsewhere;
}

void ListLock::unlock()
{
    m_lock.reset();
    m_wordFile.clear();
}
