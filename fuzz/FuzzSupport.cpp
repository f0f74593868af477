// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <random>

namespace fuzz {

namespace {

// Removed with everything in it when the fuzzer exits.
std::unique_ptr<QTemporaryDir> folder;
std::mt19937 draws;

void writeTinyPicture(const QString& path)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.save(path, "JPG"))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

QString setUp(const QString& userBase, int userPictures)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Offscreen: the image plugins need an application object, not a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QCoreApplication(argc, argv);

    folder = std::make_unique<QTemporaryDir>();
    const QString app = folder->path() + u'/';
    for (int m = 0; m < userPictures; ++m)
        writeTinyPicture(app + QStringLiteral("Mes mots/") + userBase + QString::number(m) + QStringLiteral(".jpg"));

    platform::Hooks quiet;
    quiet.beep = [] {};
    quiet.message = [](const QString&) {};
    platform::installHooks(std::move(quiet));
    setRandomSource([] { return static_cast<double>(draws() >> 8) * 0x1.0p-24; });

    SharedState& s = state();
    s.AppFolder = app;
    s.SoundsFolder = app + QStringLiteral("Sounds/");
    s.PicturesFolder = app + QStringLiteral("Pictures/");
    return app;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void resetRun()
{
    resetSharedState();
    draws.seed(1);
}

} // namespace fuzz
