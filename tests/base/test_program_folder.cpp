// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data: beside itself when its folder holds the catalogue, otherwise
// at the path from its folder to the data folder of the install layout it was built for.

#include "base/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeCatalogue(const QString& folder)
{
    QVERIFY(QDir().mkpath(folder));
    QFile catalogue(folder + QStringLiteral("/Words_f.txt"));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
}

} // namespace

class ProgramFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two install layouts: the usual one, and Debian's for games.
    void dataFolderOfAnInstalledCopy_data()
    {
        // clang-format off
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("dataFromProgram");
        QTest::newRow("bin") << "usr/bin" << "usr/share/ludomot" << "../share/ludomot";
        QTest::newRow("games") << "usr/games" << "usr/share/games/ludomot" << "../share/games/ludomot";
        // clang-format on
    }

    void dataFolderOfAnInstalledCopy()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, dataFolder);
        QFETCH(QString, dataFromProgram);
        QTemporaryDir root;
        const QString program = root.filePath(programFolder);
        const QString data = root.filePath(dataFolder);
        QVERIFY(QDir().mkpath(program));
        writeCatalogue(data);

        QCOMPARE(findAppFolder(program, dataFromProgram), data + u'/');
        QCOMPARE(findAppFolder(program + u'/', dataFromProgram), data + u'/');
        // The other layout's path does not lead there.
        const QString otherPath = dataFromProgram == u"../share/ludomot" ? QStringLiteral("../share/games/ludomot")
                                                                         : QStringLiteral("../share/ludomot");
        QVERIFY(findAppFolder(program, otherPath) != data + u'/');
    }

    void aCatalogueBesideTheProgramWinsOverTheInstalledData()
    {
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("games"));
        writeCatalogue(program);
        writeCatalogue(root.filePath(QStringLiteral("share/games/ludomot")));
        QCOMPARE(findAppFolder(program, QStringLiteral("../share/games/ludomot")), program + u'/');
    }

    void theRootIsItsOwnParent()
    {
        QCOMPARE(findAppFolder(QStringLiteral("/"), QStringLiteral("../share/ludomot")),
                 QStringLiteral("/share/ludomot/"));
        QCOMPARE(findAppFolder(QStringLiteral("/games"), QStringLiteral("../../share/games/ludomot")),
                 QStringLiteral("/share/games/ludomot/"));
    }

    // The build tree is laid out like the configured install, so the program runs from it.
    void theBuildTreeProgramFindsTheRealCatalogue()
    {
        const QString appFolder = findAppFolder(QStringLiteral(LUDOMOT_BUILD_PROGRAM_DIR), installedDataFromProgram());
        QVERIFY2(QFileInfo::exists(appFolder + QStringLiteral("Words_f.txt")), qPrintable(appFolder));
        QVERIFY(QFileInfo::exists(appFolder + QStringLiteral("Pictures/menu.jpg")));
        QVERIFY(QFileInfo::exists(appFolder + QStringLiteral("Sounds/Music.wav")));
    }
};

QTEST_MAIN(ProgramFolderTest)
#include "test_program_folder.moc"
