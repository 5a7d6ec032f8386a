#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Queues one link command with the system builder: the destination object
// subscribes to the source object's parameter (or unsubscribes when remove
// is set). Any thread.
void QueueLinkCommand(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destinationParam,
                      bool remove, bool sync, bool bidirect);
