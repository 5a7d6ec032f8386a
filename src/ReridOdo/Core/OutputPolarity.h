#pragma once

#include "ReridOdo/Core/OutputPolarityBase.h"

class cChannelMapper;

// The polarity of every output socket of the rack: its own outputs, the two
// halves of its expander link and the expander links of the three I/O slots.
class cOutputPolarity : public cOutputPolarityBase
{
public:
    enum eGroup
    {
        GROUP_LOCAL = 0,
        GROUP_QSNAKE_1 = 1,
        GROUP_QSNAKE_2 = 2,
        GROUP_PORT_B_FIRST = 3,
        NUMBER_OF_GROUPS = 6
    };
    static constexpr int NUMBER_OF_LOCAL_OUTPUTS = 32;
    static constexpr int NUMBER_OF_QSNAKE_OUTPUTS = 32;
    static constexpr int NUMBER_OF_PORT_B_OUTPUTS = 128;
    static constexpr int NUMBER_OF_PORT_B_SLOTS = 3;
    static constexpr UBYTE STATUS_VERSION = 2;

    cOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cChannelMapper* channelMapper);

    bool GetLocalOutputPolarity(UBYTE output) const { return GetPolarity(GROUP_LOCAL, output); }
    bool GetQSnake1Polarity(UBYTE output) const { return GetPolarity(GROUP_QSNAKE_1, output); }
    bool GetQSnake2Polarity(UBYTE output) const { return GetPolarity(GROUP_QSNAKE_2, output); }
    bool GetQSnakePortBPolarity(UBYTE slot, UBYTE output) const
    {
        return slot < NUMBER_OF_PORT_B_SLOTS && GetPolarity(GROUP_PORT_B_FIRST + slot, output);
    }

    void NewLocalOutputPolarity(UBYTE output, bool inverted) { SetPolarity(GROUP_LOCAL, output, inverted); }
    void NewQSnake1Polarity(UBYTE output, bool inverted) { SetPolarity(GROUP_QSNAKE_1, output, inverted); }
    void NewQSnake2Polarity(UBYTE output, bool inverted) { SetPolarity(GROUP_QSNAKE_2, output, inverted); }
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted);

protected:
    void NewPolarity(int group, int output) override;

private:
    cChannelMapper* mChannelMapper;
};
