// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches the speakers: files by name in the sounds folder or by path, the silent
// stop, and missing files skipped in silence.

#include "TestEnvironment.h"

#include "base/SharedState.h"
#include "base/Sound.h"

#include <QTest>

class SoundTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void playsFilesThatExistAndSkipsTheOthersInSilence()
    {
        playSound(QStringLiteral("dingdong.wav"));
        playSound(QStringLiteral("nothing here.wav"));
        playSound(QStringLiteral("Alphabet/Alphabet65.wav"));
        playSound(QStringLiteral("NoSuchFolder/NoSuchFolder0.wav"));
        playSoundFile(state().SoundsFolder + QStringLiteral("uhu.wav"));
        playSoundFile(QStringLiteral("/no/such/user/file0.wav"));
        stopSound();
        QCOMPARE(env->sounds, (QStringList{"dingdong.wav", "Alphabet/Alphabet65.wav", "uhu.wav", "Blank.wav"}));
        QCOMPARE(env->beeps, 0);
        QVERIFY(env->messages.isEmpty());
    }

    void stopIsSilentWithoutTheBlankSound()
    {
        state().SoundsFolder = QStringLiteral("/no/such/folder/");
        stopSound();
        QVERIFY(env->sounds.isEmpty());
    }
};

QTEST_MAIN(SoundTest)
#include "test_sound.moc"
