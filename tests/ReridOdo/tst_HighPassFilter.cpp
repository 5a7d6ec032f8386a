#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/BiquadFunctions.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/HighPassFilter.h"
#include "ReridOdo/Core/HighPassFilterDriver.h"
#include "ReridOdo/Core/HighPassFilterIntermediate.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "TVNet/Core/SystemMethods.h"

#include "EqualiserTestTools.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

namespace
{
using cHPF = cHighPassFilter;
// The NRPN report of one high-pass value of an input on the fresh base channel 11.
QByteArray NRPNReport(int input, int parameter, int value)
{
    return QByteArray::fromHex("bb63") + QByteArray(1, char(input)) + QByteArray::fromHex("62") +
           QByteArray(1, char(parameter)) + QByteArray::fromHex("06") + QByteArray(1, char(value));
}

QVector<ULONG> Stored(const cHPF* filter, int biquad)
{
    return QVector<ULONG>(filter->GetCoefficients() + 5 * biquad, filter->GetCoefficients() + 5 * biquad + 5);
}
} // namespace

class tst_HighPassFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshImageIsBypassedAtOneHundredHertz();
    void validImageWritesTheStoredWordsUnchanged();
    void resetInformsOneFullSettingsMessage();
    void typesGiveTheirSections_data();
    void typesGiveTheirSections();
    void unknownTypeKeepsTheWords();
    void frequencyChangeRecomputesAndFeedsBack();
    void equalFrequencySendsNothing();
    void midiBytesMapLogarithmically();
    void bypassFromMIDIInformsButDoesNotEcho();
    void bypassByMessageEchoesAndSkipsTheSender();
    void versionOneStatusIsInHardwareOrder();
    void statusOfUnknownVersionIsRefused();
    void statusWriteAlwaysCountsAsAChange();
    void shortMessagesAreRefused_data();
    void shortMessagesAreRefused();
    void stereoPairRightFollowsTheLeftsFullSettings();

private:
    static constexpr long long IMAGE_SIZE = 1 << 20;

    static QVector<ULONG> Words(const double* c)
    {
        ULONG words[5];
        cParametricEQBand::ToWords(c, 0x10000000, words);
        return QVector<ULONG>(words, words + 5);
    }

    cHPF* CreateFilter(UBYTE channel);
    void Send(cNetObject& target, UWORD method, const QByteArray& data);
    QByteArray Status(const cHPF* filter);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cMessageRecorder> mRecorder;
    std::unique_ptr<cReridOdoMIDIManager> mMIDI;
    std::vector<std::unique_ptr<cHighPassFilterDriver>> mDrivers;
    sInputFlagAddressList mFlags;
};

void tst_HighPassFilter::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true);
    mFDSP = std::make_unique<cUSBDriverFDSP>(nullptr);
    mInput = std::make_unique<cFPGAInputProc>(mFDSP.get());
    mRecorder = std::make_unique<cMessageRecorder>("Recorder");
    mMIDI = std::make_unique<cReridOdoMIDIManager>("MIDI", nullptr, *mStorage);
    mFlags = mInput->GetInputFlagAddressList();
}

void tst_HighPassFilter::cleanup()
{
    mDrivers.clear();
    mMIDI.reset();
    mRecorder.reset();
    mInput.reset();
    mFDSP.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

cHPF* tst_HighPassFilter::CreateFilter(UBYTE channel)
{
    const QByteArray name = QString("Highpass Filter Input Channel %1").arg(channel + 1, 2, 10, QChar('0')).toLatin1();
    mDrivers.push_back(std::make_unique<cHighPassFilterDriver>(
        name.constData(), *mStorage, mInput.get(), cFPGAInputProc::GetHPFCoeffBase(channel), &mFlags, channel));
    mRouter->DeliverPending();
    cHPF* filter = mDrivers.back()->GetHighPassFilter();
    filter->SetReridOdoMIDIManager(mMIDI.get(), INPUT_CHANNEL, channel);
    return filter;
}

void tst_HighPassFilter::Send(cNetObject& target, UWORD method, const QByteArray& data)
{
    mRecorder->Send(target, method, data);
    mRouter->DeliverPending();
}

QByteArray tst_HighPassFilter::Status(const cHPF* filter)
{
    cTVNetMessage message;
    filter->FillStatus(message);
    return Data(message);
}

void tst_HighPassFilter::freshImageIsBypassedAtOneHundredHertz()
{
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    cHPF* filter = CreateFilter(6);
    QCOMPARE(filter->GetFrequency(), UWORD(21398));
    QCOMPARE(filter->GetType(), HPF_12DB_BUTTERWORTH);
    QVERIFY(filter->GetBypassed());
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    // The flag word with the bypass bit, then both sections in hardware order.
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[0].mAddress, 0xE080 + 6);
    QVERIFY(commands[0].mWords[0] & (1u << mFlags.mFlagWord[0]));
    const int base = cFPGAInputProc::GetHPFCoeffBase(6);
    QCOMPARE(base, 6 * 128 + 20);
    QCOMPARE(commands[1].mAddress, base);
    QCOMPARE(commands[2].mAddress, base + 5);
    QCOMPARE(commands[1].mWords, HardwareOrder(filter->GetCoefficients()));
    QCOMPARE(commands[2].mWords, HardwareOrder(filter->GetCoefficients() + 5));
    QCOMPARE(commands[1].mWords[0] & 0xF, ULONG(1));
    // The second section of the 12 dB type passes the signal unchanged.
    QCOMPARE(filter->GetCoefficients()[5], ULONG(268435464));
    QCOMPARE(ULONG(filter->GetCoefficients()[8] + filter->GetCoefficients()[6] - 16), ULONG(0));
}

void tst_HighPassFilter::validImageWritesTheStoredWordsUnchanged()
{
    void* position = mStorage->GetAllocationPosition();
    cHPF* filter = CreateFilter(0);
    Send(*filter, cHPF::M_FREQUENCY, Word(30000));
    Send(*filter, cHPF::M_BYPASS, Byte(0));
    const QVector<ULONG> stored = Stored(filter, 0);
    mDrivers.clear();
    mStorage->SetAllocationPosition(position);
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    filter = CreateFilter(0);
    QCOMPARE(filter->GetFrequency(), UWORD(30000));
    QVERIFY(!filter->GetBypassed());
    const QVector<sQueuedCommand> commands = QueuedCommands(*mFDSP, FPGA_INPUT_PROCESSOR, before);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(commands[0].mWords[0] & (1u << mFlags.mFlagWord[0]), 0u);
    QCOMPARE(commands[1].mWords, HardwareOrder(stored.constData()));
}

void tst_HighPassFilter::resetInformsOneFullSettingsMessage()
{
    cHPF* filter = CreateFilter(1);
    Send(*filter, cHPF::M_FREQUENCY, Word(25000));
    mRecorder->Subscribe(*filter, cHPF::M_FULL_SETTINGS, false);
    mRouter->DeliverPending();
    Send(*filter, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, QByteArray());
    const QVector<QByteArray> settings = mRecorder->Received(cHPF::M_FULL_SETTINGS);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings[0].size(), 44);
    QCOMPARE(WordAt(settings[0], 40), UWORD(21398));
    QCOMPARE(int(settings[0][42]), 0);
    QCOMPARE(int(settings[0][43]), 1);
    QCOMPARE(LongAt(settings[0], 20), ULONG(268435464));
}

void tst_HighPassFilter::typesGiveTheirSections_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("18 dB Butterworth") << 1;
    QTest::newRow("24 dB Butterworth") << 2;
    QTest::newRow("18 dB Bessel") << 3;
}

void tst_HighPassFilter::typesGiveTheirSections()
{
    QFETCH(int, type);
    cHPF* filter = CreateFilter(2);
    Send(*filter, cHPF::M_TYPE, Byte(type));
    QCOMPARE(int(filter->GetType()), type);
    const double f = UWORDToFreq(21398);
    const double T = 1.0 / 96000;
    const double fs = 96000;
    const double one = 1.0;
    double first[5], second[5];
    switch (type)
    {
    case 1:
        cBiquadFunctions::HPRC(f, one, T, fs, first[0], first[1], first[2], first[3], first[4]);
        cBiquadFunctions::HPF(1.0, f, one, T, fs, second[0], second[1], second[2], second[3], second[4]);
        break;
    case 2:
        cBiquadFunctions::HPF(0.541196100146, f, one, T, fs, first[0], first[1], first[2], first[3], first[4]);
        cBiquadFunctions::HPF(1.306562964876, f, one, T, fs, second[0], second[1], second[2], second[3], second[4]);
        break;
    default:
    {
        // A first-order section at 75.594 Hz and a second-order one at 69.070 Hz.
        const double low = f / 1.32267579991;
        const double lower = f / 1.44761713315;
        QVERIFY(qAbs(low - 75.594) < 0.001);
        QVERIFY(qAbs(lower - 69.070) < 0.001);
        cBiquadFunctions::HPRC(low, one, T, fs, first[0], first[1], first[2], first[3], first[4]);
        cBiquadFunctions::HPF(0.691046625825, lower, one, T, fs, second[0], second[1], second[2], second[3], second[4]);
        break;
    }
    }
    QCOMPARE(Stored(filter, 0), Words(first));
    QCOMPARE(Stored(filter, 1), Words(second));
}

void tst_HighPassFilter::unknownTypeKeepsTheWords()
{
    cHPF* filter = CreateFilter(3);
    const QVector<ULONG> before = Stored(filter, 0);
    Send(*filter, cHPF::M_TYPE, Byte(4));
    QCOMPARE(mTraces->CountErrors("Unknown filter type! 4"), 2);
    QCOMPARE(Stored(filter, 0), before);
}

void tst_HighPassFilter::frequencyChangeRecomputesAndFeedsBack()
{
    cHPF* filter = CreateFilter(4);
    mRecorder->Subscribe(*filter, cHPF::M_FULL_SETTINGS, false);
    mRouter->DeliverPending();
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*filter, cHPF::M_FREQUENCY, Word(26127));
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before + 2);
    QCOMPARE(mRecorder->Received(cHPF::M_FULL_SETTINGS).size(), 1);
    // Byte 64 maps to word 26127, which maps back just below 64.
    QCOMPARE(mMIDI->GetSentOffNode(), NRPNReport(4, 48, 63));
}

void tst_HighPassFilter::equalFrequencySendsNothing()
{
    cHPF* filter = CreateFilter(5);
    mRecorder->Subscribe(*filter, cHPF::M_FULL_SETTINGS, false);
    mRouter->DeliverPending();
    const int before = QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR);
    Send(*filter, cHPF::M_FREQUENCY, Word(21398));
    QCOMPARE(QueuedCount(*mFDSP, FPGA_INPUT_PROCESSOR), before);
    QVERIFY(mRecorder->Received(cHPF::M_FULL_SETTINGS).isEmpty());
    QVERIFY(mMIDI->GetSentOffNode().isEmpty());
}

void tst_HighPassFilter::midiBytesMapLogarithmically()
{
    QCOMPARE(cHPF::MIDIByteToFreq(64), UWORD(26127));
    QCOMPARE(int(cHPF::FreqToMIDIByte(21398)), 44);
    QCOMPARE(cHPF::MIDIByteToFreq(0), UWORD(10699));
    QCOMPARE(cHPF::MIDIByteToFreq(127), UWORD(41314));
    QCOMPARE(int(cHPF::FreqToMIDIByte(41314)), 127);
    QCOMPARE(int(cHPF::FreqToMIDIByte(10699)), 0);
    // Outside the span the byte stays a data byte.
    QCOMPARE(int(cHPF::FreqToMIDIByte(5000)), 0);
    QCOMPARE(int(cHPF::FreqToMIDIByte(65535)), 127);
}

void tst_HighPassFilter::bypassFromMIDIInformsButDoesNotEcho()
{
    cHPF* filter = CreateFilter(7);
    mRecorder->Subscribe(*filter, cHPF::M_BYPASS, false);
    mRouter->DeliverPending();
    filter->MIDISetHPFBypassed(false);
    mRouter->DeliverPending();
    QVERIFY(!filter->GetBypassed());
    QCOMPARE(mRecorder->Received(cHPF::M_BYPASS), QVector<QByteArray>{Byte(0)});
    QVERIFY(mMIDI->GetSentOffNode().isEmpty());
    filter->MIDISetHPFFreqParameter(64);
    QCOMPARE(filter->GetFrequency(), UWORD(26127));
}

void tst_HighPassFilter::bypassByMessageEchoesAndSkipsTheSender()
{
    cHPF* filter = CreateFilter(8);
    cMessageRecorder other("Other");
    mRecorder->Subscribe(*filter, cHPF::M_BYPASS, false);
    other.Subscribe(*filter, cHPF::M_BYPASS, false);
    mRouter->DeliverPending();
    Send(*filter, cHPF::M_BYPASS, Byte(0));
    QVERIFY(mRecorder->Received(cHPF::M_BYPASS).isEmpty());
    QCOMPARE(other.Received(cHPF::M_BYPASS), QVector<QByteArray>{Byte(0)});
    // In circuit reports 127.
    QCOMPARE(mMIDI->GetSentOffNode(), NRPNReport(8, 49, 127));
}

void tst_HighPassFilter::versionOneStatusIsInHardwareOrder()
{
    cHPF* filter = CreateFilter(9);
    QByteArray status = Byte(1);
    for (int biquad = 0; biquad < 2; ++biquad)
    {
        for (int i = 0; i < 5; ++i)
        {
            status += Long(ULONG(0x01000000 * (biquad + 1) + 0x10 * (i + 1)));
        }
    }
    status += Word(22000) + Byte(2) + Byte(0);
    Send(*filter, M_ALL_SET_CURRENT_STORE, status);
    // b2, b1, b0, A2, A1 in the message: stored b0, b1, b2, A1, A2.
    const QVector<ULONG> expected = {0x01000030, 0x01000020, 0x01000010, 0x01000050, 0x01000040};
    QCOMPARE(Stored(filter, 0), expected);
    QCOMPARE(filter->GetFrequency(), UWORD(22000));
    QCOMPARE(int(filter->GetType()), 2);
    QVERIFY(!filter->GetBypassed());
    // Version 2 is in stored order and round-trips.
    const QByteArray current = Status(filter);
    QCOMPARE(int(current[0]), 2);
    cHPF* other = CreateFilter(10);
    Send(*other, M_ALL_SET_CURRENT_STORE, current);
    QCOMPARE(Status(other), current);
}

void tst_HighPassFilter::statusOfUnknownVersionIsRefused()
{
    cHPF* filter = CreateFilter(11);
    QByteArray status = Status(filter);
    status[0] = 3;
    status[44] = 0;
    Send(*filter, M_ALL_SET_CURRENT_STORE, status);
    QCOMPARE(mTraces->CountErrors("HPF - Mismatch version numbers: 3"), 1);
    QVERIFY(filter->GetBypassed());
}

void tst_HighPassFilter::statusWriteAlwaysCountsAsAChange()
{
    cHPF* filter = CreateFilter(12);
    Send(*filter, M_CURRENT_STORE_TRACKING_CHANGES, Byte(1));
    Send(*filter, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_FAIL).size(), 1);
    Send(*filter, M_ALL_SET_CURRENT_STORE, Status(filter));
    Send(*filter, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, QByteArray());
    QCOMPARE(mRecorder->Received(M_REPLY_OK).size(), 1);
    QCOMPARE(mRecorder->Received(M_REPLY_OK)[0].size(), 45);
    // Recall-safe blocks method 14 only.
    mDrivers.back()->SetRecallFilter(true);
    QByteArray status = Status(filter);
    status[44] = 0;
    Send(*filter, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    QVERIFY(filter->GetBypassed());
    Send(*filter, M_ALL_SET_CURRENT_STORE, status);
    QVERIFY(!filter->GetBypassed());
}

void tst_HighPassFilter::shortMessagesAreRefused_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("length");
    QTest::newRow("bypass") << int(cHPF::M_BYPASS) << 0;
    QTest::newRow("frequency") << int(cHPF::M_FREQUENCY) << 1;
    QTest::newRow("type") << int(cHPF::M_TYPE) << 0;
    QTest::newRow("full settings") << int(cHPF::M_FULL_SETTINGS) << 43;
    QTest::newRow("status") << int(M_ALL_SET_CURRENT_STORE) << 44;
}

void tst_HighPassFilter::shortMessagesAreRefused()
{
    QFETCH(int, method);
    QFETCH(int, length);
    cHPF* filter = CreateFilter(13);
    const QByteArray before = Status(filter);
    QByteArray data(length, char(0));
    if (length > 0)
    {
        data[0] = 2;
    }
    Send(*filter, UWORD(method), data);
    QCOMPARE(mTraces->CountErrors("too short"), 1);
    QCOMPARE(Status(filter), before);
}

void tst_HighPassFilter::stereoPairRightFollowsTheLeftsFullSettings()
{
    cHPF* left = CreateFilter(14);
    cHPF* right = CreateFilter(15);
    cHighPassFilterIntermediate proxy("Highpass Filter Input Channel 15 - Intermediate",
                                      "Highpass Filter Input Channel 15", "Highpass Filter Input Channel 16");
    QVERIFY(BuildLinks(*mRouter));
    QCOMPARE(proxy.GetFrequency(), UWORD(21398));
    QVERIFY(proxy.GetBypassed());
    mRecorder->Subscribe(proxy, cHighPassFilterIntermediate::M_FREQUENCY, false);
    cMessageRecorder view("View");
    view.Subscribe(proxy, cHighPassFilterIntermediate::M_FREQUENCY, true);
    mRouter->DeliverPending();
    QCOMPARE(view.Received(cHighPassFilterIntermediate::M_FREQUENCY), QVector<QByteArray>{Word(21398)});

    Send(proxy, cHighPassFilterIntermediate::M_FREQUENCY, Word(28000));
    QCOMPARE(left->GetFrequency(), UWORD(28000));
    QCOMPARE(right->GetFrequency(), UWORD(28000));
    QCOMPARE(Stored(right, 0), Stored(left, 0));
    QCOMPARE(view.Received(cHighPassFilterIntermediate::M_FREQUENCY).size(), 2);
    // The sender of the change is not told it back.
    QVERIFY(mRecorder->Received(cHighPassFilterIntermediate::M_FREQUENCY).isEmpty());

    Send(proxy, cHighPassFilterIntermediate::M_BYPASS, Byte(0));
    QVERIFY(!left->GetBypassed());
    QVERIFY(!right->GetBypassed());
}

CZ_TEST_GUILESS_MAIN(tst_HighPassFilter)
#include "tst_HighPassFilter.moc"
