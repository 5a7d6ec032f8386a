#pragma once

#include "TVNet/Core/NetObject.h"

// The junction between the surface's scene keys and the scene manager: each
// key and the scene manager meet on one of its parameters, which relays
// every message to the parameter's other subscribers.
class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Scene Select";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 10;

    enum eParameter : UWORD
    {
        P_GO = 0x1000,
        P_GO_AND_ADVANCE = 0x1001,
        P_GO_WITHOUT_ADVANCING = 0x1002,
        P_NEXT = 0x1003,
        P_PREVIOUS = 0x1004,
        P_RESET = 0x1005,
        P_STORE = 0x1006,
        P_AUTO_LED = 0x1007,
        P_UPDATE = 0x1008,
        P_INSERT_NEW = 0x1009
    };

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void CreateAssignments();

private:
    static constexpr UWORD CONTROL_VALUE = 0x1000;
    static constexpr UWORD SWITCH_MANAGER_RESET = 0x1004;
};
