#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>

Q_DECLARE_METATYPE(eChannelStripType)

namespace
{
sMixerConfigurationSettings MakeSettings(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFX, UBYTE stereoFX,
                                         UBYTE monoAuxes, UBYTE stereoAuxes, eMainMixMode mode, bool mainsStereo,
                                         UBYTE stereoMatrices, UBYTE monoMatrices, UBYTE pafl)
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = monoGroups;
    settings.mNumberOfStereoGroups = stereoGroups;
    settings.mNumberOfMonoFXSends = monoFX;
    settings.mNumberOfStereoFXSends = stereoFX;
    settings.mNumberOfMonoAuxes = monoAuxes;
    settings.mNumberOfStereoAuxes = stereoAuxes;
    settings.mMainMixMode = mode;
    settings.mMainsStereo = mainsStereo;
    settings.mNumberOfStereoMatrices = stereoMatrices;
    settings.mNumberOfMonoMatrices = monoMatrices;
    settings.mNumberOfPAFL = pafl;
    return settings;
}

// 8 mono and 4 stereo of groups, FX sends and auxes, LR mains, 2 PAFL buses,
// 2 mono and 1 stereo matrix: 8 + 8 + 8 + 8 + 8 + 8 + 2 + 4 + 2 + 2 = 58 buses.
sMixerConfigurationSettings Typical()
{
    return MakeSettings(8, 4, 8, 4, 8, 4, MAIN_MIX_MODE_LR, false, 1, 2, 2);
}
} // namespace

class tst_MixerConfigurationSettings : public QObject
{
    Q_OBJECT
private slots:
    void mainBusesAndActiveStripsFollowTheMode_data();
    void mainBusesAndActiveStripsFollowTheMode();
    void unknownModeCountsAsNoMainsAndIsReported();
    void mixNumbersMapToStrips_data();
    void mixNumbersMapToStrips();
    void stripsMapBackToTheirFirstBus_data();
    void stripsMapBackToTheirFirstBus();
    void noMainsInModeNone();
    void fourthMainBusOfLrMsumHasABusButNoStrip();
    void stereoMainsPairTheRightBusWithTheLeftStrip();
    void validityLimitsFxSendsAndBusTotal_data();
    void validityLimitsFxSendsAndBusTotal();
    void unhandledTypesAreReportedAndNeutral();
    void fxNumbersRunMonoThenStereo();
    void packsElevenBytesAtTheOffset();
    void messageFormRoundTrips();
    void fileFormIsThirteenBytes();
    void fileFormRoundTripsToTheSameBytes();
    void wrongFileVersionLeavesSettingsUnchanged();
    void wrongEndMarkStillSetsFields();
    void truncatedFileLeavesSettingsUnchanged();

private:
    static QByteArray FileBytes(const sMixerConfigurationSettings& settings)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        buffer << settings;
        return buffer.data();
    }
};

void tst_MixerConfigurationSettings::mainBusesAndActiveStripsFollowTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("buses");
    QTest::addColumn<int>("strips");
    QTest::newRow("None") << 0 << 0 << 0;
    QTest::newRow("LR") << 1 << 2 << 2;
    QTest::newRow("LR+Msum") << 2 << 4 << 3;
    QTest::newRow("LR+M") << 3 << 4 << 3;
    QTest::newRow("L C R") << 4 << 4 << 3;
    QTest::newRow("5.1 Surround") << 5 << 6 << 6;
    QTest::newRow("L C R +") << 6 << 4 << 3;
}

void tst_MixerConfigurationSettings::mainBusesAndActiveStripsFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, buses);
    QFETCH(int, strips);
    sMixerConfigurationSettings settings;
    settings.mMainMixMode = eMainMixMode(mode);
    QCOMPARE(int(settings.GetNumberOfMainMixChannels()), buses);
    QCOMPARE(int(sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode(mode))), buses);
    QCOMPARE(int(settings.GetNumberOfActiveMainMixChannels()), strips);
    QCOMPARE(int(settings.GetNumberOfChannels(MAIN_CHANNEL)), strips);
    QCOMPARE(int(settings.GetNumberOfMixes()), buses);
}

void tst_MixerConfigurationSettings::unknownModeCountsAsNoMainsAndIsReported()
{
    cTraceCapture traces;
    sMixerConfigurationSettings settings = Typical();
    settings.mMainMixMode = eMainMixMode(9);
    QCOMPARE(int(settings.GetNumberOfMainMixChannels()), 0);
    QCOMPARE(int(settings.GetNumberOfActiveMainMixChannels()), 0);
    QCOMPARE(traces.CountErrors("Unknown Main Mix Mode: 9"), 2);
    // Without mains the PAFL buses follow the stereo auxes directly.
    QCOMPARE(settings.GetChannelStripTypeIncPAFLFromMixNumber(48), STEREO_PAFL_CHANNEL);
}

void tst_MixerConfigurationSettings::mixNumbersMapToStrips_data()
{
    QTest::addColumn<int>("mix");
    QTest::addColumn<eChannelStripType>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<eChannelStripType>("typeIncPAFL");
    QTest::addColumn<int>("numberIncPAFL");
    QTest::addColumn<bool>("stereo");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("side");

    QTest::newRow("first mono group") << 0 << MONO_GROUP_CHANNEL << 0 << MONO_GROUP_CHANNEL << 0 << false << false
                                      << "";
    QTest::newRow("last mono group") << 7 << MONO_GROUP_CHANNEL << 7 << MONO_GROUP_CHANNEL << 7 << false << false << "";
    QTest::newRow("first stereo group left")
        << 8 << STEREO_GROUP_CHANNEL << 0 << STEREO_GROUP_CHANNEL << 0 << true << true << "Left";
    QTest::newRow("first stereo group right")
        << 9 << STEREO_GROUP_CHANNEL << 0 << STEREO_GROUP_CHANNEL << 0 << true << false << "Right";
    QTest::newRow("last stereo group right")
        << 15 << STEREO_GROUP_CHANNEL << 3 << STEREO_GROUP_CHANNEL << 3 << true << false << "Right";
    QTest::newRow("mono FX send") << 16 << MONO_FX_SEND_CHANNEL << 0 << MONO_FX_SEND_CHANNEL << 0 << false << false
                                  << "";
    QTest::newRow("mono aux") << 24 << MONO_AUX_CHANNEL << 0 << MONO_AUX_CHANNEL << 0 << false << false << "";
    QTest::newRow("stereo FX send") << 33 << STEREO_FX_SEND_CHANNEL << 0 << STEREO_FX_SEND_CHANNEL << 0 << true << false
                                    << "Right";
    QTest::newRow("stereo aux") << 46 << STEREO_AUX_CHANNEL << 3 << STEREO_AUX_CHANNEL << 3 << true << true << "Left";
    QTest::newRow("main left") << 48 << MAIN_CHANNEL << 0 << MAIN_CHANNEL << 0 << false << false << "";
    QTest::newRow("main right") << 49 << MAIN_CHANNEL << 1 << MAIN_CHANNEL << 1 << false << false << "";
    QTest::newRow("first PAFL") << 50 << NO_CHANNEL << 0 << STEREO_PAFL_CHANNEL << 0 << false << false << "";
    QTest::newRow("last PAFL") << 53 << NO_CHANNEL << 0 << STEREO_PAFL_CHANNEL << 1 << false << false << "";
    QTest::newRow("mono matrix") << 55 << MONO_MATRIX_CHANNEL << 1 << MONO_MATRIX_CHANNEL << 1 << false << false << "";
    QTest::newRow("stereo matrix") << 57 << STEREO_MATRIX_CHANNEL << 0 << STEREO_MATRIX_CHANNEL << 0 << true << false
                                   << "Right";
    QTest::newRow("beyond the last block") << 58 << NO_CHANNEL << 0 << NO_CHANNEL << 0 << false << false << "";
}

void tst_MixerConfigurationSettings::mixNumbersMapToStrips()
{
    QFETCH(int, mix);
    QFETCH(eChannelStripType, type);
    QFETCH(int, number);
    QFETCH(eChannelStripType, typeIncPAFL);
    QFETCH(int, numberIncPAFL);
    QFETCH(bool, stereo);
    QFETCH(bool, left);
    QFETCH(QString, side);
    cTraceCapture traces;
    const sMixerConfigurationSettings settings = Typical();
    QCOMPARE(int(settings.GetNumberOfMixes()), 58);
    QCOMPARE(settings.GetChannelStripTypeFromMixNumber(UBYTE(mix)), type);
    QCOMPARE(int(settings.GetChannelStripTypeNumberFromMixNumber(UBYTE(mix))), number);
    QCOMPARE(settings.GetChannelStripKeyFromMixNumber(UBYTE(mix)), sChannelStripKey(type, UBYTE(number)));
    QCOMPARE(settings.GetChannelStripTypeIncPAFLFromMixNumber(UBYTE(mix)), typeIncPAFL);
    QCOMPARE(int(settings.GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE(mix))), numberIncPAFL);
    QCOMPARE(settings.IsMixChannelStereo(UBYTE(mix)), stereo);
    QCOMPARE(settings.IsMixChannelStereoLHS(UBYTE(mix)), left);
    const char* sideName = settings.GetChannelStripStereoSideNameFromMixNumber(UBYTE(mix));
    if (typeIncPAFL == STEREO_PAFL_CHANNEL || typeIncPAFL == NO_CHANNEL)
    {
        QVERIFY(sideName == nullptr);
        QVERIFY(settings.GetChannelStripTypeNameFromMixNumber(UBYTE(mix)) == nullptr);
        QCOMPARE(traces.CountErrors(QString("MixChannel = %1 Not found!").arg(mix)), 1);
    }
    else
    {
        QCOMPARE(QString(sideName), side);
        QVERIFY(settings.GetChannelStripTypeNameFromMixNumber(UBYTE(mix)) != nullptr);
        QCOMPARE(traces.Errors().size(), 0);
    }
}

void tst_MixerConfigurationSettings::stripsMapBackToTheirFirstBus_data()
{
    QTest::addColumn<eChannelStripType>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("bus");
    QTest::newRow("mono group 3") << MONO_GROUP_CHANNEL << 3 << 3;
    QTest::newRow("stereo group 0") << STEREO_GROUP_CHANNEL << 0 << 8;
    QTest::newRow("stereo group 3") << STEREO_GROUP_CHANNEL << 3 << 14;
    QTest::newRow("mono FX 7") << MONO_FX_SEND_CHANNEL << 7 << 23;
    QTest::newRow("mono aux 0") << MONO_AUX_CHANNEL << 0 << 24;
    QTest::newRow("stereo FX 1") << STEREO_FX_SEND_CHANNEL << 1 << 34;
    QTest::newRow("stereo aux 0") << STEREO_AUX_CHANNEL << 0 << 40;
    QTest::newRow("main 0") << MAIN_CHANNEL << 0 << 48;
    QTest::newRow("main 1") << MAIN_CHANNEL << 1 << 49;
    QTest::newRow("mono matrix 0") << MONO_MATRIX_CHANNEL << 0 << 54;
    QTest::newRow("stereo matrix 0") << STEREO_MATRIX_CHANNEL << 0 << 56;
}

void tst_MixerConfigurationSettings::stripsMapBackToTheirFirstBus()
{
    QFETCH(eChannelStripType, type);
    QFETCH(int, number);
    QFETCH(int, bus);
    cTraceCapture traces;
    const sMixerConfigurationSettings settings = Typical();
    QVERIFY(settings.DoesMixChannelExist(type, UBYTE(number)));
    QCOMPARE(int(settings.GetNumberOfMixChannel(type, UBYTE(number))), bus);
    QCOMPARE(int(settings.GetBusNumberForMix(sChannelStripKey(type, UBYTE(number)))), bus);
    QCOMPARE(settings.GetChannelStripKeyFromMixNumber(UBYTE(bus)), sChannelStripKey(type, UBYTE(number)));
    QCOMPARE(traces.Errors().size(), 0);
    // One past the last strip of the type does not exist.
    const UBYTE count = settings.GetNumberOfChannels(type);
    QVERIFY(!settings.DoesMixChannelExist(type, count));
    QCOMPARE(int(settings.GetNumberOfMixChannel(type, count)), 255);
}

void tst_MixerConfigurationSettings::noMainsInModeNone()
{
    cTraceCapture traces;
    const sMixerConfigurationSettings settings = MakeSettings(8, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 1);
    QCOMPARE(int(settings.GetNumberOfMixChannel(MAIN_CHANNEL, 0)), 255);
    QCOMPARE(int(settings.GetBusNumberForMix(MAIN_CHANNEL, 0)), 0);
    QCOMPARE(traces.CountErrors("Asking for the Bus for a channel that doesn't exist"), 1);
    QCOMPARE(int(settings.GetNumberOfMixChannel(STEREO_PAFL_CHANNEL, 0)), 8);
}

void tst_MixerConfigurationSettings::fourthMainBusOfLrMsumHasABusButNoStrip()
{
    const sMixerConfigurationSettings settings = MakeSettings(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR_MSUM, false, 0, 0, 0);
    QCOMPARE(settings.GetChannelStripKeyFromMixNumber(5), sChannelStripKey(MAIN_CHANNEL, 3));
    QVERIFY(!settings.DoesMixChannelExist(MAIN_CHANNEL, 3));
    QCOMPARE(int(settings.GetNumberOfMixChannel(MAIN_CHANNEL, 3)), 5);
    QCOMPARE(int(settings.GetNumberOfMixChannel(MAIN_CHANNEL, 4)), 255);
}

void tst_MixerConfigurationSettings::stereoMainsPairTheRightBusWithTheLeftStrip()
{
    const sMixerConfigurationSettings settings = MakeSettings(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5P1, true, 0, 0, 0);
    const bool valid[6] = {true, false, true, true, true, false};
    for (int strip = 0; strip < 6; ++strip)
    {
        QCOMPARE(settings.IsMainChannelStripNumberValid(UBYTE(strip)), valid[strip]);
    }
    QVERIFY(!settings.IsMainChannelStripNumberValid(6));
    const int numbers[6] = {0, 0, 2, 3, 4, 4};
    const bool stereo[6] = {true, true, false, false, true, true};
    const bool left[6] = {true, false, false, false, true, false};
    const char* sides[6] = {"Left", "Right", "", "", "Left", "Right"};
    for (int mix = 0; mix < 6; ++mix)
    {
        QCOMPARE(int(settings.GetChannelStripTypeNumberFromMixNumber(UBYTE(mix))), numbers[mix]);
        QCOMPARE(settings.IsMixChannelStereo(UBYTE(mix)), stereo[mix]);
        QCOMPARE(settings.IsMixChannelStereoLHS(UBYTE(mix)), left[mix]);
        QCOMPARE(QString(settings.GetChannelStripStereoSideNameFromMixNumber(UBYTE(mix))), QString(sides[mix]));
    }
}

void tst_MixerConfigurationSettings::validityLimitsFxSendsAndBusTotal_data()
{
    QTest::addColumn<int>("monoFX");
    QTest::addColumn<int>("stereoFX");
    QTest::addColumn<int>("monoGroups");
    QTest::addColumn<bool>("valid");
    QTest::newRow("sixteen FX sends") << 10 << 6 << 0 << true;
    QTest::newRow("seventeen FX sends") << 10 << 7 << 0 << false;
    // 10 + 2 x 6 FX buses + 2 mains + 40 groups = 64 buses.
    QTest::newRow("64 buses") << 10 << 6 << 40 << true;
    QTest::newRow("65 buses") << 10 << 6 << 41 << false;
}

void tst_MixerConfigurationSettings::validityLimitsFxSendsAndBusTotal()
{
    QFETCH(int, monoFX);
    QFETCH(int, stereoFX);
    QFETCH(int, monoGroups);
    QFETCH(bool, valid);
    const sMixerConfigurationSettings settings =
        MakeSettings(UBYTE(monoGroups), 0, UBYTE(monoFX), UBYTE(stereoFX), 0, 0, MAIN_MIX_MODE_LR, false, 0, 0, 0);
    QCOMPARE(settings.IsValid(), valid);
}

void tst_MixerConfigurationSettings::unhandledTypesAreReportedAndNeutral()
{
    cTraceCapture traces;
    const sMixerConfigurationSettings settings = Typical();
    QCOMPARE(int(settings.GetNumberOfMixChannel(MONO_PAFL_CHANNEL, 0)), 255);
    QCOMPARE(traces.CountErrors("MONO_PAFL_CHANNEL - doesn't currently exist"), 1);
    QCOMPARE(int(settings.GetNumberOfMixChannel(MONO_WEDGE_CHANNEL, 0)), 255);
    QCOMPARE(int(settings.GetNumberOfMixChannel(INPUT_CHANNEL, 0)), 255);
    QCOMPARE(traces.CountErrors("Not Valid Function for this type of channel: 1:0"), 1);
    QCOMPARE(int(settings.GetNumberOfChannels(STEREO_IEM_CHANNEL)), 255);
    QCOMPARE(int(settings.GetNumberOfChannels(DCA_CHANNEL)), 255);
    QCOMPARE(traces.CountErrors("Not Valid Function for this type of channel: 13"), 1);
    QVERIFY(!settings.DoesMixChannelExist(NO_CHANNEL, 0));
    QVERIFY(!settings.DoesMixChannelExist(STEREO_IEM_CHANNEL, 0));
    QVERIFY(!settings.DoesMixChannelExist(STEREO_PAFL_CHANNEL, 0));
    QCOMPARE(traces.CountErrors("Checking Mix exists for unhandled type 18:0"), 1);
    QCOMPARE(int(settings.GetBusNumberForMix(STEREO_PAFL_CHANNEL, 0)), 0);
    QCOMPARE(traces.CountErrors("Asked for a bus for an invalid channel strip type: 18:0"), 1);
    QCOMPARE(int(settings.GetFXNumberFromChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 1))), 0);
    QCOMPARE(traces.CountErrors("Asking for FX Number for a channel that isn't FX Send: 4:1"), 1);
}

void tst_MixerConfigurationSettings::fxNumbersRunMonoThenStereo()
{
    const sMixerConfigurationSettings settings = Typical();
    QCOMPARE(int(settings.GetFXNumberFromChannelStripKey(sChannelStripKey(MONO_FX_SEND_CHANNEL, 5))), 5);
    QCOMPARE(int(settings.GetFXNumberFromChannelStripKey(sChannelStripKey(STEREO_FX_SEND_CHANNEL, 2))), 10);
    QCOMPARE(settings.GetChannelStripKeyFromFXNumber(7), sChannelStripKey(MONO_FX_SEND_CHANNEL, 7));
    QCOMPARE(settings.GetChannelStripKeyFromFXNumber(11), sChannelStripKey(STEREO_FX_SEND_CHANNEL, 3));
    QCOMPARE(settings.GetChannelStripKeyFromFXNumber(12), sChannelStripKey(NO_CHANNEL, 0));
}

void tst_MixerConfigurationSettings::packsElevenBytesAtTheOffset()
{
    const sMixerConfigurationSettings settings = MakeSettings(1, 2, 3, 4, 5, 6, MAIN_MIX_MODE_LCR, true, 7, 8, 9);
    cTVNetMessage message(20);
    for (int i = 0; i < 20; ++i)
    {
        message.SetDataBufferUBYTE(0xEE, i);
    }
    QCOMPARE(int(sMixerConfigurationSettings::GetTVNetMessageLength()), 11);
    QCOMPARE(int(settings.PackTVNetMessage(message, 5)), 16);
    const QByteArray expected = QByteArray::fromHex("EEEEEEEEEE"
                                                    "0102030405060807040109"
                                                    "EEEEEEEE");
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength()), expected);
}

void tst_MixerConfigurationSettings::messageFormRoundTrips()
{
    const sMixerConfigurationSettings settings = MakeSettings(1, 2, 3, 4, 5, 6, MAIN_MIX_MODE_LCR, true, 7, 8, 9);
    cTVNetMessage message(12);
    settings.PackTVNetMessage(message, 1);
    // Any non-zero byte reads as stereo mains.
    message.SetDataBufferUBYTE(2, 1 + 9);
    sMixerConfigurationSettings read;
    QCOMPARE(int(read.UnpackTVNetMessage(message, 1)), 12);
    QCOMPARE(read, settings);
    read.mNumberOfPAFL = 0;
    QVERIFY(read != settings);
}

void tst_MixerConfigurationSettings::fileFormIsThirteenBytes()
{
    const sMixerConfigurationSettings settings = MakeSettings(1, 2, 3, 4, 5, 6, MAIN_MIX_MODE_5P1, true, 7, 8, 9);
    QCOMPARE(FileBytes(settings), QByteArray::fromHex("01"
                                                      "010203040506"
                                                      "01"
                                                      "05"
                                                      "0708"
                                                      "09"
                                                      "17"));
}

void tst_MixerConfigurationSettings::fileFormRoundTripsToTheSameBytes()
{
    const QByteArray bytes = FileBytes(Typical());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings read;
    buffer >> read;
    QCOMPARE(read, Typical());
    QCOMPARE(FileBytes(read), bytes);
}

void tst_MixerConfigurationSettings::wrongFileVersionLeavesSettingsUnchanged()
{
    cTraceCapture traces;
    QByteArray bytes = FileBytes(Typical());
    bytes[0] = 2;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings read;
    buffer >> read;
    QCOMPARE(read, sMixerConfigurationSettings());
    QCOMPARE(traces.CountErrors("Invalid Mixer Configuration Settings Version: 2"), 1);
    QCOMPARE(buffer.pos(), qint64(1));
}

void tst_MixerConfigurationSettings::wrongEndMarkStillSetsFields()
{
    cTraceCapture traces;
    QByteArray bytes = FileBytes(Typical());
    bytes[12] = 0x18;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings read;
    buffer >> read;
    QCOMPARE(read, Typical());
    QCOMPARE(traces.CountErrors("Unexpected Mixer Configuration Data sentinel: 24"), 1);
}

void tst_MixerConfigurationSettings::truncatedFileLeavesSettingsUnchanged()
{
    cTraceCapture traces;
    QByteArray bytes = FileBytes(Typical()).left(8);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sMixerConfigurationSettings read;
    buffer >> read;
    QCOMPARE(read, sMixerConfigurationSettings());
    QCOMPARE(traces.Errors().size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_MixerConfigurationSettings)
#include "tst_MixerConfigurationSettings.moc"
