#include "Surface/Core/StripMatrixChannel.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

namespace
{
// From the first matrix bus, mono matrices first.
int MatrixBus(const sMixerConfigurationSettings& mixer, sStripConfig config, int first)
{
    return config.mStripType == STEREO_MATRIX_CHANNEL ? first + mixer.mNumberOfMonoMatrices + 2 * config.mStripNumber
                                                      : first + config.mStripNumber;
}

// Stereo mixes count twice: each of their buses has its own send.
int SourceMixCount(const sMixerConfigurationSettings& mixer)
{
    return mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
           mixer.GetNumberOfMainMixChannels() +
           2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes);
}
} // namespace

cStripMatrixChannel::cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cReridOdoDiscoveryObjectBase* rackDiscovery,
                                         cCX5000ChannelMapperDiscovery* channelMapper,
                                         cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                         cPortBSocketType** socketTypes)
    : cMixStrip(name, NUMBER_OF_PARAMETERS, config, manager, rackDiscovery, channelMapper, surfaceStatus, rackStatus,
                socketTypes)
{
    const sMixerConfigurationSettings mixer =
        rackDiscovery ? rackDiscovery->GetMixerConfiguration() : sMixerConfigurationSettings();
    SetBus(UBYTE(MatrixBus(mixer, config, FirstMatrixBus(mixer))), config.mStripType == STEREO_MATRIX_CHANNEL);
    mSourceMixCount = UBYTE(std::min(SourceMixCount(mixer), int(NUMBER_OF_BUSES)));
    SetSocketIDString();
    SetDSPChannelString();
    CreateMatrixStripAssignments();
}

cStripMatrixChannel::~cStripMatrixChannel()
{
    Unregister();
}

void cStripMatrixChannel::CreateMatrixStripAssignments()
{
    cMixStrip::CreateAssignments();
    const int m = GetBusNumber();
    const int n = GetStripNumber();
    for (int i = 0; i < mSourceMixCount; ++i)
    {
        LinkRack("Mix Mixer", 0, UWORD(0x6280 + 64 * i + m), UWORD(P_FIRST_MIX_ON + i), 0, TWO_WAY);
        LinkRack("Mix Mixer", 0, UWORD(0x7280 + 64 * i + m), UWORD(P_FIRST_MIX_PRE + i), 0, TWO_WAY);
    }
    for (int k = 0; k < NUMBER_OF_INPUTS; ++k)
    {
        LinkRack("Input to Matrix Proxy", 0, UWORD(0x1000 + 64 * k + m), UWORD(P_FIRST_INPUT_ON + k), 0, TWO_WAY);
        LinkRack("Input to Matrix Proxy", 0, UWORD(0x3000 + 64 * k + m), UWORD(P_FIRST_INPUT_PRE + k), 0, TWO_WAY);
    }
    for (int j = 0; j < NUMBER_OF_FX_RETURN_ENTRIES; ++j)
    {
        LinkRack("FX Return Mixer", 0, UWORD(0x48E0 + 64 * j + m), UWORD(P_FIRST_FX_RETURN_ON + j), 0, TWO_WAY);
        LinkRack("FX Return Mixer", 0, UWORD(0x50E0 + 64 * j + m), UWORD(P_FIRST_FX_RETURN_PRE + j), 0, TWO_WAY);
    }
    const char* names =
        mStereo ? "Stereo Matrix Channel Name Colour Manager" : "Mono Matrix Channel Name Colour Manager";
    LinkRack(names, 0, UWORD(0x1000 + n), P_NAME, 0, ONE_WAY);
    LinkRack(names, 0, UWORD((mStereo ? 0x1020 : 0x1040) + n), P_COLOUR, 0, ONE_WAY);
    if (mStereo)
    {
        LinkRack("Mix Mixer", 0, UWORD(0xB1C2 + m), P_OUTPUT_BALANCE, 0, TWO_WAY);
    }
}

void cStripMatrixChannel::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool switches =
        (method >= P_FIRST_MIX_ON && method < P_FIRST_MATRIX_LEVEL) || (method >= P_FIRST_INPUT_ON && method <= P_LAST);
    if (method >= P_FIRST_MATRIX_LEVEL && method < P_TALKBACK)
    {
        // A matrix sends to no matrix.
        return;
    }
    if (!switches)
    {
        cMixStrip::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    struct sBlock
    {
        UWORD mFirst;
        int mCount;
        bool* mFlags;
    };
    const sBlock blocks[] = {{P_FIRST_MIX_ON, NUMBER_OF_BUSES, mMixOn},
                             {P_FIRST_MIX_PRE, NUMBER_OF_BUSES, mMixPre},
                             {P_FIRST_INPUT_ON, NUMBER_OF_INPUTS, mInputOn},
                             {P_FIRST_INPUT_PRE, NUMBER_OF_INPUTS, mInputPre},
                             {P_FIRST_FX_RETURN_ON, NUMBER_OF_FX_RETURN_ENTRIES, mFXReturnOn},
                             {P_FIRST_FX_RETURN_PRE, NUMBER_OF_FX_RETURN_ENTRIES, mFXReturnPre}};
    for (const sBlock& block : blocks)
    {
        if (method >= block.mFirst && method < block.mFirst + block.mCount)
        {
            block.mFlags[method - block.mFirst] = on;
            return;
        }
    }
}

void cStripMatrixChannel::SetAll(bool on, bool pre)
{
    auto set = [this, on](bool* flags, int count, UWORD first)
    {
        for (int i = 0; i < count; ++i)
        {
            if (flags[i] != on)
            {
                flags[i] = on;
                PublishUBYTE(UWORD(first + i), BoolToUBYTE(on));
            }
        }
    };
    set(pre ? mMixPre : mMixOn, mSourceMixCount, pre ? P_FIRST_MIX_PRE : P_FIRST_MIX_ON);
    set(pre ? mInputPre : mInputOn, NUMBER_OF_INPUTS, pre ? P_FIRST_INPUT_PRE : P_FIRST_INPUT_ON);
    set(pre ? mFXReturnPre : mFXReturnOn, NUMBER_OF_FX_RETURN_ENTRIES,
        pre ? P_FIRST_FX_RETURN_PRE : P_FIRST_FX_RETURN_ON);
}

void cStripMatrixChannel::SetGlobalAssign(bool on)
{
    SetAll(on, false);
}

void cStripMatrixChannel::SetGlobalPre(bool pre)
{
    SetAll(pre, true);
}

bool cStripMatrixChannel::GetPanValue(UWORD& value) const
{
    const eChannelStripType type = mMixChannelType;
    if (!mStereo || (type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL))
    {
        return false;
    }
    value = mOutputBalance;
    return true;
}

void cStripMatrixChannel::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    ForListeners(source, [value](cChannelListener* listener) { listener->SetPanRotary(value); });
    const eChannelStripType type = mMixChannelType;
    if (!mStereo || (type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL))
    {
        return;
    }
    SetOutputBalance(value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(value));
    DisplayPanValueText(source, value);
}

void cStripMatrixChannel::ToggleOn(cChannelListener*)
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
        if (IsSelectedMix())
        {
            SetGlobalAssign(mGlobalAssign);
            mGlobalAssign = !mGlobalAssign;
        }
        return;
    }
    type == DCA_CHANNEL ? ToggleDCAOn() : type == MONO_WEDGE_CHANNEL ? ToggleWedgeOn() : ToggleIEMOn();
}

void cStripMatrixChannel::TogglePre()
{
    if (!IsMatrixMix())
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
    {
        PermissionBlocked();
        return;
    }
    if (IsSelectedMix())
    {
        SetGlobalPre(mGlobalPre);
        mGlobalPre = !mGlobalPre;
    }
}

void cStripMatrixChannel::ShowMixState(cChannelListener* only)
{
    const eChannelStripType type = mMixChannelType;
    if (IsUnknownMixType(type))
    {
        TRACE_ERROR("Unknown mCurrentMixChannelType");
        return;
    }
    if (type == DCA_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        return;
    }
    // With its own mix selected the keys switch every source at once.
    ShowOwnLevel(only, IsSelectedMix() ? SHIFT_MODE_ON : SHIFT_MODE_HIDDEN);
}

void cStripMatrixChannel::Connect(cChannelListener* listener)
{
    cMixStrip::Connect(listener);
    ShowMixState(listener);
    listener->SetText(GetCurrentTextDisplay());
}

void cStripMatrixChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    cMixStrip::SelectMixChannel(type, number, bus);
    UpdateListenersPanRotary();
    ShowPanFunction();
    ShowMixState(nullptr);
}

void cStripMatrixChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    ShowPanFunction();
}

void cStripMatrixChannel::UpdateFaderGainString()
{
    cChannelListener::GainToString(mMainGain, mFaderGainText, sizeof(mFaderGainText));
}
