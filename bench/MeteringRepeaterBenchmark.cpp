#include "MeteringRepeaterBenchmark.h"

#include "BenchAllocations.h"
#include "BenchTiming.h"
#include "MeterSubscriber.h"

#include "QZTCommon/MeteringRepeaterBase.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
using cRepeater = cMeteringRepeaterBase;

constexpr int SUBSCRIBED_PARAMETERS = 500;
constexpr int WARM_UP_SETS = 50;
constexpr int MEASURED_SETS = 500;

// The words of each block, element after element.
constexpr int BLOCK_WORDS[] = {640, 512, 576, 320, 640, 512, 64};
constexpr int NUMBER_OF_BLOCKS = sizeof(BLOCK_WORDS) / sizeof(BLOCK_WORDS[0]);

// Publishes 4-byte values on its parameters, as a meter with ballistics does.
class cPlainPublisher : public cNetObject
{
public:
    cPlainPublisher() : cNetObject("Bench Plain Meter Publisher", SUBSCRIBED_PARAMETERS) {}
    ~cPlainPublisher() override { Unregister(); }

    void Publish(UWORD method, SWORD level)
    {
        PrepareInformMessage(mInformMessage, method, 4);
        mInformMessage.SetDataBufferSWORD(level, 0);
        mInformMessage.SetDataBufferSWORD(level, 2);
        InformOtherObjects(mInformMessage);
    }
};

struct sComparison
{
    double mRepeaterMicroseconds = 0.0;
    double mPlainMicroseconds = 0.0;
    double mRepeaterAllocationsPerBlock = 0.0;
    double mPlainAllocationsPerMessage = 0.0;
    std::uint64_t mMessagesPerSet = 0;
    bool mComplete = false;
};

std::uint64_t Delivered(const std::vector<std::unique_ptr<cMeterSubscriber>>& subscribers)
{
    std::uint64_t messages = 0;
    for (const auto& subscriber : subscribers)
    {
        messages += subscriber->Messages();
    }
    return messages;
}

// Levels that move each set, so the ballistics rise, fall and hold.
void FillBlocks(std::vector<cTVNetMessage>& blocks, int set)
{
    for (cTVNetMessage& block : blocks)
    {
        for (int word = 0; word < block.GetLength() / 2; ++word)
        {
            block.SetDataBufferSWORD(SWORD(-12000 + ((word * 37 + set * 911) % 12000)), 2 * word);
        }
    }
}

sComparison ComparePublishers(int count)
{
    sComparison result;
    auto repeater = std::make_unique<cRepeater>("Bench Metering Repeater", true, cRepeater::NUMBER_OF_PARAMETERS);
    auto plain = std::make_unique<cPlainPublisher>();
    cMeterSubscriber engine("Bench Metering Sources");
    std::vector<std::unique_ptr<cMeterSubscriber>> subscribers;
    for (int i = 0; i < count; ++i)
    {
        const QByteArray name = QByteArray("Bench Meter Widget ") + QByteArray::number(i);
        subscribers.emplace_back(new cMeterSubscriber(name.constData()));
        for (int parameter = 0; parameter < SUBSCRIBED_PARAMETERS; ++parameter)
        {
            subscribers.back()->Subscribe(*repeater, UWORD(cRepeater::P_INPUT_1 + parameter));
            subscribers.back()->Subscribe(*plain, UWORD(PARAMETER_BASE + parameter));
        }
    }
    gRegistryRouter->SyscallPoll();

    std::vector<cTVNetMessage> blocks;
    for (int block = 0; block < NUMBER_OF_BLOCKS; ++block)
    {
        blocks.emplace_back(UWORD(2 * BLOCK_WORDS[block]));
        blocks.back().mConnectionId = 0;
        blocks.back().mSource = engine.GetHandle();
        blocks.back().mDestination = repeater->GetHandle();
        blocks.back().mMethod = UWORD(cRepeater::P_INPUT_BLOCK_1 + block);
    }
    const auto repeatSet = [&](int set, std::uint64_t& allocations)
    {
        FillBlocks(blocks, set);
        const tClock::time_point start = tClock::now();
        StartAllocationCount();
        for (cTVNetMessage& block : blocks)
        {
            repeater->EntrypointMessage(block);
        }
        allocations += StopAllocationCount();
        gRegistryRouter->SyscallPoll();
        return tClock::now() - start;
    };
    const auto publishSet = [&](std::uint64_t messages, std::uint64_t& allocations)
    {
        const tClock::time_point start = tClock::now();
        StartAllocationCount();
        for (std::uint64_t message = 0; message < messages; ++message)
        {
            plain->Publish(UWORD(PARAMETER_BASE + message % SUBSCRIBED_PARAMETERS), SWORD(-message));
        }
        allocations += StopAllocationCount();
        gRegistryRouter->SyscallPoll();
        return tClock::now() - start;
    };

    std::uint64_t ignored = 0;
    for (int set = 0; set < WARM_UP_SETS; ++set)
    {
        repeatSet(set, ignored);
        publishSet(SUBSCRIBED_PARAMETERS, ignored);
    }
    const std::uint64_t before = Delivered(subscribers);
    repeatSet(WARM_UP_SETS, ignored);
    result.mMessagesPerSet = Delivered(subscribers) - before;
    // Each subscribed parameter carries one value per set.
    const std::uint64_t sentPerSet = result.mMessagesPerSet / std::uint64_t(count);

    tClock::duration repeaterTime{};
    tClock::duration plainTime{};
    std::uint64_t repeaterAllocations = 0;
    std::uint64_t plainAllocations = 0;
    for (int set = 0; set < MEASURED_SETS; ++set)
    {
        repeaterTime += repeatSet(set, repeaterAllocations);
        plainTime += publishSet(sentPerSet, plainAllocations);
    }
    result.mRepeaterMicroseconds = Microseconds(repeaterTime) / MEASURED_SETS;
    result.mPlainMicroseconds = Microseconds(plainTime) / MEASURED_SETS;
    result.mRepeaterAllocationsPerBlock = double(repeaterAllocations) / (MEASURED_SETS * NUMBER_OF_BLOCKS);
    result.mPlainAllocationsPerMessage = double(plainAllocations) / (double(MEASURED_SETS) * double(sentPerSet));
    result.mComplete = result.mMessagesPerSet == std::uint64_t(count) * SUBSCRIBED_PARAMETERS &&
                       repeater->GetNumberOfSkippedMessages() == 0;
    subscribers.clear();
    plain.reset();
    repeater.reset();
    gRegistryRouter->SyscallPoll();
    return result;
}
} // namespace

bool RunMeteringRepeaterBenchmark()
{
    constexpr double TARGET_SHARE = 0.10;

    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);
    gRegistryRouter->SetSyscallPollCanRun(true);
    std::printf("\nMetering repeater: one set of blocks 0x1000 to 0x1006, %d subscribed meter parameters, "
                "mean of %d sets\n",
                SUBSCRIBED_PARAMETERS, MEASURED_SETS);
    std::printf("%-12s %14s %14s %12s %18s %16s\n", "subscribers", "repeater us", "plain us", "tick share",
                "allocs per block", "plain per msg");
    bool complete = true;
    bool targetMet = true;
    for (int count : {1, 10})
    {
        const sComparison result = ComparePublishers(count);
        const double share = result.mRepeaterMicroseconds / TICK_PERIOD_US;
        std::printf("%-12d %14.1f %14.1f %11.1f%% %18.2f %16.2f%s\n", count, result.mRepeaterMicroseconds,
                    result.mPlainMicroseconds, share * 100.0, result.mRepeaterAllocationsPerBlock,
                    result.mPlainAllocationsPerMessage, result.mComplete ? "" : "  INCOMPLETE");
        complete = complete && result.mComplete;
        if (count == 10)
        {
            targetMet = share < TARGET_SHARE && result.mRepeaterAllocationsPerBlock == 0.0;
        }
    }
    std::printf("target (10 subscribers: under %.0f%% of the %.0f ms tick, no allocation per block): %s\n",
                TARGET_SHARE * 100.0, TICK_PERIOD_US / 1000.0, targetMet ? "met" : "not met");
    UninitialiseSyscall();
    return complete;
}
