#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Links of the touch screen's network objects to the objects of the current
// surface, whose names start with its discovery object's prefix.

// The prefix; empty while there is no surface.
const char* GetSurfacePrefix();
// Whether there is a surface and a link builder to link to it; without, the
// touch screen's objects stay unlinked.
bool CanLinkToSurface();

// Queues the link from the surface object's parameter to a local one
// (FromSurface) or from the local parameter to the surface object's.
void QueueSurfaceLink(const char* SurfaceName, UWORD SurfaceParam, const char* LocalName, UWORD LocalParam,
                      bool FromSurface, bool Sync, bool Bidirect);
