#include "Surface/Core/SceneSelectNetObject.h"

#include "TVNet/Core/LinkCommandQueue.h"

cSceneSelectNetObject::cSceneSelectNetObject() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (IsParameterIndex(int(message.mMethod) - PARAMETER_BASE))
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSceneSelectNetObject::CreateAssignments()
{
    struct sKey
    {
        const char* mSource;
        UWORD mSourceParameter;
        UWORD mParameter;
        bool mTwoWay;
    };
    static constexpr sKey KEYS[] = {{"Control Surface Go Switch", CONTROL_VALUE, P_GO, false},
                                    {"Control Surface Next Switch", CONTROL_VALUE, P_NEXT, false},
                                    {"Control Surface Previous Switch", CONTROL_VALUE, P_PREVIOUS, false},
                                    {"Surface Switch Manager", SWITCH_MANAGER_RESET, P_RESET, true},
                                    {"Control Surface Store Switch", CONTROL_VALUE, P_STORE, false},
                                    {"Control Surface Update Switch", CONTROL_VALUE, P_UPDATE, false},
                                    {"Control Surface Insert New Switch", CONTROL_VALUE, P_INSERT_NEW, false}};
    for (const sKey& key : KEYS)
    {
        QueueLinkCommand(key.mSource, key.mSourceParameter, OBJECT_NAME, key.mParameter, false, false, key.mTwoWay);
    }
    QueueLinkCommand(OBJECT_NAME, P_AUTO_LED, "Control Surface Auto LED", CONTROL_VALUE, false, false, false);
}
