#include "Common/Qt/NonVolatileStorageManager.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace
{
constexpr long long IMAGE_SIZE = 0x1000;
constexpr UWORD FIRST_SENTINEL = 0x1234;
constexpr UWORD SECOND_SENTINEL = 0xABCD;

// An owner as every stateful object builds it: sentinel, data, sentinel.
struct sStoredObject
{
    UWORD* mFirstSentinel;
    ULONG* mData;
    UWORD* mSecondSentinel;
    bool mLoadedDefaults;

    sStoredObject(cNonVolatileStorageManager& storage, ULONG defaultValue)
        : mFirstSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
          mData(static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)))),
          mSecondSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
    {
        mLoadedDefaults =
            !storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, nullptr);
        if (mLoadedDefaults)
        {
            *mData = defaultValue;
            *mFirstSentinel = FIRST_SENTINEL;
            *mSecondSentinel = SECOND_SENTINEL;
        }
    }
};

QByteArray FileContents(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
} // namespace

class tst_NonVolatileStorageManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newImageIsCreatedZeroFilled();
    void alignedBlocksLandOnEightByteBoundaries();
    void unalignedBlocksFollowEachOther();
    void imageSurvivesAReopen();
    void clearFlagEmptiesAnExistingImage();
    void shortFileIsGrownAndCleared();
    void wrongSentinelLoadsDefaults();
    void wrongSecondSentinelClearsUpToIt();
    void blockEndingAtTheImageEndFits();
    void outOfRangeBlockIsRefusedAndDetached();
    void unusableFileGivesDetachedZeroedBlocks();

private:
    QString ImagePath() const { return mDirectory->filePath("storage/image.bin"); }

    QScopedPointer<QTemporaryDir> mDirectory;
};

void tst_NonVolatileStorageManager::init()
{
    mDirectory.reset(new QTemporaryDir);
    QVERIFY(mDirectory->isValid());
}

void tst_NonVolatileStorageManager::cleanup()
{
    mDirectory.reset();
}

void tst_NonVolatileStorageManager::newImageIsCreatedZeroFilled()
{
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        QVERIFY(storage.HasImage());
    }
    QCOMPARE(FileContents(ImagePath()), QByteArray(int(IMAGE_SIZE), '\0'));
}

void tst_NonVolatileStorageManager::alignedBlocksLandOnEightByteBoundaries()
{
    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
    const auto* start = static_cast<unsigned char*>(storage.AllocateBBSRAM(2));
    const auto* second = static_cast<unsigned char*>(storage.AllocateBBSRAM(2));
    const auto* third = static_cast<unsigned char*>(storage.AllocateBBSRAM(100));
    const auto* fourth = static_cast<unsigned char*>(storage.AllocateBBSRAM(1));
    QCOMPARE(second - start, 8);
    QCOMPARE(third - start, 16);
    QCOMPARE(fourth - start, 120);
}

void tst_NonVolatileStorageManager::unalignedBlocksFollowEachOther()
{
    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, false);
    const auto* start = static_cast<unsigned char*>(storage.AllocateBBSRAM(2));
    const auto* second = static_cast<unsigned char*>(storage.AllocateBBSRAM(3));
    const auto* third = static_cast<unsigned char*>(storage.AllocateBBSRAM(4));
    QCOMPARE(second - start, 2);
    QCOMPARE(third - start, 5);
}

void tst_NonVolatileStorageManager::imageSurvivesAReopen()
{
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        sStoredObject object(storage, 7);
        QVERIFY(object.mLoadedDefaults);
        *object.mData = 0xCAFEF00D;
    }
    // The fields sit at offsets 0, 8 and 16 in host order.
    const QByteArray bytes = FileContents(ImagePath());
    QCOMPARE(bytes.size(), int(IMAGE_SIZE));
    UWORD first = 0;
    ULONG data = 0;
    UWORD second = 0;
    std::memcpy(&first, bytes.constData(), sizeof(first));
    std::memcpy(&data, bytes.constData() + 8, sizeof(data));
    std::memcpy(&second, bytes.constData() + 16, sizeof(second));
    QCOMPARE(first, FIRST_SENTINEL);
    QCOMPARE(data, ULONG(0xCAFEF00D));
    QCOMPARE(second, SECOND_SENTINEL);

    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
    sStoredObject object(storage, 7);
    QVERIFY(!object.mLoadedDefaults);
    QCOMPARE(*object.mData, ULONG(0xCAFEF00D));
}

void tst_NonVolatileStorageManager::clearFlagEmptiesAnExistingImage()
{
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        sStoredObject object(storage, 7);
    }
    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, true, true);
    sStoredObject object(storage, 9);
    QVERIFY(object.mLoadedDefaults);
    QCOMPARE(*object.mData, ULONG(9));
}

void tst_NonVolatileStorageManager::shortFileIsGrownAndCleared()
{
    QVERIFY(QDir().mkpath(QFileInfo(ImagePath()).absolutePath()));
    {
        QFile file(ImagePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64, '\x55'));
    }
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        QVERIFY(storage.HasImage());
    }
    QCOMPARE(FileContents(ImagePath()), QByteArray(int(IMAGE_SIZE), '\0'));
}

void tst_NonVolatileStorageManager::wrongSentinelLoadsDefaults()
{
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        sStoredObject object(storage, 7);
        *object.mData = 42;
        *object.mFirstSentinel = 0x4321;
    }
    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
    sStoredObject object(storage, 7);
    QVERIFY(object.mLoadedDefaults);
    QCOMPARE(*object.mData, ULONG(7));
}

void tst_NonVolatileStorageManager::wrongSecondSentinelClearsUpToIt()
{
    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
    auto* first = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
    auto* data = static_cast<ULONG*>(storage.AllocateBBSRAM(4));
    auto* second = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
    *first = FIRST_SENTINEL;
    *data = 0x11223344;
    *second = 0x5555;
    QVERIFY(!storage.AreSentinelsCorrect(first, FIRST_SENTINEL, second, SECOND_SENTINEL, nullptr));
    QCOMPARE(*first, UWORD(0));
    QCOMPARE(*data, ULONG(0));
    QCOMPARE(*second, UWORD(0x5555));
}

void tst_NonVolatileStorageManager::blockEndingAtTheImageEndFits()
{
    cTraceCapture traces;
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        storage.AllocateBBSRAM(8);
        auto* last = static_cast<unsigned char*>(storage.AllocateBBSRAM(IMAGE_SIZE - 8));
        std::memset(last, 0x77, size_t(IMAGE_SIZE - 8));
    }
    QCOMPARE(traces.Errors().size(), 0);
    QCOMPARE(FileContents(ImagePath()).right(1), QByteArray(1, '\x77'));
}

void tst_NonVolatileStorageManager::outOfRangeBlockIsRefusedAndDetached()
{
    cTraceCapture traces;
    {
        cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
        auto* start = static_cast<unsigned char*>(storage.AllocateBBSRAM(IMAGE_SIZE - 16));
        auto* tooBig = static_cast<unsigned char*>(storage.AllocateBBSRAM(64));
        QCOMPARE(traces.CountErrors("Alloccation out of range. Size = 64"), 1);
        QCOMPARE(traces.CountErrors("mNextFreeAddress ="), 1);
        QVERIFY(tooBig != nullptr);
        QVERIFY(tooBig < start || tooBig >= start + IMAGE_SIZE);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(tooBig), 64), QByteArray(64, '\0'));
        std::memset(tooBig, 0x66, 64);
        // The refused block took no room: a small one still fits at the end.
        auto* small = static_cast<unsigned char*>(storage.AllocateBBSRAM(16));
        QCOMPARE(small - start, IMAGE_SIZE - 16);

        // Sentinels split between the image and a detached block clear nothing
        // in between.
        auto* inImage = reinterpret_cast<UWORD*>(small);
        *inImage = 1;
        auto* detached = static_cast<UWORD*>(storage.AllocateBBSRAM(2));
        QVERIFY(!storage.AreSentinelsCorrect(inImage, FIRST_SENTINEL, detached, SECOND_SENTINEL, nullptr));
    }
    QVERIFY(!FileContents(ImagePath()).contains('\x66'));
}

void tst_NonVolatileStorageManager::unusableFileGivesDetachedZeroedBlocks()
{
    cTraceCapture traces;
    // A regular file where the image's folder should be.
    QFile blocker(mDirectory->filePath("storage"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    cNonVolatileStorageManager storage(ImagePath(), IMAGE_SIZE, false, true);
    QVERIFY(!storage.HasImage());
    QCOMPARE(traces.CountErrors("Could not create SRAM File"), 1);
    sStoredObject object(storage, 7);
    QVERIFY(object.mLoadedDefaults);
    QCOMPARE(*object.mData, ULONG(7));
    QVERIFY(reinterpret_cast<quintptr>(object.mFirstSentinel) > 0x10000);
    QVERIFY(object.mData != reinterpret_cast<ULONG*>(object.mFirstSentinel));
}

CZ_TEST_GUILESS_MAIN(tst_NonVolatileStorageManager)
#include "tst_NonVolatileStorageManager.moc"
