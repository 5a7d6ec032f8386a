#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/EX32DigitalInput.h"
#include "Surface/Core/SurfaceDigitalInputDriver.h"
#include "Surface/Core/SurfaceMicPreDriver.h"
#include "TVNet/Core/RegistryRouter.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QTemporaryDir>
#include <memory>

class tst_SurfaceDigitalInputDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createsBothAESInputsWithConvertersOn();
    void bypassSwitchesItsOwnConverter_data();
    void bypassSwitchesItsOwnConverter();
    void storedBypassReachesBoardAtStart();
    void unknownPairChangesNothing();

private:
    void CreateDrivers();

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceMicPreDriver> mPreamps;
    std::unique_ptr<cSurfaceDigitalInputDriver> mDriver;
};

void tst_SurfaceDigitalInputDriver::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture());
    mTraces.reset(new cTraceCapture());
    CreateDrivers();
}

void tst_SurfaceDigitalInputDriver::cleanup()
{
    mDriver.reset();
    mPreamps.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

// Opens the image again and builds both drivers on it, as the surface root does.
void tst_SurfaceDigitalInputDriver::CreateDrivers()
{
    mDriver.reset();
    mPreamps.reset();
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), 1 << 16, false, false));
    mPreamps.reset(new cSurfaceMicPreDriver(nullptr, *mStorage, nullptr));
    mDriver.reset(new cSurfaceDigitalInputDriver(mPreamps.get(), *mStorage));
}

void tst_SurfaceDigitalInputDriver::createsBothAESInputsWithConvertersOn()
{
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Digital Input, Number 01"));
    QVERIFY(gRegistryRouter->FindLocalObject("Surface Digital Input, Number 02"));
    QCOMPARE(mDriver->GetEX32DigitalInput(1)->GetNumber(), UWORD(1));
    QVERIFY(!mDriver->GetEX32DigitalInput(2));
    QCOMPARE(mTraces->CountErrors("Invalid Port Number 2"), 1);
    QCOMPARE(mPreamps->GetSRCBypass() & 0x03, 0);
}

void tst_SurfaceDigitalInputDriver::bypassSwitchesItsOwnConverter_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("bits");
    QTest::newRow("A") << 0 << int(cSurfaceMicPreDriver::AES_IN_A_SRC_BYPASSED);
    QTest::newRow("B") << 1 << int(cSurfaceMicPreDriver::AES_IN_B_SRC_BYPASSED);
}

void tst_SurfaceDigitalInputDriver::bypassSwitchesItsOwnConverter()
{
    QFETCH(int, pair);
    QFETCH(int, bits);
    mDriver->SetSRCBypass(UWORD(pair), true);
    QCOMPARE(mPreamps->GetSRCBypass() & 0x03, bits);
    mDriver->SetSRCBypass(UWORD(pair), false);
    QCOMPARE(mPreamps->GetSRCBypass() & 0x03, 0);
}

void tst_SurfaceDigitalInputDriver::storedBypassReachesBoardAtStart()
{
    cTVNetMessage message(1);
    message.mMethod = cEX32DigitalInput::M_SRC_BYPASS;
    message.SetDataBufferUBYTE(1, 0);
    mDriver->GetEX32DigitalInput(1)->EntrypointMessage(message);
    CreateDrivers();
    QVERIFY(mDriver->GetEX32DigitalInput(1)->GetSRCBypass());
    QCOMPARE(mPreamps->GetSRCBypass() & 0x03, int(cSurfaceMicPreDriver::AES_IN_B_SRC_BYPASSED));
}

void tst_SurfaceDigitalInputDriver::unknownPairChangesNothing()
{
    const UBYTE before = mPreamps->GetSRCBypass();
    mDriver->SetSRCBypass(2, true);
    QCOMPARE(mTraces->CountErrors("SetSRCBypass out of range"), 1);
    QCOMPARE(mPreamps->GetSRCBypass(), before);
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceDigitalInputDriver)
#include "tst_SurfaceDigitalInputDriver.moc"
