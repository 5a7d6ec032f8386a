#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/USBDriverFDSP.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <memory>

// An FPGA input processor over a driver without a device, so its command
// buffer keeps what the units write; Clear() forgets the start-up writes.
class cInputProcessorProbe
{
public:
    struct sWrite
    {
        int mAddress;
        ULONG mValue;
    };

    cInputProcessorProbe() : mDriver(new cUSBDriverFDSP(nullptr)), mProcessor(new cFPGAInputProc(mDriver.get()))
    {
        Clear();
    }

    void Clear() { Buffer().SetIndices(0, 0); }

    // Every one-word write since the last Clear, oldest first.
    QVector<sWrite> Writes() const
    {
        const cUSBDriverFDSP::cFDSPCommandBuffer& buffer = mDriver->GetCommandBuffer(FPGA_INPUT_PROCESSOR);
        QVector<sWrite> writes;
        for (int i = 0; i < buffer.GetWriteIndex(); ++i)
        {
            const cUSBDriverFDSP::sFDSPCommand& command = buffer.GetEntry(UWORD(i));
            for (int w = 0; w < command.mCount; ++w)
            {
                writes.append({command.mAddress + w, command.mWords[w]});
            }
        }
        return writes;
    }

    // The values written to one address since the last Clear, oldest first.
    QVector<ULONG> At(int address) const
    {
        QVector<ULONG> values;
        for (const sWrite& write : Writes())
        {
            if (write.mAddress == address)
            {
                values.append(write.mValue);
            }
        }
        return values;
    }

    // The addresses written since the last Clear, in order.
    QVector<int> Addresses() const
    {
        QVector<int> addresses;
        for (const sWrite& write : Writes())
        {
            addresses.append(write.mAddress);
        }
        return addresses;
    }

    cFPGAInputProc* Processor() const { return mProcessor.get(); }

private:
    cUSBDriverFDSP::cFDSPCommandBuffer& Buffer() { return mDriver->GetCommandBuffer(FPGA_INPUT_PROCESSOR); }

    std::unique_ptr<cUSBDriverFDSP> mDriver;
    std::unique_ptr<cFPGAInputProc> mProcessor;
};
