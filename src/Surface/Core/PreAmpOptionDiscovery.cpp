#include "Surface/Core/PreAmpOptionDiscovery.h"

#include "ReridOdo/Core/PreAmpOptionManager.h"
#include "Surface/Core/Surface.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const char* name, cSurface* surface)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mSurface(surface)
{
    // Every option is offered until the rack says otherwise.
    for (UBYTE& option : mOptions)
    {
        option = 1;
    }
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery()
{
    Unregister();
}

void cPreAmpOptionDiscovery::EntrypointMessage(cTVNetMessage& message)
{
    const int input = int(message.mMethod) - PARAMETER_BASE;
    if (message.mMethod < PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!IsParameterIndex(input))
    {
        TRACE_ERROR("PreAmp Option Discovery: parameter 0x%X out of range", message.mMethod);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("PreAmp Option Discovery: option %d without data", input);
        return;
    }
    mOptions[input] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
    if (mSurface)
    {
        mSurface->NewInputPreAmpOption(UBYTE(input));
    }
    InformOtherObjects(message);
}

void cPreAmpOptionDiscovery::CreateAssignments(const char* rackPrefix)
{
    char rackName[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(rackName, sizeof(rackName), "%s%s", rackPrefix, cPreAmpOptionManager::OBJECT_NAME);
    for (UWORD option = 0; option < NUMBER_OF_PARAMETERS; ++option)
    {
        QueueLinkCommand(rackName, PARAMETER_BASE + option, GetName(), PARAMETER_BASE + option, false, true, false);
    }
}
