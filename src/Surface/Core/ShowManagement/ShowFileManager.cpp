#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Surface/Core/SurfaceRoleManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* LAST_SHOW_RECALLED_MANAGER = "Last Show Recalled Manager";
constexpr const char* SHOW_RECALL_ACTIVATION_MANAGER = "Show Recall Activation Manager";
} // namespace

cShowFileManager::cShowFileManager(cSurfaceRoleManager* roleManager)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mRoleManager(roleManager)
{
}

cShowFileManager::~cShowFileManager()
{
    Unregister();
}

void cShowFileManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_CURRENT_SHOW:
        // Byte 0 is the recall result; the rack's last show comes this way too.
        if (HasParameterData(message, 1, GetName()))
        {
            SetCurrentShowName(message, 1);
            InformOtherObjects(message);
        }
        return;
    case P_LAST_SHOW_NAME:
        SetCurrentShowName(message, 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowFileManager::SetCurrentShowName(const cTVNetMessage& message, int offset)
{
    const char* text = reinterpret_cast<const char*>(message.GetData()) + offset;
    const int available = std::max(0, int(message.GetLength()) - offset);
    mCurrentShowName = QByteArray(text, int(strnlen(text, size_t(std::min(available, MAX_SHOW_NAME)))));
}

void cShowFileManager::NewMixerConfiguration(bool)
{
    if (mWaitingForConfigurations)
    {
        mMixerConfigurationReceived = true;
    }
}

void cShowFileManager::CallRemainingRestorers()
{
    mWaitingForConfigurations = false;
    mMixerConfigurationReceived = false;
    mInputConfigurationReceived = false;
}

void cShowFileManager::CreateAssignments(const char* prefix)
{
    char lastShow[sParameterLinkingCommand::PATH_SIZE];
    char activation[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(lastShow, sizeof(lastShow), "%s%s", prefix ? prefix : "", LAST_SHOW_RECALLED_MANAGER);
    std::snprintf(activation, sizeof(activation), "%s%s", prefix ? prefix : "", SHOW_RECALL_ACTIVATION_MANAGER);
    QueueLinkCommand(lastShow, PARAMETER_BASE + 0x0, OBJECT_NAME, PARAMETER_BASE + 0x4, false, false, true);
    QueueLinkCommand(lastShow, PARAMETER_BASE + 0x1, OBJECT_NAME, PARAMETER_BASE + 0x5, false, true, false);
    QueueLinkCommand(activation, PARAMETER_BASE + 0x1, OBJECT_NAME, PARAMETER_BASE + 0xA, false, false, false);
    QueueLinkCommand(OBJECT_NAME, PARAMETER_BASE + 0x9, activation, PARAMETER_BASE + 0x0, false, false, false);
    QueueLinkCommand(OBJECT_NAME, PARAMETER_BASE + 0xB, activation, PARAMETER_BASE + 0x3, false, false, false);
}

void cShowFileManager::RestoreComplete(bool resetRole)
{
    if (resetRole && mRoleManager)
    {
        mRoleManager->ForceNoRole();
    }
}
