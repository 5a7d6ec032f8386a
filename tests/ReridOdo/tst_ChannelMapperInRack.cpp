#include "QZTCommon/PortBPlusGigaVNX.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelSelectorManager.h"
#include "TVNet/Core/Syscall.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RecordingBuilder.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
constexpr UWORD IO_MODULE_1_OUTPUT_PATCH = 0x1000 + cChannelMapper::IO_MODULE_1_OUTPUT_PATCH;

QStringList SharingLinks(const QString& preamp, int output, bool remove)
{
    const QString card = "Port B Plus GigaVNX. Option Card, 01";
    return {Describe(preamp, 0x1001, card, UWORD(0x1001 + output), true, false, remove),
            Describe(preamp, 0x1004, card, UWORD(0x1101 + output), true, false, remove),
            Describe(preamp, 0x1003, card, UWORD(0x1201 + output), true, false, remove)};
}
// Passes rack locations on to the audio core, as the application does.
class cRackParent : public cQSnakeStatusManagerParent
{
public:
    explicit cRackParent(cAudioCoreRX& core) : mCore(core) {}
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCore.QSnakeDeviceStatusChanging(location, status);
    }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status) override
    {
        mCore.QSnakeDeviceStatusChanged(location, status);
    }

private:
    cAudioCoreRX& mCore;
};
} // namespace

// The channel mapper inside the rack: a preamp that feeds an output of a
// gigabit-link card shares its gain, pad and phantom power with the far end of
// the link, and expander status reports reach the trims.
class tst_ChannelMapperInRack : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mRouter = std::make_unique<cRouterFixture>(true);
        mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"), 4 << 20);
        mBuilder = std::make_unique<cRecordingBuilder>();
        mPrevious = gSystemBuilder;
        gSystemBuilder = mBuilder.get();
    }
    void cleanup()
    {
        gSystemBuilder = mPrevious;
        mRack.reset();
        mBuilder.reset();
        mRouter.reset();
        mDir.reset();
    }

    void preampPatchedToAGigabitCardIsShared_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("preamp");
        QTest::newRow("rack input 4") << int(SOURCE_RERIDODO_INPUT) << 4 << "ReridOdo Analogue Input, Number 05";
        QTest::newRow("remote link 2 input 1")
            << int(SOURCE_QSNAKE_2_INPUT) << 1 << "ReridOdo QSnake Analogue Input, Number 34";
    }
    void preampPatchedToAGigabitCardIsShared()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, preamp);
        cPortBPlusGigaVNX* card = InsertGigabitCard(0);
        cMessageRecorder sender("Sender");
        const int output = 7;
        sender.Send(*Mapper(), IO_MODULE_1_OUTPUT_PATCH,
                    OutputPatch(output, sAudioSource(eAudioSourceType(type), UWORD(number))));
        mRouter->DeliverPending();
        QCOMPARE(SharedLinks(), SharingLinks(preamp, output, false));
        QVERIFY(card->GetOutputHasMicPre(output));

        // An FX output has no preamp to share.
        sender.Send(*Mapper(), IO_MODULE_1_OUTPUT_PATCH, OutputPatch(output, sAudioSource(SOURCE_FX_OUT, 2)));
        mRouter->DeliverPending();
        QCOMPARE(SharedLinks().mid(3), SharingLinks(preamp, output, true));
        QVERIFY(!card->GetOutputHasMicPre(output));
        QCOMPARE(Mapper()->GetChannelMapEntry(UWORD(2518 + output)).mPortNumber, UBYTE(cChannelMapper::PORT_FX));
    }

    void otherCardsAndSlotsShareNothing()
    {
        InsertGigabitCard(1);
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), IO_MODULE_1_OUTPUT_PATCH, OutputPatch(0, sAudioSource(SOURCE_RERIDODO_INPUT, 4)));
        mRouter->DeliverPending();
        // I/O module input preamps are not shared either.
        sender.Send(*Mapper(), 0x1000 + cChannelMapper::IO_MODULE_2_OUTPUT_PATCH,
                    OutputPatch(0, sAudioSource(SOURCE_IO_MODULE_1_INPUT, 4)));
        mRouter->DeliverPending();
        QCOMPARE(SharedLinks(), QStringList());
        QCOMPARE(Mapper()->GetChannelMapEntry(2518).mPortAddress, UWORD(4));
    }

    // The patch of a card output is shared again at every start.
    void restartSharesThePatchedPreamps()
    {
        InsertGigabitCard(0);
        cMessageRecorder sender("Sender");
        sender.Send(*Mapper(), IO_MODULE_1_OUTPUT_PATCH, OutputPatch(2, sAudioSource(SOURCE_RERIDODO_INPUT, 0)));
        mRouter->DeliverPending();
        mBuilder->mCommands.clear();
        // The cards are known before the mapper is made, as on the rack.
        mRack.reset();
        mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"), 4 << 20);
        QCOMPARE(SharedLinks(), QStringList());
        InsertGigabitCard(0);
        mRack->mCore->GetChannelMapper()->NewMixerConfiguration();
        QCOMPARE(SharedLinks(), SharingLinks("ReridOdo Analogue Input, Number 01", 2, false));
    }

    void expanderStatusReportResetsTheLocationsTrims()
    {
        cRackParent parent(*mRack->mCore);
        cQSnakeStatusManager manager(&parent, cQSnakeStatusManager::MIXRACK_PORTB_2, "Status Under Test", 1);
        // The first trims of locations 2 and 1: each location is 128 entries on.
        Mapper()->SetQSnakeInputGain(128, GAIN(0x8001), false);
        Mapper()->SetQSnakeInputGain(64, GAIN(0x8001), false);
        sQSnakeDeviceStatus status;
        status.mProductType = cQSnakeStatusManager::EX32;
        // The first mono group's external input comes from the location, so
        // the channel selector unlinks its preamp and links it again.
        cMessageRecorder sender("Sender");
        QByteArray groups(3 * cChannelMapperBase::NUMBER_OF_MONO_GROUPS, '\0');
        for (int i = 0; i < cChannelMapperBase::NUMBER_OF_MONO_GROUPS; ++i)
        {
            groups[3 * i] = char(i == 0 ? SOURCE_IO_MODULE_2_INPUT : SOURCE_MUTED_CHANNEL);
        }
        groups[2] = 4;
        sender.Send(*Mapper(), UWORD(0x1000 + cChannelMapper::MONO_GROUP_EXTERNAL_INPUT_PATCH), groups);
        mRouter->DeliverPending();
        mBuilder->mCommands.clear();
        manager.ReportDeviceStatus(status);
        QCOMPARE(Mapper()->GetCoefficient(130 + 128 * 2), ULONG(1) << 27);
        QCOMPARE(Mapper()->GetCoefficient(130 + 128), ULONG(0));
        const QStringList preamp = mBuilder->Links().filter("Slot 2 Number 05");
        QCOMPARE(preamp.size(), 8);
        QCOMPARE(preamp.mid(0, 4).filter(" remove").size(), 4);
        QCOMPARE(preamp.mid(4).filter(" remove").size(), 0);
    }

private:
    // An I/O module output table with one output patched.
    static QByteArray OutputPatch(int output, const sAudioSource& source)
    {
        QByteArray data;
        for (int i = 0; i < cChannelMapperBase::NUMBER_OF_IO_MODULE_OUTPUTS; ++i)
        {
            const sAudioSource entry = i == output ? source : sAudioSource();
            data.append(char(entry.mSourceType));
            data.append(char(entry.mSourceNumber >> 8));
            data.append(char(entry.mSourceNumber & 0xFF));
        }
        return data;
    }

    cChannelMapper* Mapper() const { return mRack->mCore->GetChannelMapper(); }
    // The links queued for the gigabit-link card, leaving out the rest of the rack's.
    QStringList SharedLinks() const { return mBuilder->Links().filter("GigaVNX"); }
    cPortBPlusGigaVNX* InsertGigabitCard(UBYTE slot)
    {
        auto card = std::make_unique<cPortBPlusGigaVNX>();
        cPortBPlusGigaVNX* driver = card.get();
        mRack->mCore->GetPortBPlusManager()->SetOptionCardDriver(slot, std::move(card));
        return driver;
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cRecordingBuilder> mBuilder;
    cSystemBuilder* mPrevious = nullptr;
};

CZ_TEST_GUILESS_MAIN(tst_ChannelMapperInRack)
#include "tst_ChannelMapperInRack.moc"
