#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The name prefix of the current connection's rack; empty while there is none.
const char* GetRackUnitPrefix();

// Queues a synchronised link that makes a surface object follow a parameter
// of an object on the rack, named with the current rack's prefix.
void QueueSyncLinkFromRack(const char* rackObjectName, UWORD sourceParameter, const char* destination,
                           UWORD destinationParameter);
