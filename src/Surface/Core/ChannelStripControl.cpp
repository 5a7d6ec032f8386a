#include "Surface/Core/ChannelStripControl.h"

#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"

#include <algorithm>
#include <cstdio>

cChannelStripControl::cChannelStripControl(const char* name, UWORD parameters, bool addToScan, sStripConfig config,
                                           cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cNetObject(name, std::max(parameters, NUMBER_OF_PARAMETERS), addToScan), mBankSwitcherManager(manager),
      mReridOdoDiscovery(rackDiscovery), mStripConfig(config)
{
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    for (cChannelListener* listener : mChannelListeners)
    {
        listener->ChannelDisconnected(this);
    }
    mChannelListeners.clear();
}

void cChannelStripControl::ListenerConnected(cChannelListener* listener)
{
    if (std::find(mChannelListeners.begin(), mChannelListeners.end(), listener) == mChannelListeners.end())
    {
        mChannelListeners.push_back(listener);
    }
}

void cChannelStripControl::ListenerDisconnected(cChannelListener* listener)
{
    mChannelListeners.erase(std::remove(mChannelListeners.begin(), mChannelListeners.end(), listener),
                            mChannelListeners.end());
}

void cChannelStripControl::Connect(cChannelListener* listener)
{
    listener->Connect(this);

    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMuted);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(mStereo);
    listener->SetInDCAGroup(mInDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    const bool safe = mMainSceneSafe && mPreAmpSceneSafe;
    listener->SetSafeIcon(safe);
    listener->SetGateActive(mGateEnabled && mGateGRActive);
    listener->SetGRMeter(mCompressorEnabled ? mCompGRMeter : 0);
    if (mBankSwitcherManager && mBankSwitcherManager->GetSceneSafeAssign())
    {
        listener->SetMix(safe);
    }
    else if (mBankSwitcherManager && mBankSwitcherManager->GetTalkbackAssign())
    {
        listener->SetMix(mTalkbackAssigned);
    }
    else
    {
        listener->SetMix(mMixOn);
    }
    listener->SetMeter(mMeters[0], mMeters[2]);
    listener->SetPeaking(mPeaking);
    if (mHasMicPre)
    {
        listener->SetGainRotaryRange(MIC_PRE_GAIN_LOWER, MIC_PRE_GAIN_UPPER);
    }
    else
    {
        listener->SetGainRotaryRange(TRIM_LOWER, TRIM_UPPER);
    }
    listener->SetGainRotary(mPreAmp);
    listener->SetPanRotaryRange(PAN_LOWER, PAN_UPPER);
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (mBankSwitcherManager &&
            mBankSwitcherManager->GetCustomRotaryMode(eCustomRotaryId(id)) == CUSTOM_ROTARY_CHANNEL_LEVEL)
        {
            listener->SetCustomRotaryRange(eCustomRotaryId(id), LEVEL_ROTARY_LOWER, LEVEL_ROTARY_UPPER, true);
            listener->SetCustomRotaryValue(eCustomRotaryId(id), mMainGain);
        }
    }
}

void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE channelByte)
{
    mMixChannelType = type;
    mMixChannelNumber = number;
    mMixChannelByte = channelByte;
}

void cChannelStripControl::ReridOdoNewMainGain(cTVNetMessage& message)
{
    mMainGain = message.GetDataBufferUWORD(0);
}

void cChannelStripControl::ReridOdoNewMainMute(cTVNetMessage& message)
{
    mMuted = message.GetDataBufferUBYTE(0) != 0;
}

void cChannelStripControl::ReridOdoNewPAFL(cTVNetMessage& message)
{
    mPAFL = message.GetDataBufferUBYTE(0) != 0;
}

void cChannelStripControl::StorePeak(bool& peak, const cTVNetMessage& message)
{
    peak = message.GetDataBufferUBYTE(0) != 0;
    mPeaking = mPeakLeft || mPeakRight;
}

void cChannelStripControl::EntrypointMessage(cTVNetMessage& message)
{
    if (!HandleParameter(message))
    {
        cNetObject::EntrypointMessage(message);
    }
}

// False for what the base object handles; a short message is dropped here.
bool cChannelStripControl::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MAIN_LEVEL || method > P_GEQ_TYPE || method == P_PREAMP || method == P_PREAMP + 1 ||
        method == P_PREAMP_SCENE_SAFE + 1 || method == P_MIX_LED)
    {
        return false;
    }
    // Strings need their terminator; everything else at least one byte, and
    // words and meters their full size.
    int needed = 1;
    switch (method)
    {
    case P_MAIN_LEVEL:
    case P_IMAGE_CONTROL_1:
    case P_IMAGE_CONTROL_2:
    case P_MAIN_DIVERGENCE:
    case P_LFE_SEND:
    case P_NON_LFE_LEVEL:
    case P_GATE_GR:
    case P_COMP_GR:
    case P_STEREO_WIDTH:
        needed = 2;
        break;
    case P_METER_MONO_LEFT:
    case P_METER_RIGHT:
        needed = 4;
        break;
    default:
        break;
    }
    if (!HasParameterData(message, needed, GetName()))
    {
        return true;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const bool flag = byte != 0;
    switch (method)
    {
    case P_MAIN_LEVEL:
        ReridOdoNewMainGain(message);
        break;
    case P_MAIN_ASSIGN:
        mMainAssign = flag;
        UpdateMainOn();
        break;
    case P_MAIN_MONO_ASSIGN:
        mMainMonoAssign = flag;
        UpdateMainOn();
        break;
    case P_MUTE:
        ReridOdoNewMainMute(message);
        break;
    case P_IMAGE_CONTROL_1:
        mImageControl1 = message.GetDataBufferUWORD(0);
        break;
    case P_IMAGE_CONTROL_2:
        mImageControl2 = message.GetDataBufferUWORD(0);
        break;
    case P_MAIN_LCR_MODE:
        mMainLCRMode = byte;
        break;
    case P_MAIN_DIVERGENCE:
        mMainDivergence = UBYTE(message.GetDataBufferUWORD(0));
        break;
    case P_LFE_SEND:
        mMainLFESend = message.GetDataBufferUWORD(0);
        break;
    case P_NON_LFE_LEVEL:
        mMainNonLFELevel = message.GetDataBufferUWORD(0);
        break;
    case P_METER_MONO_LEFT:
        mMeters[0] = message.GetDataBufferSWORD(0);
        mMeters[2] = message.GetDataBufferSWORD(2);
        break;
    case P_METER_RIGHT:
        mMeters[1] = message.GetDataBufferSWORD(0);
        mMeters[3] = message.GetDataBufferSWORD(2);
        break;
    case P_GATE_TYPE:
        mGateType = byte;
        RotaryFunctionChange();
        break;
    case P_GATE_GR:
        // More than 1 dB of reduction lights the gate LED.
        mGateGRActive = message.GetDataBufferSWORD(0) < -256;
        break;
    case P_GATE_ENABLED:
        mGateEnabled = flag;
        break;
    case P_COMP_GR:
        mCompGRMeter = message.GetDataBufferSWORD(0);
        break;
    case P_COMP_ENABLED:
        mCompressorEnabled = flag;
        break;
    case P_PEAK_MONO_LEFT:
        StorePeak(mPeakLeft, message);
        break;
    case P_PEAK_RIGHT:
        StorePeak(mPeakRight, message);
        break;
    case P_PAFL:
        ReridOdoNewPAFL(message);
        break;
    case P_DCA_MUTED:
        mMutedByDCA = flag;
        break;
    case P_SCENE_SAFE:
        mMainSceneSafe = flag;
        break;
    case P_WEDGE_ON:
        mWedgeAssign = flag;
        break;
    case P_IEM_ON:
        mIEMAssign = flag;
        break;
    case P_NAME:
        std::snprintf(mName, sizeof(mName), "%.*s", message.GetLength(), message.GetDataBufferString(0));
        break;
    case P_COLOUR:
        mColour = eLCDBacklightColours(byte);
        break;
    case P_PREAMP_SCENE_SAFE:
        mPreAmpSceneSafe = flag;
        break;
    case P_COMP_TYPE:
        mCompressorType = byte;
        RotaryFunctionChange();
        break;
    case P_STEREO_WIDTH:
        mStereoWidth = message.GetDataBufferUWORD(0);
        break;
    case P_STEREO_IMAGE_MODE:
        mStereoImageMode = byte;
        break;
    case P_GEQ_TYPE:
        mGEQType = byte;
        break;
    default:
        if (method >= P_FIRST_DCA_ASSIGN && method <= P_LAST_DCA_ASSIGN)
        {
            mDCAAssigns[method - P_FIRST_DCA_ASSIGN] = flag;
            mInDCAGroup = std::any_of(std::begin(mDCAAssigns), std::end(mDCAAssigns), [](bool on) { return on; });
        }
        break;
    }
    return true;
}
