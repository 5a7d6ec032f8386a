#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/NetObject.h"

class cBankSwitcherManager;
class cReridOdoDiscoveryObjectBase;

// The surface's copy of the colour of every channel of the rack, so the fader
// banks colour their strip displays without asking the rack. The strips are
// refreshed once the initial colours have arrived and on every change after.
class cSurfaceChannelColours : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Channel Colours";
    static constexpr UWORD NUMBER_OF_COLOURS = 470;

    cSurfaceChannelColours(cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cSurfaceChannelColours() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    // Colour 0 (off) for a kind without colours or a number beyond its kind.
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;
    bool AllColoursReceived() const { return mAllColoursReceived; }

private:
    void CreateAssignments(cReridOdoDiscoveryObjectBase* rackDiscovery);
    void StoreChannelColour(int entry, UBYTE colour);
    void LastColourRecieved();

    cBankSwitcherManager* mBankSwitcherManager;
    bool mAllColoursReceived = false;
    UBYTE mColours[NUMBER_OF_COLOURS] = {};
};
