#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TVNet/Core/SystemBuilder.h"

#include "QuietApplications.h"
#include "ReridOdo/AudioCoreFixture.h"
#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

// The surface strips linked by the link builder to the rack's own objects,
// built in the process as the editor builds them offline.
class tst_SurfaceStripsInRack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputStripAndTheRacksMixerMeet();

private:
    bool RunBuilder()
    {
        for (int tick = 0; tick < 2000000 && (gSystemBuilder->GetQueued() > 0 || gSystemBuilder->IsBusy()); ++tick)
        {
            gSystemBuilder->ActionTick();
            mRouter->DeliverPending();
        }
        return gSystemBuilder->GetQueued() == 0 && !gSystemBuilder->IsBusy();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    cQuietMixRackApplication mApplication;
    std::unique_ptr<cReridOdoDiscoveryObject> mDiscovery;
    std::unique_ptr<cTestControl> mMeteringRepeater;
    // Objects the fixture's audio core has no part of.
    std::vector<std::unique_ptr<cTestControl>> mRackStandIns;
    std::unique_ptr<cSurfaceChannels> mChannels;
};

void tst_SurfaceStripsInRack::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("rack.bin"));
    QVERIFY(RunBuilder());
    mDiscovery = std::make_unique<cReridOdoDiscoveryObject>("Test Rack Discovery", "", &mApplication, true, 0);
    mMeteringRepeater = std::make_unique<cTestControl>("Metering Repeater", 0xDC2);
    // The rack's MIDI manager, and the surface objects the MIDI strips link to.
    for (const char* name : {"MIDI Manager", "MIDI Strip Name Colour Manager", "Surface Scene Safe Manager",
                             "Surface MIDI Manager", "MIDI Strip Matcher", "MCA Activation Manager"})
    {
        mRackStandIns.push_back(std::make_unique<cTestControl>(name, 0x400));
    }
}

void tst_SurfaceStripsInRack::cleanup()
{
    mChannels.reset();
    mDiscovery.reset();
    mRackStandIns.clear();
    mMeteringRepeater.reset();
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_SurfaceStripsInRack::inputStripAndTheRacksMixerMeet()
{
    mChannels = std::make_unique<cSurfaceChannels>(nullptr, mDiscovery.get(), nullptr, 0, nullptr, nullptr, nullptr);
    mChannels->InitialEnquiryComplete(nullptr);
    QVERIFY(RunBuilder());
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    cChannelStripControl* strip = mChannels->GetChannel(INPUT_CHANNEL, 4);
    cNetObject* inputMixer = gRegistryRouter->FindLocalObject("Input Mixer");
    QVERIFY(inputMixer);

    // The surface's fader reaches the engine's level of input 5.
    strip->SurfaceFader(0x7000, nullptr);
    mRouter->DeliverPending();
    cTestControl probe("Probe", 1);
    probe.Subscribe(*inputMixer, 0x3004, true);
    mRouter->DeliverPending();
    QCOMPARE(probe.Last(0x3004), Word(0x7000));

    // A change made on the engine side reaches the strip.
    probe.Send(*inputMixer, 0x3004, Word(0x8600));
    mRouter->DeliverPending();
    QCOMPARE(strip->GetMainGain(), UWORD(0x8600));
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceStripsInRack)
#include "tst_SurfaceStripsInRack.moc"
