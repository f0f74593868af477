// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/MultimediaOutput.h"

#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

namespace {

// The sounds left at the end of a program whose audio library is stuck loading one: deleting
// them would wait for it for ever. Kept where the leak checker sees them, as the process's own.
std::vector<QSoundEffect*>& leftToTheEnd()
{
    static auto* left = new std::vector<QSoundEffect*>;
    return *left;
}

} // namespace

MultimediaOutput::MultimediaOutput(const QString& silentSound) : m_current(load(silentSound)) {}

MultimediaOutput::~MultimediaOutput()
{
    m_cutOff.push_back(m_current);
    if (anyLoading()) {
        leftToTheEnd().insert(leftToTheEnd().end(), m_cutOff.begin(), m_cutOff.end());
        return;
    }
    for (QSoundEffect* sound : m_cutOff)
        delete sound;
}

QSoundEffect* MultimediaOutput::load(const QString& path)
{
    auto* sound = new QSoundEffect;
    // Queued: a sound is never deleted inside a signal of its own.
    connect(sound, &QSoundEffect::statusChanged, this, &MultimediaOutput::deleteCutOffWhenNoneLoads,
            Qt::QueuedConnection);
    sound->setSource(QUrl::fromLocalFile(path));
    return sound;
}

void MultimediaOutput::play(const QString& path)
{
    m_current->stop();
    m_cutOff.push_back(m_current);
    m_current = load(path);
    m_current->play();
    deleteCutOffWhenNoneLoads();
}

bool MultimediaOutput::anyLoading() const
{
    const auto loading = [](const QSoundEffect* sound) { return sound->status() == QSoundEffect::Loading; };
    return loading(m_current) || std::any_of(m_cutOff.begin(), m_cutOff.end(), loading);
}

void MultimediaOutput::deleteCutOffWhenNoneLoads()
{
    if (anyLoading())
        return;
    for (QSoundEffect* sound : m_cutOff)
        delete sound;
    m_cutOff.clear();
}
