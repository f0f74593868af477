// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program reads (the catalogue, a word file, a picture, a recording) may sit in
// a folder the user chose, so it may be anything with the right name: a FIFO that would block a
// read for ever, a link to /dev/zero that never ends, a folder, a sparse file of gigabytes. Each
// is opened here first: without blocking, and kept only when it is a regular file no larger
// than the caller's bound.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// Opens path read-only into file when it is a regular file (a link to one counts) of at most
// sizeLimit bytes; false, with file closed, for anything else or when it cannot be opened.
// Opening never waits: a FIFO or a device is refused without being read.
bool openRegularFile(QFile& file, const QString& path, qint64 sizeLimit);

// The whole content of the regular file at path when it holds at most sizeLimit bytes; nothing
// otherwise (also when its size changes while it is being read).
std::optional<QByteArray> readRegularFile(const QString& path, qint64 sizeLimit);
