#pragma once

#include "TVNet/Core/NetObject.h"

// Turns the copy, paste and reset switches into requests of the copy/paste/reset
// manager.
// Not finished: registers with its 27 parameters; the switch links and their
// handling come with copy, paste and reset.
class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Copy Paste Reset Switch Interpreter";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 27;

    cCopyPasteResetSwitchInterpreter();
    ~cCopyPasteResetSwitchInterpreter() override;

    void CreateAssignments();
};
