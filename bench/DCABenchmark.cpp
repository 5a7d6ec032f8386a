#include "DCABenchmark.h"
#include "BenchFullConfiguration.h"
#include "BenchTiming.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/MixMixerDriver.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace
{
// A DCA gain as the network sends it.
void SendGain(cDCALevelsAndMutes& dca, UBYTE number, GAIN gain, UWORD frames)
{
    cTVNetMessage message(4);
    message.mConnectionId = 0xFFFF;
    message.mSource = 0xFFFF;
    message.mMethod = UWORD(0x1000 + number);
    message.SetDataBufferUWORD(GainToUWORD(gain), 0);
    message.SetDataBufferUWORD(frames, 2);
    dca.EntrypointMessage(message);
}

struct sPass
{
    double mMicroseconds = 0.0;
    unsigned long long mWords = 0;
};

template <typename F> sPass MeasurePass(const cInputMixerDriver& driver, const cMixMixerDriver& mixDriver, F work)
{
    const unsigned long long before = driver.GetWordsWritten() + mixDriver.GetWordsWritten();
    const tClock::time_point start = tClock::now();
    work();
    sPass pass;
    pass.mMicroseconds = Microseconds(tClock::now() - start);
    pass.mWords = driver.GetWordsWritten() + mixDriver.GetWordsWritten() - before;
    gRegistryRouter->SyscallPoll();
    return pass;
}
} // namespace

bool RunDCABenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;
    constexpr int PASSES = 20;
    constexpr double TARGET_SHARE = 0.10;
    // Long enough that every measured pass still moves.
    constexpr UWORD FADE_FRAMES = 4 * 200;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nDCAs: no temporary folder for the rack's storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    sPass change;
    sPass ramp;
    {
        cNonVolatileStorageManager storage(folder.filePath("sram.bin"), IMAGE_SIZE, false, true);
        cKRIdentification identification(nullptr, storage);
        gKRIdentification = &identification;
        cReridOdoSceneSafesOrRecallFilter updateFilter;
        cQSnakeStatusManager* slotManagers[3] = {};
        std::unique_ptr<cAudioCoreRX> core(
            new cAudioCoreRX(nullptr, nullptr, storage, updateFilter, nullptr, nullptr, slotManagers, false, nullptr));
        identification.SetACDM(core.get());
        cTVNetMessage configuration;
        configuration.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        FullConfiguration().PackTVNetMessage(configuration, 0);
        identification.SetMixerConfiguration(configuration, true);
        gRegistryRouter->SyscallPoll();
        cInputMixer& mixer = *core->GetInputMixer()->GetInputMixer();
        const cInputMixerDriver& driver = *core->GetInputMixer();
        cDCALevelsAndMutes& dca = *core->GetDCALevelsAndMutes();
        cMixMixer& mixMixer = *core->GetMixMixer()->GetMixMixer();
        const cMixMixerDriver& mixDriver = *core->GetMixMixer();

        // Every input at 0 dB into the mains, a member of DCA 0 and of one
        // more DCA, so every DCA ramps some inputs.
        for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            mixer.SetMainGain(UBYTE(input), 0, 0);
            mixer.SetDCAGroupAssign(0, UBYTE(input), true);
            mixer.SetDCAGroupAssign(UBYTE(1 + input % 31), UBYTE(input), true);
        }
        // Every bus at 0 dB, the groups into the mains and post 0 dB into
        // every aux, all in DCA 0 and one more.
        for (int bus = 0; bus < cMixMixer::NUMBER_OF_BUSES; ++bus)
        {
            mixMixer.SetMixGain(UBYTE(bus), 0, 0);
            if (bus < mixMixer.GetFirstMonoFXSendBus())
            {
                mixMixer.MIDISetMainOnSwitch(UBYTE(bus), true);
                for (int aux = mixMixer.GetFirstMonoAuxBus(); aux < mixMixer.GetFirstMainBus(); ++aux)
                {
                    mixMixer.SetAuxGain(UBYTE(bus), UBYTE(aux), 0, 0);
                }
            }
            mixMixer.SetDCAGroupAssign(0, UBYTE(bus), true);
            mixMixer.SetDCAGroupAssign(UBYTE(1 + bus % 31), UBYTE(bus), true);
        }
        gRegistryRouter->SyscallPoll();

        for (int pass = 0; pass < PASSES; ++pass)
        {
            const GAIN gain = GAIN(pass % 2 ? -2560 : -1280);
            const sPass one = MeasurePass(driver, mixDriver, [&] { SendGain(dca, 0, gain, 0); });
            change.mMicroseconds += one.mMicroseconds;
            change.mWords += one.mWords;
            complete = complete && one.mWords > 0;
        }

        for (UBYTE number = 0; number < cDCALevelsAndMutes::NUMBER_OF_DCAS; ++number)
        {
            SendGain(dca, number, -20000, FADE_FRAMES);
        }
        gRegistryRouter->SyscallPoll();
        for (int pass = 0; pass < PASSES; ++pass)
        {
            for (int tick = 0; tick < 3; ++tick)
            {
                dca.ActionTick();
            }
            const sPass one = MeasurePass(driver, mixDriver, [&] { dca.ActionTick(); });
            ramp.mMicroseconds += one.mMicroseconds;
            ramp.mWords += one.mWords;
            complete = complete && one.mWords > 0;
        }

        identification.SetACDM(nullptr);
        core.reset();
        gKRIdentification = nullptr;
    }
    UninitialiseSyscall();
    const double changeUs = change.mMicroseconds / PASSES;
    const double rampUs = ramp.mMicroseconds / PASSES;
    std::printf("\nDCAs over the input and mix mixers, 128 inputs and 64 buses (%d passes; per pass)\n", PASSES);
    std::printf("%-44s %10s %8s %7s\n", "pass", "us", "words", "% tick");
    std::printf("%-44s %10.1f %8.0f %6.2f%%\n", "gain change of a DCA holding every channel", changeUs,
                double(change.mWords) / PASSES, 100.0 * changeUs / TICK_PERIOD_US);
    std::printf("%-44s %10.1f %8.0f %6.2f%%\n", "tick with all 32 DCAs ramping", rampUs, double(ramp.mWords) / PASSES,
                100.0 * rampUs / TICK_PERIOD_US);
    std::printf("Target (each under %.0f %% of the 20 ms tick): %s\n", 100.0 * TARGET_SHARE,
                complete && changeUs / TICK_PERIOD_US < TARGET_SHARE && rampUs / TICK_PERIOD_US < TARGET_SHARE
                    ? "met"
                    : "missed");
    return complete;
}
