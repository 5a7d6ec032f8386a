#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "Surface/Core/SurfaceOutputPolarity.h"

class cNonVolatileStorageManager;

// The surface's channel mapper: input gains and routing of its local and
// expander inputs.
//
// Not finished: it keeps the hardware-offline flag, the local and expander
// inputs' trims and its output polarity object; the mapping, the reprogramming of output
// patch points and the expander status handling come with the hardware I/O.
class cSurfaceChannelMapper
{
public:
    static constexpr int NUMBER_OF_SURFACE_INPUTS = 8;
    // Every byte index has its place.
    static constexpr int NUMBER_OF_QSNAKE_INPUT_GAINS = 256;

    explicit cSurfaceChannelMapper(cNonVolatileStorageManager& storage)
        : mOutputPolarity(cSurfaceOutputPolarity::OBJECT_NAME, storage, this)
    {
    }

    void SetHardwareOffline(bool offline) { mHardwareOffline = offline; }
    bool GetHardwareOffline() const { return mHardwareOffline; }
    void QSnakeDeviceStatusChanged(eQSnakeLocation, sQSnakeDeviceStatus&) {}
    cSurfaceOutputPolarity& GetOutputPolarity() { return mOutputPolarity; }

    void SetSurfaceInputGain(UBYTE input, GAIN trim)
    {
        if (input < NUMBER_OF_SURFACE_INPUTS)
        {
            mSurfaceInputGain[input] = trim;
        }
    }
    GAIN GetSurfaceInputGain(UBYTE input) const
    {
        return input < NUMBER_OF_SURFACE_INPUTS ? mSurfaceInputGain[input] : 0;
    }
    // Expander-link input index (channel plus 128 times the slot) in the own
    // link's table or, with portB, in the I/O ports' table.
    void SetQSnakeInputGain(UBYTE index, GAIN trim, bool portB)
    {
        (portB ? mPortBInputGain : mQSnakeInputGain)[index] = trim;
    }
    GAIN GetQSnakeInputGain(UBYTE index, bool portB) const
    {
        return (portB ? mPortBInputGain : mQSnakeInputGain)[index];
    }
    void NewSurfaceOutputPolarity(UBYTE) {}
    void NewSurfaceQSnakePolarity(UBYTE) {}
    void NewSurfaceQSnakePortBPolarity(UBYTE, UBYTE) {}

private:
    bool mHardwareOffline = false;
    GAIN mSurfaceInputGain[NUMBER_OF_SURFACE_INPUTS] = {};
    GAIN mQSnakeInputGain[NUMBER_OF_QSNAKE_INPUT_GAINS] = {};
    GAIN mPortBInputGain[NUMBER_OF_QSNAKE_INPUT_GAINS] = {};
    cSurfaceOutputPolarity mOutputPolarity;
};
