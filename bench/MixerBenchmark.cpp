#include "MixerBenchmark.h"
#include "BenchFullConfiguration.h"
#include "BenchTiming.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/InputMixerDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace
{
// Sets every input's fader and every send to the gain, at once or faded.
void SetAll(cInputMixer& mixer, GAIN target, UWORD frames)
{
    for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
    {
        mixer.SetMainGain(UBYTE(input), target, frames);
        for (int bus = 0; bus < cMixer::NUMBER_OF_BUSES; ++bus)
        {
            const UBYTE kind = mixer.GetMixType(UWORD(bus));
            if (kind == MIX_TYPE_MONO_AUX || kind == MIX_TYPE_STEREO_AUX_LEFT)
            {
                mixer.SetAuxGain(UBYTE(input), UBYTE(bus), target, frames);
            }
            else if (kind == MIX_TYPE_MONO_MATRIX || kind == MIX_TYPE_STEREO_MATRIX_LEFT)
            {
                mixer.SetMatrixGain(UBYTE(input), UBYTE(bus), target, frames);
            }
        }
    }
}

// The pass that ramps: the divider lets every fourth tick through.
double MeasureFadingTick(cInputMixer& mixer, unsigned long long& words)
{
    for (int tick = 0; tick < 3; ++tick)
    {
        mixer.ActionTick();
    }
    const cInputMixerDriver& driver = *static_cast<cInputMixerDriver*>(mixer.GetDriver());
    const unsigned long long before = driver.GetWordsWritten();
    const tClock::time_point start = tClock::now();
    mixer.ActionTick();
    const double elapsed = Microseconds(tClock::now() - start);
    words = driver.GetWordsWritten() - before;
    gRegistryRouter->SyscallPoll();
    return elapsed;
}
} // namespace

bool RunMixerBenchmark()
{
    constexpr long long IMAGE_SIZE = 0x200000;
    constexpr int PASSES = 20;
    constexpr double TARGET_SHARE = 0.10;
    // Long enough that every measured pass still moves.
    constexpr UWORD FADE_FRAMES = 4 * 200;

    QTemporaryDir folder;
    if (!folder.isValid())
    {
        std::printf("\nInput mixer: no temporary folder for the rack's storage image\n");
        return false;
    }
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    double tickUs = 0.0;
    unsigned long long unchangedWords = 0;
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

        // From -20 dB, so every send is open from the first pass.
        SetAll(mixer, -5120, 0);
        SetAll(mixer, 0, FADE_FRAMES);
        double fadeUs = 0.0;
        unsigned long long fadeWords = 0;
        for (int pass = 0; pass < PASSES; ++pass)
        {
            unsigned long long words = 0;
            fadeUs += MeasureFadingTick(mixer, words);
            fadeWords += words;
            complete = complete && words > 0;
        }
        tickUs = fadeUs / PASSES;

        double refreshUs = 0.0;
        unsigned long long refreshWords = 0;
        for (int pass = 0; pass < PASSES; ++pass)
        {
            const unsigned long long before = driver.GetWordsWritten();
            const tClock::time_point start = tClock::now();
            mixer.RefreshMixer();
            refreshUs += Microseconds(tClock::now() - start);
            refreshWords += driver.GetWordsWritten() - before;
            gRegistryRouter->SyscallPoll();
        }

        const unsigned long long before = driver.GetWordsWritten();
        for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            mixer.SetThisInputsGains(UBYTE(input));
        }
        unchangedWords = driver.GetWordsWritten() - before;
        gRegistryRouter->SyscallPoll();

        std::printf("\nInput mixer, 128 inputs into 60 buses (%d passes; per pass)\n", PASSES);
        std::printf("%-44s %10s %8s %7s\n", "pass", "us", "words", "% tick");
        std::printf("%-44s %10.1f %8.0f %6.2f%%\n", "fading tick: every fader and every send", tickUs,
                    double(fadeWords) / PASSES, 100.0 * tickUs / TICK_PERIOD_US);
        std::printf("%-44s %10.1f %8.0f\n", "full recalculation of every input", refreshUs / PASSES,
                    double(refreshWords) / PASSES);
        std::printf("%-44s %10s %8llu\n", "recalculation with nothing changed", "", unchangedWords);

        identification.SetACDM(nullptr);
        core.reset();
        gKRIdentification = nullptr;
    }
    UninitialiseSyscall();
    std::printf("Target (fading tick under %.0f %% of the 20 ms tick, no word for an unchanged coefficient): %s\n",
                100.0 * TARGET_SHARE,
                complete && tickUs / TICK_PERIOD_US < TARGET_SHARE && unchangedWords == 0 ? "met" : "missed");
    return complete;
}
