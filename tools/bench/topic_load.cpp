// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a topic as the program does (the catalogue read, then its nine pictures read) against
// the bare decode of the same nine pictures, for every built-in topic. Prints the
// median of several rounds, in milliseconds for all 78 topics.
//
//   topic_load DATA_FOLDER

#include "base/SharedState.h"
#include "words/FieldReader.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SharedState& s = state();
    s.AppFolder = QString::fromLocal8Bit(argv[1]);
    s.PicturesFolder = s.AppFolder + QStringLiteral("Pictures/");
    s.SoundsFolder = s.AppFolder + QStringLiteral("Sounds/");
    int failures = 0;

    // The nine picture paths of every topic, for the bare decode.
    QFile catalogue(s.AppFolder + QStringLiteral("Words_f.txt"));
    catalogue.open(QIODevice::ReadOnly);
    FieldReader reader(decodeWindows1252(catalogue.readAll()));
    QStringList pictures;
    for (int field = 0; !reader.atEnd(); ++field) {
        const QString text = reader.next();
        if (field % 11 == 1)
            for (int n = 0; n < 9; ++n)
                pictures.append(s.PicturesFolder + text + u'/' + text + QString::number(n) + QStringLiteral(".jpg"));
    }

    std::vector<double> loads, decodes;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int t = 0; t < BuiltInTopicCount; ++t) {
            if (!loadTopic(s.AppFolder, topicTitleOf(t)).set)
                ++failures;
        }
        loads.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        for (const QString& path : pictures)
            if (QImageReader(path).read().isNull())
                ++failures;
        decodes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("bench topic-load-ms %.2f\nbench bare-decode-ms %.2f\nbench load-failures %d\n", median(loads),
                median(decodes), failures);
    return failures == 0 ? 0 : 1;
}
