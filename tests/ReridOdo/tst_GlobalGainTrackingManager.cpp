#include "ReridOdo/Core/DigitalAttenuator.h"
#include "ReridOdo/Core/GlobalGainTrackingManager.h"
#include "ReridOdo/Core/InputChannel.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_GlobalGainTrackingManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void rangesWidenToWholePairs_data();
    void rangesWidenToWholePairs();
    void refusedCommandsChangeNoChannel_data();
    void refusedCommandsChangeNoChannel();

private:
    void SetAllTracking(bool on);
    QList<int> TrackingInputs() const;

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cMessageRecorder> mView;
    cNetObject* mManager = nullptr;
};

// One rack for the whole class: its links to the 128 attenuators are built once.
void tst_GlobalGainTrackingManager::initTestCase()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("rack"));
    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    stereo.mStereo[3] = 1;
    stereo.mStereo[4] = 1;
    stereo.mStereo[63] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    mTraces = std::make_unique<cTraceCapture>();
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    mView = std::make_unique<cMessageRecorder>("View");
    mManager = gRegistryRouter->FindLocalObject(cGlobalGainTrackingManager::OBJECT_NAME);
    QVERIFY(mManager);
}

void tst_GlobalGainTrackingManager::cleanupTestCase()
{
    mView.reset();
    mTraces.reset();
    mRack.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_GlobalGainTrackingManager::init()
{
    SetAllTracking(false);
    mTraces->Clear();
}

void tst_GlobalGainTrackingManager::SetAllTracking(bool on)
{
    for (int n = 0; n < cAudioCoreRX::NUMBER_OF_INPUTS; ++n)
    {
        mView->Send(*mRack->mCore->GetInputChannel(n)->GetDigitalAttenuator(), 0x1003, Byte(on ? 1 : 0));
    }
    mRouter->DeliverPending();
}

QList<int> tst_GlobalGainTrackingManager::TrackingInputs() const
{
    QList<int> inputs;
    for (int n = 0; n < cAudioCoreRX::NUMBER_OF_INPUTS; ++n)
    {
        if (mRack->mCore->GetInputChannel(n)->GetDigitalAttenuator()->GetGainCompensation())
        {
            inputs.append(n);
        }
    }
    return inputs;
}

void tst_GlobalGainTrackingManager::rangesWidenToWholePairs_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<int>>("inputs");
    // Pairs 2-3, 6-7, 8-9 and 126-127 are stereo.
    QTest::newRow("3 to 6") << QByteArray("\x01\x03\x06\x01", 4) << QList<int>{2, 3, 4, 5, 6, 7};
    QTest::newRow("4 to 5, mono") << QByteArray("\x01\x04\x05\x01", 4) << QList<int>{4, 5};
    QTest::newRow("9 alone") << QByteArray("\x01\x09\x09\x01", 4) << QList<int>{8, 9};
    QTest::newRow("last channel") << QByteArray("\x01\x7F\x7F\x01", 4) << QList<int>{126, 127};
    QTest::newRow("first channel") << QByteArray("\x01\x00\x00\x01", 4) << QList<int>{0};
}

void tst_GlobalGainTrackingManager::rangesWidenToWholePairs()
{
    QFETCH(QByteArray, command);
    QFETCH(QList<int>, inputs);
    mView->Send(*mManager, cGlobalGainTrackingManager::M_GAIN_TRACKING, command);
    mRouter->DeliverPending();
    QCOMPARE(TrackingInputs(), inputs);
    QCOMPARE(mTraces->Errors(), QStringList());
    // State 0 switches the same range off again.
    command[3] = 0;
    mView->Send(*mManager, cGlobalGainTrackingManager::M_GAIN_TRACKING, command);
    mRouter->DeliverPending();
    QCOMPARE(TrackingInputs(), QList<int>());
}

void tst_GlobalGainTrackingManager::refusedCommandsChangeNoChannel_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("trace");
    QTest::newRow("first above last") << QByteArray("\x01\x0A\x09\x01", 4) << "First: 10, Last: 9, ChannelStripType: 1";
    QTest::newRow("beyond the inputs") << QByteArray("\x01\xC8\xD2\x01", 4)
                                       << "First: 200, Last: 210, ChannelStripType: 1, out of range";
    QTest::newRow("last beyond the inputs")
        << QByteArray("\x01\x7E\xFF\x01", 4) << "First: 126, Last: 255, ChannelStripType: 1, out of range";
    QTest::newRow("mix strips") << QByteArray("\x02\x00\x03\x01", 4)
                                << "SetGainTrackingState ChannelStripType: 2, NYI!";
    QTest::newRow("short") << QByteArray("\x01\x00\x03", 3) << "Short parameter message dropped";
}

void tst_GlobalGainTrackingManager::refusedCommandsChangeNoChannel()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, trace);
    mView->Send(*mManager, cGlobalGainTrackingManager::M_GAIN_TRACKING, command);
    mRouter->DeliverPending();
    QCOMPARE(TrackingInputs(), QList<int>());
    QCOMPARE(mTraces->CountErrors(trace), 1);
    QCOMPARE(mTraces->Errors().size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_GlobalGainTrackingManager)
#include "tst_GlobalGainTrackingManager.moc"
