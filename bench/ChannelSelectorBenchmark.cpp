#include "ChannelSelectorBenchmark.h"
#include "BenchTiming.h"

#include "BenchAllocations.h"
#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "ReridOdo/Core/ChannelSelector.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int MESSAGES = 200000;
constexpr int BATCH = 1000;
constexpr UWORD GAIN_ROW = 8;
constexpr UWORD INPUT_HPF_FREQUENCY = 603;
constexpr UWORD HPF_FREQUENCY_ROW = 3;
constexpr UBYTE SELECTED_INPUT = 4;

// Every input on a source of its own, so the preamp pass compares them all.
class cBenchMapper : public cChannelMapperBase
{
public:
    cBenchMapper() : cChannelMapperBase("Channel Mapper", 1, false)
    {
        mActiveInputSource = mActive.data();
        mInputChannelSourceA = mSources.data();
        mInputChannelSourceB = mSources.data();
        mInputChannelSourceC = mSources.data();
        mInputChannelSourceD = mSources.data();
        for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        {
            mSources[input] = sAudioSource(SOURCE_RERIDODO_INPUT, UWORD(input));
        }
    }
    ~cBenchMapper() override { Unregister(); }

private:
    std::vector<eActiveInputSource> mActive = std::vector<eActiveInputSource>(NUMBER_OF_INPUTS, ACTIVE_INPUT_SOURCE_A);
    std::vector<sAudioSource> mSources = std::vector<sAudioSource>(NUMBER_OF_INPUTS);
};

// The baseline: passes every message on to the parameter's subscribers.
class cPassOn : public cNetObject
{
public:
    cPassOn() : cNetObject("Bench Pass On", 26572) {}
    ~cPassOn() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            InformOtherObjects(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
};

class cCounter : public cNetObject
{
public:
    explicit cCounter(const char* name) : cNetObject(name, 1) {}
    ~cCounter() override { Unregister(); }
    void EntrypointMessage(cTVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            ++mCount;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    long long mCount = 0;
};

void Subscribe(const cNetObject& subscriber, const cNetObject& publisher, UWORD method)
{
    cTVNetMessage message(10);
    message.mConnectionId = 0;
    message.mDestination = publisher.GetHandle();
    message.mSource = subscriber.GetHandle();
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetDataBufferUWORD(0, 0);
    message.SetDataBufferUWORD(subscriber.GetHandle(), 2);
    message.SetDataBufferUWORD(method, 4);
    message.SetDataBufferUWORD(method, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(0, 9);
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}

struct sRun
{
    double mPerSecond;
    double mAllocationsPerMessage;
    long long mArrived;
};

// Sends the messages in batches from the sender and delivers them all.
sRun Run(const cNetObject& sender, const cNetObject& target, UWORD method, const cCounter& counter)
{
    std::vector<cTVNetMessage> batch(BATCH, cTVNetMessage(2));
    for (int i = 0; i < BATCH; ++i)
    {
        cTVNetMessage& message = batch[size_t(i)];
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = sender.GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(UWORD(0x8000 + i), 0);
    }
    // One batch first, so buffers have their sizes.
    gRegistryRouter->PostLocalMessages(batch.data(), batch.size());
    gRegistryRouter->SyscallPoll();
    const long long before = counter.mCount;
    StartAllocationCount();
    const tClock::time_point start = tClock::now();
    for (int sent = 0; sent < MESSAGES; sent += BATCH)
    {
        gRegistryRouter->PostLocalMessages(batch.data(), batch.size());
        gRegistryRouter->SyscallPoll();
    }
    const double seconds = std::chrono::duration<double>(tClock::now() - start).count();
    const std::uint64_t allocations = StopAllocationCount();
    return {MESSAGES / seconds, double(allocations) / MESSAGES, counter.mCount - before};
}

bool Report(const char* what, const sRun& run, const sRun& baseline)
{
    const bool rate = run.mPerSecond >= 0.5 * baseline.mPerSecond;
    const bool allocations = run.mAllocationsPerMessage < 0.01;
    const bool arrived = run.mArrived == MESSAGES;
    std::printf("  %-34s %10.0f messages/s (baseline %10.0f, %3.0f%%), %.3f allocations per message%s%s%s\n", what,
                run.mPerSecond, baseline.mPerSecond, 100.0 * run.mPerSecond / baseline.mPerSecond,
                run.mAllocationsPerMessage, rate ? "" : "  [below half the baseline]",
                allocations ? "" : "  [allocates]", arrived ? "" : "  [messages lost]");
    return arrived;
}
} // namespace

bool RunChannelSelectorBenchmark()
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    bool complete = true;
    {
        cBenchMapper mapper;
        sMixerConfigurationSettings config;
        config.mNumberOfMonoGroups = 8;
        config.mMainMixMode = MAIN_MIX_MODE_LR;
        cChannelSelector selector("Control Surface Channel Selector 01", "", config, sIPStereoConfigurationData(),
                                  &mapper, nullptr, nullptr, nullptr, nullptr);
        cPassOn passOn;
        cCounter surface("Bench Surface");
        cCounter engine("Bench Engine");
        cCounter view("Bench View");

        // Input 4 selected; the engine hears the surface's gain, the view the
        // engine's filter.
        cTVNetMessage press(3);
        press.mConnectionId = 0;
        press.mDestination = selector.GetHandle();
        press.mSource = surface.GetHandle();
        press.mMethod = PARAMETER_BASE + cChannelSelector::SELECT_SWITCH;
        press.SetDataBufferUBYTE(1, 0);
        press.SetDataBufferUBYTE(0, 1);
        press.SetDataBufferUBYTE(SELECTED_INPUT, 2);
        gRegistryRouter->PostLocalMessage(press);
        gRegistryRouter->SyscallPoll();
        const UWORD gainParameter = UWORD(PARAMETER_BASE + 1243 + SELECTED_INPUT);
        const UWORD frequencyParameter = UWORD(PARAMETER_BASE + INPUT_HPF_FREQUENCY + SELECTED_INPUT);
        Subscribe(engine, selector, gainParameter);
        Subscribe(view, selector, UWORD(PARAMETER_BASE + HPF_FREQUENCY_ROW));
        Subscribe(engine, passOn, UWORD(PARAMETER_BASE + GAIN_ROW));
        Subscribe(view, passOn, frequencyParameter);

        const sRun baselineS = Run(surface, passOn, UWORD(PARAMETER_BASE + GAIN_ROW), engine);
        const sRun surfaceWrites = Run(surface, selector, UWORD(PARAMETER_BASE + GAIN_ROW), engine);
        const sRun baselineE = Run(engine, passOn, frequencyParameter, view);
        const sRun engineValues = Run(engine, selector, frequencyParameter, view);

        std::printf("\nChannel selector, one subscriber each (%d messages per run)\n", MESSAGES);
        complete = Report("surface writes, preamp gain row", surfaceWrites, baselineS) && complete;
        complete = Report("engine values, selected input", engineValues, baselineE) && complete;
    }
    UninitialiseSyscall();
    return complete;
}
