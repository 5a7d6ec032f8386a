#pragma once

// What the rack's tests build on: message bytes, the message recorder and the
// dispatcher's send.
#include "MessageBytes.h"
#include "MessageRecorder.h"
#include "TVNet/Core/Syscall.h"
