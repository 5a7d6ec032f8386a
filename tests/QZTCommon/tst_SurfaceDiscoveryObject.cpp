#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/RemoteSurfaceHardwareDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "RecordingSurfaceParent.h"
#include "RouterFixture.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

namespace
{
using S = cSurfaceDiscoveryObjectBase;

struct sReports
{
    int mTimeouts = 0;
    int mUnitTypeInvalid = 0;
    int mVersionMismatch = 0;
    int mComplete = 0;
    QVector<QPair<int, int>> mStates;
    QVector<int> mPAFLNumbers;

    int Total() const { return mTimeouts + mUnitTypeInvalid + mVersionMismatch + mComplete; }
};

class cRecordingInterface : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) override { ++mReports.mTimeouts; }
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) override { ++mReports.mUnitTypeInvalid; }
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) override { ++mReports.mVersionMismatch; }
    void SurfaceInitialEnquiryComplete() override { ++mReports.mComplete; }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override
    {
        mReports.mStates.append({int(state), int(subType)});
    }
    void SurfacePAFLNumberChanged(UBYTE number) override { mReports.mPAFLNumbers.append(number); }

    sReports mReports;
};

// The surface's own identification, noting the order of what it is asked.
class cRecordingIdentification : public cSurfaceIdentification
{
public:
    using cSurfaceIdentification::cSurfaceIdentification;
    ~cRecordingIdentification() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        mMethods.append(message.mMethod);
        cSurfaceIdentification::EntrypointMessage(message);
    }

    QVector<UWORD> mMethods;
};

// An identification that answers only what the test gives it: a reply method
// and its data, or nothing at all.
class cScriptedSurfaceIdentification : public cNetObject
{
public:
    cScriptedSurfaceIdentification() : cNetObject("Surface Identification", 8) {}
    ~cScriptedSurfaceIdentification() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        mMethods.append(message.mMethod);
        if (!mAnswers.contains(message.mMethod))
        {
            return;
        }
        const QPair<UWORD, QByteArray> answer = mAnswers.value(message.mMethod);
        cTVNetMessage reply(UWORD(answer.second.size()));
        memcpy(reply.GetData(), answer.second.constData(), size_t(answer.second.size()));
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = mHandle;
        reply.mMethod = answer.first;
        SyscallSendMessage(reply);
    }

    QMap<UWORD, QPair<UWORD, QByteArray>> mAnswers;
    QVector<UWORD> mMethods;
};

class cDiscoveryProbe : public cNetObject
{
public:
    cDiscoveryProbe() : cNetObject("Discovery Probe", 8) {}
    ~cDiscoveryProbe() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    QVector<cTVNetMessage> mReceived;
};

const QVector<UWORD> ENQUIRY_ORDER = {0x100, 0x102, 0x103, 0x105, 0x107, 0x108, 0x109,
                                      0x10A, 0x10B, 0x10C, 0x10D, 0x10E, 0x10F, 0x101};
} // namespace

class tst_SurfaceDiscoveryObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enquiryAsksInOrderAndCompletesOnce();
    void bootedSurfaceIsLinkedAndFollowed();
    void failedFindsEndInTimeout_data();
    void failedFindsEndInTimeout();
    void unansweredRequestEndsInTimeout();
    void refusedRequestIsRetriedAfterAPause();
    void shortReplyCountsAsRefusal();
    void wrongUnitIsRefusedOnce_data();
    void wrongUnitIsRefusedOnce();
    void applicationStateIsDescribed_data();
    void applicationStateIsDescribed();
    void reportedHostNameIsCutToSixteen();
    void virtualRackAnswersTheLocalRack();
    void targetHostNameSentAndStoredAgree();
    void shortParametersAreDropped_data();
    void shortParametersAreDropped();
    void pAFLNumberAndLockAreKept();
    void singleRequestsReachTheSurface();
    void socketCountsFollowTheModel_data();
    void socketCountsFollowTheModel();
    void bankSwitchersAreNamedBehindThePrefix();

private:
    static QByteArray Data(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    static QByteArray BoxType(const char* name) { return QByteArray(name) + ' ' + FIRMWARE_VERSION_TEXT + '\0'; }

    void Connect(const char* prefix = "", unsigned retryLimit = 50);
    // Ticks until a report arrives, at most maxTicks; the number of ticks used.
    int TickUntilReport(int maxTicks);
    void Tick(int ticks);
    void SendParameter(UWORD method, const QByteArray& data);

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRecordingParent> mParent;
    std::unique_ptr<cRecordingInterface> mInterface;
    std::unique_ptr<cSurfaceDiscoveryObject> mDiscovery;
};

void tst_SurfaceDiscoveryObject::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mParent = std::make_unique<cRecordingParent>();
    mInterface = std::make_unique<cRecordingInterface>();
}

void tst_SurfaceDiscoveryObject::cleanup()
{
    mDiscovery.reset();
    mInterface.reset();
    mParent.reset();
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

void tst_SurfaceDiscoveryObject::Connect(const char* prefix, unsigned retryLimit)
{
    mDiscovery =
        std::make_unique<cSurfaceDiscoveryObject>("Surface Discovery Object", prefix, mInterface.get(), retryLimit);
    mRouter->DeliverPending();
}

int tst_SurfaceDiscoveryObject::TickUntilReport(int maxTicks)
{
    const int before = mInterface->mReports.Total();
    for (int tick = 1; tick <= maxTicks; ++tick)
    {
        mDiscovery->ActionTick();
        mRouter->DeliverPending();
        if (mInterface->mReports.Total() != before)
        {
            return tick;
        }
    }
    return -1;
}

void tst_SurfaceDiscoveryObject::Tick(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
    {
        mDiscovery->ActionTick();
        mRouter->DeliverPending();
    }
}

void tst_SurfaceDiscoveryObject::SendParameter(UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    memcpy(message.GetData(), data.constData(), size_t(data.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mDiscovery->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
    mRouter->DeliverPending();
}

void tst_SurfaceDiscoveryObject::enquiryAsksInOrderAndCompletesOnce()
{
    cRecordingIdentification identification(mParent.get(), UNIT_TYPE_KS2);
    identification.SetProcessingBoardVersion("P 2.10");
    identification.SetDigitalAudioBoardVersion("DA 1.01");
    identification.SetMotorFaderLeftVersion("L 3.0");
    identification.SetMotorFaderMidVersion("M 3.0");
    identification.SetMotorFaderRightVersion("R 3.0");
    identification.SetProcessingBoardHWConfig(true);
    identification.SetMotorFaderMidHWConfig(true, false);
    identification.SetMotorFaderRightHWConfig(false, true);
    Connect();

    QCOMPARE(identification.mMethods, ENQUIRY_ORDER);
    QCOMPARE(mInterface->mReports.mComplete, 1);
    QCOMPARE(mInterface->mReports.Total(), 1);
    QCOMPARE(mDiscovery->GetState(), S::eFinished);
    QCOMPARE(mDiscovery->GetUnitType(), UNIT_TYPE_KS2);
    QCOMPARE(QByteArray(mDiscovery->GetUnitTypeText()), BoxType("QZT168Surface").chopped(1));
    QCOMPARE(QByteArray(mDiscovery->GetVersionString()), QByteArray(FIRMWARE_VERSION_TEXT));
    QCOMPARE(QByteArray(mDiscovery->GetUnitName()), QByteArray("QZT Editor"));
    QCOMPARE(mDiscovery->GetBootStatus(), ULONG(16));
    QCOMPARE(QByteArray(mDiscovery->GetNetworkSettings().mIPAddress), QByteArray("192.168.1.71"));
    QCOMPARE(QByteArray(mDiscovery->GetNetworkSettings().mGateway), QByteArray("192.168.1.254"));
    QCOMPARE(QByteArray(mDiscovery->GetBoardVersion(S::PROCESSING_BOARD)), QByteArray("P 2.10"));
    QCOMPARE(QByteArray(mDiscovery->GetBoardVersion(S::DIGITAL_AUDIO_BOARD)), QByteArray("DA 1.01"));
    QCOMPARE(QByteArray(mDiscovery->GetBoardVersion(S::MOTOR_FADER_RIGHT)), QByteArray("R 3.0"));
    QCOMPARE(mDiscovery->GetProcessingBoardHWConfig(), true);
    QCOMPARE(mDiscovery->GetMotorFaderHWConfig(1, 0), true);
    QCOMPARE(mDiscovery->GetMotorFaderHWConfig(1, 1), false);
    QCOMPARE(mDiscovery->GetMotorFaderHWConfig(2, 1), true);
    QCOMPARE(mDiscovery->GetRemoteSurfaceHardwareDiscovery()->GetNumberOfBanks(), 3);
    // Not booted: no links, so the rack host name never arrives.
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
    QCOMPARE(QByteArray(mDiscovery->GetReridOdoHostName()), QByteArray("NameNotFound"));
    QCOMPARE(mDiscovery->IsReridOdoHostNameReceived(), false);

    // A finished enquiry asks nothing more and reports nothing more.
    Tick(2 * S::REQUEST_RETRY_TICKS);
    QCOMPARE(identification.mMethods.size(), ENQUIRY_ORDER.size());
    QCOMPARE(mInterface->mReports.Total(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SurfaceDiscoveryObject::bootedSurfaceIsLinkedAndFollowed()
{
    QFile hostNameFile(cFileLocations::ReridOdoHostNameFilePath());
    QVERIFY(hostNameFile.open(QIODevice::WriteOnly));
    hostNameFile.write("FOH-Rack");
    hostNameFile.close();
    cRecordingIdentification identification(mParent.get(), UNIT_TYPE_KS1);
    identification.SetBootStatus(HARDWARE_FAILURE_NONE);
    Connect();

    QCOMPARE(mInterface->mReports.mComplete, 1);
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(2));
    QCOMPARE(gSystemBuilder->GetMade(), ULONG(2));
    QCOMPARE(QByteArray(mDiscovery->GetReridOdoHostName()), QByteArray("FOH-Rack"));
    QCOMPARE(QByteArray(mDiscovery->GetTargetReridOdoHostName()), QByteArray("FOH-Rack"));
    QCOMPARE(mDiscovery->IsReridOdoHostNameReceived(), true);
    QCOMPARE(mInterface->mReports.mStates, (QVector<QPair<int, int>>{{0, 0}}));

    // Each report of the connected state links the PAFL number and the lock again.
    identification.ApplicationStateChanged(SAS_CONNECTED_OK, SCFST_INVALID_STATE);
    mRouter->DeliverPending();
    identification.ApplicationStateChanged(SAS_CONNECTED_OK, SCFST_INVALID_STATE);
    mRouter->DeliverPending();
    QCOMPARE(mInterface->mReports.mStates.size(), 3);
    QCOMPARE(mInterface->mReports.mStates.last(), qMakePair(3, 0));
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(6));
    QCOMPARE(QByteArray(mDiscovery->GetReportedSurfaceApplicationStateDescription()), QByteArray("SAS_CONNECTED_OK"));
}

void tst_SurfaceDiscoveryObject::failedFindsEndInTimeout_data()
{
    QTest::addColumn<unsigned>("retryLimit");
    QTest::newRow("application's limit") << 50u;
    QTest::newRow("online mirror's limit") << 5u;
}

void tst_SurfaceDiscoveryObject::failedFindsEndInTimeout()
{
    QFETCH(unsigned, retryLimit);
    Connect("", retryLimit);
    QCOMPARE(mDiscovery->GetState(), S::eWaitingToFindAgain);
    // One find at once, then one every five ticks until the limit.
    const int ticks = TickUntilReport(int(retryLimit) * S::FIND_RETRY_TICKS + 10);
    QCOMPARE(ticks, int(retryLimit - 1) * S::FIND_RETRY_TICKS + 1);
    QCOMPARE(mInterface->mReports.mTimeouts, 1);
    QCOMPARE(int(mDiscovery->GetRetryCount()), int(retryLimit));
    QCOMPARE(mDiscovery->GetState(), S::eFinished);
    Tick(20);
    QCOMPARE(mInterface->mReports.Total(), 1);
}

void tst_SurfaceDiscoveryObject::unansweredRequestEndsInTimeout()
{
    cScriptedSurfaceIdentification identification;
    Connect();
    QCOMPARE(identification.mMethods, QVector<UWORD>{0x100});
    const int ticks = TickUntilReport(S::REQUEST_TRIES * S::REQUEST_RETRY_TICKS + 10);
    QCOMPARE(ticks, S::REQUEST_TRIES * S::REQUEST_RETRY_TICKS);
    QCOMPARE(identification.mMethods, QVector<UWORD>(S::REQUEST_TRIES, 0x100));
    QCOMPARE(mInterface->mReports.mTimeouts, 1);
    Tick(S::REQUEST_RETRY_TICKS);
    QCOMPARE(mInterface->mReports.Total(), 1);
}

void tst_SurfaceDiscoveryObject::refusedRequestIsRetriedAfterAPause()
{
    cScriptedSurfaceIdentification identification;
    identification.mAnswers[0x100] = {UWORD(M_REPLY_OK), BoxType("QZT120Surface")};
    identification.mAnswers[0x102] = {UWORD(M_REPLY_OK), QByteArray(FIRMWARE_VERSION_TEXT)};
    identification.mAnswers[0x103] = {UWORD(M_REPLY_FAIL), QByteArray()};
    Connect();
    // No tight loop: a refusal waits for the retry time.
    QCOMPARE(identification.mMethods, (QVector<UWORD>{0x100, 0x102, 0x103}));
    Tick(S::REQUEST_RETRY_TICKS - 1);
    QCOMPARE(identification.mMethods.size(), 3);
    Tick(1);
    QCOMPARE(identification.mMethods.last(), UWORD(0x103));
    QCOMPARE(identification.mMethods.size(), 4);
    // The surface answers at last: the enquiry goes on.
    identification.mAnswers[0x103] = {UWORD(M_REPLY_OK), QByteArray("Stage Left").leftJustified(16, '\0')};
    Tick(S::REQUEST_RETRY_TICKS);
    QCOMPARE(identification.mMethods.last(), UWORD(0x105));
    QCOMPARE(QByteArray(mDiscovery->GetUnitName()), QByteArray("Stage Left"));
    QCOMPARE(mInterface->mReports.Total(), 0);
}

void tst_SurfaceDiscoveryObject::shortReplyCountsAsRefusal()
{
    cScriptedSurfaceIdentification identification;
    identification.mAnswers[0x100] = {UWORD(M_REPLY_OK), BoxType("QZT120Surface")};
    identification.mAnswers[0x102] = {UWORD(M_REPLY_OK), QByteArray(FIRMWARE_VERSION_TEXT)};
    identification.mAnswers[0x103] = {UWORD(M_REPLY_OK), QByteArray("Short")};
    Connect();
    QCOMPARE(mDiscovery->GetState(), S::eWaitingForUnitName);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Short enquiry reply")), 1);
    QCOMPARE(QByteArray(mDiscovery->GetUnitName()), QByteArray(""));
}

void tst_SurfaceDiscoveryObject::wrongUnitIsRefusedOnce_data()
{
    QTest::addColumn<QByteArray>("boxType");
    QTest::addColumn<int>("unitTypeInvalid");
    QTest::addColumn<int>("versionMismatch");
    QTest::addColumn<int>("unknownTraces");
    QTest::newRow("mix rack") << BoxType("QZTRX64Reridodo") << 1 << 0 << 0;
    QTest::newRow("unknown text") << QByteArray("Toaster V1.20\0", 14) << 1 << 0 << 1;
    QTest::newRow("other firmware") << QByteArray("QZT120Surface V9.99 - Rev. 00001\0", 33) << 0 << 1 << 0;
    QTest::newRow("unrecognised surface model") << BoxType("QZTUnknownSurface") << 0 << 0 << 0;
}

void tst_SurfaceDiscoveryObject::wrongUnitIsRefusedOnce()
{
    QFETCH(QByteArray, boxType);
    QFETCH(int, unitTypeInvalid);
    QFETCH(int, versionMismatch);
    QFETCH(int, unknownTraces);
    cScriptedSurfaceIdentification identification;
    identification.mAnswers[0x100] = {UWORD(M_REPLY_OK), boxType};
    Connect();
    QCOMPARE(mInterface->mReports.mUnitTypeInvalid, unitTypeInvalid);
    QCOMPARE(mInterface->mReports.mVersionMismatch, versionMismatch);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Connection to unknown unit type")), unknownTraces);
    const bool refused = unitTypeInvalid + versionMismatch > 0;
    QCOMPARE(mDiscovery->GetState(), refused ? S::eFinished : S::eWaitingForVersionString);
    QCOMPARE(identification.mMethods, refused ? QVector<UWORD>{0x100} : (QVector<UWORD>{0x100, 0x102}));
    if (refused)
    {
        Tick(2 * S::REQUEST_RETRY_TICKS);
        QCOMPARE(mInterface->mReports.Total(), 1);
    }
}

void tst_SurfaceDiscoveryObject::applicationStateIsDescribed_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("description");
    QTest::newRow("0") << 0 << QByteArray("SAS_INITIALISING");
    QTest::newRow("1") << 1 << QByteArray("SAS_CONNECTING_TO_RERIDODO");
    QTest::newRow("2") << 2 << QByteArray("SAS_SURFACE_HARDWARE_FAILURE");
    QTest::newRow("4") << 4 << QByteArray("SAS_CONNECTION_FAILED");
    QTest::newRow("5") << 5 << QByteArray("SAS_CONNECTION_CANCELED");
    QTest::newRow("6") << 6 << QByteArray("SAS_LOST_COMMS");
    QTest::newRow("7") << 7 << QByteArray("SAS_SAFE_SHUTDOWN");
    QTest::newRow("9") << 9 << QByteArray("Unknown or Invalid State");
}

void tst_SurfaceDiscoveryObject::applicationStateIsDescribed()
{
    QFETCH(int, state);
    QFETCH(QByteArray, description);
    Connect();
    SendParameter(S::P_APPLICATION_STATE, QByteArray(1, char(state)) + char(2));
    QCOMPARE(mInterface->mReports.mStates, (QVector<QPair<int, int>>{{state, 2}}));
    QCOMPARE(QByteArray(mDiscovery->GetReportedSurfaceApplicationStateDescription()), description);
    QCOMPARE(QByteArray(S::GetSurfaceApplicationStateDescription(eSurfaceApplicationState(state))), description);
    // Only the connected state links anything.
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
}

void tst_SurfaceDiscoveryObject::reportedHostNameIsCutToSixteen()
{
    Connect();
    SendParameter(S::P_RERIDODO_HOST_NAME, QByteArray("\1\0MonitorRackNumberTwo\0", 23));
    QCOMPARE(QByteArray(mDiscovery->GetReridOdoHostName()), QByteArray("MonitorRackNumbe"));
    QCOMPARE(QByteArray(mDiscovery->GetTargetReridOdoHostName()), QByteArray("MonitorRackNumbe"));
    QCOMPARE(mDiscovery->IsVirtualReridOdo(), false);
    // An unterminated name ends with the message.
    SendParameter(S::P_RERIDODO_HOST_NAME, QByteArray("\0\0FOH", 5));
    QCOMPARE(QByteArray(mDiscovery->GetReridOdoHostName()), QByteArray("FOH"));
}

void tst_SurfaceDiscoveryObject::virtualRackAnswersTheLocalRack()
{
    Connect();
    SendParameter(S::P_RERIDODO_HOST_NAME, QByteArray("\0\1FOH\0", 6));
    QCOMPARE(QByteArray(mDiscovery->GetReridOdoHostName()), QByteArray("127.0.0.1"));
    QCOMPARE(QByteArray(mDiscovery->GetReportedReridOdoHostName()), QByteArray("FOH"));
    QCOMPARE(mDiscovery->IsTargetVirtualReridOdo(), true);
}

void tst_SurfaceDiscoveryObject::targetHostNameSentAndStoredAgree()
{
    Connect();
    cDiscoveryProbe probe;
    cTVNetMessage subscribe(10);
    subscribe.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    subscribe.SetDataBufferUWORD(probe.GetHandle(), 2);
    subscribe.SetDataBufferUWORD(PARAMETER_BASE + 3, 4);
    subscribe.SetDataBufferUWORD(S::P_RERIDODO_HOST_NAME, 6);
    subscribe.mConnectionId = LOCAL_CONNECTION_ID;
    subscribe.mDestination = mDiscovery->GetHandle();
    subscribe.mSource = probe.GetHandle();
    subscribe.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    SyscallSendMessage(subscribe);
    mRouter->DeliverPending();

    mDiscovery->SetTargetReridOdoHostName("ThisRackNameIsFarTooLongForTheField", true, false);
    mRouter->DeliverPending();
    QCOMPARE(QByteArray(mDiscovery->GetTargetReridOdoHostName()), QByteArray("ThisRackNameIsFa"));
    QCOMPARE(probe.mReceived.size(), 1);
    const QByteArray data = Data(probe.mReceived.first());
    QCOMPARE(data.size(), 36);
    QCOMPARE(data.left(2), QByteArray("\1\0", 2));
    QCOMPARE(data.mid(2), QByteArray("ThisRackNameIsFa") + QByteArray(18, '\0'));
}

void tst_SurfaceDiscoveryObject::shortParametersAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("application state") << int(S::P_APPLICATION_STATE) << QByteArray(1, '\3');
    QTest::newRow("host name") << int(S::P_RERIDODO_HOST_NAME) << QByteArray(1, '\1');
    QTest::newRow("PAFL number") << int(S::P_PAFL_NUMBER) << QByteArray();
    QTest::newRow("surface lock") << int(S::P_SURFACE_LOCK) << QByteArray();
}

void tst_SurfaceDiscoveryObject::shortParametersAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    Connect();
    mTraces->Clear();
    SendParameter(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Short ")), 1);
    QCOMPARE(mInterface->mReports.mStates.size(), 0);
    QCOMPARE(mInterface->mReports.mPAFLNumbers.size(), 0);
    QCOMPARE(mDiscovery->IsReridOdoHostNameReceived(), false);
    QCOMPARE(gSystemBuilder->GetRequested(), ULONG(0));
}

void tst_SurfaceDiscoveryObject::pAFLNumberAndLockAreKept()
{
    Connect();
    SendParameter(S::P_PAFL_NUMBER, QByteArray(1, char(12)));
    QCOMPARE(mInterface->mReports.mPAFLNumbers, QVector<int>{12});
    QCOMPARE(int(mDiscovery->GetPAFLNumber()), 12);
    SendParameter(S::P_SURFACE_LOCK, QByteArray(1, char(5)));
    QCOMPARE(mDiscovery->GetSurfaceLock(), true);
    mDiscovery->SetSurfaceLock(false);
    QCOMPARE(mDiscovery->GetSurfaceLock(), false);
    mDiscovery->SetPAFLNumber(3);
    QCOMPARE(int(mDiscovery->GetPAFLNumber()), 3);
}

void tst_SurfaceDiscoveryObject::singleRequestsReachTheSurface()
{
    cRecordingIdentification identification(mParent.get(), UNIT_TYPE_KS1);
    Connect();
    mDiscovery->StartSurfaceSafeShutdown(true);
    mDiscovery->RequestCanceledConnection();
    mDiscovery->TouchScreenRespawnAcknowledged();
    mDiscovery->LoadVirtualQSnakeDevice(2);
    mRouter->DeliverPending();
    QCOMPARE(mParent->mShutDowns, QVector<bool>{true});
    QCOMPARE(mParent->mCancels, 1);
    QCOMPARE(mParent->mRearms, 1);
    QCOMPARE(mParent->mDeviceManager.GetLastOfflineDeviceSlot(), 2);
    QCOMPARE(mTraces->Events().filter(QStringLiteral("Start Surface Shutdown")).size(), 1);
}

void tst_SurfaceDiscoveryObject::socketCountsFollowTheModel_data()
{
    QTest::addColumn<QByteArray>("boxType");
    QTest::addColumn<QVector<int>>("sockets");
    QTest::newRow("KS-2") << BoxType("QZT168Surface") << QVector<int>{8, 8, 4, 6};
    QTest::newRow("KC-2") << BoxType("KC2Surface") << QVector<int>{6, 6, 2, 2};
    QTest::newRow("KC-3") << BoxType("KC3Surface") << QVector<int>{6, 6, 2, 2};
    QTest::newRow("unrecognised") << BoxType("QZTUnknownSurface") << QVector<int>{8, 8, 4, 6};
}

void tst_SurfaceDiscoveryObject::socketCountsFollowTheModel()
{
    QFETCH(QByteArray, boxType);
    QFETCH(QVector<int>, sockets);
    cScriptedSurfaceIdentification identification;
    identification.mAnswers[0x100] = {UWORD(M_REPLY_OK), boxType};
    Connect();
    const QVector<int> counts = {
        mDiscovery->GetNumberOfAnalogueInputSockets(), mDiscovery->GetNumberOfAnalogueOutputSockets(),
        mDiscovery->GetNumberOfDigitalInputSockets(), mDiscovery->GetNumberOfDigitalOutputSockets()};
    QCOMPARE(counts, sockets);
}

void tst_SurfaceDiscoveryObject::bankSwitchersAreNamedBehindThePrefix()
{
    Connect("KS1-Stage");
    const cRemoteSurfaceHardwareDiscovery* hardware = mDiscovery->GetRemoteSurfaceHardwareDiscovery();
    QCOMPARE(QByteArray(hardware->GetBankSwitcherName(BANK_LEFT)), QByteArray("KS1-Stage/Channel Left Bank Switcher"));
    QCOMPARE(QByteArray(hardware->GetBankSwitcherName(BANK_RIGHT)),
             QByteArray("KS1-Stage/Channel Right Bank Switcher"));
    mTraces->Clear();
    QCOMPARE(QByteArray(hardware->GetBankSwitcherName(eBank(3))), QByteArray(""));
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unknown Bank 3")), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceDiscoveryObject)
#include "tst_SurfaceDiscoveryObject.moc"
