#include "QZTCommon/QZTDefines.h"
#include "Surface/Core/ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/RotaryDriver.h"
#include "Surface/Core/RotaryUSBDriver.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/MultiContinuousControllerDriverBase.h"
#include "TVNet/Core/SystemBuilder.h"

#include "RouterFixture.h"
#include "SurfaceTestControls.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSet>
#include <QSettings>
#include <memory>

namespace
{
constexpr UBYTE INPUT = 5;

// A mirror whose hooks do nothing; the test patches its input sources.
class cPatchableMirror : public cChannelMapperDiscovery
{
public:
    cPatchableMirror() : cChannelMapperDiscovery("Channel Mapper Discovery", nullptr, nullptr, nullptr, nullptr) {}
    void VirtualSoundCheckUpdated() override {}
    void VirtualSoundCheckUpdated(UBYTE) override {}

    void PatchInput(UBYTE input, sAudioSource source)
    {
        cTVNetMessage message(UWORD(NUMBER_OF_INPUTS * ENTRY_SIZE));
        for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        {
            const sAudioSource entry = i == input ? source : sAudioSource();
            message.SetDataBufferUBYTE(UBYTE(entry.mSourceType), UWORD(i * ENTRY_SIZE));
            message.SetDataBufferUWORD(entry.mSourceNumber, UWORD(i * ENTRY_SIZE + 1));
        }
        message.mMethod = INPUT_SOURCE_A;
        message.mConnectionId = 0xFFFF;
        EntrypointMessage(message);
    }

private:
    static constexpr UWORD INPUT_SOURCE_A = 0x1000;
};

// Records what the manager asks of the surface, in order.
class cRecordingActuator : public cProcessingSurfaceVisibilityActuatorInterface
{
public:
    void EnableSwitchLEDPEQControls(bool enable) override { Add("PEQ switches", enable); }
    void EnableRotaryPEQControls(bool enable) override { Add("PEQ rotaries", enable); }
    void EnablePEQLFWidthControl(bool enable) override { Add("LF width", enable); }
    void EnablePEQLFGainControl(bool enable) override { Add("LF gain", enable); }
    void EnablePEQHFWidthControl(bool enable) override { Add("HF width", enable); }
    void EnablePEQHFGainControl(bool enable) override { Add("HF gain", enable); }
    void EnableSwitchLEDPreAmpControls(bool enable) override { Add("preamp switches", enable); }
    void EnableSwitchLEDPreAmpTrimControls(bool enable) override { Add("trim switches", enable); }
    void EnableRotaryPreAmpGainControl(bool enable) override { Add("preamp gain", enable); }
    void EnableRotaryPreAmpTrimControl(bool enable) override { Add("preamp trim", enable); }
    void EnableSwitchLEDHPFControls(bool enable) override { Add("HPF switch", enable); }
    void EnableRotaryHPFControls(bool enable) override { Add("HPF rotary", enable); }
    void EnableSwitchLEDLPFControls(bool enable) override { Add("LPF switch", enable); }
    void EnableRotaryLPFControls(bool enable) override { Add("LPF rotary", enable); }

    QStringList mCalls;

private:
    void Add(const char* group, bool enable)
    {
        mCalls.append(QStringLiteral("%1 %2").arg(group, enable ? "on" : "off"));
    }
};

QStringList Calls(std::initializer_list<const char*> calls)
{
    QStringList list;
    for (const char* call : calls)
    {
        list.append(QString::fromLatin1(call));
    }
    return list;
}

// The preamp, trim, HPF and LPF calls of a strip with nothing to offer.
QStringList NoPreAmpsOrFilters()
{
    return Calls({"preamp switches off", "preamp gain off", "trim switches off", "preamp trim off", "HPF switch off",
                  "HPF rotary off", "LPF switch off", "LPF rotary off"});
}
} // namespace

class tst_ProcessingSurfaceVisibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void micPreInputLightsThePreampGainRotary();
    void withoutEQPermissionFiltersAndPEQGoDark();
    void trimOnTheSurfaceTakesThePreampGain();
    void stripTypesChooseTheControls_data();
    void stripTypesChooseTheControls();
    void bandTypesChooseGainAndWidth_data();
    void bandTypesChooseGainAndWidth();
    void eqPermissionByStripType_data();
    void eqPermissionByStripType();
    void missingPartsAreTraced();
    void lumoWidthShiftSwapsFrequencyAndWidthLEDs();
    void badWidthShiftByteCountsAsOn();
    void largeSurfaceWidthFollowsItsOwnRotary();

private:
    void Build(int consoleId);
    void Settle();
    void PatchMicPreInput(bool trimOnSurface);
    void Update(eChannelStripType stripType, eParametricEQType lf = PEQ_BELL, eParametricEQType hf = PEQ_BELL);
    bool RotaryEnabled(const char* name) const;
    // Whether the LED image shows the LED lit (active low).
    bool Lit(int byte, UBYTE mask) const;
    int LED(int led) const;

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardware;
    std::unique_ptr<cDiagnosticModeManager> mDiagnostics;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDs;
    std::unique_ptr<cRotaryUSBDriver> mRotaries;
    std::unique_ptr<cPatchableMirror> mMirror;
    std::unique_ptr<cPreAmpOptionDiscovery> mOptions;
    std::unique_ptr<cProcessingSurfaceVisibilityActuator> mActuator;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mManager;
    std::unique_ptr<cTestControl> mWatcher;
    QSet<int> mPermissions;
};

void tst_ProcessingSurfaceVisibility::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
    mTraces = std::make_unique<cTraceCapture>();
    mMirror = std::make_unique<cPatchableMirror>();
    mOptions = std::make_unique<cPreAmpOptionDiscovery>(cPreAmpOptionDiscovery::OBJECT_NAME, nullptr);
    // The mirror's links reach for a rack that is not there and would hold up the builder.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mPermissions = {USER_PERMISSION_PREAMP, USER_PERMISSION_EQ, USER_PERMISSION_EXT_IN, USER_PERMISSION_PEQ,
                    USER_PERMISSION_FX_PARAMETERS};
}

void tst_ProcessingSurfaceVisibility::cleanup()
{
    mWatcher.reset();
    mManager.reset();
    mActuator.reset();
    mRotaries.reset();
    mSwitchLEDs.reset();
    mDiagnostics.reset();
    mHardware.reset();
    mOptions.reset();
    mMirror.reset();
    mTraces.reset();
    mRouter.reset();
    QSettings().remove(SETTINGS_CONSOLE_ID);
}

void tst_ProcessingSurfaceVisibility::Build(int consoleId)
{
    QSettings().setValue(SETTINGS_CONSOLE_ID, consoleId);
    mHardware = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
    mDiagnostics = std::make_unique<cDiagnosticModeManager>("Diagnostic Mode Manager", *mHardware);
    mSwitchLEDs =
        std::make_unique<cSwitchLEDUSBDriver>(*mHardware, nullptr, mHardware->IsKCSurface(), mDiagnostics.get());
    mRotaries = std::make_unique<cRotaryUSBDriver>(*mHardware, nullptr, mSwitchLEDs.get());
    mActuator = std::make_unique<cProcessingSurfaceVisibilityActuator>(mSwitchLEDs.get(), mRotaries.get());
    mManager = std::make_unique<cProcessingSurfaceVisibilityManager>(mActuator.get(), mMirror.get(), mOptions.get());
    mManager->SetPermissionCheck([this](eUserPermissions permission) { return mPermissions.contains(permission); });
    mWatcher = std::make_unique<cTestControl>("Test LED Watcher", 1);
    for (UWORD led = 0; led < cProcessingSurfaceVisibilityActuator::NUMBER_OF_LEDS; ++led)
    {
        mWatcher->Subscribe(*mActuator, UWORD(0x1000 + led), false);
    }
    Settle();
}

// Delivers until the builder has made every queued link.
void tst_ProcessingSurfaceVisibility::Settle()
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

// Input 5 is fed from rack mic 4, its trim kept off the surface.
void tst_ProcessingSurfaceVisibility::PatchMicPreInput(bool trimOnSurface)
{
    mMirror->PatchInput(INPUT, sAudioSource(SOURCE_RERIDODO_INPUT, 3));
    cTVNetMessage option(1);
    option.mMethod = UWORD(0x1000 + INPUT);
    option.SetDataBufferUBYTE(trimOnSurface ? 1 : 0, 0);
    mOptions->EntrypointMessage(option);
}

void tst_ProcessingSurfaceVisibility::Update(eChannelStripType stripType, eParametricEQType lf, eParametricEQType hf)
{
    mManager->UpdateSurfaceControls(cChannelSelectorLite::ChannelTypeOfStrip(stripType, INPUT), stripType, INPUT, lf,
                                    hf);
    Settle();
}

bool tst_ProcessingSurfaceVisibility::RotaryEnabled(const char* name) const
{
    const auto* rotary = dynamic_cast<const cRotaryDriver*>(mRotaries->FindRotary(name));
    return rotary && rotary->IsEnabled();
}

bool tst_ProcessingSurfaceVisibility::Lit(int byte, UBYTE mask) const
{
    return (mSwitchLEDs->GetLEDImage()[byte] & mask) == 0;
}

// The last state the actuator sent for the LED; -1 when none.
int tst_ProcessingSurfaceVisibility::LED(int led) const
{
    const QByteArray last = mWatcher->Last(UWORD(0x1000 + led));
    return last.isEmpty() ? -1 : int(UBYTE(last[0]));
}

// The preamp option of input 5 keeps its trim off the surface.
void tst_ProcessingSurfaceVisibility::micPreInputLightsThePreampGainRotary()
{
    Build(UNIT_TYPE_KS1);
    PatchMicPreInput(false);
    mPermissions = {USER_PERMISSION_PREAMP, USER_PERMISSION_EQ};
    QVERIFY(!RotaryEnabled("Control Surface Preamp Gain Rotary"));
    QVERIFY(!Lit(22, 0x04));

    Update(INPUT_CHANNEL);
    QVERIFY(RotaryEnabled("Control Surface Preamp Gain Rotary"));
    QVERIFY(Lit(22, 0x04));
    QVERIFY(RotaryEnabled("Control Surface HPF Rotary"));
    QVERIFY(Lit(22, 0x80));
    QVERIFY(RotaryEnabled("Control Surface PEQ LM Gain Rotary"));
    QVERIFY(Lit(24, 0x20));
}

void tst_ProcessingSurfaceVisibility::withoutEQPermissionFiltersAndPEQGoDark()
{
    Build(UNIT_TYPE_KS1);
    PatchMicPreInput(false);
    mPermissions = {USER_PERMISSION_PREAMP, USER_PERMISSION_EQ};
    Update(INPUT_CHANNEL);
    mPermissions = {USER_PERMISSION_PREAMP};
    Update(INPUT_CHANNEL);

    for (const char* rotary :
         {"Control Surface HPF Rotary", "Control Surface LPF Rotary", "Control Surface PEQ LF Gain Rotary",
          "Control Surface PEQ LM Gain Rotary", "Control Surface PEQ HM Gain Rotary",
          "Control Surface PEQ HF Gain Rotary", "Control Surface PEQ LF Freq Width Rotary - Child 01",
          "Control Surface PEQ LF Freq Width Rotary - Child 02", "Control Surface PEQ LM Freq Width Rotary - Child 01",
          "Control Surface PEQ LM Freq Width Rotary - Child 02", "Control Surface PEQ HM Freq Width Rotary - Child 01",
          "Control Surface PEQ HM Freq Width Rotary - Child 02", "Control Surface PEQ HF Freq Width Rotary - Child 01",
          "Control Surface PEQ HF Freq Width Rotary - Child 02"})
    {
        QVERIFY2(!RotaryEnabled(rotary), rotary);
    }
    const std::pair<int, UBYTE> dark[] = {{22, 0x80}, {21, 0x02}, {24, 0x02}, {24, 0x04}, {24, 0x01},
                                          {24, 0x20}, {24, 0x40}, {24, 0x10}, {23, 0x02}, {23, 0x04},
                                          {23, 0x01}, {23, 0x20}, {23, 0x40}, {23, 0x10}};
    for (const auto& led : dark)
    {
        QVERIFY2(!Lit(led.first, led.second), qPrintable(QString::number(led.first)));
    }
    // The preamp still follows its own permission.
    QVERIFY(RotaryEnabled("Control Surface Preamp Gain Rotary"));
    QVERIFY(Lit(22, 0x04));
}

void tst_ProcessingSurfaceVisibility::trimOnTheSurfaceTakesThePreampGain()
{
    Build(UNIT_TYPE_KS1);
    PatchMicPreInput(true);
    QVERIFY(mOptions->GetInputPreAmpTrimOnSurface(INPUT));
    const bool trim = mMirror->HasChannelGotTrim(AUDIO_CHANNEL_TYPE_INPUT, INPUT);
    Update(INPUT_CHANNEL);
    QVERIFY(!RotaryEnabled("Control Surface Preamp Gain Rotary"));
    QVERIFY(!Lit(22, 0x04));
    QCOMPARE(RotaryEnabled("Control Surface Preamp Trim Rotary"), trim);
    QCOMPARE(Lit(22, 0x20), trim);

    // Without the preamp permission neither.
    mPermissions.remove(USER_PERMISSION_PREAMP);
    Update(INPUT_CHANNEL);
    QVERIFY(!RotaryEnabled("Control Surface Preamp Trim Rotary"));
    QVERIFY(!Lit(22, 0x20));
}

void tst_ProcessingSurfaceVisibility::stripTypesChooseTheControls_data()
{
    QTest::addColumn<int>("stripType");
    QTest::addColumn<QStringList>("calls");
    const QStringList eqOn =
        Calls({"PEQ switches on", "PEQ rotaries on", "LF width on", "LF gain on", "HF width on", "HF gain on"});
    const QStringList eqOff = Calls({"PEQ switches off", "PEQ rotaries off"});
    QTest::newRow("FX return") << int(FX_RETURN_CHANNEL) << eqOn + NoPreAmpsOrFilters();
    // Strips without processing disable the PEQ rotaries a second time.
    QTest::newRow("FX send") << int(MONO_FX_SEND_CHANNEL) << eqOff + NoPreAmpsOrFilters() + Calls({"PEQ rotaries off"});
    QTest::newRow("stereo FX send") << int(STEREO_FX_SEND_CHANNEL)
                                    << eqOff + NoPreAmpsOrFilters() + Calls({"PEQ rotaries off"});
    QTest::newRow("9") << 9 << eqOff + NoPreAmpsOrFilters() + Calls({"PEQ rotaries off"});
    QTest::newRow("DCA") << int(DCA_CHANNEL) << eqOff + NoPreAmpsOrFilters() + Calls({"PEQ rotaries off"});
    QTest::newRow("none") << int(NO_CHANNEL) << eqOff + NoPreAmpsOrFilters() + Calls({"PEQ rotaries off"});
}

void tst_ProcessingSurfaceVisibility::stripTypesChooseTheControls()
{
    QFETCH(int, stripType);
    QFETCH(QStringList, calls);
    cRecordingActuator actuator;
    cProcessingSurfaceVisibilityManager manager(&actuator, mMirror.get(), mOptions.get());
    manager.SetPermissionCheck([](eUserPermissions) { return true; });
    manager.UpdateSurfaceControls(AUDIO_CHANNEL_TYPE_FX_RETURN, eChannelStripType(stripType), 2, PEQ_BELL, PEQ_BELL);
    QCOMPARE(actuator.mCalls, calls);
}

void tst_ProcessingSurfaceVisibility::bandTypesChooseGainAndWidth_data()
{
    QTest::addColumn<int>("lf");
    QTest::addColumn<int>("hf");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("unsupported");
    QTest::newRow("bells") << int(PEQ_BELL) << int(PEQ_BELL)
                           << Calls({"LF width on", "LF gain on", "HF width on", "HF gain on"}) << 0;
    QTest::newRow("bell and HF shelf") << int(PEQ_BELL) << int(PEQ_HF_SHELF)
                                       << Calls({"LF width on", "LF gain on", "HF width off", "HF gain on"}) << 0;
    QTest::newRow("shelves") << int(PEQ_LF_SHELF) << int(PEQ_HF_SHELF)
                             << Calls({"LF width off", "LF gain on", "HF width off", "HF gain on"}) << 0;
    QTest::newRow("filters") << int(PEQ_HPF) << int(PEQ_LPF)
                             << Calls({"LF width off", "LF gain off", "HF width off", "HF gain off"}) << 0;
    QTest::newRow("fixed-gain shelves") << int(PEQ_LF_SHELF_MINUS9) << int(PEQ_HF_SHELF_MINUS9)
                                        << Calls({"LF width off", "LF gain off", "HF width off", "HF gain off"}) << 0;
    QTest::newRow("low-pass on LF") << int(PEQ_LPF) << int(PEQ_BELL) << Calls({"HF width on", "HF gain on"}) << 1;
    QTest::newRow("notch on HF") << int(PEQ_BELL) << int(PEQ_NOTCH) << Calls({"LF width on", "LF gain on"}) << 1;
    QTest::newRow("neither") << int(PEQ_HF_SHELF) << 99 << QStringList() << 2;
}

void tst_ProcessingSurfaceVisibility::bandTypesChooseGainAndWidth()
{
    QFETCH(int, lf);
    QFETCH(int, hf);
    QFETCH(QStringList, calls);
    QFETCH(int, unsupported);
    cRecordingActuator actuator;
    cProcessingSurfaceVisibilityManager manager(&actuator, mMirror.get(), mOptions.get());
    manager.SetPermissionCheck([](eUserPermissions permission) { return permission == USER_PERMISSION_FX_PARAMETERS; });
    manager.UpdateSurfaceControls(AUDIO_CHANNEL_TYPE_FX_RETURN, FX_RETURN_CHANNEL, 2, eParametricEQType(lf),
                                  eParametricEQType(hf));
    const QStringList expected = Calls({"PEQ switches on", "PEQ rotaries on"}) + calls + NoPreAmpsOrFilters();
    QCOMPARE(actuator.mCalls, expected);
    QCOMPARE(mTraces->CountErrors("Unsupported EQ type"), unsupported);
}

void tst_ProcessingSurfaceVisibility::eqPermissionByStripType_data()
{
    QTest::addColumn<int>("stripType");
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("input, EQ") << int(INPUT_CHANNEL) << int(USER_PERMISSION_EQ) << true;
    QTest::newRow("input, PEQ") << int(INPUT_CHANNEL) << int(USER_PERMISSION_PEQ) << false;
    QTest::newRow("stereo group, EQ") << int(STEREO_GROUP_CHANNEL) << int(USER_PERMISSION_EQ) << true;
    QTest::newRow("aux, PEQ") << int(MONO_AUX_CHANNEL) << int(USER_PERMISSION_PEQ) << true;
    QTest::newRow("aux, EQ") << int(MONO_AUX_CHANNEL) << int(USER_PERMISSION_EQ) << false;
    QTest::newRow("main, PEQ") << int(MAIN_CHANNEL) << int(USER_PERMISSION_PEQ) << true;
    QTest::newRow("stereo matrix, PEQ") << int(STEREO_MATRIX_CHANNEL) << int(USER_PERMISSION_PEQ) << true;
    QTest::newRow("FX return, parameters") << int(FX_RETURN_CHANNEL) << int(USER_PERMISSION_FX_PARAMETERS) << true;
    QTest::newRow("FX return, EQ") << int(FX_RETURN_CHANNEL) << int(USER_PERMISSION_EQ) << false;
    QTest::newRow("FX send, PEQ") << int(MONO_FX_SEND_CHANNEL) << int(USER_PERMISSION_PEQ) << false;
    QTest::newRow("DCA, EQ") << int(DCA_CHANNEL) << int(USER_PERMISSION_EQ) << false;
    QTest::newRow("wedge, PEQ") << int(MONO_WEDGE_CHANNEL) << int(USER_PERMISSION_PEQ) << false;
}

void tst_ProcessingSurfaceVisibility::eqPermissionByStripType()
{
    QFETCH(int, stripType);
    QFETCH(int, permission);
    QFETCH(bool, allowed);
    cRecordingActuator actuator;
    cProcessingSurfaceVisibilityManager manager(&actuator, mMirror.get(), mOptions.get());
    manager.SetPermissionCheck([permission](eUserPermissions asked) { return asked == permission; });
    QCOMPARE(manager.CurrentChannelHasEQPermission(eChannelStripType(stripType)), allowed);
    // Nobody logged in holds no permission.
    cProcessingSurfaceVisibilityManager nobody(&actuator, mMirror.get(), mOptions.get());
    QVERIFY(!nobody.CurrentChannelHasEQPermission(eChannelStripType(stripType)));
}

void tst_ProcessingSurfaceVisibility::missingPartsAreTraced()
{
    cProcessingSurfaceVisibilityManager nothing(nullptr, mMirror.get(), nullptr);
    nothing.UpdateSurfaceControls(AUDIO_CHANNEL_TYPE_INPUT, INPUT_CHANNEL, 0, PEQ_BELL, PEQ_BELL);
    cRecordingActuator actuator;
    cProcessingSurfaceVisibilityManager noMirror(&actuator, nullptr, nullptr);
    QCOMPARE(mTraces->CountErrors("NULL pointer in ProcessingSurface Visibility Manager"), 2);
    noMirror.SetPermissionCheck([](eUserPermissions) { return true; });
    noMirror.UpdateSurfaceControls(AUDIO_CHANNEL_TYPE_INPUT, INPUT_CHANNEL, 0, PEQ_BELL, PEQ_BELL);
    // Without a mirror no channel has a preamp or trim; the filters still follow the permission.
    QVERIFY(actuator.mCalls.contains("preamp gain off"));
    QVERIFY(actuator.mCalls.contains("preamp trim off"));
    QVERIFY(actuator.mCalls.contains("HPF rotary on"));
}

void tst_ProcessingSurfaceVisibility::lumoWidthShiftSwapsFrequencyAndWidthLEDs()
{
    using A = cProcessingSurfaceVisibilityActuator;
    Build(UNIT_TYPE_KC2);
    QVERIFY(mSwitchLEDs->GetIsLumo());
    Update(INPUT_CHANNEL, PEQ_BELL, PEQ_HF_SHELF);
    QCOMPARE(LED(A::LED_LF_FREQ), 1);
    QCOMPARE(LED(A::LED_LF_WIDTH), 0);
    QCOMPARE(LED(A::LED_LM_FREQ), 1);
    QCOMPARE(LED(A::LED_LM_WIDTH), 0);
    QCOMPARE(LED(A::LED_HF_FREQ), 1);
    QCOMPARE(LED(A::LED_HF_WIDTH), 0);
    // Frequency and width share one controller per band: function 0 and function 1.
    const auto controller = [](const char* band)
    {
        return dynamic_cast<cMultiContinuousControllerDriverBase*>(gRegistryRouter->FindLocalObject(
            QStringLiteral("Control Surface PEQ %1 Freq Width Rotary").arg(band).toLatin1().constData()));
    };
    QVERIFY(controller("LF") && controller("HF"));
    QVERIFY(controller("LF")->IsEnabled(0));
    QVERIFY(controller("LF")->IsEnabled(1));
    QVERIFY(controller("HF")->IsEnabled(0));
    QVERIFY(!controller("HF")->IsEnabled(1));

    cTVNetMessage shift(1);
    shift.mMethod = A::WIDTH_SHIFT_METHOD;
    shift.SetDataBufferUBYTE(1, 0);
    mActuator->EntrypointMessage(shift);
    Settle();
    QCOMPARE(LED(A::LED_LM_FREQ), 0);
    QCOMPARE(LED(A::LED_LM_WIDTH), 1);
    QCOMPARE(LED(A::LED_HM_FREQ), 0);
    QCOMPARE(LED(A::LED_HM_WIDTH), 1);
    // Only a band whose width is enabled lights its width LED.
    QCOMPARE(LED(A::LED_LF_FREQ), 0);
    QCOMPARE(LED(A::LED_LF_WIDTH), 1);
    QCOMPARE(LED(A::LED_HF_FREQ), 0);
    QCOMPARE(LED(A::LED_HF_WIDTH), 0);
    QVERIFY(Lit(29, 0x04));
    QVERIFY(!Lit(29, 0x02));

    // Still relit without EQ permission.
    mPermissions.clear();
    Update(INPUT_CHANNEL);
    QVERIFY(!controller("LF")->IsEnabled(1));
    QVERIFY(!controller("LM")->IsEnabled(0));
    QCOMPARE(LED(A::LED_LM_WIDTH), 0);
    shift.SetDataBufferUBYTE(0, 0);
    mActuator->EntrypointMessage(shift);
    Settle();
    QCOMPARE(LED(A::LED_LM_FREQ), 1);
    QCOMPARE(LED(A::LED_LF_FREQ), 1);
    QCOMPARE(LED(A::LED_LF_WIDTH), 0);
}

void tst_ProcessingSurfaceVisibility::badWidthShiftByteCountsAsOn()
{
    Build(UNIT_TYPE_KS1);
    cTVNetMessage shift(1);
    shift.mMethod = cProcessingSurfaceVisibilityActuator::WIDTH_SHIFT_METHOD;
    shift.SetDataBufferUBYTE(2, 0);
    mActuator->EntrypointMessage(shift);
    QCOMPARE(mTraces->CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    QVERIFY(mActuator->GetWidthShift());
}

void tst_ProcessingSurfaceVisibility::largeSurfaceWidthFollowsItsOwnRotary()
{
    using A = cProcessingSurfaceVisibilityActuator;
    Build(UNIT_TYPE_KS1);
    Update(INPUT_CHANNEL, PEQ_BELL, PEQ_BELL);
    QVERIFY(RotaryEnabled("Control Surface PEQ LF Freq Width Rotary - Child 02"));
    QVERIFY(RotaryEnabled("Control Surface PEQ LF Gain Rotary"));
    QCOMPARE(LED(A::LED_LF_WIDTH), 1);
    Update(INPUT_CHANNEL, PEQ_LF_SHELF, PEQ_BELL);
    QVERIFY(!RotaryEnabled("Control Surface PEQ LF Freq Width Rotary - Child 02"));
    QVERIFY(RotaryEnabled("Control Surface PEQ LF Freq Width Rotary - Child 01"));
    QVERIFY(RotaryEnabled("Control Surface PEQ LM Freq Width Rotary - Child 02"));
    QCOMPARE(LED(A::LED_LF_WIDTH), 0);
    QCOMPARE(LED(A::LED_LF_FREQ), 1);
    QVERIFY(!Lit(24, 0x01));
    QVERIFY(Lit(24, 0x04));
}

CZ_TEST_GUILESS_MAIN(tst_ProcessingSurfaceVisibility)
#include "tst_ProcessingSurfaceVisibility.moc"
