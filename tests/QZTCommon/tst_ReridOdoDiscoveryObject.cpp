#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{
using cRack = cReridOdoDiscoveryObjectBase;

class cRecordingRackApplication : public cApplicationReridodoInterface
{
public:
    void NewMixerConfiguration(bool loading, bool changed) override { mMixerReports.push_back({loading, changed}); }
    void NewInputConfiguration() override { ++mInputReports; }
    void ReridOdoInitialEnquiryComplete() override { ++mComplete; }
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) override { ++mTimeouts; }
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) override { ++mMismatches; }
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) override { ++mInvalidTypes; }

    int Reports() const { return mComplete + mTimeouts + mMismatches + mInvalidTypes; }

    std::vector<std::pair<bool, bool>> mMixerReports;
    int mInputReports = 0;
    int mComplete = 0;
    int mTimeouts = 0;
    int mMismatches = 0;
    int mInvalidTypes = 0;
};

// A rack identification whose answer to each request the test chooses.
class cScriptedIdentification : public cNetObject
{
public:
    enum eMode
    {
        eAnswer,
        eFail,
        eSilent,
        eShort,
        eFailOnce
    };

    explicit cScriptedIdentification(const QByteArray& boxType) : cNetObject("KR Box Identification", 1)
    {
        mAnswers[cRack::M_GET_UNIT_TYPE] = boxType + '\0';
        mAnswers[cRack::M_GET_BOOT_STATUS] = QByteArray(1, char(16));
        mAnswers[cRack::M_GET_VERSION_STRING] = FIRMWARE_VERSION_TEXT;
        mAnswers[cRack::M_GET_UNIT_NAME] = QByteArray("Stage Rack").leftJustified(16, '\0');
        QByteArray settings(cRack::NETWORK_SETTINGS_LENGTH, ' ');
        settings[0] = 0;
        settings.replace(1, 9, "10.1.2.30");
        settings.replace(17, 13, "255.255.255.0");
        settings.replace(33, 8, "10.1.2.1");
        mAnswers[cRack::M_GET_NETWORK_SETTINGS] = settings;
        mAnswers[cRack::M_GET_DSP_VERSION] = QByteArray("D2.07") + '\0';
        mAnswers[cRack::M_GET_JUMPER_SETTINGS] = QByteArray("\x01\x00\x01\x00", 4);
        mAnswers[cRack::M_GET_HARDWARE_IDENTS] = QByteArray("\x13\x00\x00", 3);
    }
    ~cScriptedIdentification() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (!mAnswers.count(message.mMethod))
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        mRequests.push_back(message.mMethod);
        eMode& mode = mModes[message.mMethod];
        if (mode == eSilent)
        {
            return;
        }
        const QByteArray& answer = mAnswers[message.mMethod];
        const bool fail = mode == eFail || mode == eFailOnce;
        const int length = mode == eShort ? 0 : (fail ? 0 : answer.size());
        if (mode == eFailOnce)
        {
            mode = eAnswer;
        }
        mReplyMessage.mConnectionId = message.mConnectionId;
        mReplyMessage.mDestination = message.mSource;
        mReplyMessage.mMethod = fail ? M_REPLY_FAIL : M_REPLY_OK;
        mReplyMessage.SetLength(UWORD(length));
        std::memcpy(mReplyMessage.GetData(), answer.constData(), size_t(length));
        SyscallSendMessage(mReplyMessage);
    }

    int Count(UWORD method) const { return int(std::count(mRequests.begin(), mRequests.end(), method)); }

    std::map<UWORD, QByteArray> mAnswers;
    std::map<UWORD, eMode> mModes;
    std::vector<UWORD> mRequests;
};

// One of the rack's other objects: gives a value to each new subscriber and
// keeps what it is sent.
class cParameterSource : public cNetObject
{
public:
    cParameterSource(const char* name, UWORD numberOfParameters, UBYTE value)
        : cNetObject(name, numberOfParameters), mValue(value)
    {
    }
    ~cParameterSource() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mReceived.push_back(message);
            return;
        }
        if (message.mMethod == M_REPLY_OK)
        {
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD) override
    {
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(mValue, 0);
        SyscallSendMessage(mReplyMessage);
    }

    UBYTE mValue;
    std::vector<cTVNetMessage> mReceived;
};

sMixerConfigurationSettings MixerConfiguration(UBYTE monoAuxes)
{
    sMixerConfigurationSettings settings;
    settings.mNumberOfMonoGroups = 4;
    settings.mNumberOfMonoAuxes = monoAuxes;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainsStereo = true;
    return settings;
}

cTVNetMessage ParameterMessage(UWORD method, const QByteArray& bytes)
{
    cTVNetMessage message(UWORD(bytes.size()));
    message.mMethod = method;
    std::memcpy(message.GetData(), bytes.constData(), size_t(bytes.size()));
    return message;
}

QByteArray BoxType(const char* model, const char* version)
{
    return QByteArray(model) + ' ' + version;
}
} // namespace

// The rack's identification as the discovery object meets it, on an image of
// its own, with the boot status and the audio core's existence set by the test.
struct sRackPeerImage
{
    QTemporaryDir mDir;
    cNonVolatileStorageManager mStorage{mDir.filePath("sram"), 4096, true, true};
};

class cRackPeer : private sRackPeerImage, public cKRIdentification
{
public:
    explicit cRackPeer(eUnitType unitType) : cKRIdentification(nullptr, mStorage)
    {
        SetUnitType(unitType);
        SetDSPVersion("D1.00");
    }

    UBYTE GetBootStatus() const override { return mBootStatus; }
    void SetBootStatus(UBYTE status) { mBootStatus = status; }
    void SetAudioCoreCreated(bool created)
    {
        mAudioCoreCreated = created;
        InformSubscribers(AUDIO_CORE_CREATED_PARAMETER, QByteArray(1, created ? 1 : 0));
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        if (sourceMethod != AUDIO_CORE_CREATED_PARAMETER)
        {
            cKRIdentification::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
        PrepareMessage(connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mAudioCoreCreated ? 1 : 0, 0);
        SyscallSendMessage(mReplyMessage);
    }

private:
    UBYTE mBootStatus = 0;
    bool mAudioCoreCreated = false;
};

class tst_ReridOdoDiscoveryObject : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mApplication = cRecordingRackApplication();
        mTraces = std::make_unique<cTraceCapture>();
        mFixture = std::make_unique<cRouterFixture>(true);
    }
    void cleanup()
    {
        mObject.reset();
        cDiscovery::DeleteInstance();
        mChannelSelectorManager.reset();
        mChannelMapper.reset();
        mMIDIManager.reset();
        mFixture.reset();
        mTraces.reset();
    }

    void enquiryCompletesAtFirstMixerConfigurationThroughLinks();
    void configurationChangesAreReportedAfterCompletion();
    void bootStatusNotZeroCompletesAtOnceWithoutLinks();
    void requestsGoInOrder_data();
    void requestsGoInOrder();
    void wrongVersionReportsMismatch();
    void unknownUnitTypeIsTracedAndInvalid();
    void surfaceIsNotARack();
    void failedFindsEndInTimeout_data();
    void failedFindsEndInTimeout();
    void identificationFoundOnALaterRetry();
    void badAnswersAreRetriedAfterAPauseThenTimeOut_data();
    void badAnswersAreRetriedAfterAPauseThenTimeOut();
    void oneFailedAnswerIsRetriedAndCompletes();
    void cancelEndsTheAttemptInEveryState_data();
    void cancelEndsTheAttemptInEveryState();
    void replyFromAStrangerIsIgnored();
    void configurationsBeforeAndAfterCompletion();
    void shortParameterMessagesAreDropped();
    void rackModelQuestions_data();
    void rackModelQuestions();
    void jumperAndChannelSelectorQuestions();
    void discoveryKeepsOneObject();

private:
    void Deliver() { mFixture->DeliverPending(); }
    // Ticks until the object reports, at most limit ticks; the count of ticks.
    int TickUntilReport(int limit)
    {
        int ticks = 0;
        while (mApplication.Reports() == 0 && ticks < limit)
        {
            mObject->ActionTick();
            Deliver();
            ++ticks;
        }
        return ticks;
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            mObject->ActionTick();
            Deliver();
        }
    }
    void Start(bool channelSelector = false, unsigned retryLimit = cDiscovery::RETRY_LIMIT)
    {
        mObject = std::make_unique<cReridOdoDiscoveryObject>("ReridOdo Discovery Object", "", &mApplication,
                                                             channelSelector, retryLimit);
        Deliver();
    }
    // The rack's other objects, so that every link finds its source.
    void AddRackObjects()
    {
        mChannelSelectorManager = std::make_unique<cParameterSource>("Channel Selector Manager", 1, 7);
        mChannelMapper = std::make_unique<cParameterSource>("Channel Mapper", 0x136, 0);
        mMIDIManager = std::make_unique<cParameterSource>("MIDI Manager", 1, 3);
    }
    void SendToRack(cKRIdentification& rack, UWORD method, const cTVNetMessage& data)
    {
        cTVNetMessage message = data;
        message.mConnectionId = LOCAL_CONNECTION_ID;
        // The rack answers its sender.
        message.mSource = mChannelSelectorManager->GetHandle();
        message.mDestination = rack.GetHandle();
        message.mMethod = method;
        gRegistryRouter->PostLocalMessage(message);
        Deliver();
    }

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mFixture;
    cRecordingRackApplication mApplication;
    std::unique_ptr<cParameterSource> mChannelSelectorManager;
    std::unique_ptr<cParameterSource> mChannelMapper;
    std::unique_ptr<cParameterSource> mMIDIManager;
    std::unique_ptr<cReridOdoDiscoveryObject> mObject;
};

void tst_ReridOdoDiscoveryObject::enquiryCompletesAtFirstMixerConfigurationThroughLinks()
{
    AddRackObjects();
    cRackPeer rack(UNIT_TYPE_RX48);
    cTVNetMessage configuration(12);
    MixerConfiguration(8).PackTVNetMessage(configuration, 0);
    configuration.SetDataBufferUBYTE(1, 11);
    SendToRack(rack, cRack::M_SET_MIXER_CONFIGURATION, configuration);
    rack.SetAudioCoreCreated(true);

    Start(true);
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QVERIFY(mApplication.mMixerReports.empty());
    QCOMPARE(mObject->GetState(), cRack::eFinished);
    QCOMPARE(mObject->GetUnitType(), UNIT_TYPE_RX48);
    QVERIFY(mObject->IsVersionCompatible());
    QCOMPARE(QString(mObject->GetVersionString()), QString(FIRMWARE_VERSION_TEXT));
    QCOMPARE(QString(mObject->GetDSPVersion()), QString("D1.00"));
    QCOMPARE(QString(mObject->GetNetworkSettings().mIPAddress), QString("192.168.1.70"));
    QCOMPARE(QString(mObject->GetUnitName()), QString(cKRBoxIdentificationBase::DEFAULT_UNIT_NAME));
    QCOMPARE(mObject->GetMixerConfiguration(), MixerConfiguration(8));
    QVERIFY(mObject->IsLoading());
    QCOMPARE(int(mObject->GetChannelSelectorInstanceNumber()), 7);
    QCOMPARE(int(mObject->GetMIDIChannelNumber()), 3);
    // Selector, input and mixer configuration, 64 assigns and MIDI, after the audio core.
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(1 + 1 + 2 + 64 + 1));
    QCOMPARE(gSystemBuilder->GetMade(), gSystemBuilder->GetRequested());
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_ReridOdoDiscoveryObject::configurationChangesAreReportedAfterCompletion()
{
    AddRackObjects();
    cRackPeer rack(UNIT_TYPE_RX64);
    rack.SetAudioCoreCreated(true);
    Start();
    QCOMPARE(mApplication.mComplete, 1);

    const sMixerConfigurationSettings changed = MixerConfiguration(6);
    mObject->SendMixerConfigurationSetMessage(&changed, false);
    Deliver();
    QCOMPARE(rack.GetMixerConfiguration(), changed);
    mObject->SendMixerConfigurationSetMessage(&changed, true);
    Deliver();
    const std::vector<std::pair<bool, bool>> reports = {{false, true}, {true, false}};
    QCOMPARE(mApplication.mMixerReports, reports);

    sInputConfigurationSettings input;
    input.mIPStereoConfigurationData.mStereo[5] = 1;
    mObject->SendInputConfigurationSetMessage(&input, true);
    Deliver();
    QCOMPARE(mApplication.mInputReports, 1);
    QCOMPARE(mObject->GetInputConfiguration(), input);

    // The two-way links carry changes made here back to the rack's objects.
    mObject->SetSigGenAssign(3, true);
    mObject->SetMIDIChannelNumber(9);
    Deliver();
    QCOMPARE(mChannelMapper->mReceived.size(), size_t(1));
    QCOMPARE(mChannelMapper->mReceived.front().mMethod, UWORD(0x10F6 + 3));
    QCOMPARE(int(mChannelMapper->mReceived.front().GetDataBufferUBYTE(0)), 1);
    QCOMPARE(mMIDIManager->mReceived.size(), size_t(1));
    QCOMPARE(int(mMIDIManager->mReceived.front().GetDataBufferUBYTE(0)), 9);
    QVERIFY(mObject->GetSigGenAssign(3));

    // A later audio-core message queues the whole list again.
    const ULONG requested = gSystemBuilder->GetRequested();
    rack.SetAudioCoreCreated(true);
    Deliver();
    QCOMPARE(gSystemBuilder->GetRequested(), requested + 2 + 64 + 1);
    QCOMPARE(mApplication.mComplete, 1);
}

void tst_ReridOdoDiscoveryObject::bootStatusNotZeroCompletesAtOnceWithoutLinks()
{
    cRackPeer rack(UNIT_TYPE_RX64);
    rack.SetBootStatus(16);
    Start();
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(mObject->GetBootStatus(), ULONG(16));
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
}

void tst_ReridOdoDiscoveryObject::requestsGoInOrder_data()
{
    QTest::addColumn<QString>("third");
    QTest::addColumn<bool>("idents");
    QTest::newRow("this build") << QString(QChar(FIRMWARE_VERSION_THIRD)) << true;
    // A letter build predates the hardware idents request.
    QTest::newRow("any third place") << "X" << false;
}

void tst_ReridOdoDiscoveryObject::requestsGoInOrder()
{
    QFETCH(QString, third);
    QFETCH(bool, idents);
    const QByteArray version = QByteArray(FIRMWARE_VERSION_TEXT).left(4) + third.toLatin1();
    cScriptedIdentification rack(BoxType("QZTRXC32Reridodo", version.constData()));
    Start();
    std::vector<UWORD> expected = {0x100, 0x102, 0x103, 0x105, 0x107, 0x112, 0x113, 0x101};
    if (!idents)
    {
        expected.erase(expected.begin() + 6);
    }
    QCOMPARE(rack.mRequests, expected);
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(QString(mObject->GetUnitName()), QString("Stage Rack"));
    QCOMPARE(QString(mObject->GetNetworkSettings().mGateway), QString("10.1.2.1"));
    QCOMPARE(QString(mObject->GetDSPVersion()), QString("D2.07"));
    QVERIFY(mObject->GetJumperValue(0));
    QVERIFY(!mObject->GetJumperValue(1));
    QCOMPARE(mObject->IsLatticeHardwarePresent(), idents);
}

void tst_ReridOdoDiscoveryObject::wrongVersionReportsMismatch()
{
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", "V9.99 - Rev. 00001"));
    Start();
    QCOMPARE(mApplication.mMismatches, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(rack.mRequests, std::vector<UWORD>{0x100});
    QCOMPARE(mObject->GetState(), cRack::eFinished);
    Ticks(2 * cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.Reports(), 1);
}

void tst_ReridOdoDiscoveryObject::unknownUnitTypeIsTracedAndInvalid()
{
    cScriptedIdentification rack(BoxType("Toaster", FIRMWARE_VERSION_TEXT));
    Start();
    QCOMPARE(mTraces->CountErrors(
                 QString("Connection to unknown unit type 'Toaster %1' is not supported").arg(FIRMWARE_VERSION_TEXT)),
             1);
    QCOMPARE(mApplication.mInvalidTypes, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(rack.mRequests, std::vector<UWORD>{0x100});
}

void tst_ReridOdoDiscoveryObject::surfaceIsNotARack()
{
    cScriptedIdentification rack(BoxType("QZT120Surface", FIRMWARE_VERSION_TEXT));
    Start();
    QCOMPARE(mObject->GetUnitType(), UNIT_TYPE_KS1);
    QCOMPARE(mApplication.mInvalidTypes, 1);
    QCOMPARE(mApplication.Reports(), 1);
}

void tst_ReridOdoDiscoveryObject::failedFindsEndInTimeout_data()
{
    QTest::addColumn<unsigned>("limit");
    QTest::newRow("application") << 12u;
    QTest::newRow("remote mirror") << 2u;
}

void tst_ReridOdoDiscoveryObject::failedFindsEndInTimeout()
{
    QFETCH(unsigned, limit);
    Start(false, limit);
    QCOMPARE(mObject->GetState(), cRack::eWaitingToFindAgain);
    const int ticks = TickUntilReport(20 * cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.mTimeouts, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(unsigned(mObject->GetRetryCount()), limit);
    // One find at once, the others 125 ticks apart, the time-out on the tick after the last.
    QCOMPARE(ticks, int(limit - 1) * cRack::RETRY_COUNTDOWN_TICKS + 1);
    Ticks(cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.Reports(), 1);
}

void tst_ReridOdoDiscoveryObject::identificationFoundOnALaterRetry()
{
    Start();
    Ticks(3 * cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(int(mObject->GetRetryCount()), 4);
    cScriptedIdentification rack(BoxType("QZTRX32Reridodo", FIRMWARE_VERSION_TEXT));
    Ticks(cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(int(mObject->GetRetryCount()), 5);
}

void tst_ReridOdoDiscoveryObject::badAnswersAreRetriedAfterAPauseThenTimeOut_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("mode");
    const std::pair<const char*, int> modes[] = {{"fail", cScriptedIdentification::eFail},
                                                 {"silent", cScriptedIdentification::eSilent},
                                                 {"short", cScriptedIdentification::eShort}};
    for (const auto& mode : modes)
    {
        for (const int method : {0x100, 0x102, 0x103, 0x105, 0x107, 0x112, 0x101})
        {
            if (mode.second == cScriptedIdentification::eShort && method == 0x102)
            {
                continue; // any length of version string is an answer
            }
            QTest::addRow("%s 0x%X", mode.first, method) << method << mode.second;
        }
    }
}

void tst_ReridOdoDiscoveryObject::badAnswersAreRetriedAfterAPauseThenTimeOut()
{
    QFETCH(int, method);
    QFETCH(int, mode);
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
    rack.mModes[UWORD(method)] = cScriptedIdentification::eMode(mode);
    Start();
    // No repetition until the pause has run out.
    QCOMPARE(rack.Count(UWORD(method)), 1);
    Ticks(cRack::RETRY_COUNTDOWN_TICKS - 1);
    QCOMPARE(rack.Count(UWORD(method)), 1);
    Ticks(1);
    QCOMPARE(rack.Count(UWORD(method)), 2);

    TickUntilReport(20 * cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.mTimeouts, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(rack.Count(UWORD(method)), int(cDiscovery::RETRY_LIMIT));
}

void tst_ReridOdoDiscoveryObject::oneFailedAnswerIsRetriedAndCompletes()
{
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
    rack.mModes[0x105] = cScriptedIdentification::eFailOnce;
    // Hardware idents are optional: a rack that refuses them is taken as one without.
    rack.mModes[0x113] = cScriptedIdentification::eFail;
    Start();
    TickUntilReport(5 * cRack::RETRY_COUNTDOWN_TICKS);
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(rack.Count(0x105), 2);
    QCOMPARE(rack.Count(0x113), 1);
    QVERIFY(!mObject->IsLatticeHardwarePresent());
}

void tst_ReridOdoDiscoveryObject::cancelEndsTheAttemptInEveryState_data()
{
    QTest::addColumn<int>("silentMethod");
    QTest::addColumn<int>("state");
    QTest::newRow("identification not found") << 0 << int(cRack::eWaitingToFindAgain);
    QTest::newRow("waiting for unit type") << 0x100 << int(cRack::eWaitingForUnitType);
    QTest::newRow("waiting for network settings") << 0x105 << int(cRack::eWaitingForNetworkSettings);
    QTest::newRow("waiting for boot status") << 0x101 << int(cRack::eWaitingForBootStatus);
}

void tst_ReridOdoDiscoveryObject::cancelEndsTheAttemptInEveryState()
{
    QFETCH(int, silentMethod);
    QFETCH(int, state);
    std::unique_ptr<cScriptedIdentification> rack;
    if (silentMethod)
    {
        rack = std::make_unique<cScriptedIdentification>(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
        rack->mModes[UWORD(silentMethod)] = cScriptedIdentification::eSilent;
    }
    Start();
    QCOMPARE(int(mObject->GetState()), state);
    mObject->ConnectionCanceled();
    Ticks(1);
    QCOMPARE(mApplication.mTimeouts, 1);
    QCOMPARE(mApplication.Reports(), 1);
    QCOMPARE(mObject->GetState(), cRack::eFinished);
}

void tst_ReridOdoDiscoveryObject::replyFromAStrangerIsIgnored()
{
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
    rack.mModes[0x100] = cScriptedIdentification::eSilent;
    cParameterSource stranger("Stranger", 1, 0);
    Start();
    cTVNetMessage reply(2);
    reply.mConnectionId = LOCAL_CONNECTION_ID;
    reply.mDestination = mObject->GetHandle();
    reply.mSource = stranger.GetHandle();
    reply.mMethod = M_REPLY_OK;
    gRegistryRouter->PostLocalMessage(reply);
    Deliver();
    QCOMPARE(mTraces->CountErrors("ignored"), 1);
    QCOMPARE(mObject->GetState(), cRack::eWaitingForUnitType);
}

void tst_ReridOdoDiscoveryObject::configurationsBeforeAndAfterCompletion()
{
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
    rack.mAnswers[0x101] = QByteArray(1, '\0');
    Start();
    QCOMPARE(mApplication.Reports(), 0);

    QByteArray input(64, '\0');
    input[2] = 1;
    cTVNetMessage inputMessage = ParameterMessage(cRack::P_INPUT_CONFIGURATION, input);
    mObject->EntrypointMessage(inputMessage);
    QCOMPARE(mApplication.mInputReports, 0);
    QVERIFY(mObject->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(2));

    // An invalid configuration is not kept, yet still completes the enquiry.
    QByteArray invalid(12, '\0');
    invalid[2] = 17;
    cTVNetMessage invalidMessage = ParameterMessage(cRack::P_MIXER_CONFIGURATION, invalid);
    mObject->EntrypointMessage(invalidMessage);
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mObject->GetMixerConfiguration(), sMixerConfigurationSettings());
    QVERIFY(mApplication.mMixerReports.empty());

    cTVNetMessage valid(12);
    MixerConfiguration(2).PackTVNetMessage(valid, 0);
    valid.mMethod = cRack::P_MIXER_CONFIGURATION;
    mObject->EntrypointMessage(valid);
    mObject->EntrypointMessage(valid);
    mObject->EntrypointMessage(invalidMessage);
    const std::vector<std::pair<bool, bool>> reports = {{false, true}, {false, false}, {false, false}};
    QCOMPARE(mApplication.mMixerReports, reports);
    QCOMPARE(mObject->GetMixerConfiguration(), MixerConfiguration(2));
    mObject->EntrypointMessage(inputMessage);
    QCOMPARE(mApplication.mInputReports, 1);
    QCOMPARE(mApplication.mComplete, 1);
}

void tst_ReridOdoDiscoveryObject::shortParameterMessagesAreDropped()
{
    cScriptedIdentification rack(BoxType("QZTRX64Reridodo", FIRMWARE_VERSION_TEXT));
    Start();
    mApplication = cRecordingRackApplication();
    const UWORD methods[] = {cRack::P_MIXER_CONFIGURATION,       cRack::P_INPUT_CONFIGURATION,
                             cRack::P_AUDIO_CORE_CREATED,        cRack::P_FIRST_SIG_GEN_ASSIGN,
                             cRack::P_CHANNEL_SELECTOR_INSTANCE, 0x1000};
    for (const UWORD method : methods)
    {
        cTVNetMessage message = ParameterMessage(method, QByteArray(method < 0x1003 && method > 0x1000 ? 11 : 0, 1));
        mObject->EntrypointMessage(message);
    }
    QCOMPARE(mTraces->CountErrors("Short "), int(std::size(methods)));
    QCOMPARE(mApplication.Reports(), 0);
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
    QCOMPARE(int(mObject->GetMIDIChannelNumber()), int(cDiscoveryObjectBase::DEFAULT_MIDI_CHANNEL));
}

void tst_ReridOdoDiscoveryObject::rackModelQuestions_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::newRow("RX32") << "QZTRX32Reridodo" << 32 << 16;
    QTest::newRow("RXC48") << "QZTRXC48Reridodo" << 48 << 24;
    QTest::newRow("RX64") << "QZTRX64Reridodo" << 64 << 32;
    QTest::newRow("RX0") << "QZTRX0Reridodo" << 0 << 0;
    QTest::newRow("unrecognised") << "QZTUnknownReridodo" << 64 << 32;
}

void tst_ReridOdoDiscoveryObject::rackModelQuestions()
{
    QFETCH(QString, model);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    cScriptedIdentification rack(BoxType(model.toLatin1().constData(), FIRMWARE_VERSION_TEXT));
    Start();
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(int(mObject->GetNumberOfInputSockets()), inputs);
    QCOMPARE(int(mObject->GetNumberOfOutputSockets()), outputs);
}

void tst_ReridOdoDiscoveryObject::jumperAndChannelSelectorQuestions()
{
    Start();
    QVERIFY(!mObject->GetJumperValue(4));
    QCOMPARE(mTraces->CountErrors("Jumper: 4,  Out of range"), 1);
    QCOMPARE(int(mObject->GetChannelSelectorInstanceNumber()), 0);
    QCOMPARE(mTraces->CountErrors("Getting instance nummber without asking for a channel selector to be created"), 1);
    mObject->SetSigGenAssign(64, true);
    QCOMPARE(mTraces->CountErrors("Signal generator assign 64 out of range"), 1);
}

void tst_ReridOdoDiscoveryObject::discoveryKeepsOneObject()
{
    cRackPeer rack(UNIT_TYPE_RX64);
    rack.SetBootStatus(16);
    QVERIFY(!cDiscovery::Instance()->GetReridOdoDiscoveryObject());
    cDiscovery::Instance()->Connect("", &mApplication, true);
    cDiscovery::Instance()->Connect("", &mApplication, true);
    cReridOdoDiscoveryObject* object = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    QVERIFY(object);
    QCOMPARE(QString(object->GetName()), QString("ReridOdo Discovery Object"));
    QCOMPARE(gRegistryRouter->FindLocalObject("ReridOdo Discovery Object"), object);
    Deliver();
    // Only the second object was left to answer.
    QCOMPARE(mApplication.mComplete, 1);
    QCOMPARE(mTraces->Errors(), QStringList());
    cDiscovery::DeleteInstance();
    QVERIFY(!gRegistryRouter->FindLocalObject("ReridOdo Discovery Object"));
}

CZ_TEST_GUILESS_MAIN(tst_ReridOdoDiscoveryObject)
#include "tst_ReridOdoDiscoveryObject.moc"
