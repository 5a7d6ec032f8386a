#include "Surface/Core/StripDCAChannel.h"

#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"

#include <cstdio>

namespace
{
constexpr ULONG VIEW_FADER_LEVEL = 1;
constexpr UWORD MCA_FADER_CENTRE = 127;
} // namespace

cStripDCAChannel::cStripDCAChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                   cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, true, config, manager, rackDiscovery)
{
    mDSPChannel = config.mStripNumber;
    mLinkedDSPChannel = config.mStripNumber;
}

cStripDCAChannel::~cStripDCAChannel()
{
    Unregister();
}

void cStripDCAChannel::SetMCAActive(bool active)
{
    if (active != mMCAActive)
    {
        mMCAActive = active;
        mMCAFaderValue = MCA_ZERO;
    }
}

void cStripDCAChannel::SetMCAToZero()
{
    if (mMCAFaderValue == MCA_ZERO)
    {
        return;
    }
    mMCAFaderValue = MCA_ZERO;
    if (!mMCAActive)
    {
        return;
    }
    cChannelListener::GainToString(MCA_ZERO, mFaderGainText, sizeof(mFaderGainText));
    if (View() == VIEW_FADER_LEVEL)
    {
        UpdateListenersText(mFaderGainText);
    }
    ForListeners(nullptr, [](cChannelListener* listener) { listener->SetFaderRaw(MCA_FADER_CENTRE); });
}

void cStripDCAChannel::SetBottomText(const char* text)
{
    std::snprintf(mBottomText, sizeof(mBottomText), "%s", text);
    ForListeners(nullptr, [this](cChannelListener* listener) { listener->SetBottomText(mBottomText); });
}
