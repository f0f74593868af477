#pragma once
// Before a set is accepted, each of its pictures is loaded once to prove that it exists and can
// be decoded; nothing is kept of it.

#include <QString>

// False when the picture at path is missing or cannot be decoded.
bool pictureLoads(const QString& path);
