// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small data folders for tests, laid out as the program reads them: a catalogue of a few
// topics with their pictures (and card pictures, and recordings when asked), and word files of
// a user's own with their pictures beside them. Each lives in a temporary folder that goes
// with the fixture.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

class DataFolder
{
public:
    DataFolder();

    // The folder, ending in "/": an AppFolder for TestEnvironment.
    QString path() const { return m_dir.path() + u'/'; }

    // One catalogue record: title, folder name and nine words, one quoted field a line, in
    // Windows-1252. Without words, "<folder> mot <n>".
    static QByteArray record(const QString& title, const QString& folder, const QStringList& words = {});

    // Writes "Words_f.txt" with exactly these bytes.
    void writeCatalogue(const QByteArray& bytes) const;

    // Pictures 0 to count - 1 of a built-in set, and their card versions when asked.
    void writePictures(const QString& setFolder, int count = 9, bool cardVersions = false) const;

    // Short silent recordings 0 to count - 1 of a built-in set.
    void writeSounds(const QString& setFolder, int count = 9) const;

    // A word file of the user's own, base + ".txt" in a sub-folder of this one (so that it
    // lies elsewhere than the program's folder), one entry a line, with a picture for each
    // entry except the ones listed, and a recording for each when asked. Entry m's picture is
    // of entryColour(m), its recording entryRecording(m). Returns its full path.
    QString writeWordFile(const QString& base, const QStringList& entries, const QList<int>& withoutPictures = {},
                          bool withSounds = false) const;

    // The folder writeWordFile writes into, ending in "/".
    QString userFolder() const { return path() + QStringLiteral("Mes mots/"); }

    // What tells entry m's files from the others: a colour of its own, a recording of a length
    // of its own.
    static QColor entryColour(int m);
    static QByteArray entryRecording(int m);

    // A small JPEG picture of one colour, or a short silent 22050 Hz mono WAV.
    static void writePicture(const QString& path, const QColor& colour = Qt::darkCyan);
    static void writeSound(const QString& path);

private:
    QTemporaryDir m_dir;
};

// A PCM WAV recording at 22050 Hz: a 440 Hz tone, or silence at amplitude 0.
struct WaveSpec
{
    int bits = 16;
    int channels = 1;
    double seconds = 0.1;
    double amplitude = 0; // of full scale
    // Bytes cut off the end of the samples (the header counts what is left): part of a frame.
    int dropBytes = 0;
    // Bytes of a LIST chunk (tags) between the format and the samples; none when 0. Kept even.
    int tagBytes = 0;
    // The sizes the header gives, when not the true ones.
    std::optional<quint32> riffSize{};
    std::optional<quint32> dataSize{};
};
QByteArray waveBytes(const WaveSpec& spec);
