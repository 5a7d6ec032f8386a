#include "Surface/Core/SurfaceMIDIManager.h"

#include "Surface/Core/MasterMIDIStripMatcher.h"

cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(OBJECT_NAME, nullptr, NUMBER_OF_PARAMETERS), mStripMatcher(new cMasterMIDIStripMatcher())
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    Unregister();
    delete mStripMatcher;
}

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    mStripMatcher->ProcessByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(cTVNetMessage& message)
{
    const UBYTE* data = message.GetData();
    for (UWORD i = 0; i < message.GetLength(); ++i)
    {
        mStripMatcher->ProcessByte(data[i]);
    }
    cMIDIManager::OffNodeMessage(message);
}
