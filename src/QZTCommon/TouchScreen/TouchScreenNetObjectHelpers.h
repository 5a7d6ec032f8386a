#pragma once

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/Syscall.h"

#include <QByteArray>

#include <initializer_list>

// The name of one of the surface's objects: the surface's prefix, then the name.
inline QByteArray SurfaceObjectName(const char* Name)
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return QByteArray(surface != nullptr ? surface->GetUnitPrefix() : "") + Name;
}

// A change made on the GUI thread goes to the object's own entry point, so
// that it takes the same road on the dispatcher thread as a change from the
// network. Any thread.
inline void SendMessageToSelf(const cNetObject& Object, UWORD Method, std::initializer_list<UBYTE> Data)
{
    cTVNetMessage message(UWORD(Data.size()));
    UWORD offset = 0;
    for (const UBYTE byte : Data)
    {
        message.SetDataBufferUBYTE(byte, offset++);
    }
    message.mConnectionId = 0;
    message.mDestination = Object.GetHandle();
    message.mSource = Object.GetHandle();
    message.mMethod = Method;
    SyscallSendMessage(message);
}
