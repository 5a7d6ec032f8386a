#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetMessage.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>

#include <cstring>
#include <memory>

namespace
{
using cFilter = cReridOdoSceneSafesOrRecallFilter;
using sBase = sInputSceneSafeRecallFilterBase;
using sOther = sReridOdoOtherSceneSafeRecallFilter;
using tFilterPointer = std::unique_ptr<cFilter>;

// Bytes of the version byte and the mixer configuration before the flags.
constexpr int FILE_HEADER = 14;
constexpr int FILE_V17_BODY = 108146;

sMixerConfigurationSettings SomeConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoAuxes = 2;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    return configuration;
}

// Flags drawn from a fixed sequence, so that neighbours differ and a byte
// read from the wrong place shows.
tFilterPointer PatternedFilter(unsigned seed)
{
    tFilterPointer filter = std::make_unique<cFilter>();
    UBYTE* bytes = reinterpret_cast<UBYTE*>(filter.get());
    unsigned state = seed;
    for (size_t i = 0; i < sizeof(cFilter); ++i)
    {
        state = state * 1103515245u + 12345u;
        bytes[i] = UBYTE((state >> 16) & 1);
    }
    filter->mMixerConfiguration = SomeConfiguration();
    return filter;
}

tFilterPointer FilledFilter(UBYTE value)
{
    tFilterPointer filter = std::make_unique<cFilter>();
    std::memset(static_cast<void*>(filter.get()), value, sizeof(cFilter));
    filter->mMixerConfiguration = sMixerConfigurationSettings();
    return filter;
}

QByteArray ConfigurationBytes(const sMixerConfigurationSettings& configuration)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << configuration;
    return buffer.data();
}

QByteArray FileBytes(const cFilter& filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return buffer.data();
}

// A stream of an older version: the version byte, the configuration and the
// body as given.
QByteArray Stream(int version, const QByteArray& body,
                  const sMixerConfigurationSettings& configuration = sMixerConfigurationSettings())
{
    return char(version) + ConfigurationBytes(configuration) + body;
}

// A body of every flag set, closed by the end mark.
QByteArray SetBody(int size)
{
    QByteArray body(size, char(1));
    body[size - 1] = char(0x86);
    return body;
}

QByteArray ClearBody(int size)
{
    QByteArray body(size, char(0));
    body[size - 1] = char(0x86);
    return body;
}

bool InputMixFlag(const cFilter& filter, int input, int first, int bus)
{
    return filter.mInput[input].mFilters[first + bus] != 0;
}
} // namespace

class tst_SceneSafeRecallFilterForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileFormComesBackEqual();
    void everyMessageSectionTogetherComesBackEqual();
    void eachMessageSectionCarriesItsOwnFlagsOnly_data();
    void eachMessageSectionCarriesItsOwnFlagsOnly();
    void messageSectionsPutFlagsWhereTheLayoutSays_data();
    void messageSectionsPutFlagsWhereTheLayoutSays();
    void fileFormPutsFlagsWhereTheLayoutSays_data();
    void fileFormPutsFlagsWhereTheLayoutSays();
    void aMessageTooShortForItsSectionIsRefused_data();
    void aMessageTooShortForItsSectionIsRefused();
    void otherSectionIsAlsoWrittenInsideALongerMessage();
    void rightFXReturnDifferingFromItsLeftIsTracedPerDCA();

    void everyFileVersionReadsItsOwnItems_data();
    void everyFileVersionReadsItsOwnItems();
    void badFlagByteReadsAsSetInEveryVersion_data();
    void badFlagByteReadsAsSetInEveryVersion();
    void versionOneSetsTheFourPatchbayFlagsFromOneByte();
    void versionSevenRoutingBytesOfMixesReachEveryInput();
    void versionSevenFXSendRoutingFollowsTheStoredConfiguration();
    void versionSevenDCAMembershipReachesEveryChannel();
    void versionOutOfRangeLeavesTheRecordUnchanged_data();
    void versionOutOfRangeLeavesTheRecordUnchanged();
    void cutStreamChangesNoFlag();
    void unreadableConfigurationStopsTheRead();
    void wrongEndMarkIsTracedAndTheFlagsKept();

    void sceneFilterTravelsAsEightPartsAndKeepsItsConfigurationOnReset();

private:
    static bool ReadFile(const QByteArray& bytes, cFilter& filter)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return filter.ReadFromDevice(buffer);
    }

    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_SceneSafeRecallFilterForms::init()
{
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_SceneSafeRecallFilterForms::cleanup()
{
    mTraces.reset();
}

void tst_SceneSafeRecallFilterForms::fileFormComesBackEqual()
{
    const tFilterPointer filter = PatternedFilter(1);
    const QByteArray bytes = FileBytes(*filter);
    QCOMPARE(bytes.size(), FILE_HEADER + FILE_V17_BODY);
    QCOMPARE(int(UBYTE(bytes.at(0))), 17);
    QCOMPARE(int(UBYTE(bytes.at(bytes.size() - 1))), 0x86);

    const tFilterPointer read = FilledFilter(1);
    QVERIFY(ReadFile(bytes, *read));
    QVERIFY(*read == *filter);
    QVERIFY(mTraces->Errors().isEmpty());
    // Written again, the same bytes.
    QCOMPARE(FileBytes(*read), bytes);
}

void tst_SceneSafeRecallFilterForms::everyMessageSectionTogetherComesBackEqual()
{
    const tFilterPointer filter = PatternedFilter(2);
    const tFilterPointer read = FilledFilter(1);
    for (int section = 0; section < cFilter::NUMBER_OF_MESSAGE_SECTIONS; ++section)
    {
        cTVNetMessage message;
        filter->AddSectionToTVNetMessage(cFilter::eMessageSection(section), message);
        QVERIFY(read->GetSectionFromTVNetMessage(cFilter::eMessageSection(section), message, 0));
    }
    QVERIFY(*read == *filter);
}

void tst_SceneSafeRecallFilterForms::eachMessageSectionCarriesItsOwnFlagsOnly_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("length");
    QTest::newRow("inputs") << int(cFilter::INPUT_SECTION) << 63616;
    QTest::newRow("mixes") << int(cFilter::MIX_SECTION) << 27456;
    QTest::newRow("FX units") << int(cFilter::FX_SECTION) << 32;
    QTest::newRow("FX sends") << int(cFilter::FX_SEND_SECTION) << 592;
    QTest::newRow("FX returns") << int(cFilter::FX_RETURN_SECTION) << 15552;
    QTest::newRow("DCAs") << int(cFilter::DCA_SECTION) << 96;
    QTest::newRow("other") << int(cFilter::OTHER_SECTION) << 801;
    QTest::newRow("mixer configuration") << int(cFilter::MIXER_CONFIGURATION_SECTION) << 11;
}

void tst_SceneSafeRecallFilterForms::eachMessageSectionCarriesItsOwnFlagsOnly()
{
    QFETCH(int, section);
    QFETCH(int, length);
    const auto id = cFilter::eMessageSection(section);
    QCOMPARE(cFilter::GetMessageLength(id), length);
    // A section read from a filled record into a clear one sets that
    // section's flags and nothing else; read into a differently filled
    // record it gives back the source.
    const tFilterPointer filled = FilledFilter(1);
    filled->mMixerConfiguration = SomeConfiguration();
    cTVNetMessage message;
    filled->AddSectionToTVNetMessage(id, message);
    QCOMPARE(int(message.GetLength()), length);

    const tFilterPointer read = std::make_unique<cFilter>();
    QVERIFY(read->GetSectionFromTVNetMessage(id, message, 0));
    const tFilterPointer expected = std::make_unique<cFilter>();
    switch (id)
    {
    case cFilter::INPUT_SECTION:
        std::copy(std::begin(filled->mInput), std::end(filled->mInput), expected->mInput);
        break;
    case cFilter::MIX_SECTION:
        std::copy(std::begin(filled->mMix), std::end(filled->mMix), expected->mMix);
        break;
    case cFilter::FX_SECTION:
        std::copy(std::begin(filled->mFX), std::end(filled->mFX), expected->mFX);
        break;
    case cFilter::FX_SEND_SECTION:
        std::copy(std::begin(filled->mFXSend), std::end(filled->mFXSend), expected->mFXSend);
        break;
    case cFilter::FX_RETURN_SECTION:
        std::copy(std::begin(filled->mFXReturn), std::end(filled->mFXReturn), expected->mFXReturn);
        break;
    case cFilter::DCA_SECTION:
        std::copy(std::begin(filled->mDCA), std::end(filled->mDCA), expected->mDCA);
        break;
    case cFilter::OTHER_SECTION:
        expected->mOther = filled->mOther;
        std::copy(std::begin(filled->mLocalIO), std::end(filled->mLocalIO), expected->mLocalIO);
        std::copy(std::begin(filled->mQSnakeIO), std::end(filled->mQSnakeIO), expected->mQSnakeIO);
        std::memcpy(expected->mPortBIO, filled->mPortBIO, sizeof(filled->mPortBIO));
        expected->mIPControllers = filled->mIPControllers;
        expected->mDynamicsProcessors = filled->mDynamicsProcessors;
        std::copy(std::begin(filled->mGPIOControllers), std::end(filled->mGPIOControllers), expected->mGPIOControllers);
        break;
    case cFilter::MIXER_CONFIGURATION_SECTION:
        expected->mMixerConfiguration = filled->mMixerConfiguration;
        break;
    case cFilter::NUMBER_OF_MESSAGE_SECTIONS:
        QFAIL("no such section");
    }
    QVERIFY(*read == *expected);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SceneSafeRecallFilterForms::messageSectionsPutFlagsWhereTheLayoutSays_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("byte");
    // Which flag each row sets is chosen in the test body by row name.
    QTest::newRow("input 1 A/B/C/D assignment") << int(cFilter::INPUT_SECTION) << 497 + 10;
    QTest::newRow("input 0 aux 5 level") << int(cFilter::INPUT_SECTION) << 78 + 3 * 5 + 1;
    QTest::newRow("input 0 matrix 63 pan") << int(cFilter::INPUT_SECTION) << 270 + 3 * 63 + 2;
    QTest::newRow("input 0 name and colour") << int(cFilter::INPUT_SECTION) << 496;
    QTest::newRow("mix 2 send source") << int(cFilter::MIX_SECTION) << 2 * 429 + 428;
    QTest::newRow("mix 0 graphic EQ") << int(cFilter::MIX_SECTION) << 4;
    QTest::newRow("mix 0 matrix 1 on") << int(cFilter::MIX_SECTION) << 200 + 3;
    QTest::newRow("FX 3 PEQ") << int(cFilter::FX_SECTION) << 7;
    QTest::newRow("FX send 1 DCA 31") << int(cFilter::FX_SEND_SECTION) << 37 + 3 + 31;
    QTest::newRow("FX return 1 DCA 0") << int(cFilter::FX_RETURN_SECTION) << 486 + 453;
    QTest::newRow("DCA 2 gain") << int(cFilter::DCA_SECTION) << 6;
    QTest::newRow("other RTA control") << int(cFilter::OTHER_SECTION) << 48;
    QTest::newRow("other Port B slot 1 socket 0") << int(cFilter::OTHER_SECTION) << 49 + 64 + 64 + 128;
    QTest::newRow("other remote controller 0") << int(cFilter::OTHER_SECTION) << 49 + 64 + 64 + 384;
    QTest::newRow("other GPIO 7 flag 15") << int(cFilter::OTHER_SECTION) << 800;
}

void tst_SceneSafeRecallFilterForms::messageSectionsPutFlagsWhereTheLayoutSays()
{
    QFETCH(int, section);
    QFETCH(int, byte);
    const QString row = QTest::currentDataTag();
    const tFilterPointer filter = std::make_unique<cFilter>();
    if (row == "input 1 A/B/C/D assignment")
        filter->mInput[1].mProcessingFlags[sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT] = 1;
    else if (row == "input 0 aux 5 level")
        filter->mInput[0].mFilters[sBase::AUX_GAIN + 5] = 1;
    else if (row == "input 0 matrix 63 pan")
        filter->mInput[0].mFilters[sBase::MATRIX_PAN + 63] = 1;
    else if (row == "input 0 name and colour")
        filter->mInput[0].mNameColour = 1;
    else if (row == "mix 2 send source")
        filter->mMix[2].mSendSource = 1;
    else if (row == "mix 0 graphic EQ")
        filter->mMix[0].mGEQ = 1;
    else if (row == "mix 0 matrix 1 on")
        filter->mMix[0].mMatrixSendOn[1] = 1;
    else if (row == "FX 3 PEQ")
        filter->mFX[3].mEqualiser = 1;
    else if (row == "FX send 1 DCA 31")
        filter->mFXSend[1].mDCAAssign[31] = 1;
    else if (row == "FX return 1 DCA 0")
        filter->mFXReturn[1].mFilters[sBase::DCA] = 1;
    else if (row == "DCA 2 gain")
        filter->mDCA[2].mGain = 1;
    else if (row == "other RTA control")
        filter->mOther.mFlags[sOther::RTA_CONTROL] = 1;
    else if (row == "other Port B slot 1 socket 0")
        filter->mPortBIO[1][0].mSettings = 1;
    else if (row == "other remote controller 0")
        filter->mIPControllers.mFlags[0] = 1;
    else if (row == "other GPIO 7 flag 15")
        filter->mGPIOControllers[7].mFlags[15] = 1;

    cTVNetMessage message;
    filter->AddSectionToTVNetMessage(cFilter::eMessageSection(section), message);
    for (int i = 0; i < message.GetLength(); ++i)
    {
        QCOMPARE(int(message.GetDataBufferUBYTE(i)), i == byte ? 1 : 0);
    }
}

void tst_SceneSafeRecallFilterForms::fileFormPutsFlagsWhereTheLayoutSays_data()
{
    QTest::addColumn<int>("byte");
    constexpr int mixes = 128 * 497;
    constexpr int other = mixes + 64 * 429 + 32 + 592 + 15552 + 96;
    QTest::newRow("input 0 name and colour") << 485;
    QTest::newRow("input 0 A/B/C/D assignment") << 496;
    QTest::newRow("input 1 trim") << 497 + 486;
    QTest::newRow("mix 0 name and colour") << mixes + 421;
    QTest::newRow("mix 0 graphic EQ") << mixes + 427;
    QTest::newRow("mix 1 send source") << mixes + 429 + 428;
    QTest::newRow("FX return 0 name and colour") << mixes + 64 * 429 + 32 + 592 + 485;
    QTest::newRow("other RTA control") << other + 48;
    QTest::newRow("remote controller 0") << other + 49 + 128;
    QTest::newRow("Port B slot 0 socket 0") << other + 49 + 128 + 48 + 64;
    QTest::newRow("GPIO 0 flag 0") << other + 49 + 128 + 48 + 64 + 384;
}

void tst_SceneSafeRecallFilterForms::fileFormPutsFlagsWhereTheLayoutSays()
{
    QFETCH(int, byte);
    const QString row = QTest::currentDataTag();
    const tFilterPointer filter = std::make_unique<cFilter>();
    if (row == "input 0 name and colour")
        filter->mInput[0].mNameColour = 1;
    else if (row == "input 0 A/B/C/D assignment")
        filter->mInput[0].mProcessingFlags[sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT] = 1;
    else if (row == "input 1 trim")
        filter->mInput[1].mProcessingFlags[sInputSceneSafeRecallFilter::INPUT_TRIM] = 1;
    else if (row == "mix 0 name and colour")
        filter->mMix[0].mNameColour = 1;
    else if (row == "mix 0 graphic EQ")
        filter->mMix[0].mGEQ = 1;
    else if (row == "mix 1 send source")
        filter->mMix[1].mSendSource = 1;
    else if (row == "FX return 0 name and colour")
        filter->mFXReturn[0].mNameColour = 1;
    else if (row == "other RTA control")
        filter->mOther.mFlags[sOther::RTA_CONTROL] = 1;
    else if (row == "remote controller 0")
        filter->mIPControllers.mFlags[0] = 1;
    else if (row == "Port B slot 0 socket 0")
        filter->mPortBIO[0][0].mSettings = 1;
    else if (row == "GPIO 0 flag 0")
        filter->mGPIOControllers[0].mFlags[0] = 1;

    const QByteArray body = FileBytes(*filter).mid(FILE_HEADER);
    QCOMPARE(body.size(), FILE_V17_BODY);
    QCOMPARE(body.indexOf(char(1)), byte);
    QCOMPARE(body.count(char(1)), 1);
}

void tst_SceneSafeRecallFilterForms::aMessageTooShortForItsSectionIsRefused_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("offset");
    for (int section = 0; section < cFilter::NUMBER_OF_MESSAGE_SECTIONS; ++section)
    {
        const QByteArray name = QByteArray::number(section);
        QTest::newRow(name + " one byte short") << section << 0;
        QTest::newRow(name + " full length but read from byte 1") << section << 1;
    }
}

void tst_SceneSafeRecallFilterForms::aMessageTooShortForItsSectionIsRefused()
{
    QFETCH(int, section);
    QFETCH(int, offset);
    const auto id = cFilter::eMessageSection(section);
    const int length = cFilter::GetMessageLength(id) - (offset == 0 ? 1 : 0);
    cTVNetMessage message{UWORD(length)};
    std::memset(message.GetData(), 1, size_t(length));
    const tFilterPointer filter = PatternedFilter(3);
    const tFilterPointer before = std::make_unique<cFilter>(*filter);

    QVERIFY(!filter->GetSectionFromTVNetMessage(id, message, offset));
    QVERIFY(*filter == *before);
    QCOMPARE(mTraces->CountErrors("message too short"), 1);
}

void tst_SceneSafeRecallFilterForms::otherSectionIsAlsoWrittenInsideALongerMessage()
{
    const tFilterPointer filter = PatternedFilter(4);
    constexpr int offset = 576;
    cTVNetMessage message{UWORD(offset + cFilter::GetOtherMessageLength())};
    filter->AddOtherSceneSafesOrRecallFilterToTVNetMessage(message, offset, false);
    QCOMPARE(int(message.GetLength()), offset + 801);

    cTVNetMessage alone;
    filter->AddOtherSceneSafesOrRecallFilterToTVNetMessage(alone, 0, true);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(message.GetData()) + offset, 801),
             QByteArray(reinterpret_cast<const char*>(alone.GetData()), 801));

    const tFilterPointer read = std::make_unique<cFilter>();
    QVERIFY(read->GetOtherSceneSafesOrRecallFilterFromTVNetMessage(message, offset));
    QCOMPARE(std::memcmp(&read->mOther, &filter->mOther, sizeof(filter->mOther)), 0);
    QCOMPARE(std::memcmp(read->mGPIOControllers, filter->mGPIOControllers, sizeof(filter->mGPIOControllers)), 0);

    // Not room for the section after the offset: nothing is written.
    cTVNetMessage tooShort{UWORD(offset + 800)};
    filter->AddOtherSceneSafesOrRecallFilterToTVNetMessage(tooShort, offset, false);
    QCOMPARE(mTraces->CountErrors("message too short"), 1);
}

void tst_SceneSafeRecallFilterForms::rightFXReturnDifferingFromItsLeftIsTracedPerDCA()
{
    const tFilterPointer filter = std::make_unique<cFilter>();
    filter->mFXReturn[2].mFilters[sBase::DCA + 4] = 1;
    filter->mFXReturn[3].mFilters[sBase::DCA + 4] = 1;
    filter->mFXReturn[5].mFilters[sBase::DCA + 9] = 1;
    filter->mFXReturn[6].mFilters[sBase::DCA + 1] = 1; // a left side alone
    cTVNetMessage message;
    filter->AddFXReturnSceneSafesOrRecallFilterToTVNetMessage(message);

    const tFilterPointer read = std::make_unique<cFilter>();
    QVERIFY(read->GetFXReturnSceneSafesOrRecallFilterFromTVNetMessage(message, 0));
    QCOMPARE(mTraces->CountErrors("L/R Off"), 2);
    // The flags stay as received.
    QVERIFY(*read == *filter);
}

void tst_SceneSafeRecallFilterForms::everyFileVersionReadsItsOwnItems_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bodySize");
    // Which items the version carries: the flag is read set from the stream
    // of ones, or left clear.
    QTest::addColumn<bool>("matrixSends");
    QTest::addColumn<bool>("abcd");
    QTest::addColumn<bool>("talkback");
    QTest::addColumn<bool>("autoMicMixer");
    QTest::addColumn<bool>("sourceSelectors");
    QTest::addColumn<bool>("rtaControl");
    QTest::addColumn<bool>("firstControllers");
    QTest::addColumn<bool>("lastControllers");
    QTest::addColumn<bool>("portBPlusPreamps");
    QTest::addColumn<bool>("gpio");
    QTest::addColumn<bool>("preampModel");
    QTest::addColumn<bool>("remoteLinkPreamps");
    QTest::addColumn<bool>("dynamics");
    QTest::addColumn<bool>("digitalOutputs");
    QTest::addColumn<bool>("portBPlus");
    const int sizes[] = {0,     3065,  3067,  3132,  3260,  3292,   3293,   3357,   76735,
                         76751, 77135, 77136, 77264, 77284, 108004, 108132, 108145, 108146};
    for (int version = 1; version <= 17; ++version)
    {
        const bool compact = version <= 7;
        QTest::addRow("version %d", version)
            << version << sizes[version] << (compact || version >= 14) << (version >= 15) << (version >= 16)
            << (version >= 11) << (version >= 13) << (version >= 17) << (version >= 5) << (version >= 9)
            << (version >= 10) << (version >= 12) << (version >= 4) << (version >= 3) << (version >= 7)
            << (version >= 3) << (version >= 2);
    }
}

void tst_SceneSafeRecallFilterForms::everyFileVersionReadsItsOwnItems()
{
    QFETCH(int, version);
    QFETCH(int, bodySize);
    QFETCH(bool, matrixSends);
    QFETCH(bool, abcd);
    QFETCH(bool, talkback);
    QFETCH(bool, autoMicMixer);
    QFETCH(bool, sourceSelectors);
    QFETCH(bool, rtaControl);
    QFETCH(bool, firstControllers);
    QFETCH(bool, lastControllers);
    QFETCH(bool, portBPlusPreamps);
    QFETCH(bool, gpio);
    QFETCH(bool, preampModel);
    QFETCH(bool, remoteLinkPreamps);
    QFETCH(bool, dynamics);
    QFETCH(bool, digitalOutputs);
    QFETCH(bool, portBPlus);

    // A record full of set flags shows every flag the version does not
    // carry being cleared.
    const tFilterPointer filter = FilledFilter(1);
    QVERIFY(ReadFile(Stream(version, SetBody(bodySize)), *filter));
    // The end mark sits where the version's byte count says.
    QVERIFY2(mTraces->Errors().isEmpty(), qPrintable(mTraces->Errors().join('\n')));

    const sInputSceneSafeRecallFilter& input = filter->mInput[127];
    QCOMPARE(input.mFilters[sBase::MAIN_GAIN] != 0, true);
    QCOMPARE(input.mFilters[sBase::AUX_ON + 63] != 0, true);
    QCOMPARE(input.mFilters[sBase::DCA + 31] != 0, true);
    QCOMPARE(input.mNameColour != 0, true);
    QCOMPARE(input.mProcessingFlags[sInputSceneSafeRecallFilter::DIRECT_OUTPUT] != 0, true);
    QCOMPARE(input.mFilters[sBase::MATRIX_PAN + 17] != 0, matrixSends);
    QCOMPARE(filter->mFXReturn[31].mFilters[sBase::MATRIX_ON] != 0, matrixSends);
    QCOMPARE(filter->mFXReturn[31].mNameColour != 0, true);
    QCOMPARE(input.mProcessingFlags[sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT] != 0, abcd);
    QCOMPARE(input.mProcessingFlags[sInputSceneSafeRecallFilter::PREAMP_MODEL] != 0, preampModel);
    QCOMPARE(filter->mMix[63].mSendSource != 0, true);
    QCOMPARE(filter->mMix[63].mMatrixSendPan[63] != 0, true);
    QCOMPARE(filter->mFXSend[15].mSendSource != 0, true);
    QCOMPARE(filter->mDCA[31].mNameColour != 0, true);
    QCOMPARE(filter->mFX[15].mEqualiser != 0, true);

    const UBYTE* other = filter->mOther.mFlags;
    QCOMPARE(other[sOther::VIRTUAL_SOUND_CHECK] != 0, true);
    QCOMPARE(other[sOther::OUTPUT_POLARITY] != 0, true);
    QCOMPARE(other[sOther::TALKBACK_FIRST] != 0, talkback);
    QCOMPARE(other[sOther::TALKBACK_FIRST + 12] != 0, talkback);
    QCOMPARE(other[sOther::PORT_B_PLUS_FIRST + 2] != 0, portBPlus);
    QCOMPARE(other[sOther::DIGITAL_OUTPUTS] != 0, digitalOutputs);
    QCOMPARE(other[sOther::AUTO_MIC_MIXER] != 0, autoMicMixer);
    QCOMPARE(other[sOther::SOURCE_SELECTORS_FIRST + 19] != 0, sourceSelectors);
    QCOMPARE(other[sOther::RTA_CONTROL] != 0, rtaControl);
    QCOMPARE(filter->mLocalIO[63].mSettings != 0, true);
    QCOMPARE(filter->mQSnakeIO[63].mSettings != 0, remoteLinkPreamps);
    QCOMPARE(filter->mIPControllers.mFlags[31] != 0, firstControllers);
    QCOMPARE(filter->mIPControllers.mFlags[32] != 0, lastControllers);
    QCOMPARE(filter->mDynamicsProcessors.mFlags[63] != 0, dynamics);
    QCOMPARE(filter->mPortBIO[2][127].mSettings != 0, portBPlusPreamps);
    QCOMPARE(filter->mGPIOControllers[7].mFlags[15] != 0, gpio);

    // One byte short is refused and changes no flag.
    const tFilterPointer untouched = FilledFilter(1);
    QVERIFY(!ReadFile(Stream(version, SetBody(bodySize).left(bodySize - 1)), *untouched));
    QVERIFY(*untouched == *FilledFilter(1));
}

void tst_SceneSafeRecallFilterForms::badFlagByteReadsAsSetInEveryVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bodySize");
    QTest::addColumn<int>("position");
    const int sizes[] = {0,     3065,  3067,  3132,  3260,  3292,   3293,   3357,   76735,
                         76751, 77135, 77136, 77264, 77284, 108004, 108132, 108145, 108146};
    for (int version = 1; version <= 17; ++version)
    {
        const int size = sizes[version];
        for (int position : {0, size / 2 + 1, size - 2})
        {
            QTest::addRow("version %d, byte %d", version, position) << version << size << position;
        }
    }
}

// A block of clean flags is copied as it stands, one with a bad byte is
// converted byte by byte: both must give the same record, whatever the
// record held before.
void tst_SceneSafeRecallFilterForms::badFlagByteReadsAsSetInEveryVersion()
{
    QFETCH(int, version);
    QFETCH(int, bodySize);
    QFETCH(int, position);
    QByteArray body(bodySize, char(0));
    unsigned state = unsigned(version * 7919 + position);
    for (int i = 0; i < bodySize - 1; ++i)
    {
        state = state * 1103515245u + 12345u;
        body[i] = char((state >> 16) & 1);
    }
    body[bodySize - 1] = char(0x86);
    body[position] = char(1);
    QByteArray bad = body;
    bad[position] = char(0x40);

    const tFilterPointer clean = FilledFilter(0);
    QVERIFY(ReadFile(Stream(version, body), *clean));
    QVERIFY2(mTraces->Errors().isEmpty(), qPrintable(mTraces->Errors().join('\n')));
    const tFilterPointer converted = FilledFilter(1);
    QVERIFY(ReadFile(Stream(version, bad), *converted));
    QVERIFY(*converted == *clean);
    QCOMPARE(mTraces->Errors().size(), 1);
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean for UBYTE with value 0x40"), 1);
}

void tst_SceneSafeRecallFilterForms::versionOneSetsTheFourPatchbayFlagsFromOneByte()
{
    constexpr int otherSection = 128 * 14 + 64 * 12 + 32 + 16 * 5 + 32 * 6 + 32 * 4;
    QByteArray body = ClearBody(3065);
    body[otherSection] = char(1);     // the patchbays
    body[otherSection + 1] = char(0); // passed over
    body[otherSection + 2] = char(1); // output polarity
    const tFilterPointer filter = FilledFilter(1);
    QVERIFY(ReadFile(Stream(1, body), *filter));
    const UBYTE* other = filter->mOther.mFlags;
    for (int flag = sOther::INPUT_PATCHBAY; flag <= sOther::VIRTUAL_SOUND_CHECK; ++flag)
    {
        QCOMPARE(int(other[flag]), 1);
    }
    QCOMPARE(int(other[sOther::TALKBACK_FIRST]), 0);
    QCOMPARE(int(other[sOther::OUTPUT_POLARITY]), 1);
    QCOMPARE(int(other[sOther::OUTPUT_POLARITY + 1]), 0);

    // The second byte is passed over whatever it holds.
    body[otherSection + 1] = char(1);
    body[otherSection + 2] = char(0);
    QVERIFY(ReadFile(Stream(1, body), *filter));
    QCOMPARE(int(filter->mOther.mFlags[sOther::OUTPUT_POLARITY]), 0);
    QVERIFY(mTraces->Errors().isEmpty());
}

namespace
{
// Version 7: inputs of 15 bytes, mixes of 12, FX units of 2, FX sends of 5,
// FX returns of 6, DCAs of 4; the routing byte follows gain, mute and pan.
constexpr int V7_MIXES = 128 * 15;
constexpr int V7_FX_SENDS = V7_MIXES + 64 * 12 + 32;
constexpr int V7_FX_RETURNS = V7_FX_SENDS + 16 * 5;
constexpr int V7_DCAS = V7_FX_RETURNS + 32 * 6;
constexpr int V7_BODY = 3357;
} // namespace

void tst_SceneSafeRecallFilterForms::versionSevenRoutingBytesOfMixesReachEveryInput()
{
    QByteArray body = ClearBody(V7_BODY);
    body[V7_MIXES + 5 * 12 + 3] = char(1);
    body[3 * 15 + 3] = char(1); // input 3's own routing
    const tFilterPointer filter = FilledFilter(1);
    QVERIFY(ReadFile(Stream(7, body), *filter));

    const int channelFlags[] = {sBase::GROUP_ON,    sBase::AUX_GAIN,  sBase::AUX_ON,    sBase::AUX_PAN,
                                sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN};
    for (int first : channelFlags)
    {
        QVERIFY(InputMixFlag(*filter, 0, first, 5));
        QVERIFY(InputMixFlag(*filter, 127, first, 5));
        QVERIFY(!InputMixFlag(*filter, 0, first, 4));
        QVERIFY(InputMixFlag(*filter, 3, first, 4));
        QVERIFY(filter->mFXReturn[0].mFilters[first + 5] != 0);
        QVERIFY(filter->mFXReturn[0].mFilters[first + 6] == 0);
    }
    QCOMPARE(int(filter->mInput[0].mFilters[sBase::MAIN_ROUTING]), 0);
    QCOMPARE(int(filter->mInput[0].mFilters[sBase::MONITOR]), 0);
    QCOMPARE(int(filter->mInput[3].mFilters[sBase::MAIN_ROUTING]), 1);

    // The mix's own sends everywhere, earlier mixes' sends toward it only.
    const sMixSceneSafeRecallFilter& mix = filter->mMix[5];
    QCOMPARE(int(mix.mSendOn[0]), 1);
    QCOMPARE(int(mix.mMatrixSendPan[63]), 1);
    QCOMPARE(int(mix.mMainOn), 1);
    QCOMPARE(int(mix.mSendSource), 1);
    QCOMPARE(int(mix.mDCAAssign[0]), 0);
    QCOMPARE(int(filter->mMix[2].mSendOn[5]), 1);
    QCOMPARE(int(filter->mMix[2].mMatrixSendPan[5]), 1);
    QCOMPARE(int(filter->mMix[2].mSendOn[4]), 0);
    QCOMPARE(int(filter->mMix[7].mSendOn[5]), 0);
    QVERIFY(mTraces->Errors().isEmpty());
}

void tst_SceneSafeRecallFilterForms::versionSevenFXSendRoutingFollowsTheStoredConfiguration()
{
    const sMixerConfigurationSettings configuration = SomeConfiguration();
    const int bus = configuration.GetBusNumberForMix(STEREO_FX_SEND_CHANNEL, 0);
    QByteArray body = ClearBody(V7_BODY);
    body[V7_FX_SENDS + 2 * 5 + 2] = char(1); // FX number 2: the stereo FX send
    body[V7_FX_SENDS + 3 * 5 + 2] = char(1); // FX number 3: no such send
    body[V7_FX_SENDS + 3 * 5 + 3] = char(1); // its DCA byte
    const tFilterPointer filter = FilledFilter(1);
    QVERIFY(ReadFile(Stream(7, body, configuration), *filter));
    QVERIFY(filter->mMixerConfiguration == configuration);

    for (int first :
         {sBase::AUX_GAIN, sBase::AUX_ON, sBase::AUX_PAN, sBase::MATRIX_GAIN, sBase::MATRIX_ON, sBase::MATRIX_PAN})
    {
        QVERIFY(InputMixFlag(*filter, 64, first, bus));
        QVERIFY(filter->mFXReturn[4].mFilters[first + bus] != 0);
    }
    QVERIFY(!InputMixFlag(*filter, 64, sBase::GROUP_ON, bus));
    // Only the sends of the FX send that exists reach the channels.
    int setInputFlags = 0;
    for (int position = sBase::GROUP_ON; position < sBase::MAIN_ROUTING; ++position)
    {
        setInputFlags += filter->mInput[64].mFilters[position];
    }
    QCOMPARE(setInputFlags, 6);
    QCOMPARE(int(filter->mMix[0].mSendPan[bus]), 1);
    QCOMPARE(int(filter->mMix[0].mMatrixSendOn[bus]), 0);
    QCOMPARE(int(filter->mFXSend[2].mIEMWedge), 1);
    QCOMPARE(int(filter->mFXSend[2].mSendSource), 1);
    QCOMPARE(int(filter->mFXSend[2].mDCAAssign[0]), 0);
    QCOMPARE(int(filter->mFXSend[3].mIEMWedge), 1);
    QCOMPARE(int(filter->mFXSend[3].mDCAAssign[31]), 1);
}

void tst_SceneSafeRecallFilterForms::versionSevenDCAMembershipReachesEveryChannel()
{
    QByteArray body = ClearBody(V7_BODY);
    body[V7_DCAS + 3 * 4] = char(1);
    body[V7_DCAS + 3 * 4 + 1] = char(1); // DCA 3's own gain
    const tFilterPointer filter = FilledFilter(1);
    QVERIFY(ReadFile(Stream(7, body), *filter));
    QCOMPARE(int(filter->mInput[100].mFilters[sBase::DCA + 3]), 1);
    QCOMPARE(int(filter->mInput[100].mFilters[sBase::DCA + 2]), 0);
    QCOMPARE(int(filter->mFXReturn[31].mFilters[sBase::DCA + 3]), 1);
    QCOMPARE(int(filter->mFXSend[15].mDCAAssign[3]), 1);
    QCOMPARE(int(filter->mMix[63].mDCAAssign[3]), 1);
    QCOMPARE(int(filter->mMix[63].mDCAAssign[4]), 0);
    QCOMPARE(int(filter->mDCA[3].mGain), 1);
    QCOMPARE(int(filter->mDCA[3].mMute), 0);
}

void tst_SceneSafeRecallFilterForms::versionOutOfRangeLeavesTheRecordUnchanged_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("18") << 18;
}

void tst_SceneSafeRecallFilterForms::versionOutOfRangeLeavesTheRecordUnchanged()
{
    QFETCH(int, version);
    const tFilterPointer filter = PatternedFilter(5);
    const tFilterPointer before = std::make_unique<cFilter>(*filter);
    QVERIFY(!ReadFile(Stream(version, SetBody(FILE_V17_BODY), SomeConfiguration()), *filter));
    QVERIFY(*filter == *before);
    QCOMPARE(mTraces->CountErrors(QString("Invalid ReridOdo Scene Safes Or Recall Filter Version: %1").arg(version)),
             1);
    // An empty stream reads as version 0.
    QVERIFY(!ReadFile(QByteArray(), *filter));
    QVERIFY(*filter == *before);
}

void tst_SceneSafeRecallFilterForms::cutStreamChangesNoFlag()
{
    const tFilterPointer filter = PatternedFilter(6);
    filter->mMixerConfiguration = sMixerConfigurationSettings();
    const tFilterPointer before = std::make_unique<cFilter>(*filter);
    const tFilterPointer other = PatternedFilter(7);
    const QByteArray cut = FileBytes(*other).left(FILE_HEADER + 5000);

    QVERIFY(!ReadFile(cut, *filter));
    QCOMPARE(mTraces->CountErrors("Truncated SceneSafesOrRecallFilter (Expected 108146, got 5000)"), 1);
    // The configuration, read before the flags, is the stream's.
    QVERIFY(filter->mMixerConfiguration == other->mMixerConfiguration);
    filter->mMixerConfiguration = before->mMixerConfiguration;
    QVERIFY(*filter == *before);
}

void tst_SceneSafeRecallFilterForms::unreadableConfigurationStopsTheRead()
{
    const tFilterPointer filter = PatternedFilter(10);
    const tFilterPointer before = std::make_unique<cFilter>(*filter);
    QByteArray bytes = FileBytes(*PatternedFilter(11));
    bytes[1] = char(2); // the configuration's own version
    QVERIFY(!ReadFile(bytes, *filter));
    QVERIFY(*filter == *before);
    QCOMPARE(mTraces->CountErrors("Invalid Mixer Configuration Settings Version: 2"), 1);
}

void tst_SceneSafeRecallFilterForms::wrongEndMarkIsTracedAndTheFlagsKept()
{
    const tFilterPointer written = PatternedFilter(8);
    QByteArray bytes = FileBytes(*written);
    bytes[bytes.size() - 1] = char(0x85);
    const tFilterPointer filter = std::make_unique<cFilter>();
    QVERIFY(ReadFile(bytes, *filter));
    QCOMPARE(mTraces->CountErrors("Unexpected ReridOdo Scene Safes Data length: 0"), 1);
    QVERIFY(*filter == *written);
}

void tst_SceneSafeRecallFilterForms::sceneFilterTravelsAsEightPartsAndKeepsItsConfigurationOnReset()
{
    const auto scene = std::make_unique<cReridOdoScene>();
    scene->GetRecallFilter() = *PatternedFilter(9);
    scene->GetHeader().SetName("Scene 1");
    const auto received = std::make_unique<cReridOdoScene>();
    QCOMPARE(scene->GetNumberOfRecallFilterParts(), 8);
    for (int part = 0; part < scene->GetNumberOfRecallFilterParts(); ++part)
    {
        cTVNetMessage message;
        scene->CreateRecallFilterPartMessage(part, message);
        QVERIFY(received->UnpackRecallFilterPartMessage(part, message));
    }
    QVERIFY(received->GetRecallFilter() == scene->GetRecallFilter());
    cTVNetMessage message;
    scene->CreateRecallFilterPartMessage(0, message);
    QVERIFY(!received->UnpackRecallFilterPartMessage(8, message));
    QCOMPARE(mTraces->CountErrors("Unhandled Recall Filter Index 8"), 1);
    // A part out of step: the DCA section where the FX units are due.
    const cFilter before = received->GetRecallFilter();
    scene->CreateRecallFilterPartMessage(cFilter::DCA_SECTION, message);
    QVERIFY(!received->UnpackRecallFilterPartMessage(cFilter::FX_SECTION, message));
    QCOMPARE(mTraces->CountErrors("Recall filter part 2 of 96 bytes refused"), 1);
    QVERIFY(received->GetRecallFilter() == before);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    scene->StoreRecallFilters(buffer);
    buffer.seek(0);
    const auto restored = std::make_unique<cReridOdoScene>();
    QVERIFY(restored->RestoreRecallFilters(buffer));
    QVERIFY(restored->GetRecallFilter() == scene->GetRecallFilter());

    scene->Reset();
    QVERIFY(scene->GetHeader().GetName().isEmpty());
    QVERIFY(scene->GetRecallFilter() != received->GetRecallFilter());
    cFilter cleared;
    cleared.mMixerConfiguration = SomeConfiguration();
    QVERIFY(scene->GetRecallFilter() == cleared);
}

CZ_TEST_GUILESS_MAIN(tst_SceneSafeRecallFilterForms)
#include "tst_SceneSafeRecallFilterForms.moc"
