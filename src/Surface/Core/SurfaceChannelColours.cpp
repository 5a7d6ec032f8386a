#include "Surface/Core/SurfaceChannelColours.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
// The colour table by channel kind, in the order its links are made. Each
// rack manager keeps its names first, then as many colours.
struct sColourKind
{
    eChannelStripType mType;
    int mFirstEntry;
    int mCount;
    const char* mManager;
};

const sColourKind KINDS[] = {
    {INPUT_CHANNEL, 0, 128, "Input Channel Name Colour Manager"},
    {MONO_GROUP_CHANNEL, 128, 64, "Mono Group Channel Name Colour Manager"},
    {STEREO_GROUP_CHANNEL, 192, 32, "Stereo Group Channel Name Colour Manager"},
    {MONO_AUX_CHANNEL, 224, 64, "Mono Aux Channel Name Colour Manager"},
    {STEREO_AUX_CHANNEL, 288, 32, "Stereo Aux Channel Name Colour Manager"},
    {MONO_FX_SEND_CHANNEL, 320, 16, "Mono FX Send Channel Name Colour Manager"},
    {STEREO_FX_SEND_CHANNEL, 336, 16, "Stereo FX Send Channel Name Colour Manager"},
    {MAIN_CHANNEL, 352, 6, "Main Channel Name Colour Manager"},
    {MONO_MATRIX_CHANNEL, 358, 64, "Mono Matrix Channel Name Colour Manager"},
    {STEREO_MATRIX_CHANNEL, 422, 32, "Stereo Matrix Channel Name Colour Manager"},
    {FX_RETURN_CHANNEL, 454, 16, "FX Return Channel Name Colour Manager"},
};
} // namespace

cSurfaceChannelColours::cSurfaceChannelColours(cBankSwitcherManager* manager,
                                               cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cNetObject(OBJECT_NAME, NUMBER_OF_COLOURS, false), mBankSwitcherManager(manager)
{
    CreateAssignments(rackDiscovery);
}

cSurfaceChannelColours::~cSurfaceChannelColours()
{
    Unregister();
}

void cSurfaceChannelColours::CreateAssignments(cReridOdoDiscoveryObjectBase* rackDiscovery)
{
    const char* prefix = rackDiscovery ? rackDiscovery->GetUnitPrefix() : "";
    char source[128];
    for (const sColourKind& kind : KINDS)
    {
        std::snprintf(source, sizeof(source), "%s%s", prefix, kind.mManager);
        for (int number = 0; number < kind.mCount; ++number)
        {
            QueueLinkCommand(source, UWORD(0x1000 + kind.mCount + number), OBJECT_NAME,
                             UWORD(0x1000 + kind.mFirstEntry + number), false, true, false);
        }
    }
}

UBYTE cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    for (const sColourKind& kind : KINDS)
    {
        if (kind.mType == type)
        {
            // A bad key from settings, storage or a message must not read past the table.
            return number < kind.mCount ? mColours[kind.mFirstEntry + number] : 0;
        }
    }
    TRACE_ERROR("Object deosn't know the colour of this type of channel!");
    return 0;
}

void cSurfaceChannelColours::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < 0x1000 || method >= 0x1000 + NUMBER_OF_COLOURS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const int entry = method - 0x1000;
    StoreChannelColour(entry, message.GetDataBufferUBYTE(0));
    // The rack answers the links in the order they were made: the last FX
    // return's colour comes last.
    if (entry == NUMBER_OF_COLOURS - 1)
    {
        LastColourRecieved();
    }
}

void cSurfaceChannelColours::StoreChannelColour(int entry, UBYTE colour)
{
    if (mColours[entry] == colour)
    {
        return;
    }
    mColours[entry] = colour;
    if (mAllColoursReceived && mBankSwitcherManager)
    {
        mBankSwitcherManager->UpdateChannelColours();
    }
}

void cSurfaceChannelColours::LastColourRecieved()
{
    const bool first = !mAllColoursReceived;
    mAllColoursReceived = true;
    if (first && mBankSwitcherManager)
    {
        mBankSwitcherManager->UpdateChannelColours();
    }
}
