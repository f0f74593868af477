// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/SideFile.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

constexpr int SideFileFormat = 1;

QString framingName(Framing framing)
{
    return framing == Framing::Fit ? QStringLiteral("fit") : QStringLiteral("fill");
}

double unitValue(const QJsonValue& value, double otherwise)
{
    return value.isDouble() ? std::clamp(value.toDouble(), 0.0, 1.0) : otherwise;
}

} // namespace

QByteArray fileDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

QByteArray sideFileBytes(const SideFile& side)
{
    QJsonArray entries;
    for (const SideEntry& entry : side.entries) {
        QJsonObject object{
            {QStringLiteral("number"), entry.number},
            {QStringLiteral("word"), entry.word},
            {QStringLiteral("framing"), framingName(entry.framing)},
            {QStringLiteral("focus"), QJsonArray{entry.focus.x(), entry.focus.y()}},
        };
        if (!entry.pictureDigest.isEmpty())
            object.insert(QStringLiteral("picture"), QString::fromLatin1(entry.pictureDigest));
        if (!entry.original.isEmpty())
            object.insert(QStringLiteral("original"), entry.original);
        if (!entry.keptPicture.isEmpty())
            object.insert(QStringLiteral("keptPicture"), entry.keptPicture);
        if (!entry.keptRecording.isEmpty())
            object.insert(QStringLiteral("keptRecording"), entry.keptRecording);
        entries.append(object);
    }
    const QJsonObject root{
        {QStringLiteral("format"), SideFileFormat},
        {QStringLiteral("wordFile"), QString::fromLatin1(side.wordFileDigest)},
        {QStringLiteral("entries"), entries},
    };
    return QJsonDocument(root).toJson();
}

std::optional<SideFile> parseSideFile(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    SideFile side;
    side.wordFileDigest = root.value(QStringLiteral("wordFile")).toString().toLatin1();
    for (const QJsonValue& value : root.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject object = value.toObject();
        SideEntry entry;
        entry.number = object.value(QStringLiteral("number")).toInt(-1);
        if (entry.number < 0)
            continue;
        entry.word = object.value(QStringLiteral("word")).toString();
        entry.pictureDigest = object.value(QStringLiteral("picture")).toString().toLatin1();
        entry.original = object.value(QStringLiteral("original")).toString();
        if (!isPlainFileName(entry.original))
            entry.original.clear();
        entry.framing = object.value(QStringLiteral("framing")).toString() == u"fit" ? Framing::Fit : Framing::Fill;
        const QJsonArray focus = object.value(QStringLiteral("focus")).toArray();
        entry.focus = QPointF(unitValue(focus.at(0), 0.5), unitValue(focus.at(1), 0.5));
        entry.keptPicture = object.value(QStringLiteral("keptPicture")).toString();
        entry.keptRecording = object.value(QStringLiteral("keptRecording")).toString();
        side.entries.push_back(std::move(entry));
    }
    return side;
}
