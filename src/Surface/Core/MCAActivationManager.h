#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Which MCA strips are active, kept in non-volatile storage.
// Not finished: registers under its name; the activation flags and their
// storage come with the bank switchers.
class cMCAActivationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "MCA Activation Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    explicit cMCAActivationManager(cNonVolatileStorageManager& storage);
    ~cMCAActivationManager() override;
};
