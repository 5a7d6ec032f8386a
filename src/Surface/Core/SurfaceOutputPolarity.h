#pragma once

#include "ReridOdo/Core/OutputPolarityBase.h"

class cSurfaceChannelMapper;

// The polarity of every output socket of the surface: its own outputs, its
// expander link and the expander links of its two I/O slots.
class cSurfaceOutputPolarity : public cOutputPolarityBase
{
public:
    enum eGroup
    {
        GROUP_SURFACE = 0,
        GROUP_QSNAKE = 1,
        GROUP_PORT_B_FIRST = 2,
        NUMBER_OF_GROUPS = 4
    };
    static constexpr const char* OBJECT_NAME = "Surface Output Socket Polarity";
    static constexpr int NUMBER_OF_SURFACE_OUTPUTS = 14;
    static constexpr int NUMBER_OF_QSNAKE_OUTPUTS = 32;
    static constexpr int NUMBER_OF_PORT_B_OUTPUTS = 128;
    static constexpr int NUMBER_OF_PORT_B_SLOTS = 2;
    static constexpr UBYTE STATUS_VERSION = 3;

    cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage, cSurfaceChannelMapper* channelMapper);

    bool GetSurfaceOutputPolarity(UBYTE output) const { return GetPolarity(GROUP_SURFACE, output); }
    bool GetSurfaceQSnakePolarity(UBYTE output) const { return GetPolarity(GROUP_QSNAKE, output); }
    bool GetQSnakePortBPolarity(UBYTE slot, UBYTE output) const
    {
        return slot < NUMBER_OF_PORT_B_SLOTS && GetPolarity(GROUP_PORT_B_FIRST + slot, output);
    }

    void NewSurfaceOutputPolarity(UBYTE output, bool inverted) { SetPolarity(GROUP_SURFACE, output, inverted); }
    void NewSurfaceQSnakePolarity(UBYTE output, bool inverted) { SetPolarity(GROUP_QSNAKE, output, inverted); }
    void NewQSnakePortBPolarity(UBYTE slot, UBYTE output, bool inverted);

protected:
    void NewPolarity(int group, int output) override;

private:
    cSurfaceChannelMapper* mChannelMapper;
};
