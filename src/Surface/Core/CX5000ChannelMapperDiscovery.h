#pragma once

#include "Surface/Core/ChannelMapperDiscovery.h"

class cReridOdoDiscoveryObjectBase;
class cQSnakeStatusManager;
class cPortBSocketType;
class cBankSwitcherManager;
class cZerodBInput;

// The surface's channel mapper discovery, with its zero-level reference input.
// Not finished: see cChannelMapperDiscovery; the surface's own preamp links come
// with the channel selection.
class cCX5000ChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr const char* ZERO_DB_INPUT_NAME = "Surace Zero dB Input";

    cCX5000ChannelMapperDiscovery(const char* name, cReridOdoDiscoveryObjectBase* rackDiscovery,
                                  cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                  cPortBSocketType** socketTypes, cBankSwitcherManager* bankSwitcherManager);
    ~cCX5000ChannelMapperDiscovery() override;

    cZerodBInput* GetZerodBInput() const { return mZerodBInput; }

private:
    cZerodBInput* mZerodBInput;
};
