#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/RotaryDriver.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/RotaryWithDeltaDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSettings>
#include <memory>

class tst_RotaryUSBDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void softRotaryStopsAtItsRange_data();
    void softRotaryStopsAtItsRange();
    void disabledRotaryIgnoresItsSteps();
    void stepPerDetentFollowsTheRange_data();
    void stepPerDetentFollowsTheRange();
    void readingAStepCountClearsIt();
    void stripIdentifiersPerModel_data();
    void stripIdentifiersPerModel();

private:
    template <class T> T* Rotary(const char* name) { return dynamic_cast<T*>(mDriver->FindRotary(name)); }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cRotaryUSBDriver> mDriver;
};

void tst_RotaryUSBDriver::init()
{
    QSettings().remove(SETTINGS_CONSOLE_ID);
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDriver = std::make_unique<cRotaryUSBDriver>(*mHardware, nullptr, nullptr);
}

void tst_RotaryUSBDriver::cleanup()
{
    mDriver.reset();
    mHardware.reset();
    mTraces.reset();
    mRouter.reset();
}

void tst_RotaryUSBDriver::softRotaryStopsAtItsRange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("value");
    QTest::newRow("past the top") << 65000 << 3 << 65535;
    QTest::newRow("past the bottom") << 100 << -1 << 0;
    QTest::newRow("within") << 1000 << 2 << 1512;
}

void tst_RotaryUSBDriver::softRotaryStopsAtItsRange()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(int, value);
    auto* rotary = Rotary<cRotaryWithDeltaDriver>("Control Surface Processing Soft Upper 1 Rotary");
    QVERIFY(rotary);
    rotary->WriteControllerValue(UWORD(start));
    mDriver->AddRotarySteps(10, SBYTE(steps));
    QCOMPARE(int(rotary->ReadControllerDelta()), steps);
    QCOMPARE(int(rotary->ReadControllerValue()), value);
}

void tst_RotaryUSBDriver::disabledRotaryIgnoresItsSteps()
{
    auto* gain = Rotary<cRotaryDriver>("Control Surface Preamp Gain Rotary");
    QVERIFY(gain);
    QVERIFY(!gain->IsEnabled());
    mDriver->AddRotarySteps(26, 2);
    QCOMPARE(int(gain->ReadControllerValue()), 34048);

    // Steps pending when it is enabled are dropped.
    mDriver->AddRotarySteps(26, 2);
    gain->SetEnabled(true);
    QCOMPARE(int(gain->ReadControllerValue()), 34048);
    mDriver->AddRotarySteps(26, 2);
    QCOMPARE(int(gain->ReadControllerValue()), 34048 + 2 * 165);
}

void tst_RotaryUSBDriver::stepPerDetentFollowsTheRange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("step");
    QTest::newRow("PEQ gain") << "Control Surface PEQ LF Gain Rotary" << 90;
    QTest::newRow("preamp gain") << "Control Surface Preamp Gain Rotary" << 165;
    QTest::newRow("preamp trim") << "Control Surface Preamp Trim Rotary" << 144;
    QTest::newRow("LF frequency") << "Control Surface PEQ LF Freq Width Rotary - Child 01" << 179;
    QTest::newRow("LF width") << "Control Surface PEQ LF Freq Width Rotary - Child 02" << 74;
}

void tst_RotaryUSBDriver::stepPerDetentFollowsTheRange()
{
    QFETCH(QString, name);
    QFETCH(int, step);
    auto* rotary = Rotary<cRotaryDriver>(qPrintable(name));
    QVERIFY(rotary);
    QCOMPARE(int(rotary->GetStep()), step);
}

void tst_RotaryUSBDriver::readingAStepCountClearsIt()
{
    mDriver->AddRotarySteps(65, -4);
    QCOMPARE(int(mDriver->GetRotaryDelta(65)), -4);
    QCOMPARE(int(mDriver->GetRotaryDelta(65)), 0);
    mDriver->AddRotarySteps(66, 4);
    QCOMPARE(int(mDriver->GetRotaryDelta(66)), 0);
}

void tst_RotaryUSBDriver::stripIdentifiersPerModel_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("compact");
    QTest::newRow("KS-1") << int(UNIT_TYPE_KS1) << 20 << 42 << 61 << false;
    QTest::newRow("KS-2") << int(UNIT_TYPE_KS2) << 28 << 30 << 61 << false;
    QTest::newRow("KC-3") << int(UNIT_TYPE_KC3) << 24 << 16 << 39 << true;
}

void tst_RotaryUSBDriver::stripIdentifiersPerModel()
{
    QFETCH(int, unitType);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, compact);
    const UBYTE* ids = nullptr;
    int found = 0;
    QCOMPARE(cRotaryUSBDriver::GetRotaryIDs(ids, found, eUnitType(unitType)), compact);
    QCOMPARE(found, count);
    QCOMPARE(int(ids[0]), first);
    QCOMPARE(int(ids[count - 1]), last);
}

CZ_TEST_MAIN(tst_RotaryUSBDriver)
#include "tst_RotaryUSBDriver.moc"
