#include "ReridOdo/Core/FXMixer.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FXMixerDriver.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/MCADeltaManager.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr int RETURNS = cFXMixer::NUMBER_OF_RETURNS;

UWORD ReadFade(const cTVNetMessage& message)
{
    return message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
}
} // namespace

bool cFXMixer::InFamily(UWORD method, UWORD first, int count, int& index)
{
    index = int(method) - int(first);
    return index >= 0 && index < count;
}

bool cFXMixer::HasLength(const cTVNetMessage& message, int length)
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short message for \"%s\": method 0x%X, %d bytes, %d needed", NAME, message.mMethod,
                message.GetLength(), length);
    return false;
}

cFXMixer::cFXMixer(cFXMixerDriver* driver, cNonVolatileStorageManager& storage,
                   const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca, cMCADeltaManager* mca,
                   const cReridOdoSceneSafesOrRecallFilter& safes,
                   const cReridOdoSceneSafesOrRecallFilter& recallFilter, cFollowPanSettings* followPan)
    : cMixer(NAME, NUMBER_OF_PARAMETERS, storage, NUMBER_OF_RETURNS, driver, config, dca, safes, recallFilter,
             followPan),
      mMCA(mca)
{
    if (mDCA)
    {
        mDCA->SetFXReturnMixer(this);
    }
    if (mMCA)
    {
        mMCA->SetFXMixer(this);
    }
    if (mFollowPan)
    {
        mFollowPan->RegisterListener(this);
    }
    ConfigureInputStereoStatus();
    for (int input = 0; input < RETURNS; ++input)
    {
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        for (int bus = 0; bus < BUSES; ++bus)
        {
            mRawGains[bus][input] = OFF;
            const GAIN coefficient = CalculateGain(UBYTE(input), UBYTE(bus), total);
            if (coefficient != OFF)
            {
                UpdateCoefficient(UBYTE(input), UBYTE(bus), coefficient);
            }
        }
    }
}

cFXMixer::~cFXMixer()
{
    Unregister();
    if (mDCA && mDCA->GetFXReturnMixer() == this)
    {
        mDCA->SetFXReturnMixer(nullptr);
    }
    if (mMCA && mMCA->GetFXMixer() == this)
    {
        mMCA->SetFXMixer(nullptr);
    }
}

const sInputSceneSafeRecallFilterBase&
cFXMixer::GetSceneSafesRecallFilters(const cReridOdoSceneSafesOrRecallFilter& filter, UBYTE input) const
{
    return filter.mFXReturn[input];
}

void cFXMixer::ConfigureInputStereoStatus()
{
    for (int n = 0; n < RETURNS; ++n)
    {
        sInputAttributes& a = mAttributes[n];
        if (!a.mStereo)
        {
            const UBYTE safe = a.mSIPSafe;
            a.Reset(mConfig.mMainMixMode);
            a.mSIPSafe = safe;
            a.mMainLeftGain = 0;
            a.mMainRightGain = 0;
            a.mMainCentreGain = OFF;
            a.mStereoGroupGainLeft = 0;
            a.mStereoGroupGainRight = 0;
            a.mLCRMode = LCR_MODE_LR;
            std::fill(a.mAuxPanGainLeft, a.mAuxPanGainLeft + BUSES, GAIN(0));
            std::fill(a.mAuxPanGainRight, a.mAuxPanGainRight + BUSES, GAIN(0));
            std::fill(a.mMatrixPanGainLeft, a.mMatrixPanGainLeft + BUSES, GAIN(0));
            std::fill(a.mMatrixPanGainRight, a.mMatrixPanGainRight + BUSES, GAIN(0));
            a.mStereo = 1;
            a.mStereoLeft = n % 2 == 0 ? 1 : 0;
        }
    }
}

void cFXMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, NUMBER_OF_RETURNS);
}

// Messages

void cFXMixer::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mAttributes, message, false, true, 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, false, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return;
    case GET_SIP_STATUS:
        GetSIPStatus(message);
        return;
    case SET_SIP_STATUS:
        SetSIPStatus(message, SIP_SAFE);
        return;
    default:
        break;
    }
    if (message.mMethod < RAW_GAIN || !IsParameterIndex(message.mMethod - RAW_GAIN))
    {
        cMixer::EntrypointMessage(message);
        return;
    }
    if (HandleParameter(message))
    {
        InformOtherObjects(message);
    }
}

bool cFXMixer::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    int index = 0;
    if (InFamily(method, RAW_GAIN, RETURNS * BUSES, index))
    {
        if (!HasLength(message, 2))
        {
            return false;
        }
        SetRawGain(UBYTE(index / BUSES), UBYTE(index % BUSES), UWORDToGain(message.GetDataBufferUWORD(0)));
        return true;
    }
    if (InFamily(method, MAIN_GAIN, PAFL_STATE - MAIN_GAIN, index))
    {
        return HandleMainParameter(message, UWORD(MAIN_GAIN + (index / RETURNS) * RETURNS), UBYTE(index % RETURNS));
    }
    if (InFamily(method, PAFL_STATE, RETURNS * NUMBER_OF_PAFL_BUSES, index))
    {
        return HandlePAFLState(message, UWORD(index), false);
    }
    if (InFamily(method, PAFL_STATE_MIRROR, RETURNS * NUMBER_OF_PAFL_BUSES, index))
    {
        return HandlePAFLState(message, UWORD(index), true);
    }
    for (UWORD family : {GROUP_ON, AUX_ON, AUX_PRE, MATRIX_ON, MATRIX_PRE})
    {
        if (InFamily(method, family, RETURNS * BUSES, index))
        {
            return HandleSendSwitch(message, family, UBYTE(index / BUSES), UBYTE(index % BUSES));
        }
    }
    for (UWORD family : {AUX_GAIN, MATRIX_GAIN})
    {
        if (InFamily(method, family, RETURNS * BUSES, index))
        {
            if (!HasLength(message, 2))
            {
                return false;
            }
            const UBYTE input = UBYTE(index / BUSES);
            const UBYTE mix = UBYTE(index % BUSES);
            const UWORD word = message.GetDataBufferUWORD(0);
            if (family == AUX_GAIN)
            {
                SetAuxGain(input, mix, UWORDToGain(word), ReadFade(message));
                SendSendLevelMIDI(input, mix, word);
            }
            else
            {
                SetMatrixGain(input, mix, UWORDToGain(word), ReadFade(message));
            }
            return true;
        }
    }
    if (InFamily(method, AUX_PAN, RETURNS * BUSES, index) || InFamily(method, MATRIX_PAN, RETURNS * BUSES, index))
    {
        return HandlePan(message, method >= MATRIX_PAN, UBYTE(index / BUSES), UBYTE(index % BUSES));
    }
    if (InFamily(method, IN_DCA_GROUP, RETURNS * NUMBER_OF_DCAS, index))
    {
        if (!HasLength(message, 1))
        {
            return false;
        }
        const UBYTE input = UBYTE(index / NUMBER_OF_DCAS);
        const UBYTE dca = UBYTE(index % NUMBER_OF_DCAS);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SetDCAGroupAssign(dca, input, on);
        SendDCAAssignMIDI(input, dca, on);
        return true;
    }
    if (InFamily(method, WEDGE, RETURNS, index) || InFamily(method, IEM, RETURNS, index))
    {
        if (!HasLength(message, 1))
        {
            return false;
        }
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method < IEM)
        {
            SetWedgeOnSwitch(UBYTE(index), on);
        }
        else
        {
            SetIEMOnSwitch(UBYTE(index), on);
        }
        return true;
    }
    for (UWORD family : {ALL_GROUP_ON, ALL_AUX_ON, ALL_AUX_PRE})
    {
        if (InFamily(method, family, BUSES, index))
        {
            return HandleSetAll(message, family, UBYTE(index));
        }
    }
    if (InFamily(method, SIP_SAFE, RETURNS, index))
    {
        if (!HasLength(message, 1))
        {
            return false;
        }
        SetSIPSafe(UBYTE(index), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return true;
    }
    // The muted-by-DCA flags are the mixer's own to inform.
    return false;
}

bool cFXMixer::HandleMainParameter(const cTVNetMessage& message, UWORD family, UBYTE input)
{
    if (family == IMAGE_CONTROL_1 || family == IMAGE_CONTROL_2)
    {
        return HandleImageControl(message, input, family == IMAGE_CONTROL_1);
    }
    const int needed =
        (family == MAIN_GAIN || family == DIVERGENCE || family == LFE_SEND || family == NON_LFE_LEVEL) ? 2 : 1;
    if (!HasLength(message, needed))
    {
        return false;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (family)
    {
    case MAIN_GAIN:
        SetMainGain(input, UWORDToGain(word), ReadFade(message));
        SendMainGainMIDI(input, word);
        return true;
    case MAIN_ON:
        SetMainOnSwitch(input, UBYTEToBool(byte));
        SendMainOnMIDI(input, UBYTEToBool(byte));
        return true;
    case MAIN_MONO_ON:
        SetMainMonoOnSwitch(input, UBYTEToBool(byte));
        return true;
    case MUTE:
    {
        const bool mute = UBYTEToBool(byte);
        const bool changed = (mAttributes[input].mMute != 0) != mute;
        SetMainMute(input, mute);
        if (changed)
        {
            MuteChanged(input);
        }
        SendMuteMIDI(input, mute);
        return true;
    }
    case LCR_MODE:
        if (byte > LCR_MODE_LCR_PLUS)
        {
            TRACE_ERROR("LCR mode out of range: %d", byte);
            return false;
        }
        SetLCRMode(mAttributes, input, eLCRMode(byte));
        SetThisInputsGains(input);
        return true;
    case DIVERGENCE:
        if (word > cPanLookup::HIGHEST_POSITION)
        {
            TRACE_ERROR("Divergence out of range: %d", word);
            return false;
        }
        SetMainDivergence(mAttributes, input, UWORD(word << 8));
        SetThisInputsGains(input);
        return true;
    case LFE_SEND:
        SetMainLFESend(input, UWORDToGain(word));
        return true;
    default:
        SetMainNonLFELevel(input, UWORDToGain(word));
        return true;
    }
}

bool cFXMixer::ReadPosition(const cTVNetMessage& message, UWORD& word, UWORD& frames) const
{
    if (!HasLength(message, 2))
    {
        return false;
    }
    const bool faded = message.GetLength() >= 3;
    if (faded && !HasLength(message, 6))
    {
        return false;
    }
    const UWORD position = message.GetDataBufferUWORD(faded ? 2 : 0);
    frames = faded ? message.GetDataBufferUWORD(4) : 0;
    if (position > cPanLookup::HIGHEST_POSITION)
    {
        TRACE_ERROR("Position out of range: %d (method 0x%X)", position, message.mMethod);
        return false;
    }
    word = UWORD(position << 8);
    return true;
}

bool cFXMixer::HandleImageControl(const cTVNetMessage& message, UBYTE input, bool first)
{
    UWORD word = 0;
    UWORD frames = 0;
    if (!ReadPosition(message, word, frames))
    {
        return false;
    }
    if (first)
    {
        SetImageControl1(mAttributes, input, word, frames);
    }
    else
    {
        SetImageControl2(mAttributes, input, word, frames);
    }
    SetThisInputsGains(input);
    if (first)
    {
        UpdateFollowPan(input, mAttributes[input].mImageControl1, frames);
    }
    return true;
}

bool cFXMixer::HandlePAFLState(cTVNetMessage& message, UWORD index, bool mirror)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const UBYTE input = UBYTE(index / NUMBER_OF_PAFL_BUSES);
    const UBYTE pafl = UBYTE(index % NUMBER_OF_PAFL_BUSES);
    SetPAFLState(input, pafl, UBYTEToBool(message.GetDataBufferUBYTE(0)));
    const bool stored = mAttributes[input].mPAFLState[pafl] != 0;
    message.SetDataBufferUBYTE(BoolToUBYTE(stored), 0);
    InformOtherObjects(message);
    InformBool(UWORD((mirror ? PAFL_STATE : PAFL_STATE_MIRROR) + index), stored);
    return false;
}

bool cFXMixer::HandleSendSwitch(const cTVNetMessage& message, UWORD family, UBYTE input, UBYTE mix)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    switch (family)
    {
    case GROUP_ON:
        SetGroupSwitch(input, mix, on);
        break;
    case AUX_ON:
        SetAuxOnSwitch(input, mix, on);
        break;
    case AUX_PRE:
        SetAuxPreSwitch(input, mix, on);
        break;
    case MATRIX_ON:
        SetMatrixOnSwitch(input, mix, on);
        break;
    default:
        SetMatrixPreSwitch(input, mix, on);
        break;
    }
    return true;
}

bool cFXMixer::HandleSetAll(const cTVNetMessage& message, UWORD family, UBYTE mix)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(received);
    const UWORD own = family == ALL_GROUP_ON ? GROUP_ON : family == ALL_AUX_ON ? AUX_ON : AUX_PRE;
    for (int input = 0; input < RETURNS; ++input)
    {
        const sInputAttributes& a = mAttributes[input];
        const UBYTE stored = own == GROUP_ON ? a.mGroupOn[mix] : own == AUX_ON ? a.mAuxOn[mix] : a.mAuxPre[mix];
        if (bool(stored) == on)
        {
            continue;
        }
        if (own == GROUP_ON)
        {
            SetGroupSwitch(UBYTE(input), mix, on);
        }
        else if (own == AUX_ON)
        {
            SetAuxOnSwitch(UBYTE(input), mix, on);
        }
        else
        {
            SetAuxPreSwitch(UBYTE(input), mix, on);
        }
        InformByte(UWORD(own + input * BUSES + mix), received);
    }
    return true;
}

bool cFXMixer::HandlePan(const cTVNetMessage& message, bool matrix, UBYTE input, UBYTE mix)
{
    if (!SuppressEditorLocalDependencies() && IsMixNumberFollowPanOn(mix))
    {
        // Refused: the sender's control returns to the stored pan.
        if (matrix)
        {
            InformObjectsOfNewMatrixPanSetting(input, mix, mAttributes[input].mMatrixPan[mix], 0);
        }
        else
        {
            InformWord(message.mMethod, mAttributes[input].mAuxPan[mix].GetCurrentPosition());
        }
        return false;
    }
    UWORD word = 0;
    UWORD frames = 0;
    if (!ReadPosition(message, word, frames))
    {
        return false;
    }
    if (matrix)
    {
        SetMatrixPan(mAttributes, input, mix, word, frames, false);
    }
    else
    {
        SetAuxPan(mAttributes, input, mix, word, frames, false);
    }
    return true;
}

// Informing

void cFXMixer::MuteChanged(UBYTE input)
{
    InformBool(UWORD(MUTE + input), mAttributes[input].mMute);
}

void cFXMixer::MutedByDCAChanged(UBYTE input, bool muted)
{
    InformBool(UWORD(MUTED_BY_DCA + input), muted);
}

void cFXMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    InformWord(UWORD(RAW_GAIN + input * BUSES + bus), GainToUWORD(mRawGains[bus][input]));
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (int i = 0; i < RETURNS; i += 2)
    {
        const sInputAttributes& a = mAttributes[i];
        InformGain(UWORD(MAIN_GAIN + i), a.mMainGain.mCurrent, 0);
        InformBool(UWORD(MAIN_ON + i), a.mMainOn);
        InformBool(UWORD(MAIN_MONO_ON + i), a.mMainMonoOn);
        InformBool(UWORD(MUTE + i), a.mMute);
        InformBool(UWORD(MUTED_BY_DCA + i), IsChannelMutedByDCAOrSIP(UBYTE(i)));
        InformWord(UWORD(IMAGE_CONTROL_1 + i), a.mImageControl1.GetCurrentPosition());
        InformWord(UWORD(IMAGE_CONTROL_2 + i), a.mImageControl2.GetCurrentPosition());
        InformWord(UWORD(DIVERGENCE + i), UWORD(a.mDivergence >> 8));
        for (int p = 0; p < NUMBER_OF_PAFL_BUSES; ++p)
        {
            InformBool(UWORD(PAFL_STATE + i * NUMBER_OF_PAFL_BUSES + p), a.mPAFLState[p]);
        }
        for (int m = 0; m < BUSES; ++m)
        {
            InformBool(UWORD(GROUP_ON + i * BUSES + m), a.mGroupOn[m]);
        }
        for (int m = 0; m < BUSES; ++m)
        {
            InformBool(UWORD(AUX_ON + i * BUSES + m), a.mAuxOn[m]);
            InformBool(UWORD(AUX_PRE + i * BUSES + m), a.mAuxPre[m]);
            InformGain(UWORD(AUX_GAIN + i * BUSES + m), a.mAuxGain[m].mCurrent, 0);
            InformWord(UWORD(AUX_PAN + i * BUSES + m), a.mAuxPan[m].GetCurrentPosition());
        }
        for (int d = 0; d < NUMBER_OF_DCAS; ++d)
        {
            InformBool(UWORD(IN_DCA_GROUP + i * NUMBER_OF_DCAS + d), a.mInDCAGroup[d]);
        }
        InformBool(UWORD(SIP_SAFE + i), a.mSIPSafe);
    }
}

bool cFXMixer::FillParameter(UWORD method, UWORD& value, bool& isWord) const
{
    int index = 0;
    isWord = false;
    if (InFamily(method, RAW_GAIN, RETURNS * BUSES, index))
    {
        isWord = true;
        value = GainToUWORD(mRawGains[index % BUSES][index / BUSES]);
        return true;
    }
    if (InFamily(method, MAIN_GAIN, PAFL_STATE - MAIN_GAIN, index))
    {
        const sInputAttributes& a = mAttributes[index % RETURNS];
        const UWORD family = UWORD(MAIN_GAIN + (index / RETURNS) * RETURNS);
        isWord = family != MAIN_ON && family != MAIN_MONO_ON && family != MUTE && family != LCR_MODE;
        switch (family)
        {
        case MAIN_GAIN:
            value = GainToUWORD(a.mMainGain.mCurrent);
            break;
        case MAIN_ON:
            value = a.mMainOn;
            break;
        case MAIN_MONO_ON:
            value = a.mMainMonoOn;
            break;
        case MUTE:
            value = a.mMute;
            break;
        case IMAGE_CONTROL_1:
            value = a.mImageControl1.GetCurrentPosition();
            break;
        case IMAGE_CONTROL_2:
            value = a.mImageControl2.GetCurrentPosition();
            break;
        case LCR_MODE:
            value = UWORD(a.mLCRMode);
            break;
        case DIVERGENCE:
            value = UWORD(a.mDivergence >> 8);
            break;
        case LFE_SEND:
            value = GainToUWORD(a.mLFESend);
            break;
        default:
            value = GainToUWORD(a.mNonLFELevel);
            break;
        }
        return true;
    }
    if (InFamily(method, PAFL_STATE, RETURNS * NUMBER_OF_PAFL_BUSES, index) ||
        InFamily(method, PAFL_STATE_MIRROR, RETURNS * NUMBER_OF_PAFL_BUSES, index))
    {
        value = mAttributes[index / NUMBER_OF_PAFL_BUSES].mPAFLState[index % NUMBER_OF_PAFL_BUSES];
        return true;
    }
    struct sSwitchFamily
    {
        UWORD mFirst;
        UBYTE (sInputAttributes::*mField)[NUMBER_OF_BUSES];
    };
    for (const sSwitchFamily& family :
         {sSwitchFamily{GROUP_ON, &sInputAttributes::mGroupOn}, sSwitchFamily{AUX_ON, &sInputAttributes::mAuxOn},
          sSwitchFamily{AUX_PRE, &sInputAttributes::mAuxPre}, sSwitchFamily{MATRIX_ON, &sInputAttributes::mMatrixOn},
          sSwitchFamily{MATRIX_PRE, &sInputAttributes::mMatrixPre}})
    {
        if (InFamily(method, family.mFirst, RETURNS * BUSES, index))
        {
            value = (mAttributes[index / BUSES].*family.mField)[index % BUSES];
            return true;
        }
    }
    isWord = true;
    if (InFamily(method, AUX_GAIN, RETURNS * BUSES, index))
    {
        value = GainToUWORD(mAttributes[index / BUSES].mAuxGain[index % BUSES].mCurrent);
        return true;
    }
    if (InFamily(method, MATRIX_GAIN, RETURNS * BUSES, index))
    {
        value = GainToUWORD(mAttributes[index / BUSES].mMatrixGain[index % BUSES].mCurrent);
        return true;
    }
    if (InFamily(method, AUX_PAN, RETURNS * BUSES, index))
    {
        value = mAttributes[index / BUSES].mAuxPan[index % BUSES].GetCurrentPosition();
        return true;
    }
    if (InFamily(method, MATRIX_PAN, RETURNS * BUSES, index))
    {
        value = mAttributes[index / BUSES].mMatrixPan[index % BUSES].GetCurrentPosition();
        return true;
    }
    isWord = false;
    if (InFamily(method, IN_DCA_GROUP, RETURNS * NUMBER_OF_DCAS, index))
    {
        value = mAttributes[index / NUMBER_OF_DCAS].mInDCAGroup[index % NUMBER_OF_DCAS];
        return true;
    }
    if (InFamily(method, MUTED_BY_DCA, RETURNS, index))
    {
        value = IsChannelMutedByDCAOrSIP(UBYTE(index));
        return true;
    }
    if (InFamily(method, WEDGE, RETURNS, index))
    {
        value = mAttributes[index].mWedgeOn;
        return true;
    }
    if (InFamily(method, IEM, RETURNS, index))
    {
        value = mAttributes[index].mIEMOn;
        return true;
    }
    if (InFamily(method, SIP_SAFE, RETURNS, index))
    {
        value = mAttributes[index].mSIPSafe;
        return true;
    }
    return false;
}

void cFXMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    UWORD value = 0;
    bool isWord = false;
    if (!FillParameter(sourceMethod, value, isWord))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(isWord ? 2 : 1);
    if (isWord)
    {
        mReplyMessage.SetDataBufferUWORD(value, 0);
    }
    else
    {
        mReplyMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

// DCA send deltas

void cFXMixer::SetMCASendDelta(UBYTE dca, sChannelStripKey key, GAIN delta)
{
    const bool matrix = key.mChannelStripType == MONO_MATRIX_CHANNEL || key.mChannelStripType == STEREO_MATRIX_CHANNEL;
    const bool aux = key.mChannelStripType == MONO_AUX_CHANNEL || key.mChannelStripType == STEREO_AUX_CHANNEL;
    if (dca >= NUMBER_OF_DCAS || (!matrix && !aux) || !mConfig.DoesMixChannelExist(key))
    {
        return;
    }
    const UBYTE mix = mConfig.GetNumberOfMixChannel(key);
    if (mix >= BUSES)
    {
        return;
    }
    for (int input = 0; input < RETURNS; input += mAttributes[input].IsPair() ? 2 : 1)
    {
        if (!mAttributes[input].mInDCAGroup[dca])
        {
            continue;
        }
        const sGainXFade& current = matrix ? mAttributes[input].mMatrixGain[mix] : mAttributes[input].mAuxGain[mix];
        const GAIN level = GetMCAClampedGain(current.mTarget, delta);
        if (matrix)
        {
            SetMatrixGain(UBYTE(input), mix, level, 0);
            InformGain(UWORD(MATRIX_GAIN + input * BUSES + mix), level, 0);
        }
        else
        {
            SetAuxGain(UBYTE(input), mix, level, 0);
            InformGain(UWORD(AUX_GAIN + input * BUSES + mix), level, 0);
            SendSendLevelMIDI(UBYTE(input), mix, GainToUWORD(level));
        }
    }
}

// MIDI

void cFXMixer::SendMIDI(std::initializer_list<unsigned char> bytes)
{
    if (mMIDIManager)
    {
        mMIDIManager->TxMIDIData(bytes.begin(), UWORD(bytes.size()));
        mMIDIManager->SendOffNodeMessage(bytes.begin(), UWORD(bytes.size()));
    }
}

UBYTE cFXMixer::MIDIStatus(UBYTE kind) const
{
    return UBYTE(kind | ((mMIDIManager->GetMIDIChannel() + MIDI_CHANNEL_OFFSET) & 0x0F));
}

void cFXMixer::SendMainGainMIDI(UBYTE input, UWORD gainWord)
{
    if (mMIDIManager)
    {
        SendMIDI({MIDIStatus(MIDI_CONTROL_CHANGE), NRPN_MSB, UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_LSB, NRPN_FADER,
                  DATA_ENTRY, cInputMixer::MIDIGainValue(gainWord)});
    }
}

void cFXMixer::SendMainOnMIDI(UBYTE input, bool on)
{
    if (mMIDIManager)
    {
        SendMIDI({MIDIStatus(MIDI_CONTROL_CHANGE), NRPN_MSB, UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_LSB,
                  NRPN_MAIN_ON, DATA_ENTRY, UBYTE(on ? 127 : 0)});
    }
}

void cFXMixer::SendMuteMIDI(UBYTE input, bool mute)
{
    if (mMIDIManager)
    {
        const UBYTE number = UBYTE(MIDI_FIRST_NUMBER + input / 2);
        SendMIDI({MIDIStatus(MIDI_NOTE_ON), number, UBYTE(mute ? 127 : 63), number, 0});
    }
}

void cFXMixer::SendDCAAssignMIDI(UBYTE input, UBYTE dca, bool on)
{
    if (mMIDIManager)
    {
        SendMIDI({MIDIStatus(MIDI_CONTROL_CHANGE), NRPN_MSB, UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_LSB,
                  NRPN_DCA_ASSIGN, DATA_ENTRY, UBYTE(dca + (on ? 0x40 : 0))});
    }
}

void cFXMixer::SendSendLevelMIDI(UBYTE input, UBYTE mix, UWORD gainWord)
{
    if (mMIDIManager)
    {
        mMIDIManager->SendSendLevel(sChannelStripKey(FX_RETURN_CHANNEL, UBYTE(input / 2)),
                                    mConfig.GetChannelStripKeyFromMixNumber(mix), gainWord);
    }
}

UBYTE cFXMixer::LeadingInput(UBYTE input) const
{
    return mAttributes[input].IsRightHalf() ? UBYTE(input & 0xFE) : input;
}

bool cFXMixer::IsMIDIInput(UBYTE input) const
{
    if (input < RETURNS)
    {
        return true;
    }
    TRACE_ERROR("MIDI FX return out of range: %d", input);
    return false;
}

void cFXMixer::MIDISetMainGain(UBYTE input, UWORD gainWord)
{
    if (IsMIDIInput(input))
    {
        input = LeadingInput(input);
        SetMainGain(input, UWORDToGain(gainWord), 0);
        InformGain(UWORD(MAIN_GAIN + input), UWORDToGain(gainWord), 0);
    }
}

void cFXMixer::MIDISetAuxGain(UBYTE input, UBYTE mix, UWORD gainWord)
{
    if (mix >= BUSES)
    {
        TRACE_ERROR("MIDI mix out of range: %d", mix);
        return;
    }
    if (IsMIDIInput(input))
    {
        input = LeadingInput(input);
        SetAuxGain(input, mix, UWORDToGain(gainWord), 0);
        InformGain(UWORD(AUX_GAIN + input * BUSES + mix), UWORDToGain(gainWord), 0);
    }
}

void cFXMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (IsMIDIInput(input))
    {
        input = LeadingInput(input);
        SetMainMute(input, mute);
        InformBool(UWORD(MUTE + input), mute);
    }
}

void cFXMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (IsMIDIInput(input))
    {
        input = LeadingInput(input);
        SetMainOnSwitch(input, on);
        InformBool(UWORD(MAIN_ON + input), on);
    }
}

void cFXMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("MIDI DCA out of range: %d", dca);
        return;
    }
    if (IsMIDIInput(input))
    {
        SetDCAGroupAssign(dca, input, on);
        InformBool(UWORD(IN_DCA_GROUP + input * NUMBER_OF_DCAS + dca), on);
    }
}

void cFXMixer::MIDIRequestMainMute(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMuteMIDI(input, mAttributes[input].mMute);
    }
}

void cFXMixer::MIDIRequestMainGain(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMainGainMIDI(input, GainToUWORD(mAttributes[input].mMainGain.mTarget));
    }
}

void cFXMixer::MIDIRequestMainOn(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMainOnMIDI(input, mAttributes[input].mMainOn);
    }
}

void cFXMixer::MIDIRequestAuxGain(UBYTE input, UBYTE mix)
{
    if (mix >= BUSES)
    {
        TRACE_ERROR("MIDI mix out of range: %d", mix);
        return;
    }
    if (IsMIDIInput(input))
    {
        SendSendLevelMIDI(input, mix, GainToUWORD(mAttributes[input].mAuxGain[mix].mTarget));
    }
}
