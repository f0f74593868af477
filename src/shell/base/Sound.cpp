#include "shell/base/Sound.h"

#include "shell/base/SharedState.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One fresh QSoundEffect per request: a reused one goes silent after a few plays on Qt 6.4.
class MultimediaOutput : public SoundOutput
{
public:
    MultimediaOutput()
    {
        // Loading the silent sound wakes the audio back end before the menu needs it.
        m_current = new QSoundEffect;
        m_current->setSource(QUrl::fromLocalFile(state().SoundsFolder + QStringLiteral("Blank.wav")));
    }

    void play(const QString& path) override
    {
        if (m_current) {
            m_current->stop();
            m_current->deleteLater();
        }
        m_current = new QSoundEffect;
        m_current->setSource(QUrl::fromLocalFile(path));
        m_current->play();
    }

    ~MultimediaOutput() override { delete m_current; }

private:
    QPointer<QSoundEffect> m_current;
};

SoundOutput* replacement = nullptr;

MultimediaOutput* real = nullptr;

// The audio objects must go before the application object: the audio server's client
// library aborts when it is torn down at exit.
void releaseRealOutput()
{
    delete real;
    real = nullptr;
}

SoundOutput& output()
{
    if (replacement)
        return *replacement;
    if (!real) {
        real = new MultimediaOutput;
        qAddPostRoutine(releaseRealOutput);
    }
    return *real;
}

} // namespace

void setSoundOutput(SoundOutput* newOutput) { replacement = newOutput; }

void prepareSoundOutput() { output(); }

void PlaySoundFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    output().play(path);
}

void PlaySound(const QString& name) { PlaySoundFile(state().SoundsFolder + name); }

void StopSound() { PlaySound(QStringLiteral("Blank.wav")); }

void PlayEffect(const QString& name)
{
    if (state().SoundEffectsOn)
        PlaySound(name);
}
