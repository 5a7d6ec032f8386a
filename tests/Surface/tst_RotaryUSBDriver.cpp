#include "QZTCommon/QZTDefines.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/QZTMultiContinuousControllerDriver.h"
#include "Surface/Core/RotaryDriver.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/RotaryWithDeltaDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "TVNet/Core/MultiCCDriverChild.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QSettings>
#include <functional>
#include <memory>

namespace
{
constexpr UWORD ASSIGNED_FUNCTION = 0x1000;

QString ChannelRotary(int strip)
{
    return QString::asprintf("Control Surface Channel Rotary %02d", strip);
}

// Turns a child's encoder and reads it back, as its controller's tick does.
int Turn(cRotaryUSBDriver& driver, cMultiCCDriverChild& child, UBYTE id, int steps)
{
    driver.AddRotarySteps(id, SBYTE(steps));
    return child.ReadControllerValue();
}

using cEnable = std::function<void(cRotaryUSBDriver&, bool)>;
} // namespace

Q_DECLARE_METATYPE(cEnable)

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
    void channelRotariesFollowTheModel_data();
    void channelRotariesFollowTheModel();
    void channelRotaryFunctionsHaveTheirRanges_data();
    void channelRotaryFunctionsHaveTheirRanges();
    void encoderFunctionManagerChoosesTheFunctionTurned();
    void compactPEQRotaryTurnsFrequencyOrWidth();
    void compactModelsLackTheLargePEQChildren();
    void processingRotariesAreEnabledOneByOne_data();
    void processingRotariesAreEnabledOneByOne();
    void peqControlsLeaveTheOuterBandsToTheirOwnOperations();
    void compactPEQControlsEnableFunctions();
    void registersWithTheUSBManagerForOneSetup();

private:
    static cNetObject* Find(const QString& name) { return gRegistryRouter->FindLocalObject(qPrintable(name)); }

    void Build(int consoleId);
    void Settle();

    template <class T> T* Rotary(const char* name) { return dynamic_cast<T*>(mDriver->FindRotary(name)); }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cTestControl> mEncoderFunction;
    std::unique_ptr<cTestControl> mWidthShift;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cRotaryUSBDriver> mDriver;
};

void tst_RotaryUSBDriver::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    // The switch managers the multi-function rotaries follow.
    mEncoderFunction = std::make_unique<cTestControl>(cRotaryUSBDriver::ENCODER_FUNCTION_MANAGER, 1);
    mWidthShift = std::make_unique<cTestControl>("Control Surface Width Shift Switch", 1);
    Build(-1);
}

void tst_RotaryUSBDriver::cleanup()
{
    mDriver.reset();
    mHardware.reset();
    mWidthShift.reset();
    mEncoderFunction.reset();
    mTraces.reset();
    mRouter.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
}

void tst_RotaryUSBDriver::Build(int consoleId)
{
    mDriver.reset();
    if (consoleId < 0)
    {
        QSettings().remove(SETTINGS_CONSOLE_ID);
    }
    else
    {
        QSettings().setValue(SETTINGS_CONSOLE_ID, consoleId);
    }
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDriver = std::make_unique<cRotaryUSBDriver>(*mHardware, nullptr, nullptr);
    Settle();
}

// Delivers until the builder has made every queued link.
void tst_RotaryUSBDriver::Settle()
{
    for (int pass = 0; pass < 100; ++pass)
    {
        mRouter->DeliverPending();
        if (mRouter->Buffered() == 0 && !gSystemBuilder->IsBusy())
        {
            return;
        }
    }
    QFAIL("the builder did not settle");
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

void tst_RotaryUSBDriver::channelRotariesFollowTheModel_data()
{
    QTest::addColumn<int>("consoleId");
    QTest::addColumn<int>("strips");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("lastId");
    QTest::newRow("KS-1") << -1 << 20 << 42 << 61;
    QTest::newRow("KS-2") << 10 << 28 << 30 << 61;
    QTest::newRow("KS-3") << 11 << 36 << 30 << 65;
    QTest::newRow("KC-1") << 12 << 12 << 28 << 39;
    QTest::newRow("KC-2") << 13 << 20 << 16 << 35;
}

void tst_RotaryUSBDriver::channelRotariesFollowTheModel()
{
    QFETCH(int, consoleId);
    QFETCH(int, strips);
    QFETCH(int, firstId);
    QFETCH(int, lastId);
    Build(consoleId);
    QCOMPARE(int(mDriver->GetNumberOfChannelRotaries()), strips);
    QCOMPARE(int(mDriver->GetChannelRotary(0)->GetRotaryId()), firstId);
    QCOMPARE(int(mDriver->GetChannelRotary(UBYTE(strips - 1))->GetRotaryId()), lastId);
    QVERIFY(!mDriver->GetChannelRotary(UBYTE(strips)));
    QVERIFY(Find(ChannelRotary(strips)));
    QVERIFY(Find(ChannelRotary(strips) + " - Child 07"));
    QVERIFY(!Find(ChannelRotary(strips) + " - Child 08"));
    QVERIFY(!Find(ChannelRotary(strips + 1)));
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_RotaryUSBDriver::channelRotaryFunctionsHaveTheirRanges_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("nullAtMinimum");
    QTest::newRow("gain") << 0 << 0x6800 << 0x9800 << 144 << false;
    QTest::newRow("pan") << 1 << 0 << 74 << 1 << false;
    QTest::newRow("custom rotary 1") << 2 << 0x5800 << 0x8A00 << 150 << true;
    QTest::newRow("custom rotary 4") << 5 << 0x5800 << 0x8A00 << 150 << true;
    QTest::newRow("sends") << 6 << 0 << 0xFFFF << 256 << false;
}

void tst_RotaryUSBDriver::channelRotaryFunctionsHaveTheirRanges()
{
    QFETCH(int, function);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(bool, nullAtMinimum);
    cMultiCCDriverChild* child = mDriver->GetChannelRotary(0)->GetChild(UBYTE(function));
    QVERIFY(child);
    QVERIFY(mDriver->GetChannelRotary(0)->IsEnabled(UBYTE(function)));
    QCOMPARE(int(child->GetMinimum()), minimum);
    QCOMPARE(int(child->GetMaximum()), maximum);
    QCOMPARE(int(child->GetRotaryScaleFactor()), step);
    child->WriteControllerValue(0);
    QCOMPARE(int(child->ReadControllerValue()), nullAtMinimum ? 0 : minimum);
}

void tst_RotaryUSBDriver::encoderFunctionManagerChoosesTheFunctionTurned()
{
    cQZTMultiContinuousControllerDriver* rotary = mDriver->GetChannelRotary(2);
    cMultiCCDriverChild* gain = rotary->GetChild(0);
    cMultiCCDriverChild* pan = rotary->GetChild(1);
    gain->WriteControllerValue(0x8000);
    pan->WriteControllerValue(37);

    QCOMPARE(Turn(*mDriver, *gain, 44, 2), 0x8000 + 2 * 144);
    QCOMPARE(int(pan->ReadControllerValue()), 37);

    mEncoderFunction->Press(ASSIGNED_FUNCTION, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(int(rotary->GetAssignedChild()), 1);
    // The pan is read first, as the assigned function takes the encoder's detents.
    QCOMPARE(Turn(*mDriver, *pan, 44, -3), 34);
    QCOMPARE(int(gain->ReadControllerValue()), 0x8000 + 2 * 144);
    // Another strip's encoder does not move it.
    QCOMPARE(Turn(*mDriver, *pan, 45, 5), 34);
}

void tst_RotaryUSBDriver::compactPEQRotaryTurnsFrequencyOrWidth()
{
    Build(13);
    auto* band = dynamic_cast<cQZTMultiContinuousControllerDriver*>(Find("Control Surface PEQ LF Freq Width Rotary"));
    QVERIFY(band);
    QCOMPARE(int(band->GetRotaryId()), 7);
    cMultiCCDriverChild* frequency = band->GetChild(cRotaryUSBDriver::PEQ_FREQUENCY);
    cMultiCCDriverChild* width = band->GetChild(cRotaryUSBDriver::PEQ_WIDTH);
    QVERIFY(frequency && width);
    QCOMPARE(int(frequency->GetMinimum()), 10699);
    QCOMPARE(int(frequency->GetMaximum()), 26007);
    QCOMPARE(int(width->GetMaximum()), 6272);
    frequency->WriteControllerValue(20000);
    width->WriteControllerValue(3000);

    QCOMPARE(Turn(*mDriver, *frequency, 7, 1), 20000 + 179);
    mWidthShift->Press(ASSIGNED_FUNCTION, Bytes({1}));
    mRouter->DeliverPending();
    QCOMPARE(Turn(*mDriver, *width, 7, -2), 3000 - 2 * 74);
    QCOMPARE(int(frequency->ReadControllerValue()), 20000 + 179);
}

void tst_RotaryUSBDriver::compactModelsLackTheLargePEQChildren()
{
    Build(12);
    QVERIFY(!mDriver->FindRotary("Control Surface PEQ HF Freq Width Rotary - Child 02"));
    // The compact band's own child has the name instead.
    QVERIFY(Find("Control Surface PEQ HF Freq Width Rotary - Child 02"));
    QVERIFY(Find("Control Surface PEQ HF Freq Width Rotary"));
}

void tst_RotaryUSBDriver::processingRotariesAreEnabledOneByOne_data()
{
    QTest::addColumn<cEnable>("enable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("preamp gain") << cEnable(&cRotaryUSBDriver::EnablePreAmpGainControl)
                                 << "Control Surface Preamp Gain Rotary" << 26;
    QTest::newRow("preamp trim") << cEnable(&cRotaryUSBDriver::EnablePreAmpTrimControl)
                                 << "Control Surface Preamp Trim Rotary" << 27;
    QTest::newRow("HPF") << cEnable(&cRotaryUSBDriver::EnableHPFControls) << "Control Surface HPF Rotary" << 28;
    QTest::newRow("LPF") << cEnable(&cRotaryUSBDriver::EnableLPFControls) << "Control Surface LPF Rotary" << 29;
    QTest::newRow("LF gain") << cEnable(&cRotaryUSBDriver::EnablePEQLFGainControl)
                             << "Control Surface PEQ LF Gain Rotary" << 23;
    QTest::newRow("HF gain") << cEnable(&cRotaryUSBDriver::EnablePEQHFGainControl)
                             << "Control Surface PEQ HF Gain Rotary" << 16;
    QTest::newRow("LF width") << cEnable(&cRotaryUSBDriver::EnablePEQLFWidthControl)
                              << "Control Surface PEQ LF Freq Width Rotary - Child 02" << 22;
    QTest::newRow("HF width") << cEnable(&cRotaryUSBDriver::EnablePEQHFWidthControl)
                              << "Control Surface PEQ HF Freq Width Rotary - Child 02" << 15;
}

void tst_RotaryUSBDriver::processingRotariesAreEnabledOneByOne()
{
    QFETCH(cEnable, enable);
    QFETCH(QString, name);
    QFETCH(int, id);
    auto* rotary = Rotary<cRotaryDriver>(qPrintable(name));
    QVERIFY(rotary);
    const UWORD start = rotary->ReadControllerValue();

    enable(*mDriver, true);
    QVERIFY(rotary->IsEnabled());
    mDriver->AddRotarySteps(UBYTE(id), 1);
    QCOMPARE(int(rotary->ReadControllerValue()), start + rotary->GetStep());

    // Disabling drops the detents still pending.
    mDriver->AddRotarySteps(UBYTE(id), 1);
    enable(*mDriver, false);
    QVERIFY(!rotary->IsEnabled());
    enable(*mDriver, true);
    QCOMPARE(int(rotary->ReadControllerValue()), start + rotary->GetStep());
}

void tst_RotaryUSBDriver::peqControlsLeaveTheOuterBandsToTheirOwnOperations()
{
    const QStringList enabledWithTheSection = {
        "Control Surface PEQ LM Gain Rotary",
        "Control Surface PEQ HM Gain Rotary",
        "Control Surface PEQ LF Freq Width Rotary - Child 01",
        "Control Surface PEQ LM Freq Width Rotary - Child 01",
        "Control Surface PEQ HM Freq Width Rotary - Child 01",
        "Control Surface PEQ HF Freq Width Rotary - Child 01",
        "Control Surface PEQ LM Freq Width Rotary - Child 02",
        "Control Surface PEQ HM Freq Width Rotary - Child 02",
    };
    const QStringList outerBands = {
        "Control Surface PEQ LF Gain Rotary",
        "Control Surface PEQ HF Gain Rotary",
        "Control Surface PEQ LF Freq Width Rotary - Child 02",
        "Control Surface PEQ HF Freq Width Rotary - Child 02",
    };
    const auto enabled = [this](const QString& name) { return Rotary<cRotaryDriver>(qPrintable(name))->IsEnabled(); };

    mDriver->EnablePEQControls(true);
    for (const QString& name : enabledWithTheSection)
    {
        QVERIFY2(enabled(name), qPrintable(name));
    }
    for (const QString& name : outerBands)
    {
        QVERIFY2(!enabled(name), qPrintable(name));
    }

    mDriver->EnablePEQLFGainControl(true);
    mDriver->EnablePEQLFWidthControl(true);
    mDriver->EnablePEQHFGainControl(true);
    mDriver->EnablePEQHFWidthControl(true);
    mDriver->EnablePEQControls(false);
    for (const QString& name : enabledWithTheSection + outerBands)
    {
        QVERIFY2(!enabled(name), qPrintable(name));
    }
}

void tst_RotaryUSBDriver::compactPEQControlsEnableFunctions()
{
    Build(14);
    const auto band = [](const char* name)
    {
        return dynamic_cast<cQZTMultiContinuousControllerDriver*>(
            Find(QString("Control Surface PEQ %1 Freq Width Rotary").arg(name)));
    };
    cQZTMultiContinuousControllerDriver* lf = band("LF");
    cQZTMultiContinuousControllerDriver* lm = band("LM");
    QVERIFY(lf && lm && band("HM") && band("HF"));

    mDriver->EnablePEQControls(false);
    for (const char* name : {"LF", "LM", "HM", "HF"})
    {
        QVERIFY(!band(name)->IsEnabled(cRotaryUSBDriver::PEQ_FREQUENCY));
        QVERIFY(!band(name)->IsEnabled(cRotaryUSBDriver::PEQ_WIDTH));
    }
    mDriver->EnablePEQControls(true);
    QVERIFY(lf->IsEnabled(cRotaryUSBDriver::PEQ_FREQUENCY));
    QVERIFY(!lf->IsEnabled(cRotaryUSBDriver::PEQ_WIDTH));
    QVERIFY(lm->IsEnabled(cRotaryUSBDriver::PEQ_WIDTH));
    mDriver->EnablePEQLFWidthControl(true);
    QVERIFY(lf->IsEnabled(cRotaryUSBDriver::PEQ_WIDTH));

    // A disabled function keeps its value while its encoder turns.
    mWidthShift->Press(ASSIGNED_FUNCTION, Bytes({1}));
    mRouter->DeliverPending();
    cMultiCCDriverChild* width = band("HF")->GetChild(cRotaryUSBDriver::PEQ_WIDTH);
    width->WriteControllerValue(1000);
    QCOMPARE(Turn(*mDriver, *width, 5, 3), 1000);
    mDriver->EnablePEQHFWidthControl(true);
    QCOMPARE(Turn(*mDriver, *width, 5, 3), 1000 + 3 * 74);
}

void tst_RotaryUSBDriver::registersWithTheUSBManagerForOneSetup()
{
    mDriver.reset();
    cUSBManager manager("/dev/test", "x");
    {
        cRotaryUSBDriver driver(*mHardware, &manager, nullptr);
        QCOMPARE(manager.GetDriverCount(), 1);
        QCOMPARE(manager.GetDriverEntry(0).mDriver, static_cast<cUSBDriverBase*>(&driver));
        QCOMPARE(int(manager.GetDriverEntry(0).mPriority), 32);
        QCOMPARE(int(manager.GetDriverEntry(0).mKickPeriod), 1);
        // Without a device the manager's start pass did not run.
        QVERIFY(driver.USBSetup());
        QVERIFY(!driver.USBSetup());
    }
    QCOMPARE(manager.GetDriverCount(), 0);

    QBuffer device;
    device.open(QIODevice::WriteOnly);
    manager.SetDevice(&device);
    cRotaryUSBDriver driver(*mHardware, &manager, nullptr);
    QVERIFY(!driver.USBSetup());
    QCOMPARE(device.size(), 0);
}

CZ_TEST_MAIN(tst_RotaryUSBDriver)
#include "tst_RotaryUSBDriver.moc"
