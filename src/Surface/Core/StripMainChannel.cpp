#include "Surface/Core/StripMainChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The mains follow every group, FX send and aux bus.
int MainBus(const sMixerConfigurationSettings& mixer, int number)
{
    return number + mixer.mNumberOfMonoGroups + 2 * mixer.mNumberOfStereoGroups + mixer.mNumberOfMonoFXSends +
           2 * mixer.mNumberOfStereoFXSends + mixer.mNumberOfMonoAuxes + 2 * mixer.mNumberOfStereoAuxes;
}
} // namespace

cStripMainChannel::cStripMainChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                     cReridOdoDiscoveryObjectBase* rackDiscovery,
                                     cCX5000ChannelMapperDiscovery* channelMapper, cQSnakeStatusManager* surfaceStatus,
                                     cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes)
    : cMixStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                socketTypes)
{
    const sMixerConfigurationSettings mixer =
        rackDiscovery ? rackDiscovery->GetMixerConfiguration() : sMixerConfigurationSettings();
    const int n = config.mStripNumber;
    // Mains 2 and 3 (centre and LFE) stay mono when the others pair.
    const bool stereo = mixer.mMainsStereo && (n == 0 || n == 1 || n == 4 || n == 5);
    SetBus(UBYTE(MainBus(mixer, n)), stereo);
    SetSocketIDString();
    SetDSPChannelString();
    CreateMainAssignments();
}

cStripMainChannel::~cStripMainChannel()
{
    Unregister();
}

void cStripMainChannel::CreateMainAssignments()
{
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    const int n = GetStripNumber();
    LinkRack("Main Channel Name Colour Manager", 0, UWORD(0x1000 + n), P_NAME, 0, ONE_WAY);
    LinkRack("Main Channel Name Colour Manager", 0, UWORD(0x1006 + n), P_COLOUR, 0, ONE_WAY);
    if (mStereo)
    {
        LinkRack("Mix Mixer", 0, UWORD(0xB1C2 + GetBusNumber()), P_OUTPUT_BALANCE, 0, TWO_WAY);
    }
}

bool cStripMainChannel::GetPanValue(UWORD& value) const
{
    if (mMixChannelType == STEREO_MATRIX_CHANNEL)
    {
        value = mMatrixPan[SelectedBus()];
        return true;
    }
    if (mStereo && mMixChannelType != MONO_MATRIX_CHANNEL)
    {
        value = mOutputBalance;
        return true;
    }
    return false;
}

void cStripMainChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    if (mMixChannelType == MONO_MATRIX_CHANNEL)
    {
        return;
    }
    if (mMixChannelType == STEREO_MATRIX_CHANNEL)
    {
        if (!SetMatrixPan(value, SelectedBus()))
        {
            return;
        }
    }
    else if (mStereo)
    {
        SetOutputBalance(value);
    }
    else
    {
        return;
    }
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

void cStripMainChannel::ToggleOn(cChannelListener*)
{
    const eChannelStripType type = mMixChannelType;
    if (!IsMatrixMix() && type != DCA_CHANNEL && type != MONO_WEDGE_CHANNEL && type != STEREO_IEM_CHANNEL)
    {
        return;
    }
    if (!HasPermission(type == DCA_CHANNEL ? USER_PERMISSION_ASSIGNMENTS : USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    if (IsMatrixMix())
    {
        ToggleMatrixOn();
    }
    else
    {
        type == DCA_CHANNEL ? ToggleDCAOn() : type == MONO_WEDGE_CHANNEL ? ToggleWedgeOn() : ToggleIEMOn();
    }
}

void cStripMainChannel::TogglePre()
{
    if (IsUnknownMixType(mMixChannelType))
    {
        TRACE_ERROR("Invalid Current Mix Type");
        return;
    }
    if (!IsMatrixMix())
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    ToggleMatrixPre();
}

// Whatever source is selected, but a matrix, the main shows its own level.
void cStripMainChannel::ShowMixState(cChannelListener* only)
{
    const eChannelStripType type = mMixChannelType;
    if (IsUnknownMixType(type))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    if (IsMatrixMix() || type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        return;
    }
    ShowOwnLevel(only, SHIFT_MODE_HIDDEN);
}

void cStripMainChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    ShowMixState(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMainChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cMixStrip::SelectMixChannel(type, number, bus);
    UpdateListenersPanRotary();
    ShowPanFunction();
    ShowMixState(nullptr);
}

void cStripMainChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    ShowPanFunction();
}

void cStripMainChannel::UpdateFaderGainString()
{
    UWORD value = mMainGain;
    if (IsUnknownMixType(mMixChannelType))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType: %d", int(mMixChannelType));
    }
    else if (IsMatrixMix() && !NoSendsOnFaders() && RotaryFunction() != FUNCTION_SENDS)
    {
        value = mMatrixLevel[SelectedBus()];
    }
    cChannelListener::GainToString(value, mFaderGainText, sizeof(mFaderGainText));
}
