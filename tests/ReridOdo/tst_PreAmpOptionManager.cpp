#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "ReridOdo/Core/PreAmpOptionManager.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr int INPUTS = cPreAmpOptionManager::NUMBER_OF_INPUTS;

} // namespace

class tst_PreAmpOptionManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageClearsEveryOption();
    void optionsSurviveRestart();
    void wrongSentinelClearsOptions_data();
    void wrongSentinelClearsOptions();
    void inputsBeyondTheTableHaveNoOption_data();
    void inputsBeyondTheTableHaveNoOption();
    void parameterWriteIsPassedOnEvenWithoutChange();
    void newSubscriberReceivesTheFlag();
    void setAllInformsOnlyTheFlagsItChanges();
    void clearAllInformsOnlyTheFlagsItChanges();
    void zeroDataChangesNothing_data();
    void zeroDataChangesNothing();
    void messageWithoutDataIsRefused_data();
    void messageWithoutDataIsRefused();
    void resetStereoPairClearsAndInformsBoth();
    void resetStereoPairRefusesAPairBeyondTheInputs();
    void audioCoreResetsTheOptionsOfANewStereoPair();

private:
    static constexpr long long IMAGE_SIZE = 4096;

    void OpenImage();
    void CreateManager();
    void SetOption(int input, bool value);
    // Subscribes the recorder to every flag, then forgets the synchronising answers.
    void SubscribeAll();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cPreAmpOptionManager> mManager;
    std::unique_ptr<cMessageRecorder> mRecorder;
};

void tst_PreAmpOptionManager::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    OpenImage();
    CreateManager();
    mRecorder.reset(new cMessageRecorder("Option Form"));
}

void tst_PreAmpOptionManager::cleanup()
{
    mRecorder.reset();
    mManager.reset();
    mStorage.reset();
    mRouter.reset();
    mDir.reset();
}

// Unaligned, so the blocks lie at the offsets the layout lists.
void tst_PreAmpOptionManager::OpenImage()
{
    mManager.reset();
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, false));
}

void tst_PreAmpOptionManager::CreateManager()
{
    mManager.reset(new cPreAmpOptionManager(*mStorage));
}

void tst_PreAmpOptionManager::SetOption(int input, bool value)
{
    mRecorder->Send(*mManager, UWORD(PARAMETER_BASE + input), Byte(value ? 1 : 0));
    mRouter->DeliverPending();
}

void tst_PreAmpOptionManager::SubscribeAll()
{
    for (int input = 0; input < INPUTS; ++input)
    {
        mRecorder->Subscribe(*mManager, UWORD(PARAMETER_BASE + input));
    }
    mRouter->DeliverPending();
    QCOMPARE(mRecorder->mReceived.size(), INPUTS);
    mRecorder->mReceived.clear();
}

void tst_PreAmpOptionManager::freshImageClearsEveryOption()
{
    QVERIFY(gRegistryRouter->FindLocalObject("PreAmp Option Manager") == mManager.get());
    QCOMPARE(int(mManager->GetNumberOfParameters()), INPUTS);
    for (int input = 0; input < INPUTS; ++input)
    {
        QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(input));
    }
}

void tst_PreAmpOptionManager::optionsSurviveRestart()
{
    SetOption(0, true);
    SetOption(42, true);
    SetOption(127, true);
    SetOption(42, false);
    mRecorder.reset();
    OpenImage();
    CreateManager();
    for (int input = 0; input < INPUTS; ++input)
    {
        QCOMPARE(mManager->GetInputPreAmpTrimOnSurface(input), input == 0 || input == 127);
    }
}

void tst_PreAmpOptionManager::wrongSentinelClearsOptions_data()
{
    // Layout: sentinel 1 at 0, the flags at 2 to 129, sentinel 2 at 130.
    QTest::addColumn<int>("offset");
    QTest::newRow("first sentinel") << 0;
    QTest::newRow("second sentinel") << 130;
}

void tst_PreAmpOptionManager::wrongSentinelClearsOptions()
{
    QFETCH(int, offset);
    SetOption(5, true);
    mRecorder.reset();
    OpenImage();
    // A fresh allocation hands back the same blocks, so the image can be spoilt through it.
    auto* image = static_cast<UBYTE*>(mStorage->AllocateBBSRAM(132));
    QCOMPARE(int(image[2 + 5]), 1);
    QCOMPARE(int(image[0] | image[1] << 8), 21690);
    image[offset] ^= 0xFF;
    OpenImage();
    CreateManager();
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(5));
    mManager.reset();
    OpenImage();
    image = static_cast<UBYTE*>(mStorage->AllocateBBSRAM(132));
    QCOMPARE(int(image[0] | image[1] << 8), 21690);
    QCOMPARE(int(image[130] | image[131] << 8), 15437);
}

void tst_PreAmpOptionManager::inputsBeyondTheTableHaveNoOption_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("128") << 128;
    QTest::newRow("200") << 200;
    QTest::newRow("negative") << -1;
}

void tst_PreAmpOptionManager::inputsBeyondTheTableHaveNoOption()
{
    QFETCH(int, input);
    mRecorder->Send(*mManager, cPreAmpOptionManager::SET_ALL_METHOD, Byte(1));
    mRouter->DeliverPending();
    QVERIFY(mManager->GetInputPreAmpTrimOnSurface(127));
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(input));
}

void tst_PreAmpOptionManager::parameterWriteIsPassedOnEvenWithoutChange()
{
    cMessageRecorder view("Option View");
    view.Subscribe(*mManager, PARAMETER_BASE + 9);
    mRecorder->Subscribe(*mManager, PARAMETER_BASE + 9);
    mRouter->DeliverPending();
    view.mReceived.clear();
    mRecorder->mReceived.clear();

    SetOption(9, false);
    QCOMPARE(view.Received(PARAMETER_BASE + 9), QVector<QByteArray>{Byte(0)});
    // The writer is not told of its own write.
    QVERIFY(mRecorder->mReceived.isEmpty());

    // Any non-zero byte sets the flag, and is passed on as it came.
    mRecorder->Send(*mManager, PARAMETER_BASE + 9, Byte(7));
    mRouter->DeliverPending();
    QVERIFY(mManager->GetInputPreAmpTrimOnSurface(9));
    QCOMPARE(view.Received(PARAMETER_BASE + 9), (QVector<QByteArray>{Byte(0), Byte(7)}));
}

void tst_PreAmpOptionManager::newSubscriberReceivesTheFlag()
{
    mRecorder->Send(*mManager, PARAMETER_BASE + 3, Byte(9));
    mRouter->DeliverPending();
    cMessageRecorder view("Option View");
    view.Subscribe(*mManager, PARAMETER_BASE + 3);
    view.Subscribe(*mManager, PARAMETER_BASE + 4);
    mRouter->DeliverPending();
    QCOMPARE(view.Received(PARAMETER_BASE + 3), QVector<QByteArray>{Byte(1)});
    QCOMPARE(view.Received(PARAMETER_BASE + 4), QVector<QByteArray>{Byte(0)});
}

void tst_PreAmpOptionManager::setAllInformsOnlyTheFlagsItChanges()
{
    SetOption(3, true);
    SetOption(7, true);
    SubscribeAll();

    mRecorder->Send(*mManager, cPreAmpOptionManager::SET_ALL_METHOD, Byte(1));
    mRouter->DeliverPending();

    QCOMPARE(mRecorder->mReceived.size(), INPUTS - 2);
    for (int input = 0; input < INPUTS; ++input)
    {
        QVERIFY(mManager->GetInputPreAmpTrimOnSurface(input));
        const QVector<QByteArray> expected =
            input == 3 || input == 7 ? QVector<QByteArray>{} : QVector<QByteArray>{Byte(1)};
        QCOMPARE(mRecorder->Received(UWORD(PARAMETER_BASE + input)), expected);
    }
}

void tst_PreAmpOptionManager::clearAllInformsOnlyTheFlagsItChanges()
{
    SetOption(3, true);
    SetOption(100, true);
    SubscribeAll();

    mRecorder->Send(*mManager, cPreAmpOptionManager::CLEAR_ALL_METHOD, Byte(1));
    mRouter->DeliverPending();

    QCOMPARE(mRecorder->mReceived.size(), 2);
    QCOMPARE(mRecorder->Received(PARAMETER_BASE + 3), QVector<QByteArray>{Byte(0)});
    QCOMPARE(mRecorder->Received(PARAMETER_BASE + 100), QVector<QByteArray>{Byte(0)});
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(3));
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(100));
}

void tst_PreAmpOptionManager::zeroDataChangesNothing_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("set all") << int(cPreAmpOptionManager::SET_ALL_METHOD);
    QTest::newRow("clear all") << int(cPreAmpOptionManager::CLEAR_ALL_METHOD);
}

void tst_PreAmpOptionManager::zeroDataChangesNothing()
{
    QFETCH(int, method);
    SetOption(10, true);
    SubscribeAll();
    mRecorder->Send(*mManager, UWORD(method), Byte(0));
    mRouter->DeliverPending();
    QVERIFY(mRecorder->mReceived.isEmpty());
    for (int input = 0; input < INPUTS; ++input)
    {
        QCOMPARE(mManager->GetInputPreAmpTrimOnSurface(input), input == 10);
    }
}

void tst_PreAmpOptionManager::messageWithoutDataIsRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("parameter") << int(PARAMETER_BASE + 4);
    QTest::newRow("set all") << int(cPreAmpOptionManager::SET_ALL_METHOD);
}

void tst_PreAmpOptionManager::messageWithoutDataIsRefused()
{
    QFETCH(int, method);
    cTraceCapture traces;
    cMessageRecorder view("Option View");
    view.Subscribe(*mManager, PARAMETER_BASE + 4);
    mRouter->DeliverPending();
    view.mReceived.clear();

    mRecorder->Send(*mManager, UWORD(method), QByteArray());
    mRouter->DeliverPending();
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(4));
    QVERIFY(view.mReceived.isEmpty());
    QCOMPARE(traces.CountErrors("without data"), 1);
}

void tst_PreAmpOptionManager::resetStereoPairClearsAndInformsBoth()
{
    SetOption(20, true);
    SubscribeAll();
    mManager->ResetStereoPair(20);
    mRouter->DeliverPending();
    // Both are informed, the flag that was already clear too.
    QCOMPARE(mRecorder->mReceived.size(), 2);
    QCOMPARE(mRecorder->Received(PARAMETER_BASE + 20), QVector<QByteArray>{Byte(0)});
    QCOMPARE(mRecorder->Received(PARAMETER_BASE + 21), QVector<QByteArray>{Byte(0)});
    QVERIFY(!mManager->GetInputPreAmpTrimOnSurface(20));
}

void tst_PreAmpOptionManager::resetStereoPairRefusesAPairBeyondTheInputs()
{
    cTraceCapture traces;
    SetOption(127, true);
    SubscribeAll();
    mManager->ResetStereoPair(127);
    mRouter->DeliverPending();
    QVERIFY(mRecorder->mReceived.isEmpty());
    QVERIFY(mManager->GetInputPreAmpTrimOnSurface(127));
    QCOMPARE(traces.CountErrors("no stereo pair"), 1);
}

void tst_PreAmpOptionManager::audioCoreResetsTheOptionsOfANewStereoPair()
{
    mRecorder.reset();
    mManager.reset();
    mStorage.reset();
    cAudioCoreFixture rack(mDir->filePath("core.bin"));

    cPreAmpOptionManager* manager = rack.mCore->GetPreAmpOptionManager();
    QVERIFY(manager);
    QVERIFY(gRegistryRouter->FindLocalObject("PreAmp Option Manager") == manager);
    auto* selectors =
        static_cast<cChannelSelectorManager*>(gRegistryRouter->FindLocalObject("Channel Selector Manager"));
    QVERIFY(selectors);
    QVERIFY(selectors->GetPreAmpOptionManager() == manager);

    cMessageRecorder form("Option Form");
    for (int input : {2, 3, 4, 5})
    {
        form.Send(*manager, UWORD(PARAMETER_BASE + input), Byte(1));
    }
    mRouter->DeliverPending();

    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    rack.SendInputStereoConfiguration(stereo);
    mRouter->DeliverPending();

    // Pair 1 (inputs 2 and 3) became stereo; pair 2 stays mono and keeps its options.
    QVERIFY(!manager->GetInputPreAmpTrimOnSurface(2));
    QVERIFY(!manager->GetInputPreAmpTrimOnSurface(3));
    QVERIFY(manager->GetInputPreAmpTrimOnSurface(4));
    QVERIFY(manager->GetInputPreAmpTrimOnSurface(5));
}

CZ_TEST_GUILESS_MAIN(tst_PreAmpOptionManager)
#include "tst_PreAmpOptionManager.moc"
