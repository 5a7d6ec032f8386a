#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter()
{
    Unregister();
}

void cCopyPasteResetSwitchInterpreter::CreateAssignments() {}
