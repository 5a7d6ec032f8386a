#include "ReridOdo/Core/OutputPolarity.h"

#include "ReridOdo/Core/ChannelMapper.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD GROUP_SIZES[cOutputPolarity::NUMBER_OF_GROUPS] = {
    cOutputPolarity::NUMBER_OF_LOCAL_OUTPUTS,  cOutputPolarity::NUMBER_OF_QSNAKE_OUTPUTS,
    cOutputPolarity::NUMBER_OF_QSNAKE_OUTPUTS, cOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS,
    cOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS, cOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS,
};

// Version 1 predates the I/O slots and carries only the rack's own outputs.
const cOutputPolarityBase::sLayout LAYOUT = {
    GROUP_SIZES,
    cOutputPolarity::NUMBER_OF_GROUPS,
    cOutputPolarity::GROUP_PORT_B_FIRST,
    14117,
    28604,
    cOutputPolarity::STATUS_VERSION,
    1,
    0,
    true,
};
} // namespace

cOutputPolarity::cOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper)
    : cOutputPolarityBase(name, storage, LAYOUT), mChannelMapper(channelMapper)
{
}

void cOutputPolarity::NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted)
{
    if (slot >= NUMBER_OF_PORT_B_SLOTS)
    {
        TRACE_ERROR("No I/O slot %d for output polarity", slot);
        return;
    }
    SetPolarity(GROUP_PORT_B_FIRST + slot, output, inverted);
}

void cOutputPolarity::NewPolarity(int group, int output)
{
    if (!mChannelMapper)
    {
        return;
    }
    switch (group)
    {
    case GROUP_LOCAL:
        mChannelMapper->NewLocalOutputPolarity(UBYTE(output));
        break;
    case GROUP_QSNAKE_1:
        mChannelMapper->NewQSnake1Polarity(UBYTE(output));
        break;
    case GROUP_QSNAKE_2:
        mChannelMapper->NewQSnake2Polarity(UBYTE(output));
        break;
    default:
        mChannelMapper->NewQSnakePortBPolarity(UBYTE(group - GROUP_PORT_B_FIRST), UBYTE(output));
        break;
    }
}
