#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/InputChannel.h"
#include "ReridOdo/Core/SideChainSelectDriver.h"
#include "ReridOdo/Core/SideChainSelectIntermediate.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
// The input processor's channel map entries of input 4's gate side chain.
constexpr UWORD GATE_ENTRY = 38 + 256 + 4;
constexpr UWORD GATE_SECOND_ENTRY = 38 + 384 + 4;
} // namespace

class tst_SideChainSelect : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshSelectKeysFromItsOwnChannel();
    void inputOfAStereoPairIsRoutedFromItsLeftChannel();
    void rightHalfKeyedFromItsLeftHalfKeysItself();
    void unroutableSourcesKeyInternally_data();
    void unroutableSourcesKeyInternally();
    void mixThatAppearsLaterIsRoutedWithoutAMessage();
    void oldMainTypeIsStoredAsTheMains();
    void sameSourceStillRefreshesAndIsPassedOn();
    void statusVersionAndLengthAreChecked();
    void stereoChangeResetsThePairsSourcesAndInformsThem();
    void proxyGivesBothChannelsOfAPairOneSource();

private:
    static QString Route(const RouterStructures::sChannelMap& entry)
    {
        return QStringLiteral("port %1 address %2").arg(entry.mPortNumber).arg(entry.mPortAddress);
    }

    cSideChainSelect* GateSelect(int input) const;
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    bool OwnKeyBit(int input) const;
    bool StereoBit(int input) const;
    QString Entry(UWORD index) const { return Route(mRack->mCore->GetChannelMapper()->GetChannelMapEntry(index)); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cAudioCoreFixture> mRack;
    std::unique_ptr<cMessageRecorder> mView;
};

void tst_SideChainSelect::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("rack"));
    mView = std::make_unique<cMessageRecorder>("View");
    // A rack without FX DSPs reports its FX return equalisers at start-up.
    mRouter->DeliverPending();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_SideChainSelect::cleanup()
{
    mView.reset();
    mRack.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cSideChainSelect* tst_SideChainSelect::GateSelect(int input) const
{
    return mRack->mCore->GetInputChannel(input)->GetGateSideChainSourceDriver()->GetSelect();
}

void tst_SideChainSelect::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mView->Send(target, method, data);
    mRouter->DeliverPending();
}

bool tst_SideChainSelect::OwnKeyBit(int input) const
{
    const cFPGAInputProc* processor = mRack->mCore->GetFPGAInputProc();
    return processor->GetFlagWord(UBYTE(input)) & (1u << processor->GetInputFlagAddressList().mFlagWord[6]);
}

bool tst_SideChainSelect::StereoBit(int input) const
{
    const cFPGAInputProc* processor = mRack->mCore->GetFPGAInputProc();
    return processor->GetFlagWord(UBYTE(input)) & (1u << processor->GetInputFlagAddressList().mFlagWord[5]);
}

void tst_SideChainSelect::freshSelectKeysFromItsOwnChannel()
{
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 4));
    QCOMPARE(GateSelect(4)->GetOwnKey(), sChannelStripKey(INPUT_CHANNEL, 4));
    QVERIFY(OwnKeyBit(4));
    QVERIFY(!StereoBit(4));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SideChainSelect::inputOfAStereoPairIsRoutedFromItsLeftChannel()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[4] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, QByteArray("\x01\x09", 2));
    QCOMPARE(Entry(GATE_ENTRY), QString("port 1 address 1544"));
    QCOMPARE(Entry(GATE_SECOND_ENTRY), QString("port 1 address 1545"));
    QVERIFY(!OwnKeyBit(4));
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 9));
}

void tst_SideChainSelect::rightHalfKeyedFromItsLeftHalfKeysItself()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[2] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    QVERIFY(StereoBit(5));
    const QString before = Entry(38 + 256 + 5);
    Send(*GateSelect(5), cSideChainSelect::M_SOURCE, QByteArray("\x01\x04", 2));
    QVERIFY(OwnKeyBit(5));
    QCOMPARE(Entry(38 + 256 + 5), before);
    QVERIFY(!GateSelect(5)->IsMaster());
}

void tst_SideChainSelect::unroutableSourcesKeyInternally_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("trace");
    QTest::newRow("FX send") << QByteArray("\x06\x00", 2) << QString();
    QTest::newRow("no source") << QByteArray("\x00\x00", 2) << QString();
    QTest::newRow("missing group") << QByteArray("\x02\x0C", 2) << QString();
    QTest::newRow("DCA") << QByteArray("\x0D\x01", 2) << "Unhandled eChannelStripType: 13";
    // Only 64 pairs carry a stereo flag.
    QTest::newRow("input 200") << QByteArray("\x01\xC8", 2) << "Side chain source input 200 out of range";
}

void tst_SideChainSelect::unroutableSourcesKeyInternally()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, trace);
    const QString before = Entry(GATE_ENTRY);
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, source);
    QVERIFY(OwnKeyBit(4));
    QCOMPARE(Entry(GATE_ENTRY), before);
    QCOMPARE(mTraces->Errors().size(), trace.isEmpty() ? 0 : 1);
    if (!trace.isEmpty())
    {
        QCOMPARE(mTraces->CountErrors(trace), 1);
    }
    // The source stays stored.
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(eChannelStripType(UBYTE(source[0])), UBYTE(source[1])));
}

void tst_SideChainSelect::mixThatAppearsLaterIsRoutedWithoutAMessage()
{
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, QByteArray("\x02\x0C", 2));
    QVERIFY(OwnKeyBit(4));
    const QString before = Entry(GATE_ENTRY);
    sMixerConfigurationSettings settings = mRack->mIdentification->GetMixerConfiguration();
    settings.mNumberOfMonoGroups = 14;
    mRack->SendMixerConfiguration(settings);
    QVERIFY(!OwnKeyBit(4));
    QVERIFY(Entry(GATE_ENTRY) != before);
}

void tst_SideChainSelect::oldMainTypeIsStoredAsTheMains()
{
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, QByteArray("\x09\x00", 2));
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(MAIN_CHANNEL, 0));
    QVERIFY(!OwnKeyBit(4));
}

void tst_SideChainSelect::sameSourceStillRefreshesAndIsPassedOn()
{
    cMessageRecorder other("Other");
    other.Subscribe(*GateSelect(4), cSideChainSelect::M_SOURCE, false);
    mRouter->DeliverPending();
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, QByteArray("\x01\x04", 2));
    QCOMPARE(other.Received(cSideChainSelect::M_SOURCE), QVector<QByteArray>{QByteArray("\x01\x04", 2)});
    QVERIFY(GateSelect(4)->GetChanged());
}

void tst_SideChainSelect::statusVersionAndLengthAreChecked()
{
    Send(*GateSelect(4), M_ALL_SET_CURRENT_STORE, QByteArray("\x02\x01\x09", 3));
    QCOMPARE(mTraces->CountErrors("Side chain select version mismatch: 2"), 1);
    Send(*GateSelect(4), M_ALL_SET_CURRENT_STORE, QByteArray("\x01\x01", 2));
    Send(*GateSelect(4), cSideChainSelect::M_SOURCE, QByteArray("\x01", 1));
    QCOMPARE(mTraces->CountErrors("Short parameter message dropped"), 2);
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 4));
    Send(*GateSelect(4), M_ALL_SET_CURRENT_STORE, QByteArray("\x01\x01\x07", 3));
    QCOMPARE(GateSelect(4)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 7));
    Send(*GateSelect(4), M_ALL_GET_CURRENT_STORE, QByteArray());
    QCOMPARE(mView->Received(M_REPLY_OK), QVector<QByteArray>{QByteArray("\x01\x01\x07", 3)});
}

void tst_SideChainSelect::stereoChangeResetsThePairsSourcesAndInformsThem()
{
    Send(*GateSelect(2), cSideChainSelect::M_SOURCE, QByteArray("\x01\x09", 2));
    Send(*GateSelect(6), cSideChainSelect::M_SOURCE, QByteArray("\x01\x09", 2));
    mView->Subscribe(*GateSelect(2), cSideChainSelect::M_SOURCE, false);
    mRouter->DeliverPending();
    sIPStereoConfigurationData stereo;
    stereo.mStereo[1] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    mRouter->DeliverPending();
    QCOMPARE(GateSelect(2)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 2));
    QCOMPARE(mView->Received(cSideChainSelect::M_SOURCE), QVector<QByteArray>{QByteArray("\x01\x02", 2)});
    QVERIFY(StereoBit(2));
    // A pair that did not change keeps its source.
    QCOMPARE(GateSelect(6)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 9));
}

void tst_SideChainSelect::proxyGivesBothChannelsOfAPairOneSource()
{
    sIPStereoConfigurationData stereo;
    stereo.mStereo[5] = 1;
    mRack->SendInputStereoConfiguration(stereo);
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(mTraces->CountErrors("Can't find"), 0);
    cNetObject* proxy = gRegistryRouter->FindLocalObject("SC Select Gate, Input Channel 11 - Intermediate");
    QVERIFY(proxy);
    Send(*proxy, cSideChainSelectIntermediate::M_SOURCE, QByteArray("\x01\x02", 2));
    QCOMPARE(GateSelect(10)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 2));
    QCOMPARE(GateSelect(11)->GetSource(), sChannelStripKey(INPUT_CHANNEL, 2));
    QVERIFY(!gRegistryRouter->FindLocalObject("SC Select Gate, Input Channel 12 - Intermediate"));
}

CZ_TEST_GUILESS_MAIN(tst_SideChainSelect)
#include "tst_SideChainSelect.moc"
