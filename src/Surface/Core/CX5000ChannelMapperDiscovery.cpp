#include "Surface/Core/CX5000ChannelMapperDiscovery.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "ReridOdo/Core/ZerodBInput.h"

cCX5000ChannelMapperDiscovery::cCX5000ChannelMapperDiscovery(const char* name,
                                                             cReridOdoDiscoveryObjectBase* rackDiscovery,
                                                             cQSnakeStatusManager*, cQSnakeStatusManager*,
                                                             cPortBSocketType**, cBankSwitcherManager*)
    : cChannelMapperDiscovery(name), mZerodBInput(new cZerodBInput(ZERO_DB_INPUT_NAME))
{
    if (rackDiscovery)
    {
        NewMixerConfiguration(rackDiscovery->GetMixerConfiguration());
        NewInputConfiguration(rackDiscovery->GetInputConfiguration());
    }
}

cCX5000ChannelMapperDiscovery::~cCX5000ChannelMapperDiscovery()
{
    delete mZerodBInput;
}
