#include "QZTCommon/ArchiveManager.h"

#include "ArchiveContents.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using eCompression = cArchiveManager::eCompressionType;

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

// One entry of an archive written header by header, so archives that a
// well-behaved packer never makes can be handed to the unpacker.
struct sCraftedEntry
{
    QString mName;
    int mType = AE_IFREG;
    QByteArray mBytes;
    QString mLink;
    bool mHardLink = false;
    int mPerm = 0644;
};
using tCraftedArchive = QVector<sCraftedEntry>;

bool WriteCraftedArchive(const QString& path, const tCraftedArchive& entries, bool gzip = true)
{
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    if (gzip)
    {
        archive_write_add_filter_gzip(writer);
    }
    bool ok = archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const sCraftedEntry& crafted : entries)
    {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, crafted.mName.toUtf8().constData());
        archive_entry_set_filetype(entry, static_cast<unsigned>(crafted.mType));
        archive_entry_set_perm(entry, static_cast<mode_t>(crafted.mPerm));
        archive_entry_set_size(entry, crafted.mBytes.size());
        if (crafted.mHardLink)
        {
            archive_entry_set_hardlink(entry, crafted.mLink.toUtf8().constData());
            archive_entry_set_size(entry, 0);
        }
        else if (!crafted.mLink.isEmpty())
        {
            archive_entry_set_symlink(entry, crafted.mLink.toUtf8().constData());
        }
        ok = archive_write_header(writer, entry) == ARCHIVE_OK && ok;
        if (!crafted.mBytes.isEmpty())
        {
            archive_write_data(writer, crafted.mBytes.constData(), size_t(crafted.mBytes.size()));
        }
        archive_entry_free(entry);
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

sCraftedEntry File(const QString& name, const QByteArray& bytes)
{
    sCraftedEntry entry;
    entry.mName = name;
    entry.mBytes = bytes;
    return entry;
}

sCraftedEntry Link(const QString& name, const QString& target, bool hard = false)
{
    sCraftedEntry entry;
    entry.mName = name;
    entry.mType = hard ? AE_IFREG : AE_IFLNK;
    entry.mLink = target;
    entry.mHardLink = hard;
    return entry;
}

// Every file below the folder with its contents, by path relative to it.
QMap<QString, QByteArray> Tree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
    {
        const QString path = entries.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFile(path));
    }
    return files;
}
} // namespace

Q_DECLARE_METATYPE(tCraftedArchive)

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
    void packedFolderUnpacksAsItWas_data();
    void packedFolderUnpacksAsItWas();
    void entriesThatWouldLeaveTheFolderAreRefused_data();
    void entriesThatWouldLeaveTheFolderAreRefused();
    void dataBeyondTheLimitIsRefused();
    void setIdBitsAreNotRestored();
    void unreadableArchivesFail_data();
    void unreadableArchivesFail();

private:
    // Bytes that differ from file to file and within a file, so a swapped or
    // shifted piece shows.
    static QByteArray Pattern(int size, int seed)
    {
        QByteArray bytes(size, '\0');
        for (int index = 0; index < size; ++index)
        {
            bytes[index] = char((index * 7 + seed * 31 + index / 251) & 0xFF);
        }
        return bytes;
    }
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

void tst_ArchiveManager::packedFolderUnpacksAsItWas_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("gzip") << int(cArchiveManager::COMPRESSION_GZIP);
    QTest::newRow("bzip2") << int(cArchiveManager::COMPRESSION_BZIP2);
    QTest::newRow("uncompressed") << int(cArchiveManager::COMPRESSION_NONE);
}

void tst_ArchiveManager::packedFolderUnpacksAsItWas()
{
    QFETCH(int, compression);
    cTraceCapture traces;
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("Show/Scenes")));
    QVERIFY(WriteFile(root.filePath("Show/Version.dat"), Pattern(30000, 1)));
    QVERIFY(WriteFile(root.filePath("Show/Scenes/Scene 1.dat"), Pattern(5000, 2)));
    QVERIFY(WriteFile(root.filePath("Show/Scenes/Empty.dat"), QByteArray()));
    const QString archive = root.filePath("Gig." + cArchiveManager::GetCompleteSuffix(eCompression(compression)));
    QVERIFY(cArchiveManager::ArchiveDirectory(root.filePath("Show"), archive, eCompression(compression), nullptr));
    const QString before = QDir::currentPath();

    // The folder does not exist yet: it is made, with its parents.
    QVERIFY(cArchiveManager::Extract(archive, root.filePath("Out/Here")));

    QCOMPARE(Tree(root.filePath("Out/Here/Show")), Tree(root.filePath("Show")));
    QCOMPARE(Tree(root.filePath("Out/Here")).size(), 3);
    QStringList names = cArchiveManager::GetFileList(archive);
    names.sort();
    QCOMPARE(names,
             QStringList({"Show/Scenes/", "Show/Scenes/Empty.dat", "Show/Scenes/Scene 1.dat", "Show/Version.dat"}));
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(traces.Errors().isEmpty());
}

void tst_ArchiveManager::entriesThatWouldLeaveTheFolderAreRefused_data()
{
    QTest::addColumn<tCraftedArchive>("entries");
    QTest::addColumn<QStringList>("unpacked");
    const QByteArray bytes("payload");
    QTest::newRow("parent folder") << tCraftedArchive{File("Logs/a.log", bytes), File("../escaped", bytes)}
                                   << QStringList("Logs/a.log");
    QTest::newRow("parent folder inside the name")
        << tCraftedArchive{File("Logs/../../escaped", bytes)} << QStringList();
    QTest::newRow("absolute path") << tCraftedArchive{File("/escaped", bytes)} << QStringList();
    QTest::newRow("symbolic link") << tCraftedArchive{Link("Logs", "..")} << QStringList();
    QTest::newRow("file through an earlier link")
        << tCraftedArchive{Link("Logs", ".."), File("Logs/escaped", bytes)} << QStringList();
    QTest::newRow("hard link") << tCraftedArchive{File("a.log", bytes), Link("b.log", "a.log", true)}
                               << QStringList("a.log");
    sCraftedEntry device = File("device", QByteArray());
    device.mType = AE_IFCHR;
    QTest::newRow("device") << tCraftedArchive{device} << QStringList();
}

void tst_ArchiveManager::entriesThatWouldLeaveTheFolderAreRefused()
{
    QFETCH(tCraftedArchive, entries);
    QFETCH(QStringList, unpacked);
    cTraceCapture traces;
    QTemporaryDir root;
    const QString archive = root.filePath("Crafted.tar.gz");
    QVERIFY(WriteCraftedArchive(archive, entries));
    const QString output = root.filePath("Export/Unit");

    QVERIFY(!cArchiveManager::Extract(archive, output));

    QCOMPARE(Tree(output).keys(), unpacked);
    QCOMPARE(Listing(output + "/..").size(), 1);
    QCOMPARE(Listing(root.path()), QStringList({"Crafted.tar.gz", "Export"}));
    QVERIFY(!QFile::exists("/escaped"));
    QCOMPARE(traces.CountErrors("Refused archive entry"), 1);
}

void tst_ArchiveManager::dataBeyondTheLimitIsRefused()
{
    cTraceCapture traces;
    QTemporaryDir root;
    const QString archive = root.filePath("Logs.tar.gz");
    QVERIFY(WriteCraftedArchive(archive, {File("a.log", Pattern(6000, 1)), File("b.log", Pattern(6000, 2))}));

    QVERIFY(!cArchiveManager::Extract(archive, root.filePath("Limited"), 10000));
    QVERIFY(cArchiveManager::Extract(archive, root.filePath("Unlimited")));

    QCOMPARE(Tree(root.filePath("Limited")).keys(), QStringList("a.log"));
    QCOMPARE(Tree(root.filePath("Unlimited")).keys(), QStringList({"a.log", "b.log"}));
    QCOMPARE(traces.CountErrors("holds more than 10000 bytes"), 1);
}

void tst_ArchiveManager::setIdBitsAreNotRestored()
{
    QTemporaryDir root;
    const QString archive = root.filePath("Tool.tar.gz");
    sCraftedEntry tool = File("tool", "#!/bin/sh\n");
    tool.mPerm = 06755;
    QVERIFY(WriteCraftedArchive(archive, {tool}));

    QVERIFY(cArchiveManager::Extract(archive, root.filePath("Out")));

    struct stat status
    {
    };
    QCOMPARE(stat(QFile::encodeName(root.filePath("Out/tool")).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & (S_ISUID | S_ISGID | S_ISVTX)), 0);
    QVERIFY(status.st_mode & S_IXUSR);
}

void tst_ArchiveManager::unreadableArchivesFail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("trace");
    QTest::newRow("missing") << "missing"
                             << "Could not open tar file";
    QTest::newRow("cut short") << "cut"
                               << "Fatal error";
}

void tst_ArchiveManager::unreadableArchivesFail()
{
    QFETCH(QString, kind);
    QFETCH(QString, trace);
    cTraceCapture traces;
    QTemporaryDir root;
    const QString archive = root.filePath("Logs.tar");
    if (kind == "cut")
    {
        QVERIFY(WriteCraftedArchive(archive, {File("a.log", Pattern(60000, 1))}, false));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    }
    const QString before = QDir::currentPath();

    QVERIFY(!cArchiveManager::Extract(archive, root.filePath("Out")));

    QVERIFY(traces.CountErrors(trace) >= 1);
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(cArchiveManager::GetFileList(root.filePath("absent.tar")).isEmpty());
}

CZ_TEST_GUILESS_MAIN(tst_ArchiveManager)
#include "tst_ArchiveManager.moc"
