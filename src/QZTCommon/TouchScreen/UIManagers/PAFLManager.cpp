#include "QZTCommon/TouchScreen/UIManagers/PAFLManager.h"

#include "QZTCommon/TouchScreen/UIManagers/PAFLObject.h"

cPAFLManager::cPAFLManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer)
    : QObject(nullptr)
{
    for (int i = 0; i < NUMBER_OF_OBJECTS; ++i)
    {
        mObjects.append(new cPAFLObject(this, UBYTE(i), points, mixer));
    }
}

cPAFLObject* cPAFLManager::GetPAFLObject(UBYTE index) const
{
    return index < mObjects.size() ? mObjects[index] : nullptr;
}

void cPAFLManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    for (cPAFLObject* object : mObjects)
    {
        object->AssignIsValid(mixer);
    }
}
