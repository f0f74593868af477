// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a Qt application object for the image plugins, desktop seams
// that stay quiet (no beep, no message box), the draws fixed, and a data folder of the program's
// shape in a temporary folder whose pictures are tiny, so that each run costs microseconds.

#include <QByteArray>
#include <QString>

namespace fuzz {

// Sets everything up once; returns the data folder, ending in "/". userPictures tiny pictures
// named userBase + m + ".jpg" (m from 0) lie beside where the user's word file is written.
QString setUp(const QString& userBase, int userPictures);

// Writes bytes as the file at path, replacing it.
void writeFile(const QString& path, const QByteArray& bytes);

// Starts a run from the program's defaults with the same draws every time.
void resetRun();

} // namespace fuzz
