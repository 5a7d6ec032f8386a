#include "QZTCommon/ArchiveManager.h"

#include "ArchiveContents.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace
{
using eCompression = cArchiveManager::eCompressionType;

// Bytes that differ from file to file and within a file, so a swapped or
// shifted piece shows.
QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int index = 0; index < size; ++index)
    {
        bytes[index] = char((index * 7 + seed * 31 + index / 251) & 0xFF);
    }
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

class tst_ArchiveManager : public QObject
{
    Q_OBJECT

private slots:
    void archiveNameTakesTheCompressionsSuffix_data();
    void archiveNameTakesTheCompressionsSuffix();
    void archiveHoldsTheOneFileUnderItsBareName_data();
    void archiveHoldsTheOneFileUnderItsBareName();
    void earlierArchiveIsReplaced();
    void missingFileLeavesNoArchive_data();
    void missingFileLeavesNoArchive();
    void unwritableDestinationFailsAndLeavesTheFolderAsItWas_data();
    void unwritableDestinationFailsAndLeavesTheFolderAsItWas();
};

void tst_ArchiveManager::archiveNameTakesTheCompressionsSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("compression");
    QTest::addColumn<QString>("corrected");
    const int gzip = cArchiveManager::COMPRESSION_GZIP;
    QTest::newRow("no suffix") << "Gig" << gzip << "Gig.tar.gz";
    QTest::newRow("other suffix") << "Gig.txt" << gzip << "Gig.tar.gz";
    QTest::newRow("right suffix") << "Gig.tar.gz" << gzip << "Gig.tar.gz";
    // Everything after the first dot is the suffix.
    QTest::newRow("dotted name") << "My.Show.tar.gz" << gzip << "My.tar.gz";
    QTest::newRow("trailing dot") << "Gig." << gzip << "Gig.tar.gz";
    QTest::newRow("suffix case matters") << "Gig.TAR.GZ" << gzip << "Gig.tar.gz";
    QTest::newRow("scene file") << "/d/Scene 3.dat" << gzip << "/d/Scene 3.tar.gz";
    QTest::newRow("dotted folder") << "/d/Shows.old/Gig" << gzip << "/d/Shows.old/Gig.tar.gz";
    QTest::newRow("backslashes") << "C:\\Shows\\Gig.txt" << gzip << "C:/Shows/Gig.tar.gz";
    QTest::newRow("backslash after a dotted folder") << "Shows.old\\Gig" << gzip << "Shows.old/Gig.tar.gz";
    QTest::newRow("uncompressed") << "Gig.tar.gz" << int(cArchiveManager::COMPRESSION_NONE) << "Gig.tar";
    QTest::newRow("bzip2") << "Gig.tar" << int(cArchiveManager::COMPRESSION_BZIP2) << "Gig.tar.bz2";
    QTest::newRow("bzip2 suffix stays") << "Gig.tar.bz2" << int(cArchiveManager::COMPRESSION_BZIP2) << "Gig.tar.bz2";
}

void tst_ArchiveManager::archiveNameTakesTheCompressionsSuffix()
{
    QFETCH(QString, path);
    QFETCH(int, compression);
    QFETCH(QString, corrected);
    QCOMPARE(cArchiveManager::CorrectArchiveFileName(path, eCompression(compression)), corrected);
}

void tst_ArchiveManager::archiveHoldsTheOneFileUnderItsBareName_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("archiveName");
    const int gzip = cArchiveManager::COMPRESSION_GZIP;
    QTest::newRow("gzip, several pieces") << gzip << 20000 << ARCHIVE_FILTER_GZIP << "Scene 3.tar.gz";
    QTest::newRow("gzip, one whole piece") << gzip << 8192 << ARCHIVE_FILTER_GZIP << "Scene 3.tar.gz";
    QTest::newRow("gzip, empty") << gzip << 0 << ARCHIVE_FILTER_GZIP << "Scene 3.tar.gz";
    QTest::newRow("bzip2") << int(cArchiveManager::COMPRESSION_BZIP2) << 9000 << ARCHIVE_FILTER_BZIP2
                           << "Scene 3.tar.bz2";
    QTest::newRow("uncompressed") << int(cArchiveManager::COMPRESSION_NONE) << 100 << ARCHIVE_FILTER_NONE
                                  << "Scene 3.tar";
}

void tst_ArchiveManager::archiveHoldsTheOneFileUnderItsBareName()
{
    QFETCH(int, compression);
    QFETCH(int, size);
    QFETCH(int, filter);
    QFETCH(QString, archiveName);
    cTraceCapture traces;
    QTemporaryDir root;
    const QString folder = root.filePath("Show/Scenes");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray bytes = Pattern(size, 3);
    QVERIFY(WriteFile(folder + "/Scene 3.dat", bytes));
    QVERIFY(WriteFile(folder + "/Scene 4.dat", Pattern(50, 4)));

    QVERIFY(cArchiveManager::ArchiveFile(folder + "/Scene 3.dat", eCompression(compression)));

    const sArchiveContents contents = ReadArchive(folder + "/" + archiveName);
    QVERIFY(contents.mComplete);
    QCOMPARE(contents.mFilter, filter);
    QCOMPARE(contents.mFormat, int(ARCHIVE_FORMAT_TAR_USTAR));
    QCOMPARE(contents.mEntries.size(), 1);
    QCOMPARE(contents.mEntries[0].mName, QStringLiteral("Scene 3.dat"));
    QCOMPARE(contents.mEntries[0].mType, int(AE_IFREG));
    QCOMPARE(contents.mEntries[0].mBytes, bytes);
    // The file stays, and nothing else is left in the folder.
    QCOMPARE(ReadFile(folder + "/Scene 3.dat"), bytes);
    QCOMPARE(Listing(folder), QStringList({"Scene 3.dat", archiveName, "Scene 4.dat"}));
    QVERIFY(traces.Errors().isEmpty());
}

void tst_ArchiveManager::earlierArchiveIsReplaced()
{
    QTemporaryDir root;
    QVERIFY(WriteFile(root.filePath("Gig.tar.gz"), "not an archive"));
    QVERIFY(WriteFile(root.filePath("Gig.txt"), "the new show"));

    QVERIFY(cArchiveManager::ArchiveFile(root.filePath("Gig.txt"), cArchiveManager::COMPRESSION_GZIP));

    const sArchiveContents contents = ReadArchive(root.filePath("Gig.tar.gz"));
    QVERIFY(contents.mComplete);
    QCOMPARE(contents.mEntries.size(), 1);
    QCOMPARE(contents.mEntries[0].mName, QStringLiteral("Gig.txt"));
    QCOMPARE(contents.mEntries[0].mBytes, QByteArray("the new show"));
}

void tst_ArchiveManager::missingFileLeavesNoArchive_data()
{
    QTest::addColumn<QByteArray>("earlierArchive");
    QTest::newRow("no earlier archive") << QByteArray();
    QTest::newRow("earlier archive") << QByteArray("the earlier archive");
}

void tst_ArchiveManager::missingFileLeavesNoArchive()
{
    QFETCH(QByteArray, earlierArchive);
    cTraceCapture traces;
    QTemporaryDir root;
    QStringList before;
    if (!earlierArchive.isEmpty())
    {
        QVERIFY(WriteFile(root.filePath("Absent.tar.gz"), earlierArchive));
        before << "Absent.tar.gz";
    }

    QVERIFY(!cArchiveManager::ArchiveFile(root.filePath("Absent.dat"), cArchiveManager::COMPRESSION_GZIP));

    QCOMPARE(traces.CountErrors("Could not open file"), 1);
    QCOMPARE(Listing(root.path()), before);
    if (!earlierArchive.isEmpty())
    {
        QCOMPARE(ReadFile(root.filePath("Absent.tar.gz")), earlierArchive);
    }
}

void tst_ArchiveManager::unwritableDestinationFailsAndLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("a folder has the archive's name") << true;
    QTest::newRow("read-only folder") << false;
}

void tst_ArchiveManager::unwritableDestinationFailsAndLeavesTheFolderAsItWas()
{
    QFETCH(bool, folderInTheWay);
    if (!folderInTheWay && geteuid() == 0)
    {
        QSKIP("Folder permissions do not bind root");
    }
    cTraceCapture traces;
    QTemporaryDir root;
    QVERIFY(WriteFile(root.filePath("Gig"), "the show"));
    if (folderInTheWay)
    {
        QVERIFY(QDir().mkpath(root.filePath("Gig.tar.gz/Inside")));
    }
    const QStringList before = Listing(root.path());
    QFile::Permissions permissions = QFile::permissions(root.path());
    if (!folderInTheWay)
    {
        QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    const bool packed = cArchiveManager::ArchiveFile(root.filePath("Gig"), cArchiveManager::COMPRESSION_GZIP);
    QFile::setPermissions(root.path(), permissions);

    QVERIFY(!packed);
    QCOMPARE(traces.CountErrors("Could not"), 1);
    QCOMPARE(Listing(root.path()), before);
    QCOMPARE(ReadFile(root.filePath("Gig")), QByteArray("the show"));
    QCOMPARE(Listing(root.filePath("Gig.tar.gz")), folderInTheWay ? QStringList("Inside") : QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_ArchiveManager)
#include "tst_ArchiveManager.moc"
