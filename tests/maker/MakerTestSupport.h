// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list maker's tests share: pictures of a known colour in any format and size, known
// sounds, a reader for the WAV files the maker writes, and a snapshot of a folder's files to
// show that a failed save left them as they were.

#include "maker/Prompts.h"
#include "maker/Voice.h"
#include "maker/WordList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

namespace makertest {

// A picture of one colour, with a darker band along its top so that its way up shows.
inline QString writePicture(const QString& path, const QColor& colour, QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    for (int y = 0; y < size.height() / 10; ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colour.darker(300));
    }
    QImageWriter writer(path, format);
    if (!writer.write(image))
        qFatal("cannot write the test picture %s: %s", qPrintable(path), qPrintable(writer.errorString()));
    return path;
}

// Whether two colours are alike, as far as JPEG keeps them.
inline bool alike(const QColor& a, const QColor& b, int tolerance = 20)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

inline std::vector<qint16> tone(double seconds, double frequency, double amplitude, int rate = VoiceSampleRate)
{
    std::vector<qint16> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * double(i) / rate)));
    return samples;
}

inline std::vector<qint16> silence(double seconds, int rate = VoiceSampleRate)
{
    return std::vector<qint16>(std::size_t(seconds * rate), 0);
}

inline std::vector<qint16> joined(std::initializer_list<std::vector<qint16>> parts)
{
    std::vector<qint16> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A 16-bit mono PCM WAV file as the maker writes it, read back; nothing when it is not one.
struct Wave
{
    int rate = 0;
    std::vector<qint16> samples;
};
inline std::optional<Wave> readWave(const QByteArray& bytes)
{
    // Byte by byte: the compiler cannot then mistake an empty array's data for the file's.
    auto le16 = [&](qsizetype at) { return quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8); };
    auto le32 = [&](qsizetype at) { return quint32(le16(at)) | quint32(le16(at + 2)) << 16; };
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt "
        || le32(4) != quint32(bytes.size() - 8) || le32(16) != 16 || le16(20) != 1 || le16(22) != 1 || le16(34) != 16
        || bytes.mid(36, 4) != "data" || le32(40) != quint32(bytes.size() - 44) || le32(28) != le32(24) * 2
        || le16(32) != 2)
        return std::nullopt;
    Wave wave;
    wave.rate = int(le32(24));
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        wave.samples.push_back(qint16(le16(at)));
    return wave;
}

inline double rms(const std::vector<qint16>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count)) / 32768.0;
}

// Every file of folder and of the folders in it (hidden ones too), by its path inside folder,
// with a digest of its content.
inline std::map<QString, QByteArray> snapshot(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator each(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        QFile file(each.next());
        file.open(QIODevice::ReadOnly);
        QCryptographicHash digest(QCryptographicHash::Sha1);
        digest.addData(&file);
        files[QDir(folder).relativeFilePath(file.fileName())] = digest.result().toHex();
    }
    return files;
}

// A list in memory, reduced to what a change to it would show.
inline QStringList fingerprint(const WordList& list)
{
    QStringList lines;
    for (const ListEntry& entry : list) {
        lines.append(entry.word + u'|' + QCryptographicHash::hash(entry.pictureFile, QCryptographicHash::Sha1).toHex()
                     + u'|' + QCryptographicHash::hash(entry.recording, QCryptographicHash::Sha1).toHex());
    }
    return lines;
}

// Answers for the maker's questions, used in order, and what it said.
struct Answers
{
    std::deque<QString> paths; // for every file dialog; with none left, Cancel
    std::deque<UnsavedChanges> unsaved;
    std::deque<bool> readOnly;          // for a list open elsewhere; with none left, not opened
    std::deque<LeftBehindCopy> recover; // with none left, Later
    QStringList told;
    QStringList asked; // the questions about a list open elsewhere or left behind
    QAudioDevice microphone;

    Prompts prompts()
    {
        Prompts p;
        auto nextPath = [this](QWidget*, const QString&) {
            if (paths.empty())
                return QString();
            QString path = paths.front();
            paths.pop_front();
            return path;
        };
        p.listToOpen = nextPath;
        p.listToSaveAs = nextPath;
        p.pictureToUse = nextPath;
        p.vocabularyToImport = nextPath;
        p.unsavedChanges = [this](QWidget*) {
            if (unsaved.empty())
                return UnsavedChanges::Cancel;
            const UnsavedChanges answer = unsaved.front();
            unsaved.pop_front();
            return answer;
        };
        p.tell = [this](QWidget*, const QString& text) { told.append(text); };
        p.openReadOnly = [this](QWidget*, const QString& text) {
            asked.append(text);
            const bool answer = !readOnly.empty() && readOnly.front();
            if (!readOnly.empty())
                readOnly.pop_front();
            return answer;
        };
        p.recoverCopy = [this](QWidget*, const QString& text) {
            asked.append(text);
            if (recover.empty())
                return LeftBehindCopy::Later;
            const LeftBehindCopy answer = recover.front();
            recover.pop_front();
            return answer;
        };
        p.microphone = [this] { return microphone; };
        return p;
    }
};

} // namespace makertest
