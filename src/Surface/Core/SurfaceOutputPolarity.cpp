#include "Surface/Core/SurfaceOutputPolarity.h"

#include "Surface/Core/SurfaceChannelMapper.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD GROUP_SIZES[cSurfaceOutputPolarity::NUMBER_OF_GROUPS] = {
    cSurfaceOutputPolarity::NUMBER_OF_SURFACE_OUTPUTS,
    cSurfaceOutputPolarity::NUMBER_OF_QSNAKE_OUTPUTS,
    cSurfaceOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS,
    cSurfaceOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS,
};

// Version 2 predates the I/O slots; version 1 predates the stored outputs
// altogether and so sets every output normal.
const cOutputPolarityBase::sLayout LAYOUT = {
    GROUP_SIZES,
    cSurfaceOutputPolarity::NUMBER_OF_GROUPS,
    cSurfaceOutputPolarity::GROUP_PORT_B_FIRST,
    26405,
    61372,
    cSurfaceOutputPolarity::STATUS_VERSION,
    2,
    1,
    false,
};
} // namespace

cSurfaceOutputPolarity::cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage,
                                               cSurfaceChannelMapper* channelMapper)
    : cOutputPolarityBase(name, storage, LAYOUT), mChannelMapper(channelMapper)
{
}

void cSurfaceOutputPolarity::NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted)
{
    if (slot >= NUMBER_OF_PORT_B_SLOTS)
    {
        TRACE_ERROR("No I/O slot %d for output polarity", slot);
        return;
    }
    SetPolarity(GROUP_PORT_B_FIRST + slot, output, inverted);
}

void cSurfaceOutputPolarity::NewPolarity(int group, int output)
{
    if (!mChannelMapper)
    {
        return;
    }
    switch (group)
    {
    case GROUP_SURFACE:
        mChannelMapper->NewSurfaceOutputPolarity(UBYTE(output));
        break;
    case GROUP_QSNAKE:
        mChannelMapper->NewSurfaceQSnakePolarity(UBYTE(output));
        break;
    default:
        mChannelMapper->NewSurfaceQSnakePortBPolarity(UBYTE(group - GROUP_PORT_B_FIRST), UBYTE(output));
        break;
    }
}
