#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "TVNet/Core/Trace.h"

cUICustomRotaryManager::cUICustomRotaryManager(QObject* parent) : QObject(parent) {}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(int Id) const
{
    if (!IsId(Id))
    {
        TRACE_ERROR("Unknown custom rotary %d", Id);
        return sCustomRotaryDefinition();
    }
    return mDefinitions[Id];
}

void cUICustomRotaryManager::SetCustomRotarySetting(int Id, const sCustomRotaryDefinition& Definition)
{
    if (!IsId(Id))
    {
        TRACE_ERROR("Unknown custom rotary %d", Id);
        return;
    }
    mDefinitions[Id] = Definition;
    emit CustomRotarySettingChanged(Id);
}
