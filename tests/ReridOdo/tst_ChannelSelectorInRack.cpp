#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "TestMain.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr const char* HIGH_PASS_5 = "Highpass Filter Input Channel 05 - Intermediate";

} // namespace

// The rack's first channel selector linked to the engine's proxies by the
// link builder: its copies follow the engine, and the surface reaches it.
class tst_ChannelSelectorInRack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesFollowTheEngineOnceTheBuilderIsIdle();
    void surfaceAndEngineMeetThroughTheSelectedInput();

private:
    void RunBuilder()
    {
        for (int tick = 0; tick < 200000 && gSystemBuilder->GetQueued() > 0; ++tick)
        {
            gSystemBuilder->ActionTick();
            mRouter->DeliverPending();
        }
        QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    }
    cChannelSelector& Selector() { return *mRack->mCore->GetChannelSelectorManager()->GetSelector(0); }
    QByteArray EngineValue(const char* object, UWORD method)
    {
        cMessageRecorder probe("Probe");
        probe.Subscribe(*gRegistryRouter->FindLocalObject(object), method);
        mRouter->DeliverPending();
        const QVector<QByteArray> values = probe.Received(method);
        return values.isEmpty() ? QByteArray() : values.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};

void tst_ChannelSelectorInRack::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
    RunBuilder();
}

void tst_ChannelSelectorInRack::cleanup()
{
    mRack.reset();
    mRouter.reset();
    mTraces.reset();
    mDir.reset();
}

void tst_ChannelSelectorInRack::copiesFollowTheEngineOnceTheBuilderIsIdle()
{
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    QCOMPARE(mTraces->CountErrors("Channel selector link not made"), 0);
    QVERIFY(gRegistryRouter->FindLocalObject(HIGH_PASS_5));
    // The copy holds what the proxy holds: 20 Hz on a fresh image.
    const QByteArray frequency = EngineValue(HIGH_PASS_5, 0x1001);
    QCOMPARE(frequency.size(), 2);
    QCOMPARE(frequency, Word(21398));
    QCOMPARE(Word(UWORD(Selector().GetStoredValue(603 + 4))), frequency);
}

void tst_ChannelSelectorInRack::surfaceAndEngineMeetThroughTheSelectedInput()
{
    cMessageRecorder surface("Surface");
    surface.Subscribe(Selector(), PARAMETER_BASE + 3, false);
    mRouter->DeliverPending();
    surface.Send(Selector(), PARAMETER_BASE + cChannelSelector::SELECT_SWITCH, QByteArray("\x01\x00\x04", 3));
    mRouter->DeliverPending();
    surface.mReceived.clear();

    surface.Send(Selector(), PARAMETER_BASE + 3, Word(26127));
    mRouter->DeliverPending();
    QCOMPARE(EngineValue(HIGH_PASS_5, 0x1001), Word(26127));

    // A change made on the engine side reaches the surface's row.
    cMessageRecorder editor("Editor");
    editor.Send(*gRegistryRouter->FindLocalObject(HIGH_PASS_5), 0x1001, Word(24000));
    mRouter->DeliverPending();
    QCOMPARE(Selector().GetStoredValue(603 + 4), ULONG(24000));
    QCOMPARE(surface.Received(PARAMETER_BASE + 3).last(), Word(24000));
}

CZ_TEST_GUILESS_MAIN(tst_ChannelSelectorInRack)
#include "tst_ChannelSelectorInRack.moc"
