#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QSnakeDeviceManager.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "RecordingSurfaceParent.h"
#include "RouterFixture.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/SystemMethods.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace
{
// Stands for the requester: keeps every reply and parameter message it gets.
class cProbe : public cNetObject
{
public:
    explicit cProbe(const char* name = "Identification Probe") : cNetObject(name, 16) {}
    ~cProbe() override { Unregister(); }

    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL || message.mMethod >= PARAMETER_BASE)
        {
            mReceived.append(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    QVector<cTVNetMessage> mReceived;
};

// The layout the system's own interfaces file has.
const QByteArray INTERFACES_HEADER = "# This file describes the network interfaces available on your system\n"
                                     "# and how to activate them. For more information, see interfaces(5).\n"
                                     "# The loopback network interface\nauto lo\niface lo inet loopback\n"
                                     "# The primary network interface\nauto eth0\n";
} // namespace

class tst_SurfaceIdentification : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshDataTreeGetsDefaultFiles();
    void storedFilesAreReadAtConstruction();
    void offlineModeAnswersTheLocalRack();
    void boxTypeNamesModelAndVersion_data();
    void boxTypeNamesModelAndVersion();
    void bootStatusIs16UntilTheSurfaceIsBuilt();
    void versionStringIsTheBuildsEighteenCharacters();
    void unitNameStartsAsEditorName();
    void unitNameFromMessage_data();
    void unitNameFromMessage();
    void networkSettingsFileIsRead_data();
    void networkSettingsFileIsRead();
    void networkSettingsReplyPadsWithSpaces();
    void settingNetworkSettingsNeverWritesTheFile();
    void networkSettingsWithDHCPKeepTheAddresses();
    void hostNameParameterIsStoredAndPassedOn();
    void hostNameParameterWithRestartAsksForRestart();
    void shortPeerMessagesAreDropped_data();
    void shortPeerMessagesAreDropped();
    void newSubscriberGetsHostNameBlock();
    void applicationStateReachesSubscribers();
    void surfaceParametersReachTheApplication();
    void boardVersionsAndConfigurations();
    void midiChannelIsStoredAndPassedOn();
    void unitNameFileIsWrittenAndRead();
    void newSubscriberGetsConnectionCount();

private:
    static QByteArray Data(const cTVNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
    }

    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void Construct(eUnitType unitType = UNIT_TYPE_KS1);
    void Send(UWORD method, const QByteArray& data = QByteArray());
    QByteArray Request(UWORD method);
    void Subscribe(UWORD parameter, UWORD probeMethod, cProbe* probe = nullptr);

    std::unique_ptr<QTemporaryDir> mDataRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cProbe> mProbe;
    std::unique_ptr<cRecordingParent> mParent;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
};

void tst_SurfaceIdentification::init()
{
    mDataRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mDataRoot->isValid());
    cFileLocations::SetDataRoot(mDataRoot->path());
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mProbe = std::make_unique<cProbe>();
    mParent = std::make_unique<cRecordingParent>();
}

void tst_SurfaceIdentification::cleanup()
{
    mIdentification.reset();
    mProbe.reset();
    mParent.reset();
    mTraces.reset();
    mRouter.reset();
    cFileLocations::SetDataRoot(QString());
    mDataRoot.reset();
}

void tst_SurfaceIdentification::Construct(eUnitType unitType)
{
    mIdentification = std::make_unique<cSurfaceIdentification>(mParent.get(), unitType);
}

void tst_SurfaceIdentification::Send(UWORD method, const QByteArray& data)
{
    cTVNetMessage message(UWORD(data.size()));
    if (!data.isEmpty())
    {
        memcpy(message.GetData(), data.constData(), size_t(data.size()));
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mIdentification->GetHandle();
    message.mSource = mProbe->GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    mRouter->DeliverPending();
}

QByteArray tst_SurfaceIdentification::Request(UWORD method)
{
    mProbe->mReceived.clear();
    Send(method);
    if (mProbe->mReceived.size() != 1 || mProbe->mReceived.first().mMethod != M_REPLY_OK)
    {
        return QByteArray("<no reply>");
    }
    return Data(mProbe->mReceived.first());
}

void tst_SurfaceIdentification::Subscribe(UWORD parameter, UWORD probeMethod, cProbe* probe)
{
    probe = probe ? probe : mProbe.get();
    cTVNetMessage request(10);
    request.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    request.SetDataBufferUWORD(probe->GetHandle(), 2);
    request.SetDataBufferUWORD(probeMethod, 4);
    request.SetDataBufferUWORD(parameter, 6);
    request.SetDataBufferUBYTE(0, 8);
    request.SetDataBufferUBYTE(1, 9);
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = mIdentification->GetHandle();
    request.mSource = probe->GetHandle();
    request.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    SyscallSendMessage(request);
    mRouter->DeliverPending();
}

void tst_SurfaceIdentification::freshDataTreeGetsDefaultFiles()
{
    Construct();
    QCOMPARE(ReadFile(cFileLocations::ReridOdoHostNameFilePath()), QByteArray(""));
    QCOMPARE(ReadFile(cFileLocations::ReridOdoOfflineModeFilePath()), QByteArray("off"));
    // The unit name is not kept over a restart, and the system's network file
    // is never created.
    QVERIFY(!QFile::exists(cFileLocations::UnitNameFilePath()));
    QVERIFY(!QFile::exists(cFileLocations::NetworkInterfacesFilePath()));
    QCOMPARE(mIdentification->GetDHCP(), false);
    QCOMPARE(QByteArray(mIdentification->GetIPAddress()), QByteArray("192.168.1.71"));
    QCOMPARE(QByteArray(mIdentification->GetNetmask()), QByteArray("255.255.255.0"));
    QCOMPARE(QByteArray(mIdentification->GetGateway()), QByteArray("192.168.1.254"));
    QCOMPARE(QByteArray(mIdentification->GetReridOdoHostName()), QByteArray(""));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_SurfaceIdentification::storedFilesAreReadAtConstruction()
{
    WriteFile(cFileLocations::ReridOdoHostNameFilePath(), "StageRackWithAVeryLongName\nsecond line\n");
    WriteFile(cFileLocations::ReridOdoOfflineModeFilePath(), "off");
    Construct();
    QCOMPARE(QByteArray(mIdentification->GetReridOdoHostName()), QByteArray("StageRackWithAVe"));
    QCOMPARE(mIdentification->GetReridOdoOfflineMode(), false);
}

void tst_SurfaceIdentification::offlineModeAnswersTheLocalRack()
{
    WriteFile(cFileLocations::ReridOdoHostNameFilePath(), "FOH-Rack");
    WriteFile(cFileLocations::ReridOdoOfflineModeFilePath(), "offline");
    Construct();
    QCOMPARE(QByteArray(mIdentification->GetReridOdoHostName()), QByteArray("127.0.0.1"));
    QCOMPARE(QByteArray(mIdentification->GetStoredReridOdoHostName()), QByteArray("FOH-Rack"));
}

void tst_SurfaceIdentification::boxTypeNamesModelAndVersion_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("unknownTraces");
    QTest::newRow("KS-1") << int(UNIT_TYPE_KS1) << QByteArray("QZT120Surface") << 0;
    QTest::newRow("KS-2") << int(UNIT_TYPE_KS2) << QByteArray("QZT168Surface") << 0;
    QTest::newRow("KS-3") << int(UNIT_TYPE_KS3) << QByteArray("QZT216Surface") << 0;
    QTest::newRow("KC-1") << int(UNIT_TYPE_KC1) << QByteArray("KC1Surface") << 0;
    QTest::newRow("KC-2") << int(UNIT_TYPE_KC2) << QByteArray("KC2Surface") << 0;
    QTest::newRow("KC-3") << int(UNIT_TYPE_KC3) << QByteArray("KC3Surface") << 0;
    QTest::newRow("failed processing board") << 0 << QByteArray("QZTUnknownSurface") << 1;
    QTest::newRow("rack type") << int(UNIT_TYPE_RX64) << QByteArray("QZTUnknownSurface") << 1;
}

void tst_SurfaceIdentification::boxTypeNamesModelAndVersion()
{
    QFETCH(int, unitType);
    QFETCH(QByteArray, name);
    QFETCH(int, unknownTraces);
    Construct(eUnitType(unitType));
    const QByteArray expected = name + ' ' + FIRMWARE_VERSION_TEXT + '\0';
    QCOMPARE(Request(cSurfaceIdentification::GET_BOX_TYPE), expected);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Unknown UnitType: %1").arg(unitType)), unknownTraces);
}

void tst_SurfaceIdentification::bootStatusIs16UntilTheSurfaceIsBuilt()
{
    Construct();
    QCOMPARE(Request(cSurfaceIdentification::GET_BOOT_STATUS), QByteArray(1, char(16)));
    mIdentification->SetBootStatus(HARDWARE_FAILURE_NONE);
    QCOMPARE(Request(cSurfaceIdentification::GET_BOOT_STATUS), QByteArray(1, char(0)));
}

void tst_SurfaceIdentification::versionStringIsTheBuildsEighteenCharacters()
{
    Construct();
    const QByteArray version = Request(cSurfaceIdentification::GET_VERSION_STRING);
    QCOMPARE(version.size(), 18);
    QCOMPARE(version, QByteArray(FIRMWARE_VERSION_TEXT));
    QVERIFY(QRegularExpression(QStringLiteral("^V\\d\\.\\d\\d - Rev\\. \\d{5}$")).match(QString(version)).hasMatch());
}

void tst_SurfaceIdentification::unitNameStartsAsEditorName()
{
    Construct();
    QCOMPARE(Request(cSurfaceIdentification::GET_UNIT_NAME), QByteArray("QZT Editor", 10) + QByteArray(6, '\0'));
}

void tst_SurfaceIdentification::unitNameFromMessage_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("padded to 16") << QByteArray("TenLetters      ") << QByteArray("TenLetters") + QByteArray(6, '\0')
                                  << QByteArray("TenLetters");
    QTest::newRow("16th not a space") << QByteArray("AB  \0  CD  \0   X", 16) << QByteArray("AB  \0  CD  \0   X", 16)
                                      << QByteArray("AB  ");
    QTest::newRow("all spaces") << QByteArray(16, ' ') << QByteArray(16, '\0') << QByteArray("");
    QTest::newRow("short request") << QByteArray("Abc") << QByteArray("Abc") + QByteArray(13, '\0')
                                   << QByteArray("Abc");
    QTest::newRow("long request") << QByteArray("SeventeenLetters+") << QByteArray("SeventeenLetters")
                                  << QByteArray("SeventeenLetters");
}

void tst_SurfaceIdentification::unitNameFromMessage()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, file);
    Construct();
    Send(cSurfaceIdentification::SET_UNIT_NAME, request);
    QCOMPARE(Request(cSurfaceIdentification::GET_UNIT_NAME), stored);
    QCOMPARE(ReadFile(cFileLocations::UnitNameFilePath()), file);
}

void tst_SurfaceIdentification::networkSettingsFileIsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("netmask");
    QTest::addColumn<QByteArray>("gateway");
    QTest::newRow("static") << INTERFACES_HEADER + "iface eth0 inet static\n\taddress 10.0.0.5\n"
                                                   "\tnetmask 255.0.0.0\n\tgateway 10.0.0.1\n"
                            << false << QByteArray("10.0.0.5") << QByteArray("255.0.0.0") << QByteArray("10.0.0.1");
    QTest::newRow("dhcp with address") << INTERFACES_HEADER + "iface eth0 inet dhcp\n\taddress 172.16.4.20\n"
                                       << true << QByteArray("172.16.4.20") << QByteArray("255.255.255.0")
                                       << QByteArray("192.168.1.254");
    QTest::newRow("comment after address")
        << INTERFACES_HEADER + "iface eth0 inet static\naddress 10.1.2.3 # stage\n"
        << false << QByteArray("10.1.2.3 # stage") << QByteArray("255.255.255.0") << QByteArray("192.168.1.254");
    QTest::newRow("keyword without number")
        << QByteArray("iface eth0 inet static\naddress none\n") << false << QByteArray("192.168.1.71")
        << QByteArray("255.255.255.0") << QByteArray("192.168.1.254");
    QTest::newRow("windows line ends") << QByteArray("iface eth0 inet static\r\naddress 10.9.8.7\r\n") << false
                                       << QByteArray("10.9.8.7") << QByteArray("255.255.255.0")
                                       << QByteArray("192.168.1.254");
}

void tst_SurfaceIdentification::networkSettingsFileIsRead()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, dhcp);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, netmask);
    QFETCH(QByteArray, gateway);
    WriteFile(cFileLocations::NetworkInterfacesFilePath(), content);
    Construct();
    QCOMPARE(mIdentification->GetDHCP(), dhcp);
    QCOMPARE(QByteArray(mIdentification->GetIPAddress()), address.left(15));
    QCOMPARE(QByteArray(mIdentification->GetNetmask()), netmask);
    QCOMPARE(QByteArray(mIdentification->GetGateway()), gateway);
    QCOMPARE(ReadFile(cFileLocations::NetworkInterfacesFilePath()), content);
}

void tst_SurfaceIdentification::networkSettingsReplyPadsWithSpaces()
{
    Construct();
    const QByteArray expected = QByteArray(1, '\0') + "192.168.1.71    " + "255.255.255.0   " + "192.168.1.254   ";
    QCOMPARE(Request(cSurfaceIdentification::GET_NETWORK_SETTINGS), expected);
}

void tst_SurfaceIdentification::settingNetworkSettingsNeverWritesTheFile()
{
    const QByteArray content = INTERFACES_HEADER + "iface eth0 inet static\naddress 10.0.0.5\n";
    WriteFile(cFileLocations::NetworkInterfacesFilePath(), content);
    Construct();
    Send(cSurfaceIdentification::SET_NETWORK_SETTINGS,
         QByteArray(1, '\0') + "10.20.30.40     " + "255.255.0.0     " + "10.20.0.1       ");
    QCOMPARE(QByteArray(mIdentification->GetIPAddress()), QByteArray("10.20.30.40"));
    QCOMPARE(QByteArray(mIdentification->GetNetmask()), QByteArray("255.255.0.0"));
    QCOMPARE(QByteArray(mIdentification->GetGateway()), QByteArray("10.20.0.1"));
    QCOMPARE(ReadFile(cFileLocations::NetworkInterfacesFilePath()), content);
}

void tst_SurfaceIdentification::networkSettingsWithDHCPKeepTheAddresses()
{
    Construct();
    Send(cSurfaceIdentification::SET_NETWORK_SETTINGS, QByteArray(1, '\1') + "10.20.30.40     ");
    QCOMPARE(mIdentification->GetDHCP(), true);
    QCOMPARE(QByteArray(mIdentification->GetIPAddress()), QByteArray("192.168.1.71"));
}

void tst_SurfaceIdentification::hostNameParameterIsStoredAndPassedOn()
{
    Construct();
    cProbe listener("Identification Listener");
    Subscribe(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER, PARAMETER_BASE + 3);
    Subscribe(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER, PARAMETER_BASE + 3, &listener);
    mProbe->mReceived.clear();
    listener.mReceived.clear();
    // A name longer than the field is cut to 16 characters.
    QByteArray data = QByteArray("\0\1", 2) + "MonitorRackNumberTwo" + '\0';
    data.append(QByteArray(36 - data.size(), '\0'));
    Send(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER, data);
    QCOMPARE(QByteArray(mIdentification->GetStoredReridOdoHostName()), QByteArray("MonitorRackNumbe"));
    QCOMPARE(mIdentification->GetReridOdoOfflineMode(), true);
    QCOMPARE(ReadFile(cFileLocations::ReridOdoHostNameFilePath()), QByteArray("MonitorRackNumbe"));
    QCOMPARE(ReadFile(cFileLocations::ReridOdoOfflineModeFilePath()), QByteArray("offline"));
    // The sender is not told its own change; the other subscriber is.
    QCOMPARE(mProbe->mReceived.size(), 0);
    QCOMPARE(listener.mReceived.size(), 1);
    QCOMPARE(Data(listener.mReceived.first()), data);
    QVERIFY(mParent->mShutDowns.isEmpty());
}

void tst_SurfaceIdentification::hostNameParameterWithRestartAsksForRestart()
{
    Construct();
    Send(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER, QByteArray("\1\0FOH\0", 6));
    QCOMPARE(mParent->mShutDowns, QVector<bool>{true});
    QCOMPARE(ReadFile(cFileLocations::ReridOdoOfflineModeFilePath()), QByteArray("off"));
    QCOMPARE(QByteArray(mIdentification->GetReridOdoHostName()), QByteArray("FOH"));
}

void tst_SurfaceIdentification::shortPeerMessagesAreDropped_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("host name") << int(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER) << QByteArray(1, '\1');
    QTest::newRow("surface lock") << int(cSurfaceIdentification::SURFACE_LOCK_PARAMETER) << QByteArray();
    QTest::newRow("offline device") << int(cSurfaceIdentification::LOAD_OFFLINE_QSNAKE_DEVICE_PARAMETER)
                                    << QByteArray();
    QTest::newRow("safe shutdown") << int(cSurfaceIdentification::SAFE_SHUTDOWN) << QByteArray();
    QTest::newRow("network settings") << int(cSurfaceIdentification::SET_NETWORK_SETTINGS) << QByteArray();
    QTest::newRow("MIDI channel") << int(cSurfaceIdentification::MIDI_CHANNEL_PARAMETER) << QByteArray();
}

void tst_SurfaceIdentification::shortPeerMessagesAreDropped()
{
    QFETCH(int, method);
    QFETCH(QByteArray, data);
    WriteFile(cFileLocations::ReridOdoHostNameFilePath(), "FOH");
    Construct();
    Send(UWORD(method), data);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Short message")), 1);
    QCOMPARE(QByteArray(mIdentification->GetReridOdoHostName()), QByteArray("FOH"));
    QCOMPARE(ReadFile(cFileLocations::ReridOdoHostNameFilePath()), QByteArray("FOH"));
    QCOMPARE(QByteArray(mIdentification->GetIPAddress()), QByteArray("192.168.1.71"));
    QVERIFY(mParent->mShutDowns.isEmpty());
    QVERIFY(mParent->mLocks.isEmpty());
    QCOMPARE(mParent->mDeviceManager.GetLastOfflineDeviceSlot(), int(cQSnakeDeviceManager::NO_OFFLINE_DEVICE));
}

void tst_SurfaceIdentification::newSubscriberGetsHostNameBlock()
{
    WriteFile(cFileLocations::ReridOdoHostNameFilePath(), "FOH-Rack");
    WriteFile(cFileLocations::ReridOdoOfflineModeFilePath(), "offline");
    Construct();
    mProbe->mReceived.clear();
    Subscribe(cSurfaceIdentification::RERIDODO_HOST_NAME_PARAMETER, PARAMETER_BASE + 3);
    QCOMPARE(mProbe->mReceived.size(), 1);
    const QByteArray data = Data(mProbe->mReceived.first());
    QCOMPARE(data.size(), 36);
    QCOMPARE(data.left(2), QByteArray("\0\1", 2));
    QCOMPARE(data.mid(2, 9), QByteArray("FOH-Rack\0", 9));
}

void tst_SurfaceIdentification::applicationStateReachesSubscribers()
{
    Construct();
    mProbe->mReceived.clear();
    Subscribe(cSurfaceIdentification::APPLICATION_STATE_PARAMETER, PARAMETER_BASE + 2);
    QCOMPARE(mProbe->mReceived.size(), 1);
    QCOMPARE(Data(mProbe->mReceived.takeFirst()), QByteArray(2, '\0'));
    mIdentification->ApplicationStateChanged(SAS_CONNECTION_FAILED, eSurfaceConnectionFailedSubTypes(5));
    mRouter->DeliverPending();
    QCOMPARE(mProbe->mReceived.size(), 1);
    QCOMPARE(mProbe->mReceived.first().mMethod, UWORD(PARAMETER_BASE + 2));
    QCOMPARE(Data(mProbe->mReceived.first()), QByteArray("\4\5", 2));
}

void tst_SurfaceIdentification::surfaceParametersReachTheApplication()
{
    Construct();
    Subscribe(cSurfaceIdentification::SURFACE_LOCK_PARAMETER, PARAMETER_BASE + 5);
    QCOMPARE(Data(mProbe->mReceived.last()), QByteArray(1, '\0'));
    Send(cSurfaceIdentification::SURFACE_LOCK_PARAMETER, QByteArray(1, '\1'));
    QCOMPARE(mIdentification->GetSurfaceLock(), true);
    QCOMPARE(mParent->mLocks, QVector<bool>{true});
    Send(cSurfaceIdentification::CANCEL_RERIDODO_CONNECTION_PARAMETER);
    QCOMPARE(mParent->mCancels, 1);
    Send(cSurfaceIdentification::LOAD_OFFLINE_QSNAKE_DEVICE_PARAMETER, QByteArray(1, '\3'));
    QCOMPARE(mParent->mDeviceManager.GetLastOfflineDeviceSlot(), 3);
    Send(cSurfaceIdentification::TOUCH_SCREEN_WATCH_PARAMETER);
    QCOMPARE(mParent->mRearms, 1);
    Send(cSurfaceIdentification::SAFE_SHUTDOWN, QByteArray(1, '\0'));
    Send(cSurfaceIdentification::SAFE_SHUTDOWN, QByteArray(1, '\1'));
    QCOMPARE(mParent->mShutDowns, (QVector<bool>{false, true}));
    QCOMPARE(mTraces->Events().filter(QStringLiteral("Surface Shutdown Requested")).size(), 2);
}

void tst_SurfaceIdentification::boardVersionsAndConfigurations()
{
    Construct();
    mIdentification->SetProcessingBoardVersion("P1.02");
    mIdentification->SetDigitalAudioBoardVersion("DA-Version-Too-Long");
    mIdentification->SetMotorFaderRightVersion("R3");
    mIdentification->SetProcessingBoardHWConfig(true);
    mIdentification->SetMotorFaderMidHWConfig(false, true);
    QCOMPARE(Request(cSurfaceIdentification::GET_PROCESSING_BOARD_VERSION), QByteArray("P1.02") + QByteArray(8, '\0'));
    QCOMPARE(Request(cSurfaceIdentification::GET_DIGITAL_AUDIO_BOARD_VERSION), QByteArray("DA-Version-T\0", 13));
    QCOMPARE(Request(cSurfaceIdentification::GET_MOTOR_FADER_LEFT_VERSION), QByteArray(13, '\0'));
    QCOMPARE(Request(cSurfaceIdentification::GET_MOTOR_FADER_RIGHT_VERSION), QByteArray("R3") + QByteArray(11, '\0'));
    QCOMPARE(Request(cSurfaceIdentification::GET_PROCESSING_BOARD_HW_CONFIG), QByteArray(1, '\1'));
    QCOMPARE(Request(cSurfaceIdentification::GET_MOTOR_FADER_LEFT_HW_CONFIG), QByteArray(2, '\0'));
    QCOMPARE(Request(cSurfaceIdentification::GET_MOTOR_FADER_MID_HW_CONFIG), QByteArray("\0\1", 2));
}

void tst_SurfaceIdentification::midiChannelIsStoredAndPassedOn()
{
    Construct();
    cProbe listener("Identification Listener");
    Subscribe(cSurfaceIdentification::MIDI_CHANNEL_PARAMETER, PARAMETER_BASE, &listener);
    QCOMPARE(Data(listener.mReceived.takeLast()), QByteArray(1, '\0'));
    Send(cSurfaceIdentification::MIDI_CHANNEL_PARAMETER, QByteArray(1, '\7'));
    QCOMPARE(mIdentification->GetMIDIChannel(), UBYTE(7));
    QCOMPARE(listener.mReceived.size(), 1);
    QCOMPARE(Data(listener.mReceived.first()), QByteArray(1, '\7'));
}

void tst_SurfaceIdentification::unitNameFileIsWrittenAndRead()
{
    Construct();
    mIdentification->SetUnitName("Stage Left Surface Two");
    QCOMPARE(QByteArray(mIdentification->GetUnitName()), QByteArray("Stage Left Surfa"));
    QCOMPARE(ReadFile(cFileLocations::UnitNameFilePath()), QByteArray("Stage Left Surfa"));
    WriteFile(cFileLocations::UnitNameFilePath(), "From File\nignored\n");
    mIdentification->ReadUnitNameFromFile();
    QCOMPARE(Request(cSurfaceIdentification::GET_UNIT_NAME), QByteArray("From File") + QByteArray(7, '\0'));
}

void tst_SurfaceIdentification::newSubscriberGetsConnectionCount()
{
    Construct();
    mProbe->mReceived.clear();
    Subscribe(cSurfaceIdentification::CONNECTION_COUNT_PARAMETER, PARAMETER_BASE + 1);
    QCOMPARE(mProbe->mReceived.size(), 1);
    // No object-network connection is open in this process.
    QCOMPARE(Data(mProbe->mReceived.first()), QByteArray(1, '\0'));
    // Nothing changed, so a tick publishes nothing.
    mIdentification->ActionTick();
    mRouter->DeliverPending();
    QCOMPARE(mProbe->mReceived.size(), 1);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceIdentification)
#include "tst_SurfaceIdentification.moc"
