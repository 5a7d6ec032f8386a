#pragma once

#include "TVNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "TVNet/Core/TVNetTypes.h"

#include <cstddef>

class cTVNetMessage;
class cSystemBuilder;

extern cSystemBuilder* gSystemBuilder;

// Creates the registry router (and, if asked, a system builder) and the network
// connection manager where one is allowed.
void InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                       bool createBuilder);
void UninitialiseSyscall();
void SetSystemBuilder(cSystemBuilder* builder);

// Connection id 0 goes through the router's buffer; any other to the network.
void SyscallSendMessage(const cTVNetMessage& message);
void SyscallSendDatagramMessage(const cTVNetMessage& message);

// The dispatcher lock: any thread but the dispatcher takes it before it touches
// network objects.
void SyscallMessagesPollLock();
void SyscallMessagesPollUnLock();

extern "C" ULONG SyscallGetNumberOfMessagesInBuffer();

void SyscallSetStartTicks(bool start);
bool SyscallGetStartTicks();

void Wait(int milliseconds);
void Wait_u(int microseconds);

// BSD semantics: the destination is always terminated when size is non-zero;
// the result is the length of the string they tried to create.
size_t strlcpy(char* destination, const char* source, unsigned int size);
size_t strlcat(char* destination, const char* source, unsigned int size);

// Holds the dispatcher lock for a scope.
class cSyscallLocker
{
public:
    cSyscallLocker() { SyscallMessagesPollLock(); }
    ~cSyscallLocker() { SyscallMessagesPollUnLock(); }
    cSyscallLocker(const cSyscallLocker&) = delete;
    cSyscallLocker& operator=(const cSyscallLocker&) = delete;
};
