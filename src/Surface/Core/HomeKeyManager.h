#pragma once

#include "TVNet/Core/NetObject.h"

// Turns the Home key into a return of the linked key groups to their first
// key, and switches the two help keys off.
class cHomeKeyManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Home Key Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_HOME_KEY = 0x1000;
    static constexpr UWORD P_HOME_COMMAND = 0x1001;

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void CreateAssignments();
    void EntrypointMessage(cTVNetMessage& message) override;
    void HomeKeyPressed();

private:
    cTVNetMessage mInformMessage;
};
