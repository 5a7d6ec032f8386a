#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <functional>

// One request to the system builder: subscribe the destination object to a
// parameter of the source object, or remove that subscription. A path is an
// object name, or a unit name, "/" and an object name. A command is a value.
struct sParameterLinkingCommand
{
    static constexpr int PATH_SIZE = 128;

    // The source's parameter method (0x1000 + index).
    UWORD mSourceParam = 0;
    // The method the source sends to the destination: a parameter or a command.
    UWORD mDestParam = 0;
    char mSourcePath[PATH_SIZE] = {};
    char mDestinationPath[PATH_SIZE] = {};
    bool mDataGram = false;
    // The source sends its current value as soon as the link is made.
    bool mSync = false;
    bool mRemove = false;
    // Set by the builder from the argument it is queued with.
    bool mBidirect = false;
    // For the callback's use only; the builder never reads it.
    void* mCallBackOwner = nullptr;
    // Called when the command is given up. A command with one is given up after
    // its first failed look-up instead of being retried.
    std::function<void(sParameterLinkingCommand*)> mCallBackFunction;
};
