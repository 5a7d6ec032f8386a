#include "SurfaceStripsBenchmark.h"

#include "BenchFullConfiguration.h"
#include "BenchTiming.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QuietApplications.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/RackStandIns.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int REBUILDS = 5;

// Every bus of the full configuration in use, FX sends included: 64 buses.
sMixerConfigurationSettings AllBuses()
{
    sMixerConfigurationSettings config = FullConfiguration();
    config.mNumberOfMonoFXSends = 2;
    config.mNumberOfStereoFXSends = 1;
    return config;
}

void SendConfiguration(cReridOdoDiscoveryObject& rack)
{
    const sMixerConfigurationSettings config = AllBuses();
    cTVNetMessage mixer(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    config.PackTVNetMessage(mixer, 0);
    mixer.SetDataBufferUBYTE(0, sMixerConfigurationSettings::MESSAGE_LENGTH);
    mixer.mMethod = cReridOdoDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    rack.EntrypointMessage(mixer);
    cTVNetMessage inputs(sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        inputs.SetDataBufferUBYTE(0, pair);
    }
    inputs.mMethod = cReridOdoDiscoveryObjectBase::P_INPUT_CONFIGURATION;
    rack.EntrypointMessage(inputs);
}

// Makes every queued link; false when the builder stalls.
bool Drain()
{
    for (long pass = 0; pass < 2000000 && (gSystemBuilder->GetQueued() > 0 || gSystemBuilder->IsBusy() ||
                                           gRegistryRouter->GetNumberOfMessagesInBuffer() > 0);
         ++pass)
    {
        gSystemBuilder->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    return gSystemBuilder->GetQueued() == 0 && !gSystemBuilder->IsBusy();
}
} // namespace

bool RunSurfaceStripsBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, true);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    {
        QTemporaryDir directory;
        cNonVolatileStorageManager storage(directory.filePath("sram.bin"), 1 << 20, false, false);
        cQuietMixRackApplication application;
        cReridOdoDiscoveryObject rack("Bench Rack Discovery", "", &application, false, 0);
        SendConfiguration(rack);
        cRackStandIns rackObjects;
        rackObjects.Add("Metering Repeater", 0xDC2);
        rackObjects.Add("Channel Mapper", 0x160);
        cSurfaceChannels channels(nullptr, &rack, &storage, 0, nullptr, nullptr, nullptr);
        channels.InitialEnquiryComplete(nullptr);
        complete = Drain();

        double rebuild = 1e30;
        double linking = 0.0;
        ULONG links = 0;
        for (int pass = 0; pass < REBUILDS && complete; ++pass)
        {
            const ULONG before = gSystemBuilder->GetQueued();
            const tClock::time_point start = tClock::now();
            channels.NewInputConfiguration();
            rebuild = std::min(rebuild, Microseconds(tClock::now() - start));
            links = gSystemBuilder->GetQueued() - before;
            const tClock::time_point linkStart = tClock::now();
            complete = Drain();
            linking = Microseconds(tClock::now() - linkStart);
        }

        // The baseline: as many prepared commands queued one by one.
        sParameterLinkingCommand command;
        std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "Input Mixer");
        std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "Surface Strip, Input Channel 01");
        command.mSourceParam = 0x3000;
        command.mDestParam = 0x1000;
        command.mSync = true;
        const std::vector<sParameterLinkingCommand> prepared(links, command);
        double baseline = 1e30;
        for (int pass = 0; pass < REBUILDS && complete; ++pass)
        {
            const tClock::time_point start = tClock::now();
            for (const sParameterLinkingCommand& link : prepared)
            {
                gSystemBuilder->AddLinkCommandToList(link, true);
            }
            baseline = std::min(baseline, Microseconds(tClock::now() - start));
            complete = Drain();
        }

        const bool roomKept = channels.GetAllStripsCapacity() == cSurfaceChannels::ALL_STRIPS_CAPACITY &&
                              channels.GetMixStripsCapacity() == cSurfaceChannels::MIX_STRIPS_CAPACITY;
        const double ratio = rebuild / baseline;
        std::printf("\nSurface strips, rebuild on an input configuration change (%zu strips, %zu of them buses, "
                    "best of %d)\n",
                    channels.GetAllChannelStrips().size(), channels.GetNumberOfMixStrips(), REBUILDS);
        std::printf("  rebuild %10.1f us, %lu link commands queued; queueing them alone %10.1f us: %.2fx%s\n", rebuild,
                    static_cast<unsigned long>(links), baseline, ratio, ratio <= 3.0 ? "" : "  [above the 3x target]");
        std::printf("  link builder %8.1f us per thousand links; strip lists %s%s\n",
                    links ? linking * 1000.0 / double(links) : 0.0,
                    roomKept ? "never grew (282 and 80)" : "GREW  [capacity changed]",
                    complete ? "" : "  [links not all made]");
        complete = complete && roomKept;
    }
    UninitialiseSyscall();
    return complete;
}
