#include "ReridOdo/Core/UnitIntermediate.h"

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

cUnitIntermediate::cUnitIntermediate(const char* name, UWORD numberOfParameters, UWORD numberOfLinkedParameters,
                                     const char* leftUnit, const char* rightUnit)
    : cNetObject(name, numberOfParameters), mLeftUnit(leftUnit), mRightUnit(rightUnit)
{
    if (!leftUnit)
    {
        return;
    }
    for (UWORD k = 0; k < numberOfLinkedParameters; ++k)
    {
        const UWORD parameter = UWORD(PARAMETER_BASE + k);
        QueueLink(leftUnit, parameter, name, parameter, false, true);
        if (rightUnit)
        {
            QueueLink(name, parameter, rightUnit, parameter, false, false);
        }
    }
}

cUnitIntermediate::~cUnitIntermediate()
{
    Unregister();
}

void cUnitIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    if (IsParameterIndex(int(message.mMethod) - PARAMETER_BASE))
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUnitIntermediate::QueueLink(const char* source, UWORD sourceParameter, const char* destination,
                                  UWORD destinationMethod, bool remove, bool twoWay, bool synchronise)
{
    const bool bothRegistered =
        gRegistryRouter && gRegistryRouter->FindLocalObject(source) && gRegistryRouter->FindLocalObject(destination);
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder to link \"%s\" to \"%s\"", source, destination);
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, source, sizeof(command.mSourcePath));
    strlcpy(command.mDestinationPath, destination, sizeof(command.mDestinationPath));
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationMethod;
    command.mSync = synchronise;
    command.mRemove = remove;
    if (bothRegistered)
    {
        // Both ends exist now, so a later miss means one was deleted (a proxy
        // rebuilt by a configuration change): give the link up rather than let
        // its retries hold every later link.
        command.mCallBackFunction = [](sParameterLinkingCommand* given)
        { TRACE_NOTIFICATION("Link from \"%s\" to \"%s\" given up", given->mSourcePath, given->mDestinationPath); };
    }
    gSystemBuilder->AddLinkCommandToList(command, twoWay);
}
