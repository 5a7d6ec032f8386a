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
} // namespace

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
    ConfigureGainsOnStartUp();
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
            a.ResetStereoHalf(mConfig.mMainMixMode, a.mSIPSafe);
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

bool cFXMixer::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    int index = 0;
    if (InFamily(method, MAIN_GAIN, PAFL_STATE - MAIN_GAIN, index))
    {
        return HandleMainParameter(message, UWORD(MAIN_GAIN + (index / RETURNS) * RETURNS), UBYTE(index % RETURNS));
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
    return cMixer::HandleParameter(message);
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

bool cFXMixer::HandleImageControl(const cTVNetMessage& message, UBYTE input, bool first)
{
    UWORD word = 0;
    UWORD frames = 0;
    if (!ReadPosition(message, word, frames))
    {
        return false;
    }
    ApplyImageControl(input, first, word, frames);
    return true;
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
    if (InFamily(method, MATRIX_ON, RETURNS * BUSES, index))
    {
        value = mAttributes[index / BUSES].mMatrixOn[index % BUSES];
        return true;
    }
    if (InFamily(method, MATRIX_PRE, RETURNS * BUSES, index))
    {
        value = mAttributes[index / BUSES].mMatrixPre[index % BUSES];
        return true;
    }
    isWord = true;
    if (InFamily(method, MATRIX_GAIN, RETURNS * BUSES, index))
    {
        value = GainToUWORD(mAttributes[index / BUSES].mMatrixGain[index % BUSES].mCurrent);
        return true;
    }
    if (InFamily(method, MATRIX_PAN, RETURNS * BUSES, index))
    {
        value = mAttributes[index / BUSES].mMatrixPan[index % BUSES].GetCurrentPosition();
        return true;
    }
    return cMixer::FillParameter(method, value, isWord);
}

// MIDI

UBYTE cFXMixer::MIDIStatus(UBYTE kind) const
{
    return UBYTE(kind | ((mMIDIManager->GetMIDIChannel() + MIDI_CHANNEL_OFFSET) & 0x0F));
}

void cFXMixer::SendMainGainMIDI(UBYTE input, UWORD gainWord)
{
    if (mMIDIManager)
    {
        SendNRPN(MIDIStatus(MIDI_CONTROL_CHANGE), UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_FADER,
                 cInputMixer::MIDIGainValue(gainWord));
    }
}

void cFXMixer::SendMainOnMIDI(UBYTE input, bool on)
{
    if (mMIDIManager)
    {
        SendNRPN(MIDIStatus(MIDI_CONTROL_CHANGE), UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_MAIN_ON,
                 UBYTE(on ? 127 : 0));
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
        SendNRPN(MIDIStatus(MIDI_CONTROL_CHANGE), UBYTE(MIDI_FIRST_NUMBER + input / 2), NRPN_DCA_ASSIGN,
                 UBYTE(dca + (on ? 0x40 : 0)));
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
