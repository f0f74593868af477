// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/Recovery.h"

#include "base/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

const QString LockName = QStringLiteral("session.verrou");
const QString OriginName = QStringLiteral("origine.json");
// The copy is a list of its own in the maker's folder.
const QString CopyName = QStringLiteral("liste.txt");

QString copyWordFile(const QString& folder) { return listWordFile(folder + u'/' + CopyName); }

std::unique_ptr<QLockFile> sessionLock(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(folder + u'/' + LockName);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

QString Recovery::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/ludomot-listes/récupération");
}

Recovery::Recovery(QString root) : m_root(std::move(root)) {}

Recovery::~Recovery() { forget(); }

bool Recovery::keep(const WordList& list, const QString& listPath)
{
    if (!m_lock) {
        const QString folder = m_root + u'/' + QString::number(QCoreApplication::applicationPid()) + u'-'
                               + QString::number(QRandomGenerator::global()->generate(), 16);
        if (!QDir().mkpath(folder))
            return false;
        std::unique_ptr<QLockFile> lock = sessionLock(folder);
        if (!lock->tryLock(0)) {
            QDir(folder).removeRecursively();
            return false;
        }
        m_folder = folder;
        m_lock = std::move(lock);
    }
    if (!saveList(list, m_folder + u'/' + CopyName, SaveKind::RecoveryCopy).isEmpty())
        return false;
    QSaveFile origin(m_folder + u'/' + OriginName);
    const QJsonObject noted{{QStringLiteral("list"), listPath},
                            {QStringLiteral("kept"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
    if (!origin.open(QIODevice::WriteOnly) || origin.write(QJsonDocument(noted).toJson()) < 0 || !origin.commit())
        return false;
    m_holdsCopy = true;
    return true;
}

void Recovery::forget()
{
    if (!m_lock)
        return;
    m_lock->unlock();
    m_lock.reset();
    QDir(m_folder).removeRecursively();
    m_folder.clear();
    m_holdsCopy = false;
}

std::vector<Recovery::LeftBehind> Recovery::leftBehind(const QString& root)
{
    std::vector<LeftBehind> copies;
    const QFileInfoList folders = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // A maker still running holds its folder's lock.
        std::unique_ptr<QLockFile> lock = sessionLock(folder.filePath());
        if (!lock->tryLock(0))
            continue;
        lock->unlock();
        if (!QFileInfo::exists(copyWordFile(folder.filePath()))) {
            // A maker stopped before its first copy; or one starting this very moment, which
            // has made its folder but not yet locked it.
            if (folder.lastModified().secsTo(QDateTime::currentDateTime()) > 60)
                QDir(folder.filePath()).removeRecursively();
            continue;
        }
        LeftBehind copy{folder.filePath(), {}, QFileInfo(copyWordFile(folder.filePath())).lastModified()};
        const std::optional<QByteArray> origin = readRegularFile(folder.filePath() + u'/' + OriginName, 64 * 1024);
        if (origin) {
            const QJsonObject noted = QJsonDocument::fromJson(*origin).object();
            copy.listPath = noted.value(QStringLiteral("list")).toString();
        }
        copies.push_back(std::move(copy));
    }
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.kept > b.kept; });
    return copies;
}

std::optional<OpenedList> Recovery::open(const LeftBehind& copy, QString* error)
{
    return openList(copyWordFile(copy.folder), error);
}

void Recovery::discard(const LeftBehind& copy) { QDir(copy.folder).removeRecursively(); }
