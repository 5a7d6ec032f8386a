#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/SurfaceMeteringRepeater.h"

#include "ReridOdo/RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cRepeater = cSurfaceMeteringRepeater;

class cQuietApplication : public cApplicationReridodoInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void ReridOdoInitialEnquiryComplete() override {}
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override {}
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override {}
};

cTVNetMessage Selection(std::initializer_list<int> bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    int index = 0;
    for (int byte : bytes)
    {
        message.SetDataBufferUBYTE(UBYTE(byte), index++);
    }
    return message;
}
} // namespace

// The surface's metering repeater: its stored ballistics, the selected
// channel's meters and the PAFL peak meters.
class tst_SurfaceMeteringRepeater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageTakesTheDefaults();
    void fxReturnSelectionResetsBothSelectedMeters();
    void selectionFollowsTheStripType_data();
    void selectionFollowsTheStripType();
    void selectionOutOfRangeIsDropped_data();
    void selectionOutOfRangeIsDropped();
    void paflMetersFollowTheBusOrder_data();
    void paflMetersFollowTheBusOrder();

private:
    void ReceiveMixerConfiguration(const sMixerConfigurationSettings& settings)
    {
        if (cDiscovery::Instance()->GetReridOdoDiscoveryObject() == nullptr)
        {
            cDiscovery::Instance()->Connect("", &mApplication, true);
        }
        cTVNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        settings.PackTVNetMessage(message, 0);
        message.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
        cDiscovery::Instance()->GetReridOdoDiscoveryObject()->EntrypointMessage(message);
    }
    void Select(std::initializer_list<int> bytes)
    {
        cTVNetMessage message = Selection(bytes);
        mRepeater->ChannelSelectSwitchPressed(message);
        mRouter->DeliverPending();
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<QTemporaryDir> mDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRepeater> mRepeater;
    std::unique_ptr<cMessageRecorder> mMeters;
    cQuietApplication mApplication;
};

void tst_SurfaceMeteringRepeater::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(mDirectory->isValid());
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDirectory->filePath("image"), 4096, true, true);
    mRepeater = std::make_unique<cRepeater>("Metering Repeater", mStorage.get());
    mMeters = std::make_unique<cMessageRecorder>("Test Selected Meters");
    mMeters->Subscribe(*mRepeater, cRepeater::P_SELECTED_GATE_GAIN_REDUCTION, false);
    mMeters->Subscribe(*mRepeater, cRepeater::P_SELECTED_COMPRESSOR_GAIN_REDUCTION, false);
    mRouter->DeliverPending();
}

void tst_SurfaceMeteringRepeater::cleanup()
{
    mMeters.reset();
    mRepeater.reset();
    cDiscovery::DeleteInstance();
    mStorage.reset();
    mDirectory.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_SurfaceMeteringRepeater::freshImageTakesTheDefaults()
{
    QCOMPARE(int(mRepeater->GetAttackStep()), 0x2800);
    QCOMPARE(UWORD(mRepeater->GetReleaseStep()), UWORD(0xFE80));
    QCOMPARE(int(mRepeater->GetPeakHoldTime()), 25);
}

void tst_SurfaceMeteringRepeater::fxReturnSelectionResetsBothSelectedMeters()
{
    Select({12, 0, 3});
    QVERIFY(mRepeater->IsFXReturnSelected());
    QVERIFY(mRepeater->IsSelectedStereo());
    QCOMPARE(int(mRepeater->GetSelectedIndex()), 3);
    QCOMPARE(mMeters->mReceived.size(), 2);
    QCOMPARE(mMeters->mReceived[0].mMethod, cRepeater::P_SELECTED_GATE_GAIN_REDUCTION);
    QCOMPARE(mMeters->mReceived[1].mMethod, cRepeater::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    for (const cTVNetMessage& message : mMeters->mReceived)
    {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()),
                 QByteArray("\0\0\1", 3));
    }
}

void tst_SurfaceMeteringRepeater::selectionFollowsTheStripType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("input");
    QTest::addColumn<bool>("mix");
    QTest::addColumn<bool>("stereo");

    QTest::newRow("input 127") << 1 << 127 << true << false << false;
    QTest::newRow("mono aux 0") << 4 << 0 << false << true << false;
    QTest::newRow("stereo group on bus 2") << 3 << 2 << false << true << true;
    QTest::newRow("FX send") << 6 << 1 << false << false << false;
    QTest::newRow("stereo IEM") << 15 << 0 << false << false << true;
    QTest::newRow("DCA") << 13 << 200 << false << false << false;
}

void tst_SurfaceMeteringRepeater::selectionFollowsTheStripType()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(bool, input);
    QFETCH(bool, mix);
    QFETCH(bool, stereo);
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = 1;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    ReceiveMixerConfiguration(settings);

    Select({type, 0, number});

    QCOMPARE(mRepeater->IsInputSelected(), input);
    QCOMPARE(mRepeater->IsMixSelected(), mix);
    QVERIFY(!mRepeater->IsFXReturnSelected());
    QCOMPARE(mRepeater->IsSelectedStereo(), stereo);
    QCOMPARE(int(mRepeater->GetSelectedIndex()), number);
    QCOMPARE(mMeters->mReceived.size(), 2);
}

void tst_SurfaceMeteringRepeater::selectionOutOfRangeIsDropped_data()
{
    QTest::addColumn<QVector<int>>("message");
    QTest::newRow("two bytes") << QVector<int>{1, 0};
    QTest::newRow("input 128") << QVector<int>{1, 0, 128};
    QTest::newRow("aux on bus 64") << QVector<int>{5, 0, 64};
    QTest::newRow("FX return 16") << QVector<int>{12, 0, 16};
}

void tst_SurfaceMeteringRepeater::selectionOutOfRangeIsDropped()
{
    QFETCH(QVector<int>, message);
    Select({1, 0, 7});
    mMeters->mReceived.clear();

    cTVNetMessage selection(UWORD(message.size()));
    for (int i = 0; i < message.size(); ++i)
    {
        selection.SetDataBufferUBYTE(UBYTE(message[i]), i);
    }
    mRepeater->ChannelSelectSwitchPressed(selection);
    Select({13, 0, 2});

    QCOMPARE(mTraces->Errors().size(), 1);
    // Only the later DCA selection reset the meters.
    QCOMPARE(mMeters->mReceived.size(), 2);
    QCOMPARE(int(mRepeater->GetSelectedIndex()), 2);
}

void tst_SurfaceMeteringRepeater::paflMetersFollowTheBusOrder_data()
{
    QTest::addColumn<int>("monoAuxes");
    QTest::addColumn<int>("stereoGroups");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pafl");
    QTest::addColumn<int>("left");

    QTest::newRow("mains only, PAFL 0") << 0 << 0 << 1 << 0 << 2;
    QTest::newRow("4 auxes, 2 stereo groups, LCR, PAFL 3") << 4 << 2 << 4 << 3 << 18;
}

void tst_SurfaceMeteringRepeater::paflMetersFollowTheBusOrder()
{
    QFETCH(int, monoAuxes);
    QFETCH(int, stereoGroups);
    QFETCH(int, mode);
    QFETCH(int, pafl);
    QFETCH(int, left);
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoAuxes = UBYTE(monoAuxes);
    settings.mNumberOfStereoGroups = UBYTE(stereoGroups);
    settings.mMainMixMode = eMainMixMode(mode);
    ReceiveMixerConfiguration(settings);

    mRepeater->SetPAFLNumber(UBYTE(pafl));

    QCOMPARE(mRepeater->GetPAFLMeterSource(), cRepeater::PMS_MIX);
    QCOMPARE(int(mRepeater->GetPAFLLeftMeterIndex()), left);
    QCOMPARE(int(mRepeater->GetPAFLRightMeterIndex()), left + 1);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceMeteringRepeater)
#include "tst_SurfaceMeteringRepeater.moc"
