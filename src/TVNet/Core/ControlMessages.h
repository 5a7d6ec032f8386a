#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cTVNetMessage;

// Small helpers shared by the control objects (controllers, switches, LEDs,
// meters) for the parameter messages they receive and send.

// True when the message carries at least the bytes its parameter needs. A
// shorter one, which a peer may send, is traced so the caller can drop it
// rather than act on the zeros a short read gives.
bool HasParameterData(const cTVNetMessage& message, int bytes, const char* objectName);

// Readies a message for InformOtherObjects so that no subscriber is skipped.
void PrepareInformMessage(cTVNetMessage& message, UWORD method, UWORD length);

// Readies a sync-up answer for one new subscriber.
void PrepareSyncReply(cTVNetMessage& message, UWORD connectionId, UWORD handle, UWORD method, UWORD length);
