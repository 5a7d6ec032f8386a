#include "ReridOdo/Core/ChannelGangingMaster.h"

void cChannelGangingMaster::SetPreventGangLinking(bool prevent)
{
    if (prevent == mPreventGangLinking)
    {
        return;
    }
    if (prevent)
    {
        ++mGangUnlinks;
        mPreventGangLinking = true;
    }
    else
    {
        mPreventGangLinking = false;
        ++mGangLinks;
    }
}
