#pragma once

#include "ReridOdo/Core/USBDriverFDSP.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"

#include "RackTestObjects.h"
#include "RouterFixture.h"

#include <QByteArray>
#include <QVector>

// What the equaliser tests share: the commands queued for an FPGA processor,
// message bytes and driving the link builder.
namespace
{
struct sQueuedCommand
{
    int mAddress = 0;
    QVector<ULONG> mWords;
};

// Every command queued for the processor from index from on, oldest first.
QVector<sQueuedCommand> QueuedCommands(const cUSBDriverFDSP& driver, eFPGAProcessors processor, int from = 0)
{
    const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = driver.GetCommandBuffer(processor);
    QVector<sQueuedCommand> commands;
    // The ring is never drained here, so it may have wrapped since from.
    for (int i = from; i != buffer.GetWriteIndex(); i = (i + 1) % buffer.GetCapacity())
    {
        const cUSBDriverFDSP::sFDSPCommand& entry = buffer.GetEntry(UWORD(i));
        sQueuedCommand command;
        command.mAddress = entry.mAddress;
        for (int w = 0; w < entry.mCount; ++w)
        {
            command.mWords.append(entry.mWords[w]);
        }
        commands.append(command);
    }
    return commands;
}

int QueuedCount(const cUSBDriverFDSP& driver, eFPGAProcessors processor)
{
    return driver.GetCommandBuffer(processor).GetWriteIndex();
}

// A section's stored words as the hardware receives them.
QVector<ULONG> HardwareOrder(const ULONG* words)
{
    return {(words[2] & 0xFFFFFFF0) | 1, words[1] & 0xFFFFFFF0, words[0] & 0xFFFFFFF0, words[4] & 0xFFFFFFF0,
            words[3] & 0xFFFFFFF0};
}

QByteArray Long(ULONG value)
{
    return Word(UWORD(value >> 16)) + Word(UWORD(value & 0xFFFF));
}

ULONG LongAt(const QByteArray& bytes, int offset)
{
    return (ULONG(WordAt(bytes, offset)) << 16) | WordAt(bytes, offset + 2);
}

QByteArray Data(const cTVNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
}

// Works the link builder's queue off, as its own tick would.
bool BuildLinks(cRouterFixture& router)
{
    for (int round = 0; round < 10000 && gSystemBuilder->GetQueued() > 0; ++round)
    {
        gSystemBuilder->ActionTick();
        router.DeliverPending();
    }
    router.DeliverPending();
    return gSystemBuilder->GetQueued() == 0;
}
} // namespace
