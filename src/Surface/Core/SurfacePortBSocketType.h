#pragma once

#include "QZTCommon/PortBSocketType.h"

class cSurface;

// The surface side of an I/O port socket-type object.
//
// Not finished: it registers and notes the rack object it is linked to; the socket
// types and the calls into the surface come with the option cards.
class cSurfacePortBSocketType : public cPortBSocketType
{
public:
    cSurfacePortBSocketType(const char* name, cSurface* surface, UBYTE index);
    ~cSurfacePortBSocketType() override;

    void CreateAssignments(const char* rackName);

    cSurface* GetSurface() const { return mSurface; }
    const char* GetRackName() const { return mRackName; }

private:
    cSurface* mSurface;
    char mRackName[MAX_OBJECT_NAME_LENGTH + 1] = {};
};
