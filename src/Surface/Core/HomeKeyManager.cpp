#include "Surface/Core/HomeKeyManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"

namespace
{
constexpr const char* HOME_TARGETS[] = {"Control Surface Encoder Function Switch Manager",
                                        "Control Surface Settings East Page Switch Manager",
                                        "Control Surface Processing East Page Switch Manager",
                                        "Control Surface View Switch Manager",
                                        "Control Surface Processing Help Switch",
                                        "Control Surface Settings Help Switch"};
} // namespace

cHomeKeyManager::cHomeKeyManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}

void cHomeKeyManager::CreateAssignments()
{
    QueueLinkCommand("Control Surface Home Switch", 0x1000, GetName(), P_HOME_KEY, false, false, false);
    for (const char* target : HOME_TARGETS)
    {
        QueueLinkCommand(GetName(), P_HOME_COMMAND, target, 0x1000, false, false, false);
    }
}

void cHomeKeyManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != P_HOME_KEY)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()) && message.GetDataBufferUBYTE(0) != 0)
    {
        HomeKeyPressed();
    }
}

void cHomeKeyManager::HomeKeyPressed()
{
    PrepareInformMessage(mInformMessage, P_HOME_COMMAND, 1);
    mInformMessage.SetDataBufferUBYTE(0, 0);
    InformOtherObjects(mInformMessage);
}
