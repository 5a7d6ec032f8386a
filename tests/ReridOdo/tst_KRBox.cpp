#include "ReridOdo/Core/KRBox.h"

#include "QZTCommon/FileLocations.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/TCPMidiServerThread.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

class tst_KRBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rackIsBuiltWithoutDevice();
    void rackObjectsAreNamed_data();
    void rackObjectsAreNamed();
    void driversAreServedByPriority();
    void existingDataRootAndImageAreKept();
    void subscriberLearnsTheAudioCoreExists();
    void sameMixerConfigurationRebuildsNothing();
    void tcpMidiServerListensAndStopsOnce();
    void tcpMidiServerStopIsBoundedWhileTheDispatcherLockIsHeld();
    void hardwareFailureStopsTheBuild();
    void scenePreviewAndFiltersLeaveTheRackRunning();
    void programChangeReachesTheSceneManagerAsARoleZeroRecall();
    void meteringRepeaterHearsTheMeterBlocksAndTheRTA();

private:
    void Build();

    QTemporaryDir mDataRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cKRBox> mRack;
};

void tst_KRBox::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("CadenzorTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_KRBox"));
    cFileLocations::SetDataRoot(mDataRoot.path());
}

void tst_KRBox::init()
{
    QSettings().clear();
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    // As each pass of the launcher's loop makes it, for the busy reports.
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
}

void tst_KRBox::cleanup()
{
    mRack.reset();
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    mRouter.reset();
    mTraces.reset();
    cUSBManager::SetFailingDevices({});
}

void tst_KRBox::Build()
{
    cSyscallLocker lock;
    mRack = std::make_unique<cKRBox>(nullptr);
}

void tst_KRBox::rackIsBuiltWithoutDevice()
{
    Build();
    QCOMPARE(mRack->GetBootStatus(), 0);
    QVERIFY(gKRIdentification);
    QCOMPARE(QString(gKRIdentification->GetDSPVersion()), QString("No Device"));
    QVERIFY(!mRack->GetUSBManager()->HasDevice());
    QVERIFY(mRack->GetAudioCore());
    QCOMPARE(gKRIdentification->GetACDM(), mRack->GetAudioCore());
    QCOMPARE(QFileInfo(cFileLocations::AudioCoreSRAMFilePath()).size(), cKRBox::SRAM_SIZE);
    for (int jumper = 0; jumper < cKRBox::NUMBER_OF_JUMPERS; ++jumper)
    {
        QVERIFY(!mRack->GetJumper(jumper));
    }
    QVERIFY(!mRack->GetFindMe());
    mRack.reset();
    QVERIFY(!gKRIdentification);
}

void tst_KRBox::rackObjectsAreNamed_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"KR Box Identification", "Date Time Manager", "ReridOdo Scene Manager", "Reridodo QSnake Status Manager",
          "Reridodo PortB QSnake Status Manager, 1", "Reridodo PortB QSnake Status Manager, 3", "MIDI Manager",
          "MIDI MMC Mediator", "Scene Custom MIDI", "ReridOdo Word Clock BNC controller", "Metering Sources"})
    {
        QTest::newRow(name) << QString(name);
    }
}

void tst_KRBox::rackObjectsAreNamed()
{
    QFETCH(QString, name);
    Build();
    QVERIFY(gRegistryRouter->FindLocalObject(name.toLatin1().constData()));
    mRack.reset();
    QVERIFY(!gRegistryRouter->FindLocalObject(name.toLatin1().constData()));
}

void tst_KRBox::driversAreServedByPriority()
{
    Build();
    const cUSBManager* manager = mRack->GetUSBManager();
    QVERIFY(manager->GetDriverCount() >= 6);
    for (int i = 1; i < manager->GetDriverCount(); ++i)
    {
        QVERIFY(manager->GetDriverEntry(i - 1).mPriority <= manager->GetDriverEntry(i).mPriority);
    }
    QCOMPARE(int(manager->GetDriverEntry(0).mPriority), 16);
    QCOMPARE(int(manager->GetDriverEntry(manager->GetDriverCount() - 1).mPriority), 37);
}

void tst_KRBox::existingDataRootAndImageAreKept()
{
    Build();
    const sMixerConfigurationSettings changed = []
    {
        sMixerConfigurationSettings settings = gKRIdentification->GetMixerConfiguration();
        settings.mNumberOfMonoGroups = 6;
        return settings;
    }();
    {
        cSyscallLocker lock;
        QVERIFY(gKRIdentification->SetMixerConfiguration(changed));
    }
    QFile marker(QDir(cFileLocations::DataDirectory()).filePath("marker"));
    QVERIFY(QDir().mkpath(cFileLocations::DataDirectory()));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    mRack.reset();

    Build();
    QVERIFY(marker.exists());
    QCOMPARE(gKRIdentification->GetMixerConfiguration(), changed);
}

void tst_KRBox::subscriberLearnsTheAudioCoreExists()
{
    Build();
    cMessageRecorder view("View");
    view.Subscribe(*gKRIdentification, cKRIdentification::AUDIO_CORE_CREATED_PARAMETER);
    mRouter->DeliverPending();
    QCOMPARE(view.Received(cKRIdentification::AUDIO_CORE_CREATED_PARAMETER), QVector<QByteArray>{QByteArray(1, 1)});
}

void tst_KRBox::sameMixerConfigurationRebuildsNothing()
{
    Build();
    QVector<const void*> before;
    for (int bus = 0; bus < cAudioCoreRX::NUMBER_OF_BUSES; ++bus)
    {
        before.append(mRack->GetAudioCore()->GetMixChannel(bus));
    }
    cTVNetMessage same(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    gKRIdentification->GetMixerConfiguration().PackTVNetMessage(same, 0);
    cMessageRecorder editor("Editor");
    editor.Send(*gKRIdentification, cKRIdentification::SET_MIXER_CONFIGURATION,
                QByteArray(reinterpret_cast<const char*>(same.GetData()), same.GetLength()));
    mRouter->DeliverPending();
    QCOMPARE(editor.Received(M_REPLY_OK).size(), 1);
    for (int bus = 0; bus < cAudioCoreRX::NUMBER_OF_BUSES; ++bus)
    {
        QCOMPARE(static_cast<const void*>(mRack->GetAudioCore()->GetMixChannel(bus)), before[bus]);
    }
}

void tst_KRBox::tcpMidiServerListensAndStopsOnce()
{
    Build();
    cTCPMidiServerThread* thread = mRack->GetTCPMidiServerThread();
    QVERIFY(thread);
    QVERIFY(!thread->IsSecure());
    QVERIFY(thread->findChildren<QObject*>().isEmpty());
    // The server thread may not listen yet: try again until it does.
    QTcpSocket client;
    for (int attempt = 0; attempt < 100 && client.state() != QAbstractSocket::ConnectedState; ++attempt)
    {
        client.abort();
        client.connectToHost(QHostAddress::LocalHost, 51325);
        client.waitForConnected(100);
    }
    QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    mRack->DestroyTCPMIDIServerThread();
    // The server and its connection are gone with the thread.
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 10000);
    QVERIFY(!mRack->GetTCPMidiServerThread());
    mRack->DestroyTCPMIDIServerThread();
    QVERIFY(!mRack->GetTCPMidiServerThread());
}

void tst_KRBox::tcpMidiServerStopIsBoundedWhileTheDispatcherLockIsHeld()
{
    Build();
    cTCPMidiServerThread* thread = mRack->GetTCPMidiServerThread();
    QVERIFY(thread);
    QTcpSocket client;
    for (int attempt = 0; attempt < 100 && client.state() != QAbstractSocket::ConnectedState; ++attempt)
    {
        client.abort();
        client.connectToHost(QHostAddress::LocalHost, 51325);
        client.waitForConnected(100);
    }
    QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE_WITH_TIMEOUT(mTraces->Events().filter("Connection made from").size(), 1, 10000);
    {
        // The connection's manager can only be deleted under this lock, so
        // the thread cannot finish while it is held: the stop gives up.
        cSyscallLocker lock;
        mRack->DestroyTCPMIDIServerThread();
        QCOMPARE(mTraces->CountErrors("TCP MIDI server thread did not stop within 5000 ms"), 1);
        QVERIFY(!mRack->GetTCPMidiServerThread());
    }
    // Once the lock is free the thread ends on its own.
    QVERIFY(thread->wait(10000));
    delete thread;
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 10000);
}

void tst_KRBox::hardwareFailureStopsTheBuild()
{
    cUSBManager::SetFailingDevices({cKRBox::DEVICE_NAME});
    Build();
    QCOMPARE(mRack->GetBootStatus(), 1);
    QVERIFY(gKRIdentification);
    QVERIFY(!mRack->GetAudioCore());
    QVERIFY(!mRack->GetTCPMidiServerThread());
    QVERIFY(!gRegistryRouter->FindLocalObject("Date Time Manager"));
    mRouter->DeliverPending();
    mRack.reset();
    QVERIFY(!gRegistryRouter->FindLocalObject("KR Box Identification"));
}

void tst_KRBox::scenePreviewAndFiltersLeaveTheRackRunning()
{
    Build();
    cReridOdoSceneSafesOrRecallFilter filter;
    {
        cSyscallLocker lock;
        mRack->SetScenePreviewMode(true);
        mRack->SetScenePreviewMode(false);
        mRack->SetUpdateFilters(filter);
        mRack->SetRecallFiltersAndRoleID(filter, 0);
    }
    QCOMPARE(mRack->GetBootStatus(), 0);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_KRBox::programChangeReachesTheSceneManagerAsARoleZeroRecall()
{
    Build();
    for (int round = 0; round < 10000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        cSyscallLocker lock;
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    cNetObject* midi = gRegistryRouter->FindLocalObject("MIDI Manager");
    cNetObject* scenes = gRegistryRouter->FindLocalObject("ReridOdo Scene Manager");
    QVERIFY(midi && scenes);
    // The scene manager hears the MIDI manager's scene parameter.
    QCOMPARE(int(midi->GetNumberOfInformListItems(0x1004)), 1);
    QCOMPARE(int(scenes->GetNumberOfInformListItems(0x1000)), 1);
}

void tst_KRBox::meteringRepeaterHearsTheMeterBlocksAndTheRTA()
{
    Build();
    for (int round = 0; round < 10000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        cSyscallLocker lock;
        gSystemBuilder->ActionTick();
        mRouter->DeliverPending();
    }
    QCOMPARE(int(gSystemBuilder->GetQueued()), 0);
    cNetObject* sources = gRegistryRouter->FindLocalObject("Metering Sources");
    cNetObject* rta = gRegistryRouter->FindLocalObject("RTA Control Manager");
    QVERIFY(sources && rta);
    for (UWORD block = 0x1001; block <= 0x1007; ++block)
    {
        QCOMPARE(int(sources->GetNumberOfInformListItems(block)), 1);
    }
    QCOMPARE(int(rta->GetNumberOfInformListItems(0x1012)), 1);
    QCOMPARE(int(rta->GetNumberOfInformListItems(0x1013)), 1);
}

CZ_TEST_GUILESS_MAIN(tst_KRBox)
#include "tst_KRBox.moc"
