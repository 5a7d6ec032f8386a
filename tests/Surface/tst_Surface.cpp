#include "QZTCommon/FileLocations.h"
#include "QZTCommon/PortBPlusQSnakeDriver.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "ReridOdo/Core/USBManager.h"
#include "RouterFixture.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyStatusNode.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace
{
class cApplicationStandIn : public cSurfaceIdentificationParent, public cQSnakeStatusManagerParent
{
public:
    void ShutDownRequested(bool) override {}
    void ReridodoConnectionCancelRequested() override {}
    void SetSurfaceLock(bool) override {}
    cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() override { return nullptr; }
    void RearmTouchScreenWatch() override {}
};

// The surface's named objects in the order it makes them; the numbered
// groups are represented by their first and last member.
const QStringList REGISTRATION_ORDER = {
    "Surface Identification",
    "Surface Port B Plus Socket Type, 01",
    "Surface Port B Plus Socket Type, 05",
    "Surface Option Card Discovery",
    "Surface QSnake Status Manager",
    "Surface PortB QSnake Status Manager, 1",
    "Surface PortB QSnake Status Manager, 2",
    "Surface AES Sample Rate",
    "Surface QSnake NetObject",
    "Surface QSnake Analogue Input, Number 01",
    "Surface QSnake Analogue Input, Number 32",
    "Surface QSnake Digital Input, Number 01",
    "Surface QSnake Digital Input, Number 16",
    "Surface QSnake Digital Output, Number 01",
    "Surface QSnake Digital Output, Number 16",
    "Surface Port B Plus QSnake Option Card, 1",
    "Surface Port B Plus QSnake Option Card, 2",
    "Surface Port B QSnake Analogue Input, Slot 4, Number 01",
    "Surface Port B QSnake Analogue Input, Slot 4, Number 128",
    "Surface Port B QSnake Digital Input, Slot 4, Number 01",
    "Surface Port B QSnake Digital Input, Slot 4, Number 64",
    "Surface Port B QSnake Digital Output, Slot 4, Number 01",
    "Surface Port B QSnake Digital Output, Slot 4, Number 64",
    "Surface Port B QSnake Analogue Input, Slot 5 Number 01",
    "Surface Port B QSnake Analogue Input, Slot 5 Number 128",
    "Surface Port B QSnake Digital Input, Slot 5, Number 01",
    "Surface Port B QSnake Digital Input, Slot 5, Number 64",
    "Surface Port B QSnake Digital Output, Slot 5, Number 01",
    "Surface Port B QSnake Digital Output, Slot 5, Number 64",
    "Surface Reridodo QSnake Status Manager",
    "Diagnostic Mode Manager",
    "Talkback Settings",
    "Surface Scene Manager",
    "Surface Scene Safe Manager",
    "MIDI Strip Name Colour Manager",
    "Scene Import Manager",
    "Surface MIDI Manager",
    "Surface GigaVNX Status",
    "Surface GigaVNX ID",
    "Home Key Manager",
    "Surface Screen State Echo",
    "Surface RTA Control",
    "External Screen Settings",
    "Surface IO Custom Name Manager",
};

QList<int> Addresses(const cSurface& surface)
{
    QList<int> addresses;
    for (int board = 0; board < surface.GetNumberOfDisplayBoards(); ++board)
    {
        const cDisplayADriver* driver = surface.GetDisplayDriver(board);
        addresses.append(driver ? driver->GetBoardAddress() : -1);
    }
    return addresses;
}
} // namespace

class tst_Surface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registryHoldsTheSurfaceObjectsInOrder_data();
    void registryHoldsTheSurfaceObjectsInOrder();
    void fadersAndDisplaysFollowTheModel_data();
    void fadersAndDisplaysFollowTheModel();
    void otherModelsInTheSettingsBuildTheDefaultSurface_data();
    void otherModelsInTheSettingsBuildTheDefaultSurface();
    void ioPortCardsChooseTheLinkValues_data();
    void ioPortCardsChooseTheLinkValues();
    void slotFiveAnalogueNameHasNoComma();
    void earlyStopDeletesOnlyWhatExists_data();
    void earlyStopDeletesOnlyWhatExists();
    void completeSurfaceLeavesNothingRegistered();
    void constructionQueuesTheTwoRacklessLinks();
    void macAddressesAreReportedAsEvents();
    void editorBoardsOpenNoDevice();
    void showFileManagerIsMadeOnce();

private:
    static cNetObject* Find(const QString& name)
    {
        cSyscallLocker lock;
        return gRegistryRouter->FindLocalObject(name.toLatin1().constData());
    }

    void Build();

    QTemporaryDir mDataRoot;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    cApplicationStandIn mApplication;
    std::unique_ptr<cSurface> mSurface;
};

void tst_Surface::initTestCase()
{
    QVERIFY(mDataRoot.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("CadenzorTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_Surface"));
    cFileLocations::SetDataRoot(mDataRoot.path());
}

void tst_Surface::init()
{
    QSettings().clear();
    cUSBManager::SetFailingDevices({});
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    // As in the application, the busy node comes before the units whose managers report to it.
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
}

void tst_Surface::cleanup()
{
    mSurface.reset();
    delete gSystemBusyStatusNode;
    mRouter.reset();
    mTraces.reset();
    cUSBManager::SetFailingDevices({});
}

void tst_Surface::Build()
{
    cSyscallLocker lock;
    mSurface = std::make_unique<cSurface>(&mApplication, &mApplication);
}

void tst_Surface::registryHoldsTheSurfaceObjectsInOrder_data()
{
    QTest::addColumn<int>("unitType");
    for (int unitType = UNIT_TYPE_KS1; unitType <= UNIT_TYPE_KC3; ++unitType)
    {
        QTest::addRow("unit type %d", unitType) << unitType;
    }
}

void tst_Surface::registryHoldsTheSurfaceObjectsInOrder()
{
    QFETCH(int, unitType);
    QSettings().setValue(SETTINGS_CONSOLE_ID, unitType);
    Build();

    QCOMPARE(mSurface->GetHardwareFailure(), SLONG(cSurface::NO_FAILURE));
    QCOMPARE(int(mSurface->GetSurfaceHardwareDiscovery()->GetUnitType()), unitType);
    UWORD previousHandle = 0;
    QString previousName;
    for (const QString& name : REGISTRATION_ORDER)
    {
        cNetObject* object = Find(name);
        QVERIFY2(object, qPrintable(name));
        QVERIFY2(object->GetHandle() > previousHandle, qPrintable(previousName + " is not before " + name));
        previousHandle = object->GetHandle();
        previousName = name;
    }
    QVERIFY(!Find("Surface QSnake Analogue Input, Number 33"));
    QVERIFY(!Find("Surface Port B QSnake Digital Output, Slot 5, Number 65"));
    QVERIFY(!Find("Show File Manager"));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_Surface::fadersAndDisplaysFollowTheModel_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QList<int>>("addresses");

    QTest::newRow("KS-1") << int(UNIT_TYPE_KS1) << false << true << QList<int>{3, 4, 5, 6, 7};
    QTest::newRow("KS-2") << int(UNIT_TYPE_KS2) << true << true << QList<int>{3, 4, 5, 11, 12, 6, 7};
    QTest::newRow("KS-3") << int(UNIT_TYPE_KS3) << true << true << QList<int>{3, 4, 5, 11, 12, 15, 6, 7, 14};
    QTest::newRow("KC-1") << int(UNIT_TYPE_KC1) << false << false << QList<int>{3, 4, 5};
    QTest::newRow("KC-2") << int(UNIT_TYPE_KC2) << false << true << QList<int>{3, 4, 5, 6, 7};
    QTest::newRow("KC-3") << int(UNIT_TYPE_KC3) << false << true << QList<int>{3, 4, 5, 6, 7, 14};
}

void tst_Surface::fadersAndDisplaysFollowTheModel()
{
    QFETCH(int, unitType);
    QFETCH(bool, middle);
    QFETCH(bool, right);
    QFETCH(QList<int>, addresses);
    QSettings().setValue(SETTINGS_CONSOLE_ID, unitType);
    Build();

    QVERIFY(mSurface->GetMotorFaderUSBManager(BANK_LEFT));
    QCOMPARE(mSurface->GetMotorFaderUSBManager(BANK_MIDDLE) != nullptr, middle);
    QCOMPARE(mSurface->GetMotorFaderUSBManager(BANK_RIGHT) != nullptr, right);
    const cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification();
    QCOMPARE(QString(identification->GetBoardVersion(cSurfaceIdentification::MOTOR_FADER_MID)),
             middle ? QString(cUSBManager::NO_DEVICE_VERSION) : QString());
    QCOMPARE(QString(identification->GetBoardVersion(cSurfaceIdentification::MOTOR_FADER_RIGHT)),
             right ? QString(cUSBManager::NO_DEVICE_VERSION) : QString());
    QCOMPARE(int(mSurface->GetNumberOfDisplayBoards()), addresses.size());
    QCOMPARE(Addresses(*mSurface), addresses);
}

void tst_Surface::otherModelsInTheSettingsBuildTheDefaultSurface_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::newRow("no setting") << QVariant();
    QTest::newRow("a rack model") << QVariant(int(UNIT_TYPE_RX0));
    QTest::newRow("99") << QVariant(99);
    QTest::newRow("text") << QVariant(QStringLiteral("KS"));
}

// Only the surface models are taken from the settings; anything else is the default KS-1.
void tst_Surface::otherModelsInTheSettingsBuildTheDefaultSurface()
{
    QFETCH(QVariant, setting);
    if (setting.isValid())
    {
        QSettings().setValue(SETTINGS_CONSOLE_ID, setting);
    }
    else
    {
        QSettings().remove(SETTINGS_CONSOLE_ID);
    }
    Build();

    QCOMPARE(int(mSurface->GetSurfaceHardwareDiscovery()->GetUnitType()), int(UNIT_TYPE_KS1));
    QCOMPARE(mTraces->CountErrors("Invalid Unit Type"), 0);
    QVERIFY(Find("Control Surface Channel 20 Select Switch"));
    QVERIFY(!Find("Control Surface Channel 21 Select Switch"));
    QCOMPARE(mSurface->GetHardwareFailure(), SLONG(cSurface::NO_FAILURE));
}

void tst_Surface::ioPortCardsChooseTheLinkValues_data()
{
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QList<int>>("firstPort");
    QTest::addColumn<QList<int>>("secondPort");
    QTest::addColumn<int>("errors");

    // Values: first value, second value, card flag.
    QTest::newRow("no cards") << QStringList{"0", "0"} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("27 then other") << QStringList{"1b", "5"} << QList<int>{0x700, 0x800, 0}
                                   << QList<int>{0x700, 0x800, 0} << 0;
    QTest::newRow("17 then 25") << QStringList{"11", "19"} << QList<int>{0x900, 0xA00, 1} << QList<int>{0x900, 0xA00, 1}
                                << 0;
    QTest::newRow("25 then other") << QStringList{"19", "3"} << QList<int>{0x900, 0xA00, 1}
                                   << QList<int>{0x900, 0xA00, 0} << 0;
    QTest::newRow("other then 27") << QStringList{"5", "1b"} << QList<int>{0, 0, 0} << QList<int>{0x700, 0x800, 0} << 0;
    QTest::newRow("settings missing") << QStringList() << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << 0;
    QTest::newRow("unreadable card dropped")
        << QStringList{"zz", "1b"} << QList<int>{0, 0, 0} << QList<int>{0x700, 0x800, 0} << 1;
    QTest::newRow("card beyond a byte dropped")
        << QStringList{"111", "11"} << QList<int>{0, 0, 0} << QList<int>{0x900, 0xA00, 1} << 1;
}

void tst_Surface::ioPortCardsChooseTheLinkValues()
{
    QFETCH(QStringList, cards);
    QFETCH(QList<int>, firstPort);
    QFETCH(QList<int>, secondPort);
    QFETCH(int, errors);
    if (!cards.isEmpty())
    {
        QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, cards);
    }
    Build();

    const QList<QList<int>> expected = {firstPort, secondPort};
    for (int port = 0; port < cSurface::NUMBER_OF_IO_PORTS; ++port)
    {
        const cPortBPlusQSnakeDriver* driver = mSurface->GetPortBQSnakeDriver(port);
        QVERIFY(driver);
        QCOMPARE((QList<int>{driver->GetFirstValue(), driver->GetSecondValue(), int(driver->GetCardFlag())}),
                 expected[port]);
        QCOMPARE(int(driver->GetValue()), port == 0 ? 8 : 33);
    }
    QCOMPARE(mTraces->CountErrors("card identifier"), errors);
}

void tst_Surface::slotFiveAnalogueNameHasNoComma()
{
    Build();
    QVERIFY(Find("Surface Port B QSnake Analogue Input, Slot 5 Number 01"));
    QVERIFY(!Find("Surface Port B QSnake Analogue Input, Slot 5, Number 01"));
    QVERIFY(Find("Surface Port B QSnake Analogue Input, Slot 4, Number 01"));
    QVERIFY(Find("Surface Port B QSnake Digital Input, Slot 5, Number 01"));
}

void tst_Surface::earlyStopDeletesOnlyWhatExists_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("failingDevice");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("lastMade");
    QTest::addColumn<QString>("notMade");

    QTest::newRow("processing board") << int(UNIT_TYPE_KS1) << cSurface::PROCESSING_DEVICE
                                      << int(cSurface::PROCESSING_BOARD_FAILURE) << "Surface Identification"
                                      << "Surface Port B Plus Socket Type, 01";
    QTest::newRow("digital audio board") << int(UNIT_TYPE_KS1) << cSurface::DIGITAL_AUDIO_DEVICE
                                         << int(cSurface::DIGITAL_AUDIO_BOARD_FAILURE) << "Surface Identification"
                                         << "Surface Port B Plus Socket Type, 01";
    QTest::newRow("left fader board") << int(UNIT_TYPE_KS1) << cSurface::MOTOR_LEFT_DEVICE
                                      << int(cSurface::LEFT_FADER_BOARD_FAILURE)
                                      << "Surface Reridodo QSnake Status Manager"
                                      << "Diagnostic Mode Manager";
    QTest::newRow("middle fader board") << int(UNIT_TYPE_KS3) << cSurface::MOTOR_MID_DEVICE
                                        << int(cSurface::MIDDLE_FADER_BOARD_FAILURE)
                                        << "Surface Reridodo QSnake Status Manager"
                                        << "Diagnostic Mode Manager";
    QTest::newRow("right fader board") << int(UNIT_TYPE_KC2) << cSurface::MOTOR_RIGHT_DEVICE
                                       << int(cSurface::RIGHT_FADER_BOARD_FAILURE)
                                       << "Surface Reridodo QSnake Status Manager"
                                       << "Diagnostic Mode Manager";
    // A KC-1 has no right board, so a missing one does not stop it.
    QTest::newRow("KC-1 ignores the right board") << int(UNIT_TYPE_KC1) << cSurface::MOTOR_RIGHT_DEVICE
                                                  << int(cSurface::NO_FAILURE) << "Surface IO Custom Name Manager"
                                                  << "Show File Manager";
}

void tst_Surface::earlyStopDeletesOnlyWhatExists()
{
    QFETCH(int, unitType);
    QFETCH(QString, failingDevice);
    QFETCH(int, failure);
    QFETCH(QString, lastMade);
    QFETCH(QString, notMade);
    QSettings().setValue(SETTINGS_CONSOLE_ID, unitType);
    cUSBManager::SetFailingDevices({failingDevice});
    Build();

    QCOMPARE(int(mSurface->GetHardwareFailure()), failure);
    QVERIFY(mSurface->GetSurfaceIdentification());
    QVERIFY(Find(lastMade));
    QVERIFY(!Find(notMade));
    if (failure == cSurface::PROCESSING_BOARD_FAILURE)
    {
        QVERIFY(!mSurface->GetSurfaceHardwareDiscovery());
        QCOMPARE(int(mSurface->GetSurfaceIdentification()->GetUnitType()), int(UNIT_TYPE_NONE));
    }

    {
        cSyscallLocker lock;
        mSurface.reset();
    }
    QVERIFY(!Find("Surface Identification"));
    QVERIFY(!Find(lastMade));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_Surface::completeSurfaceLeavesNothingRegistered()
{
    QSettings().setValue(SETTINGS_CONSOLE_ID, int(UNIT_TYPE_KS3));
    Build();
    mSurface->CreateShowFileManager();
    QVERIFY(Find("Show File Manager"));
    {
        cSyscallLocker lock;
        mSurface.reset();
    }
    for (const QString& name : REGISTRATION_ORDER + QStringList{"Show File Manager"})
    {
        QVERIFY2(!Find(name), qPrintable(name));
    }
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_Surface::constructionQueuesTheTwoRacklessLinks()
{
    Build();
    // "Surface SRC Bypass" following "Surface AES Sample Rate" (queued with the
    // preamps), then the radio key groups' links to their keys (3 + 3 + 4 + 7
    // and 6 for each of the two fader banks of the KS-1), the seven mode keys'
    // links to the surface switch manager, the 20 channel rotaries' links to
    // the encoder function manager, then the two TFT links; the surface's
    // three expander status managers subscribe their ten device positions.
    QCOMPARE(int(gSystemBuilder->GetQueued()), 3 + 29 + 7 + 20 + 3 * 10);
    const sParameterLinkingCommand head = gSystemBuilder->GetHead();
    QCOMPARE(QString(head.mSourcePath), QString("Surface AES Sample Rate"));
    QCOMPARE(int(head.mSourceParam), 0x1000);
    QCOMPARE(QString(head.mDestinationPath), QString("Surface SRC Bypass"));
    QCOMPARE(int(head.mDestParam), 0x1000);
    QVERIFY(head.mSync);
    QVERIFY(!head.mBidirect);
    QVERIFY(!head.mRemove);
    // Both ends exist, so the links never hold up the ones queued after them.
    for (const char* name : {"Control Surface Processing TFT Rotary", "Control Surface Processing TFT LED",
                             "Control Surface Settings TFT Rotary", "Control Surface Settings TFT LED",
                             "Surface AES Sample Rate", "Surface SRC Bypass"})
    {
        QVERIFY2(Find(name), name);
    }
}

void tst_Surface::macAddressesAreReportedAsEvents()
{
    Build();
    const QStringList events = mTraces->Events();
    const int gigabit = events.indexOf("GigaVNX MAC Address: 00:00:00:00:00:00");
    const int expander = events.indexOf("EX MAC Address Base: 00:00:00:00:00:01");
    QVERIFY(gigabit >= 0);
    QVERIFY(expander > gigabit);
}

void tst_Surface::editorBoardsOpenNoDevice()
{
    Build();
    const cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification();
    QCOMPARE(QString(identification->GetBoardVersion(cSurfaceIdentification::PROCESSING_BOARD)), QString("No Device"));
    QCOMPARE(QString(identification->GetBoardVersion(cSurfaceIdentification::DIGITAL_AUDIO_BOARD)),
             QString("No Device"));
    QVERIFY(!identification->GetProcessingBoardHWConfig());
    // Without a device the board's enable pin is never written and reads low.
    QVERIFY(!mSurface->GetDigitalAudioUSBManager()->USBGetPortPin(cSurface::DIGITAL_AUDIO_ENABLE_PIN));
    // The editor's default model.
    QCOMPARE(mSurface->GetSurfaceHardwareDiscovery()->GetUnitType(), UNIT_TYPE_KS1);
}

void tst_Surface::showFileManagerIsMadeOnce()
{
    Build();
    QVERIFY(!mSurface->GetShowFileManager());
    mSurface->CreateShowFileManager();
    cShowFileManager* first = mSurface->GetShowFileManager();
    QVERIFY(first);
    mSurface->CreateShowFileManager();
    QCOMPARE(mSurface->GetShowFileManager(), first);
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_GUILESS_MAIN(tst_Surface)
#include "tst_Surface.moc"
