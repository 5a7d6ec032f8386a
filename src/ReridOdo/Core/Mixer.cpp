#include "ReridOdo/Core/Mixer.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/CrossFadeTime.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "ReridOdo/Core/DCALevelsAndMutes.h"
#include "ReridOdo/Core/FollowPanSettings.h"
#include "ReridOdo/Core/MixerDriver.h"
#include "ReridOdo/Core/PanLookup.h"
#include "ReridOdo/Core/ReridOdoMIDIManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{
using tFlags = sInputSceneSafeRecallFilterBase;

// Sums run in int with off absorbing; the result is clamped into a gain word.
constexpr int OFF_SUM = -0x1000000;
constexpr int STEREO_CUT = -1536;
constexpr GAIN ZERO_DB = 0;
constexpr GAIN CENTRE_GAIN = -1024;

int In(GAIN gain)
{
    return gain == cMixer::OFF ? OFF_SUM : int(gain);
}

int Add(int a, int b)
{
    return (a == OFF_SUM || b == OFF_SUM) ? OFF_SUM : a + b;
}

GAIN Out(int sum)
{
    if (sum == OFF_SUM || sum <= cMixer::OFF)
    {
        return cMixer::OFF;
    }
    return GAIN(std::min(sum, 32767));
}

// The image sums: off also once the running sum falls below -32766.
int AddImage(int a, int b)
{
    const int sum = Add(a, b);
    return (sum != OFF_SUM && sum < -32766) ? OFF_SUM : sum;
}

// A value read from a status; one out of range is traced and not applied.
bool IsInRange(const char* what, int value, int highest)
{
    if (value <= highest)
    {
        return true;
    }
    TRACE_ERROR("Status %s out of range: %d", what, value);
    return false;
}

bool IsPairIn(const cMixer::sInputAttributes* attributes, UBYTE input, UBYTE count)
{
    return attributes[input].IsPair() && input + 1 < count;
}

// The left-right law of a position: balance for a stereo input, pan otherwise.
// A position beyond 74 is traced and leaves both gains as they were.
void Law(bool stereo, UBYTE position, GAIN& left, GAIN& right)
{
    if (stereo)
    {
        cPanLookup::GetBalanceGains(left, right, position);
    }
    else
    {
        cPanLookup::GetPanGains(left, right, position);
    }
}

// The pan across left, centre and right at twice the resolution.
void LCRLaw(UWORD word, GAIN& left, GAIN& centre, GAIN& right)
{
    int k = word >> 7;
    GAIN first = left;
    GAIN second = centre;
    if (word <= 0x24FF)
    {
        cPanLookup::GetPanGains(first, second, UBYTE(k));
        if (k <= cPanLookup::HIGHEST_POSITION)
        {
            left = first;
            centre = second;
            right = cMixer::OFF;
        }
        return;
    }
    k -= cPanLookup::HIGHEST_POSITION;
    first = centre;
    second = right;
    cPanLookup::GetPanGains(first, second, UBYTE(std::min(k, 255)));
    if (k <= cPanLookup::HIGHEST_POSITION)
    {
        centre = first;
        right = second;
        left = cMixer::OFF;
    }
}
} // namespace

static_assert(offsetof(cMixer::sInputAttributes, mAuxGain) == 0x0C2, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mAuxPan) == 0x342, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mMatrixPan) == 0x7C2, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mMainGain) == 0x946, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mLCRMode) == 0x964, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mPAFLState) == 0x96E, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mInDCAGroup) == 0x982, "stored layout");
static_assert(offsetof(cMixer::sInputAttributes, mTotalMainGain) == 0x9A4, "stored layout");

void cMixer::sInputAttributes::Reset()
{
    mStereo = 0;
    mStereoLeft = 0;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        mGroupOn[bus] = 0;
        mAuxOn[bus] = 1;
        mAuxPre[bus] = 0;
        mAuxGain[bus] = {OFF, OFF, 0};
        mAuxPanGainLeft[bus] = CENTRE_GAIN;
        mAuxPanGainRight[bus] = CENTRE_GAIN;
        mAuxPan[bus] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
        mMatrixOn[bus] = 1;
        mMatrixPre[bus] = 0;
        mMatrixGain[bus] = {OFF, OFF, 0};
        mMatrixPanGainLeft[bus] = CENTRE_GAIN;
        mMatrixPanGainRight[bus] = CENTRE_GAIN;
        mMatrixPan[bus] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    }
    mMainOn = 1;
    mMainMonoOn = 1;
    mMute = 0;
    mMainGain = {OFF, OFF, 0};
    mMainLeftGain = CENTRE_GAIN;
    mMainRightGain = CENTRE_GAIN;
    mMainCentreGain = OFF;
    mSurroundLeftGain = OFF;
    mSurroundRightGain = OFF;
    mImageControl1 = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_LCR;
    mDivergence = sPanXFade::HIGHEST;
    mLFESend = OFF;
    mNonLFELevel = ZERO_DB;
    std::fill(mPAFLState, mPAFLState + NUMBER_OF_PAFL_BUSES, UBYTE(0));
    mWedgeOn = 0;
    mIEMOn = 0;
    mPAFLGainLeft = CENTRE_GAIN;
    mPAFLGainRight = CENTRE_GAIN;
    mStereoGroupGainLeft = CENTRE_GAIN;
    mStereoGroupGainRight = CENTRE_GAIN;
    std::fill(mInDCAGroup, mInDCAGroup + NUMBER_OF_DCAS, UBYTE(0));
    mSIPSafe = 0;
    mTotalMainGain = OFF;
}

void cMixer::sInputAttributes::Reset(eMainMixMode mode)
{
    Reset();
    if (mode == MAIN_MIX_MODE_NONE || mode > MAIN_MIX_MODE_LCR_PLUS)
    {
        mMainOn = 0;
    }
    else if (mode == MAIN_MIX_MODE_LCR)
    {
        mMainLeftGain = OFF;
        mMainRightGain = OFF;
        mMainCentreGain = ZERO_DB;
    }
}

cMixer::cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
               cMixerDriver* driver, const sMixerConfigurationSettings& config, cDCALevelsAndMutes* dca,
               const cReridOdoSceneSafesOrRecallFilter& sceneSafes,
               const cReridOdoSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPan)
    : cNetObject(name, numberOfParameters, true, false), mNumberOfInputs(numberOfInputs), mConfig(config),
      mDriver(driver), mDCA(dca), mFollowPan(followPan), mSceneSafes(sceneSafes), mUpdateFilter(updateFilter)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttributes = static_cast<sInputAttributes*>(storage.AllocateBBSRAM(numberOfInputs * sizeof(sInputAttributes)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        for (int i = 0; i < numberOfInputs; ++i)
        {
            mAttributes[i].Reset(mConfig.mMainMixMode);
        }
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    std::fill(mDCAGain, mDCAGain + NUMBER_OF_DCAS, OFF);
    for (std::vector<GAIN>& gains : mRawGains)
    {
        gains.assign(numberOfInputs, OFF);
    }
    SetUpMixAttributes();
    mChangeTracking.resize(numberOfInputs);
}

cMixer::~cMixer()
{
    Unregister();
}

void cMixer::SetUpMixAttributes()
{
    std::fill(mMixTypes, mMixTypes + NUMBER_OF_BUSES, MIX_TYPE_UNUSED);
    UBYTE bus = SetupRun(0, mConfig.mNumberOfMonoGroups, MIX_TYPE_MONO_GROUP);
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoGroups, MIX_TYPE_STEREO_GROUP_LEFT, MIX_TYPE_STEREO_GROUP_RIGHT);
    bus = SetupRun(bus, mConfig.mNumberOfMonoFXSends + mConfig.mNumberOfMonoAuxes, MIX_TYPE_MONO_AUX);
    bus = SetupStereoRun(bus, mConfig.mNumberOfStereoFXSends + mConfig.mNumberOfStereoAuxes, MIX_TYPE_STEREO_AUX_LEFT,
                         MIX_TYPE_STEREO_AUX_RIGHT);
    bus = SetupMainsAttribs(bus);
    mFirstPAFLBus = bus;
    bus = SetupStereoRun(bus, mConfig.mNumberOfPAFL, MIX_TYPE_PAFL_LEFT, MIX_TYPE_PAFL_RIGHT);
    bus = SetupRun(bus, mConfig.mNumberOfMonoMatrices, MIX_TYPE_MONO_MATRIX);
    SetupStereoRun(bus, mConfig.mNumberOfStereoMatrices, MIX_TYPE_STEREO_MATRIX_LEFT, MIX_TYPE_STEREO_MATRIX_RIGHT);
}

UBYTE cMixer::SetupRun(UBYTE first, int count, eMixType kind)
{
    int bus = first;
    for (int k = 0; k < count && bus < NUMBER_OF_BUSES; ++k)
    {
        mMixTypes[bus++] = kind;
    }
    return UBYTE(std::min(bus, int(NUMBER_OF_BUSES)));
}

UBYTE cMixer::SetupStereoRun(UBYTE first, int count, eMixType left, eMixType right)
{
    int bus = first;
    for (int k = 0; k < count && bus + 1 < NUMBER_OF_BUSES; ++k)
    {
        mMixTypes[bus++] = left;
        mMixTypes[bus++] = right;
    }
    return UBYTE(std::min(bus, int(NUMBER_OF_BUSES)));
}

UBYTE cMixer::SetupMainsAttribs(UBYTE first)
{
    static const eMixType MAINS[][6] = {
        {},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_MONO_SUM, MIX_TYPE_UNUSED},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_MONO, MIX_TYPE_UNUSED},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_CENTRE, MIX_TYPE_UNUSED},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_CENTRE, MIX_TYPE_MAIN_LFE, MIX_TYPE_MAIN_SURROUND_LEFT,
         MIX_TYPE_MAIN_SURROUND_RIGHT},
        {MIX_TYPE_MAIN_LEFT, MIX_TYPE_MAIN_RIGHT, MIX_TYPE_MAIN_CENTRE, MIX_TYPE_UNUSED},
    };
    static const int COUNTS[] = {0, 2, 4, 4, 4, 6, 4};
    mFirstMainBus = first;
    if (mConfig.mMainMixMode > MAIN_MIX_MODE_LCR_PLUS)
    {
        TRACE_ERROR("Unknown Main Mix Mode");
        return first;
    }
    int bus = first;
    for (int k = 0; k < COUNTS[mConfig.mMainMixMode] && bus < NUMBER_OF_BUSES; ++k)
    {
        mMixTypes[bus++] = MAINS[mConfig.mMainMixMode][k];
    }
    return UBYTE(bus);
}

void cMixer::sInputAttributes::ResetStereoHalf(eMainMixMode mode, UBYTE sipSafe)
{
    Reset(mode);
    mSIPSafe = sipSafe;
    mMainLeftGain = 0;
    mMainRightGain = 0;
    mMainCentreGain = OFF;
    mStereoGroupGainLeft = 0;
    mStereoGroupGainRight = 0;
    mLCRMode = LCR_MODE_LR;
    std::fill(mAuxPanGainLeft, mAuxPanGainLeft + NUMBER_OF_BUSES, GAIN(0));
    std::fill(mAuxPanGainRight, mAuxPanGainRight + NUMBER_OF_BUSES, GAIN(0));
    std::fill(mMatrixPanGainLeft, mMatrixPanGainLeft + NUMBER_OF_BUSES, GAIN(0));
    std::fill(mMatrixPanGainRight, mMatrixPanGainRight + NUMBER_OF_BUSES, GAIN(0));
}

// Messages

void cMixer::EntrypointMessage(cTVNetMessage& message)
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
        SetSIPStatus(message, GetSIPSafeMethodBase());
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Short tracking request for \"%s\"", GetName());
            return;
        }
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    const UWORD first = GetRawGainMethodBase();
    if (message.mMethod < first || !IsParameterIndex(message.mMethod - first))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleParameter(message))
    {
        InformOtherObjects(message);
    }
}

bool cMixer::InFamily(UWORD method, UWORD first, int count, int& index)
{
    index = int(method) - int(first);
    return index >= 0 && index < count;
}

bool cMixer::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short message for \"%s\": method 0x%X, %d bytes, %d needed", GetName(), message.mMethod,
                message.GetLength(), length);
    return false;
}

UWORD cMixer::ReadFade(const cTVNetMessage& message)
{
    return message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : 0;
}

bool cMixer::ReadPosition(const cTVNetMessage& message, UWORD& word, UWORD& frames) const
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

bool cMixer::HandleParameter(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const int inputs = mNumberOfInputs;
    int index = 0;
    if (InFamily(method, GetRawGainMethodBase(), inputs * NUMBER_OF_BUSES, index))
    {
        if (!HasLength(message, 2))
        {
            return false;
        }
        SetRawGain(UBYTE(index / NUMBER_OF_BUSES), UBYTE(index % NUMBER_OF_BUSES),
                   UWORDToGain(message.GetDataBufferUWORD(0)));
        return true;
    }
    if (InFamily(method, GetPAFLStateMethodBase(), inputs * NUMBER_OF_PAFL_BUSES, index))
    {
        return HandlePAFLState(message, UWORD(index), false);
    }
    if (InFamily(method, GetPAFLStateMirrorMethodBase(), inputs * NUMBER_OF_PAFL_BUSES, index))
    {
        return HandlePAFLState(message, UWORD(index), true);
    }
    const UWORD setAll[][2] = {{GetAllGroupOnMethodBase(), GetGroupOnMethodBase()},
                               {GetAllAuxOnMethodBase(), GetAuxOnMethodBase()},
                               {GetAllAuxPreMethodBase(), GetAuxPreMethodBase()}};
    for (const UWORD(&family)[2] : setAll)
    {
        if (InFamily(method, family[0], NUMBER_OF_BUSES, index))
        {
            return HandleSetAll(message, family[1], UBYTE(index));
        }
    }
    if (InFamily(method, GetSIPSafeMethodBase(), inputs, index))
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

bool cMixer::HandlePAFLState(cTVNetMessage& message, UWORD index, bool mirror)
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
    InformBool(UWORD((mirror ? GetPAFLStateMethodBase() : GetPAFLStateMirrorMethodBase()) + index), stored);
    return false;
}

bool cMixer::HandleSetAll(const cTVNetMessage& message, UWORD own, UBYTE mix)
{
    if (!HasLength(message, 1))
    {
        return false;
    }
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(received);
    const bool group = own == GetGroupOnMethodBase();
    const bool auxOn = own == GetAuxOnMethodBase();
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const sInputAttributes& a = mAttributes[input];
        const UBYTE stored = group ? a.mGroupOn[mix] : auxOn ? a.mAuxOn[mix] : a.mAuxPre[mix];
        if (bool(stored) == on)
        {
            continue;
        }
        if (group)
        {
            SetGroupSwitch(UBYTE(input), mix, on);
        }
        else if (auxOn)
        {
            SetAuxOnSwitch(UBYTE(input), mix, on);
        }
        else
        {
            SetAuxPreSwitch(UBYTE(input), mix, on);
        }
        InformByte(UWORD(own + input * NUMBER_OF_BUSES + mix), received);
    }
    return true;
}

void cMixer::ApplyImageControl(UBYTE input, bool first, UWORD word, UWORD frames)
{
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
}

bool cMixer::FillParameter(UWORD method, UWORD& value, bool& isWord) const
{
    const int inputs = mNumberOfInputs;
    int index = 0;
    isWord = true;
    if (InFamily(method, GetRawGainMethodBase(), inputs * NUMBER_OF_BUSES, index))
    {
        value = GainToUWORD(mRawGains[index % NUMBER_OF_BUSES][index / NUMBER_OF_BUSES]);
        return true;
    }
    const UWORD mainGain = GetMainGainMethodBase();
    if (InFamily(method, mainGain, GetPAFLStateMethodBase() - mainGain, index))
    {
        const sInputAttributes& a = mAttributes[index % inputs];
        const UWORD family = UWORD(mainGain + (index / inputs) * inputs);
        isWord = family != GetMainOnMethodBase() && family != GetMainMonoOnMethodBase() &&
                 family != GetMuteMethodBase() && family != GetLCRModeMethodBase();
        if (family == mainGain)
        {
            value = GainToUWORD(a.mMainGain.mCurrent);
        }
        else if (family == GetMainOnMethodBase())
        {
            value = a.mMainOn;
        }
        else if (family == GetMainMonoOnMethodBase())
        {
            value = a.mMainMonoOn;
        }
        else if (family == GetMuteMethodBase())
        {
            value = a.mMute;
        }
        else if (family == GetImageControl1MethodBase())
        {
            value = a.mImageControl1.GetCurrentPosition();
        }
        else if (family == GetImageControl2MethodBase())
        {
            value = a.mImageControl2.GetCurrentPosition();
        }
        else if (family == GetLCRModeMethodBase())
        {
            value = UWORD(a.mLCRMode);
        }
        else if (family == GetDivergenceMethodBase())
        {
            value = UWORD(a.mDivergence >> 8);
        }
        else if (family == GetLFESendMethodBase())
        {
            value = GainToUWORD(a.mLFESend);
        }
        else
        {
            value = GainToUWORD(a.mNonLFELevel);
        }
        return true;
    }
    if (InFamily(method, GetAuxGainMethodBase(), inputs * NUMBER_OF_BUSES, index))
    {
        value = GainToUWORD(mAttributes[index / NUMBER_OF_BUSES].mAuxGain[index % NUMBER_OF_BUSES].mCurrent);
        return true;
    }
    if (InFamily(method, GetAuxPanMethodBase(), inputs * NUMBER_OF_BUSES, index))
    {
        value = mAttributes[index / NUMBER_OF_BUSES].mAuxPan[index % NUMBER_OF_BUSES].GetCurrentPosition();
        return true;
    }
    isWord = false;
    if (InFamily(method, GetPAFLStateMethodBase(), inputs * NUMBER_OF_PAFL_BUSES, index) ||
        InFamily(method, GetPAFLStateMirrorMethodBase(), inputs * NUMBER_OF_PAFL_BUSES, index))
    {
        value = mAttributes[index / NUMBER_OF_PAFL_BUSES].mPAFLState[index % NUMBER_OF_PAFL_BUSES];
        return true;
    }
    struct sSwitchFamily
    {
        UWORD mFirst;
        UBYTE (sInputAttributes::*mField)[NUMBER_OF_BUSES];
    };
    for (const sSwitchFamily& family : {sSwitchFamily{GetGroupOnMethodBase(), &sInputAttributes::mGroupOn},
                                        sSwitchFamily{GetAuxOnMethodBase(), &sInputAttributes::mAuxOn},
                                        sSwitchFamily{GetAuxPreMethodBase(), &sInputAttributes::mAuxPre}})
    {
        if (InFamily(method, family.mFirst, inputs * NUMBER_OF_BUSES, index))
        {
            value = (mAttributes[index / NUMBER_OF_BUSES].*family.mField)[index % NUMBER_OF_BUSES];
            return true;
        }
    }
    if (InFamily(method, GetInDCAGroupMethodBase(), inputs * NUMBER_OF_DCAS, index))
    {
        value = mAttributes[index / NUMBER_OF_DCAS].mInDCAGroup[index % NUMBER_OF_DCAS];
        return true;
    }
    if (InFamily(method, GetMutedByDCAMethodBase(), inputs, index))
    {
        value = IsChannelMutedByDCAOrSIP(UBYTE(index));
        return true;
    }
    if (InFamily(method, GetWedgeMethodBase(), inputs, index))
    {
        value = mAttributes[index].mWedgeOn;
        return true;
    }
    if (InFamily(method, GetIEMMethodBase(), inputs, index))
    {
        value = mAttributes[index].mIEMOn;
        return true;
    }
    if (InFamily(method, GetSIPSafeMethodBase(), inputs, index))
    {
        value = mAttributes[index].mSIPSafe;
        return true;
    }
    return false;
}

void cMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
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

void cMixer::SetTrackingChanges(const cTVNetMessage& message)
{
    mUpdateTracking.SetTracking(message);
    for (tFlags& flags : mChangeTracking)
    {
        flags.Reset();
    }
}

bool cMixer::GetDirty() const
{
    return std::any_of(mChangeTracking.begin(), mChangeTracking.end(),
                       [](const tFlags& flags) { return flags.AreAnyFiltersSet(); });
}

const sInputSceneSafeRecallFilterBase& cMixer::GetInputSceneSafeRecallFilterBase(bool forUpdate, UBYTE input) const
{
    if (!forUpdate)
    {
        return GetSceneSafesRecallFilters(mSceneSafes, input);
    }
    return mUpdateTracking.IsTracking() ? mChangeTracking[input] : GetSceneSafesRecallFilters(mUpdateFilter, input);
}

void cMixer::Mark(UBYTE input, int position)
{
    mChangeTracking[input].Mark(position);
}

void cMixer::MarkPan(UBYTE input, int position)
{
    if (!mAbsoluteUpdateInProgress)
    {
        Mark(input, position);
    }
}

bool cMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPan && mFollowPan->GetSuppressEditorLocalDependencies();
}

bool cMixer::IsMixNumberFollowPanOn(UBYTE bus) const
{
    if (!mFollowPan)
    {
        return false;
    }
    for (const sFollowPanSetting& entry : mFollowPan->GetSettings())
    {
        // A strip this configuration lacks has no bus and never matches.
        if (mConfig.DoesMixChannelExist(entry.mKey) && mConfig.GetNumberOfMixChannel(entry.mKey) == bus)
        {
            return entry.mFollow;
        }
    }
    return false;
}

// Informing

void cMixer::InformBool(UWORD method, bool value)
{
    InformByte(method, BoolToUBYTE(value));
}

void cMixer::InformByte(UWORD method, UBYTE value)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mSource = 0xFFFF;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}

void cMixer::InformWord(UWORD method, UWORD word)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mSource = 0xFFFF;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(word, 0);
    InformOtherObjects(mInformMessage);
}

void cMixer::InformGain(UWORD method, GAIN gain, UWORD frames)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mSource = 0xFFFF;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(4);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mInformMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mInformMessage);
}

void cMixer::InformPan(UWORD method, const sPanXFade& pan, UWORD frames)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mSource = 0xFFFF;
    mInformMessage.mMethod = method;
    mInformMessage.SetLength(frames ? 6 : 2);
    mInformMessage.SetDataBufferUWORD(pan.GetCurrentPosition(), 0);
    if (frames)
    {
        mInformMessage.SetDataBufferUWORD(pan.GetTargetPosition(), 2);
        mInformMessage.SetDataBufferUWORD(frames, 4);
    }
    InformOtherObjects(mInformMessage);
}

void cMixer::InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    InformPan(UWORD(GetAuxPanMethodBase() + input * NUMBER_OF_BUSES + bus), pan, frames);
}

void cMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    InformPan(UWORD(GetMatrixPanMethodBase() + input * NUMBER_OF_BUSES + bus), pan, frames);
}

void cMixer::InformObjectsOfNewTotalGain(UBYTE) {}

void cMixer::MuteChanged(UBYTE input)
{
    InformBool(UWORD(GetMuteMethodBase() + input), mAttributes[input].mMute);
}

void cMixer::MutedByDCAChanged(UBYTE input, bool muted)
{
    InformBool(UWORD(GetMutedByDCAMethodBase() + input), muted);
}

void cMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    InformWord(UWORD(GetRawGainMethodBase() + input * NUMBER_OF_BUSES + bus), GainToUWORD(mRawGains[bus][input]));
}

void cMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformBool(UWORD(GetMatrixOnMethodBase() + input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool on)
{
    InformBool(UWORD(GetMatrixPreMethodBase() + input * NUMBER_OF_BUSES + bus), on);
}

void cMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    InformGain(UWORD(GetMatrixGainMethodBase() + input * NUMBER_OF_BUSES + bus), gain, frames);
}

// Setters

void cMixer::SetMainGain(UBYTE input, GAIN gain, UWORD frames)
{
    mAttributes[input].mMainGain.SetGain(gain, frames);
    if (IsPair(input))
    {
        mAttributes[input + 1].mMainGain.SetGain(gain, frames);
    }
    Mark(input, tFlags::MAIN_GAIN);
    SetThisInputsGains(input);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixer::SetMainMute(UBYTE input, bool mute)
{
    mAttributes[input].mMute = mute;
    if (IsPair(input))
    {
        mAttributes[input + 1].mMute = mute;
    }
    Mark(input, tFlags::MUTE);
    SetThisInputsGains(input);
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    mAttributes[input].mMainOn = on;
    if (IsPair(input))
    {
        mAttributes[input + 1].mMainOn = on;
    }
    Mark(input, tFlags::MAIN_ROUTING);
    SetThisInputsGains(input);
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    mAttributes[input].mMainMonoOn = on;
    if (IsPair(input))
    {
        mAttributes[input + 1].mMainMonoOn = on;
    }
    Mark(input, tFlags::MAIN_ROUTING);
    SetThisInputsGains(input);
}

void cMixer::SetMainLFESend(UBYTE input, GAIN gain)
{
    mAttributes[input].mLFESend = gain;
    if (IsPair(input))
    {
        mAttributes[input + 1].mLFESend = gain;
    }
    Mark(input, tFlags::MAIN_GAIN);
    SetThisInputsGains(input);
}

void cMixer::SetMainNonLFELevel(UBYTE input, GAIN gain)
{
    mAttributes[input].mNonLFELevel = gain;
    if (IsPair(input))
    {
        mAttributes[input + 1].mNonLFELevel = gain;
    }
    Mark(input, tFlags::MAIN_GAIN);
    Calculate5P1Surround(mAttributes, input);
    SetThisInputsGains(input);
}

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    mAttributes[input].mWedgeOn = on;
    if (IsPair(input))
    {
        mAttributes[input + 1].mWedgeOn = on;
    }
    Mark(input, tFlags::MONITOR);
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    mAttributes[input].mIEMOn = on;
    if (IsPair(input))
    {
        mAttributes[input + 1].mIEMOn = on;
    }
    Mark(input, tFlags::MONITOR);
}

void cMixer::SetSendSwitch(UBYTE (sInputAttributes::*field)[NUMBER_OF_BUSES], UBYTE input, UBYTE bus, bool value,
                           eMixType leftKind)
{
    const bool stereoBus = IsStereoLeftBus(bus, leftKind);
    const bool pair = IsPair(input);
    for (int i = input; i <= input + (pair ? 1 : 0); ++i)
    {
        (mAttributes[i].*field)[bus] = value;
        if (stereoBus)
        {
            (mAttributes[i].*field)[bus + 1] = value;
        }
    }
    CalculateAndSetGains(input, bus, pair, stereoBus);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE bus, bool on)
{
    Mark(input, tFlags::GROUP_ON + bus);
    SetSendSwitch(&sInputAttributes::mGroupOn, input, bus, on, MIX_TYPE_STEREO_GROUP_LEFT);
}

void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    Mark(input, tFlags::AUX_ON + bus);
    SetSendSwitch(&sInputAttributes::mAuxOn, input, bus, on, MIX_TYPE_STEREO_AUX_LEFT);
}

void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    Mark(input, tFlags::AUX_GAIN + bus);
    SetSendSwitch(&sInputAttributes::mAuxPre, input, bus, pre, MIX_TYPE_STEREO_AUX_LEFT);
}

void cMixer::SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    Mark(input, tFlags::MATRIX_ON + bus);
    SetSendSwitch(&sInputAttributes::mMatrixOn, input, bus, on, MIX_TYPE_STEREO_MATRIX_LEFT);
}

void cMixer::SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    Mark(input, tFlags::MATRIX_GAIN + bus);
    SetSendSwitch(&sInputAttributes::mMatrixPre, input, bus, pre, MIX_TYPE_STEREO_MATRIX_LEFT);
}

void cMixer::SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    const bool stereoBus = IsStereoLeftBus(bus, MIX_TYPE_STEREO_AUX_LEFT);
    const bool pair = IsPair(input);
    for (int i = input; i <= input + (pair ? 1 : 0); ++i)
    {
        mAttributes[i].mAuxGain[bus].SetGain(gain, frames);
        if (stereoBus)
        {
            mAttributes[i].mAuxGain[bus + 1].SetGain(gain, frames);
        }
    }
    Mark(input, tFlags::AUX_GAIN + bus);
    CalculateAndSetGains(input, bus, pair, stereoBus);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixer::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    const bool stereoBus = IsStereoLeftBus(bus, MIX_TYPE_STEREO_MATRIX_LEFT);
    const bool pair = IsPair(input);
    for (int i = input; i <= input + (pair ? 1 : 0); ++i)
    {
        mAttributes[i].mMatrixGain[bus].SetGain(gain, frames);
        if (stereoBus)
        {
            mAttributes[i].mMatrixGain[bus + 1].SetGain(gain, frames);
        }
    }
    Mark(input, tFlags::MATRIX_GAIN + bus);
    CalculateAndSetGains(input, bus, pair, stereoBus);
    mFadeActive = mFadeActive || frames != 0;
}

void cMixer::SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode)
{
    const bool pair = IsPairIn(attributes, input, mNumberOfInputs);
    attributes[input].mLCRMode = mode;
    if (pair)
    {
        attributes[input + 1].mLCRMode = mode;
    }
    Mark(input, tFlags::IMAGE);
    SetImageControlGains(attributes, input, pair);
}

void cMixer::SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD word)
{
    const bool pair = IsPairIn(attributes, input, mNumberOfInputs);
    attributes[input].mDivergence = word;
    if (pair)
    {
        attributes[input + 1].mDivergence = word;
    }
    MarkPan(input, tFlags::IMAGE);
    SetImageControlGains(attributes, input, pair);
}

void cMixer::SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD word, UWORD frames)
{
    if (attributes[input].IsRightHalf())
    {
        return;
    }
    const bool pair = IsPairIn(attributes, input, mNumberOfInputs);
    sPanXFade& pan = attributes[input].mImageControl1;
    pan.mTarget = word;
    if (pair)
    {
        attributes[input + 1].mImageControl1.mTarget = word;
    }
    MarkPan(input, tFlags::IMAGE);
    if (frames == 0)
    {
        pan.mCurrent = word;
        if (pair)
        {
            attributes[input + 1].mImageControl1.mCurrent = word;
        }
        SetImageControlGains(attributes, input, pair);
        return;
    }
    pan.CalculateFrameDelta(frames);
    mFadeActive = true;
}

void cMixer::SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD word, UWORD frames)
{
    if (attributes[input].IsRightHalf())
    {
        return;
    }
    const bool pair = IsPairIn(attributes, input, mNumberOfInputs);
    sPanXFade& pan = attributes[input].mImageControl2;
    pan.mTarget = word;
    if (pair)
    {
        attributes[input + 1].mImageControl2.mTarget = word;
    }
    MarkPan(input, tFlags::IMAGE);
    if (frames == 0)
    {
        pan.mCurrent = word;
        if (pair)
        {
            attributes[input + 1].mImageControl2.mCurrent = word;
        }
        SetImageControlGains(attributes, input, pair);
        return;
    }
    pan.CalculateFrameDelta(frames);
    mFadeActive = true;
}

void cMixer::SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD word, UWORD frames, bool defer)
{
    sPanXFade& pan = attributes[input].mAuxPan[bus];
    pan.mTarget = word;
    MarkPan(input, tFlags::AUX_PAN + bus);
    if (frames == 0)
    {
        pan.mCurrent = word;
        SetAuxPanGains(attributes, input, bus, IsPairIn(attributes, input, mNumberOfInputs), !defer);
        return;
    }
    pan.CalculateFrameDelta(frames);
    mFadeActive = true;
}

void cMixer::SetMatrixPan(sInputAttributes* attributes, UBYTE input, UBYTE bus, UWORD word, UWORD frames, bool defer)
{
    if (bus % 2 != 0)
    {
        TRACE_ERROR("Warning - this fn requires the mix number to be even");
    }
    sPanXFade& pan = attributes[input].mMatrixPan[bus];
    pan.mTarget = word;
    MarkPan(input, tFlags::MATRIX_PAN + bus);
    if (frames == 0)
    {
        pan.mCurrent = word;
        SetMatrixPanGains(attributes, input, bus, IsPairIn(attributes, input, mNumberOfInputs), !defer);
        return;
    }
    pan.CalculateFrameDelta(frames);
    mFadeActive = true;
}

void cMixer::SetSIPSafe(UBYTE input, bool safe)
{
    mAttributes[input].mSIPSafe = safe;
    if (IsPair(input))
    {
        mAttributes[input + 1].mSIPSafe = safe;
    }
    if (safe && mDCA && mDCA->GetSoloInPlaceState() == SOLO_IN_PLACE_ACTIVE)
    {
        const UBYTE pafl = mDCA->GetSoloInPlacePAFLBus();
        if (pafl < NUMBER_OF_PAFL_BUSES)
        {
            mAttributes[input].mPAFLState[pafl] = 1;
            InformBool(UWORD(GetPAFLStateMethodBase() + input * NUMBER_OF_PAFL_BUSES + pafl), true);
            SetThisInputsGains(input);
            MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
        }
    }
}

void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        TRACE_ERROR("DCA out of range: %d", dca);
        return;
    }
    const bool pair = IsPair(input);
    mAttributes[input].mInDCAGroup[dca] = on;
    if (pair)
    {
        mAttributes[input + 1].mInDCAGroup[dca] = on;
    }
    Mark(input, tFlags::DCA + dca);
    SetThisInputsGains(input);
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS();
    }
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    if (pair)
    {
        MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCAOrSIP(UBYTE(input + 1)));
    }
}

// PAFL, solo in place and DCAs

bool cMixer::IsValidPAFLPair(UBYTE p) const
{
    return p < NUMBER_OF_PAFL_BUSES && p < mConfig.mNumberOfPAFL;
}

void cMixer::TellMutedByDCAChanged(UBYTE input)
{
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
}

void cMixer::RecalculatePAFLPair(UBYTE input, UBYTE p)
{
    const GAIN total = CalculateTotalMainGain(input);
    for (int bus = mFirstPAFLBus + 2 * p; bus <= mFirstPAFLBus + 2 * p + 1 && bus < NUMBER_OF_BUSES; ++bus)
    {
        UpdateCoefficient(input, UBYTE(bus), CalculateGain(input, UBYTE(bus), total));
    }
}

void cMixer::SetPAFLPairOff(UBYTE input, UBYTE p, bool always)
{
    for (int bus = mFirstPAFLBus + 2 * p; bus <= mFirstPAFLBus + 2 * p + 1 && bus < NUMBER_OF_BUSES; ++bus)
    {
        if (always)
        {
            SetRawGainAlwaysAndInform(input, UBYTE(bus), OFF);
        }
        else
        {
            UpdateCoefficient(input, UBYTE(bus), OFF);
        }
    }
}

void cMixer::StorePAFLState(UBYTE input, UBYTE p, bool on)
{
    mAttributes[input].mPAFLState[p] = BoolToUBYTE(on);
    if (IsPair(input))
    {
        mAttributes[input + 1].mPAFLState[p] = BoolToUBYTE(on);
    }
}

void cMixer::InformPAFLState(UBYTE input, UBYTE p)
{
    InformBool(UWORD(GetPAFLStateMethodBase() + input * NUMBER_OF_PAFL_BUSES + p),
               mAttributes[input].mPAFLState[p] != 0);
}

void cMixer::SetPAFLState(UBYTE input, UBYTE p, bool on)
{
    if (input >= mNumberOfInputs || !IsValidPAFLPair(p) || (mAttributes[input].mPAFLState[p] != 0) == on)
    {
        return;
    }
    if (mDCA && mDCA->GetSoloInPlaceState() != 0 && p == mDCA->GetSoloInPlacePAFLBus())
    {
        ControlSIPState(input, p, on);
    }
    else
    {
        ControlPAFLState(input, p, on);
    }
}

void cMixer::ControlPAFLState(UBYTE input, UBYTE p, bool on)
{
    if (on && mDCA)
    {
        mDCA->CancelPAFLs(true, p);
        if (p == 0)
        {
            mDCA->ControlMonitorChannels(mAttributes[input].mWedgeOn != 0, mAttributes[input].mIEMOn != 0);
        }
    }
    // Set after the cancel, which clears this mixer's selections too.
    StorePAFLState(input, p, on);
    if (mDCA)
    {
        mDCA->SetPAFLActiveLEDS(p);
    }
    RecalculatePAFLPair(input, p);
    if (IsPair(input))
    {
        RecalculatePAFLPair(UBYTE(input + 1), p);
    }
}

void cMixer::ControlSIPState(UBYTE input, UBYTE p, bool on)
{
    if (on && mDCA->GetSoloInPlaceState() == cDCALevelsAndMutes::SIP_ARMED)
    {
        mDCA->SetSoloInPlaceState(cDCALevelsAndMutes::SIP_ACTIVE, this);
        for (int j = 0; j < mNumberOfInputs; ++j)
        {
            sInputAttributes& a = mAttributes[j];
            if (a.mPAFLState[p] != a.mSIPSafe)
            {
                a.mPAFLState[p] = a.mSIPSafe;
                InformPAFLState(UBYTE(j), p);
            }
        }
        for (int j = 0; j < mNumberOfInputs; ++j)
        {
            if (j != input)
            {
                SetThisInputsGains(UBYTE(j));
                TellMutedByDCAChanged(UBYTE(j));
            }
        }
    }
    StorePAFLState(input, p, on);
    mDCA->SetPAFLActiveLEDS(p);
    if (!on && mDCA->GetSoloInPlaceState() == cDCALevelsAndMutes::SIP_ACTIVE)
    {
        const bool held = mAttributes[input].mSIPSafe ? mDCA->GetGlobalPAFLActive(p) : mDCA->GetGlobalSIPActive();
        if (!held)
        {
            mDCA->SetSoloInPlaceState(cDCALevelsAndMutes::SIP_ARMED, this);
            for (int j = 0; j < mNumberOfInputs; ++j)
            {
                if (mAttributes[j].mPAFLState[p])
                {
                    mAttributes[j].mPAFLState[p] = 0;
                    InformPAFLState(UBYTE(j), p);
                }
                SetThisInputsGains(UBYTE(j));
                TellMutedByDCAChanged(UBYTE(j));
            }
        }
    }
    TellMutedByDCAChanged(input);
    SetThisInputsGains(input);
}

void cMixer::CancelPAFLs(UBYTE p, bool force, bool recalculateAll)
{
    if (!IsValidPAFLPair(p))
    {
        return;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        mDCAPAFLState[d][p] = false;
    }
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].mPAFLState[p] || force)
        {
            mAttributes[input].mPAFLState[p] = 0;
            InformPAFLState(UBYTE(input), p);
        }
        if (recalculateAll)
        {
            TellMutedByDCAChanged(UBYTE(input));
            SetThisInputsGains(UBYTE(input));
        }
        else
        {
            SetPAFLPairOff(UBYTE(input), p, force);
        }
    }
}

void cMixer::SetAFLMode(bool afl, UBYTE p)
{
    if (p >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    mAFLMode[p] = afl;
    if (IsValidPAFLPair(p))
    {
        for (int input = 0; input < mNumberOfInputs; ++input)
        {
            RecalculatePAFLPair(UBYTE(input), p);
        }
    }
}

void cMixer::SetAFLTrim(GAIN trim, UBYTE p)
{
    if (p >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    mAFLTrim[p] = trim;
    if (mAFLMode[p] && IsValidPAFLPair(p))
    {
        for (int input = 0; input < mNumberOfInputs; ++input)
        {
            RecalculatePAFLPair(UBYTE(input), p);
        }
    }
}

void cMixer::MutePAFLBuss(bool mute, UBYTE p)
{
    if (!IsValidPAFLPair(p))
    {
        return;
    }
    mPAFLBusMuted[p] = mute;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mute)
        {
            SetPAFLPairOff(UBYTE(input), p, false);
        }
        else
        {
            RecalculatePAFLPair(UBYTE(input), p);
        }
    }
}

bool cMixer::GetGlobalPAFLActive(UBYTE p) const
{
    if (p >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].mPAFLState[p])
        {
            return true;
        }
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mDCAPAFLState[d][p] && AreAnyInputsInDCAGroup(UBYTE(d)))
        {
            return true;
        }
    }
    return false;
}

bool cMixer::GetGlobalSIPActive() const
{
    if (!mDCA)
    {
        return false;
    }
    const UBYTE p = mDCA->GetSoloInPlacePAFLBus();
    for (int input = 0; input < mNumberOfInputs && p < NUMBER_OF_PAFL_BUSES; ++input)
    {
        if (!mAttributes[input].mSIPSafe && mAttributes[input].mPAFLState[p])
        {
            return true;
        }
    }
    return false;
}

bool cMixer::IsPAFLActive(UBYTE input, UBYTE p) const
{
    if (input >= mNumberOfInputs || p >= NUMBER_OF_PAFL_BUSES)
    {
        return false;
    }
    if (mAttributes[input].mPAFLState[p])
    {
        return true;
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mDCAPAFLState[d][p] && mAttributes[input].mInDCAGroup[d])
        {
            return true;
        }
    }
    return false;
}

bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    for (int input = 0; input < mNumberOfInputs && dca < NUMBER_OF_DCAS; ++input)
    {
        if (mAttributes[input].mInDCAGroup[dca])
        {
            return true;
        }
    }
    return false;
}

void cMixer::SoloInPlaceStateChanged()
{
    if (!mDCA)
    {
        return;
    }
    const UBYTE p = mDCA->GetSoloInPlacePAFLBus();
    if (p >= NUMBER_OF_PAFL_BUSES)
    {
        return;
    }
    const bool active = mDCA->GetSoloInPlaceState() == SOLO_IN_PLACE_ACTIVE;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        mAttributes[input].mPAFLState[p] = active ? mAttributes[input].mSIPSafe : UBYTE(0);
        InformPAFLState(UBYTE(input), p);
        SetThisInputsGains(UBYTE(input));
        TellMutedByDCAChanged(UBYTE(input));
    }
}

void cMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAGain[dca] = gain;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].mInDCAGroup[dca])
        {
            SetThisInputsGains(UBYTE(input));
        }
    }
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        return;
    }
    mDCAMute[dca] = mute;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].mInDCAGroup[dca])
        {
            SetThisInputsGains(UBYTE(input));
            TellMutedByDCAChanged(UBYTE(input));
        }
    }
}

void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE p, bool on)
{
    if (dca >= NUMBER_OF_DCAS || !IsValidPAFLPair(p))
    {
        return;
    }
    mDCAPAFLState[dca][p] = on;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].mInDCAGroup[dca])
        {
            RecalculatePAFLPair(UBYTE(input), p);
        }
    }
}

// Raw coefficients

void cMixer::SetRawGain(UBYTE input, UBYTE bus, GAIN gain)
{
    if (mRawGains[bus][input] == gain)
    {
        return;
    }
    mRawGains[bus][input] = gain;
    mDriver->SetMatrixGain(input, bus, gain);
}

void cMixer::SetRawGainAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    SetRawGain(input, bus, gain);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, GAIN gain)
{
    mRawGains[bus][input] = gain;
    mDriver->SetMatrixGain(input, bus, gain);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::UpdateCoefficient(UBYTE input, UBYTE bus, GAIN coefficient)
{
    if (mRawGains[bus][input] == coefficient)
    {
        return;
    }
    mRawGains[bus][input] = coefficient;
    mDriver->SetMatrixGain(input, bus, coefficient);
    InformObjectsOfNewRawGain(input, bus);
}

// The calculation

bool cMixer::IsSilencedByDCA(UBYTE input) const
{
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        if (mAttributes[input].mInDCAGroup[d] && mDCAMute[d])
        {
            return true;
        }
    }
    return false;
}

bool cMixer::IsSilencedBySIP(UBYTE input) const
{
    if (!mDCA || mDCA->GetSoloInPlaceState() != SOLO_IN_PLACE_ACTIVE)
    {
        return false;
    }
    const UBYTE pafl = mDCA->GetSoloInPlacePAFLBus();
    return pafl >= NUMBER_OF_PAFL_BUSES || !mAttributes[input].mPAFLState[pafl];
}

bool cMixer::IsChannelMuted(UBYTE input) const
{
    return mAttributes[input].mMute || IsChannelMutedByDCAOrSIP(input);
}

bool cMixer::IsChannelMutedByDCAOrSIP(UBYTE input) const
{
    return IsSilencedByDCA(input) || IsSilencedBySIP(input);
}

GAIN cMixer::CalculateTotalMainGain(UBYTE input)
{
    sInputAttributes& attributes = mAttributes[input];
    int total = In(attributes.mMainGain.mCurrent);
    if (IsChannelMutedByDCAOrSIP(input))
    {
        total = OFF_SUM;
    }
    for (int d = 0; d < NUMBER_OF_DCAS && total != OFF_SUM; ++d)
    {
        if (attributes.mInDCAGroup[d])
        {
            total = Add(total, In(mDCAGain[d]));
        }
    }
    const GAIN result = Out(total);
    if (result != attributes.mTotalMainGain)
    {
        attributes.mTotalMainGain = result;
        InformObjectsOfNewTotalGain(input);
    }
    return result;
}

GAIN cMixer::CalculateGain(UBYTE input, UBYTE bus, GAIN total) const
{
    return CalculateGain(input, bus, total, IsChannelMutedByDCAOrSIP(input));
}

GAIN cMixer::CalculateGain(UBYTE input, UBYTE bus, GAIN total, bool silenced) const
{
    const sInputAttributes& a = mAttributes[input];
    const int t = In(total);
    const bool muted = a.mMute != 0;
    const int stereoCut = a.mStereo ? STEREO_CUT : 0;
    const bool sendsOpen = !muted && !silenced;
    int result = OFF_SUM;
    switch (mMixTypes[bus])
    {
    case MIX_TYPE_MONO_GROUP:
        if (a.mGroupOn[bus] && !muted)
        {
            result = Add(t, stereoCut);
        }
        break;
    case MIX_TYPE_STEREO_GROUP_LEFT:
        if (!a.IsRightHalf() && a.mGroupOn[bus] && !muted)
        {
            result = Add(t, In(a.mStereoGroupGainLeft));
        }
        break;
    case MIX_TYPE_STEREO_GROUP_RIGHT:
        if (!a.IsPair() && a.mGroupOn[bus] && !muted)
        {
            result = Add(t, In(a.mStereoGroupGainRight));
        }
        break;
    case MIX_TYPE_MONO_AUX:
    case MIX_TYPE_MONO_MATRIX:
    {
        const bool aux = mMixTypes[bus] == MIX_TYPE_MONO_AUX;
        if ((aux ? a.mAuxOn[bus] : a.mMatrixOn[bus]) && sendsOpen)
        {
            const int level = In((aux ? a.mAuxGain[bus] : a.mMatrixGain[bus]).mCurrent);
            result = Add((aux ? a.mAuxPre[bus] : a.mMatrixPre[bus]) ? level : Add(t, level), stereoCut);
        }
        break;
    }
    case MIX_TYPE_STEREO_AUX_LEFT:
    case MIX_TYPE_STEREO_AUX_RIGHT:
    case MIX_TYPE_STEREO_MATRIX_LEFT:
    case MIX_TYPE_STEREO_MATRIX_RIGHT:
    {
        const bool aux = mMixTypes[bus] == MIX_TYPE_STEREO_AUX_LEFT || mMixTypes[bus] == MIX_TYPE_STEREO_AUX_RIGHT;
        const bool left = mMixTypes[bus] == MIX_TYPE_STEREO_AUX_LEFT || mMixTypes[bus] == MIX_TYPE_STEREO_MATRIX_LEFT;
        if ((left ? a.IsRightHalf() : a.IsPair()) || !(aux ? a.mAuxOn[bus] : a.mMatrixOn[bus]) || !sendsOpen)
        {
            break;
        }
        const int level = In((aux ? a.mAuxGain[bus] : a.mMatrixGain[bus]).mCurrent);
        const GAIN panGain = aux ? (left ? a.mAuxPanGainLeft[bus] : a.mAuxPanGainRight[bus])
                                 : (left ? a.mMatrixPanGainLeft[bus] : a.mMatrixPanGainRight[bus]);
        const bool pre = aux ? a.mAuxPre[bus] : a.mMatrixPre[bus];
        result = Add(pre ? level : Add(t, level), In(panGain));
        break;
    }
    case MIX_TYPE_MAIN_LEFT:
        if (!a.IsRightHalf() && !muted && a.mMainOn)
        {
            result = Add(t, In(a.mMainLeftGain));
        }
        break;
    case MIX_TYPE_MAIN_RIGHT:
        if (!a.IsPair() && !muted && a.mMainOn)
        {
            result = Add(t, In(a.mMainRightGain));
        }
        break;
    case MIX_TYPE_MAIN_CENTRE:
        if (!muted && a.mMainOn)
        {
            result = Add(t, In(a.mMainCentreGain));
        }
        break;
    case MIX_TYPE_MAIN_MONO:
        if (!muted && a.mMainMonoOn)
        {
            result = Add(t, stereoCut);
        }
        break;
    case MIX_TYPE_MAIN_MONO_SUM:
        if (!muted && a.mMainOn)
        {
            result = Add(t, stereoCut);
        }
        break;
    case MIX_TYPE_MAIN_LFE:
        if (!muted && a.mMainOn)
        {
            result = Add(Add(t, In(a.mLFESend)), stereoCut);
        }
        break;
    case MIX_TYPE_MAIN_SURROUND_LEFT:
        if (!a.IsRightHalf() && !muted && a.mMainOn)
        {
            result = Add(t, In(a.mSurroundLeftGain));
        }
        break;
    case MIX_TYPE_MAIN_SURROUND_RIGHT:
        if (!a.IsPair() && !muted && a.mMainOn)
        {
            result = Add(t, In(a.mSurroundRightGain));
        }
        break;
    case MIX_TYPE_PAFL_LEFT:
    case MIX_TYPE_PAFL_RIGHT:
    {
        const bool left = mMixTypes[bus] == MIX_TYPE_PAFL_LEFT;
        const int p = (bus - mFirstPAFLBus) / 2;
        if (p < 0 || p >= NUMBER_OF_PAFL_BUSES || mPAFLBusMuted[p] || (left ? a.IsRightHalf() : a.IsPair()))
        {
            break;
        }
        if (mDCA && mDCA->GetSoloInPlaceState() != 0 && p == mDCA->GetSoloInPlacePAFLBus())
        {
            break;
        }
        bool listened = a.mPAFLState[p] != 0;
        for (int d = 0; d < NUMBER_OF_DCAS && !listened; ++d)
        {
            listened = mDCAPAFLState[d][p] && a.mInDCAGroup[d];
        }
        if (!listened)
        {
            break;
        }
        if (!mAFLMode[p])
        {
            result = ZERO_DB;
        }
        else if (!muted)
        {
            result = Add(Add(t, In(left ? a.mPAFLGainLeft : a.mPAFLGainRight)), In(mAFLTrim[p]));
        }
        break;
    }
    default:
        break;
    }
    return Out(result);
}

void cMixer::SetThisInputsGains(UBYTE input)
{
    const GAIN total = CalculateTotalMainGain(input);
    const bool pair = IsPair(input);
    const bool silenced = IsChannelMutedByDCAOrSIP(input);
    const bool partnerSilenced = pair && IsChannelMutedByDCAOrSIP(UBYTE(input + 1));
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        UpdateCoefficient(input, UBYTE(bus), CalculateGain(input, UBYTE(bus), total, silenced));
        if (pair)
        {
            UpdateCoefficient(UBYTE(input + 1), UBYTE(bus),
                              CalculateGain(UBYTE(input + 1), UBYTE(bus), total, partnerSilenced));
        }
    }
}

void cMixer::CalculateAndSetGains(UBYTE input, UBYTE bus, bool pair, bool stereoBus)
{
    const GAIN total = CalculateTotalMainGain(input);
    UpdateCoefficient(input, bus, CalculateGain(input, bus, total));
    if (stereoBus && bus + 1 >= NUMBER_OF_BUSES)
    {
        stereoBus = false;
    }
    if (pair && input + 1 >= mNumberOfInputs)
    {
        pair = false;
    }
    const UBYTE partner = UBYTE(input + 1);
    const UBYTE rightBus = UBYTE(bus + 1);
    if (stereoBus && pair)
    {
        UpdateCoefficient(partner, rightBus, CalculateGain(partner, rightBus, total));
        UpdateCoefficient(partner, bus, OFF);
        UpdateCoefficient(input, rightBus, OFF);
    }
    else if (stereoBus)
    {
        UpdateCoefficient(input, rightBus, CalculateGain(input, rightBus, total));
    }
    else if (pair)
    {
        UpdateCoefficient(partner, bus, CalculateGain(partner, bus, total));
    }
}

void cMixer::SetAuxPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool pair, bool recalculate)
{
    SetPanGains(&sInputAttributes::mAuxPan, &sInputAttributes::mAuxPanGainLeft, &sInputAttributes::mAuxPanGainRight,
                MIX_TYPE_STEREO_AUX_LEFT, attributes, input, bus, pair, recalculate);
}

void cMixer::SetMatrixPanGains(sInputAttributes* attributes, UBYTE input, UBYTE bus, bool pair, bool recalculate)
{
    SetPanGains(&sInputAttributes::mMatrixPan, &sInputAttributes::mMatrixPanGainLeft,
                &sInputAttributes::mMatrixPanGainRight, MIX_TYPE_STEREO_MATRIX_LEFT, attributes, input, bus, pair,
                recalculate);
}

void cMixer::SetPanGains(sPanXFade (sInputAttributes::*pans)[NUMBER_OF_BUSES],
                         GAIN (sInputAttributes::*lefts)[NUMBER_OF_BUSES],
                         GAIN (sInputAttributes::*rights)[NUMBER_OF_BUSES], eMixType leftKind,
                         sInputAttributes* attributes, UBYTE input, UBYTE bus, bool pair, bool recalculate)
{
    pair = pair && input + 1 < mNumberOfInputs;
    // The right gain belongs to the right bus; the last bus has none.
    const bool hasRightBus = bus + 1 < NUMBER_OF_BUSES;
    sInputAttributes& own = attributes[input];
    GAIN left = (own.*lefts)[bus];
    GAIN right = hasRightBus ? (own.*rights)[bus + 1] : OFF;
    Law(pair, (own.*pans)[bus].GetCurrentPosition(), left, right);
    for (int i = input; i <= input + (pair ? 1 : 0); ++i)
    {
        (attributes[i].*lefts)[bus] = left;
        if (hasRightBus)
        {
            (attributes[i].*rights)[bus + 1] = right;
        }
    }
    if (recalculate)
    {
        CalculateAndSetGains(input, bus, pair, IsStereoLeftBus(bus, leftKind));
    }
}

void cMixer::SetLawGains(sInputAttributes& attributes, UBYTE position, bool balance, GAIN& left, GAIN& right) const
{
    left = attributes.mMainLeftGain;
    right = attributes.mMainRightGain;
    Law(balance, position, left, right);
}

void cMixer::SetImageControlGains(sInputAttributes* attributes, UBYTE input, bool pair)
{
    pair = pair && input + 1 < mNumberOfInputs;
    switch (mConfig.mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
    case MAIN_MIX_MODE_LR:
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
        for (int i = input; i <= input + (pair ? 1 : 0); ++i)
        {
            sInputAttributes& a = attributes[i];
            const UBYTE x = a.mImageControl1.GetCurrentPosition();
            GAIN left;
            GAIN right;
            SetLawGains(a, x, a.mStereo, left, right);
            if (mConfig.mMainMixMode == MAIN_MIX_MODE_LCR && !a.mStereo)
            {
                GAIN panLeft = a.mPAFLGainLeft;
                GAIN panRight = a.mPAFLGainRight;
                cPanLookup::GetPanGains(panLeft, panRight, x);
                if (a.mLCRMode != LCR_MODE_LR)
                {
                    LCRLaw(a.mImageControl1.mCurrent, a.mMainLeftGain, a.mMainCentreGain, a.mMainRightGain);
                }
                else
                {
                    a.mMainLeftGain = panLeft;
                    a.mMainRightGain = panRight;
                    a.mMainCentreGain = OFF;
                }
                left = panLeft;
                right = panRight;
            }
            else
            {
                a.mMainLeftGain = left;
                a.mMainRightGain = right;
            }
            a.mPAFLGainLeft = left;
            a.mPAFLGainRight = right;
            a.mStereoGroupGainLeft = left;
            a.mStereoGroupGainRight = right;
        }
        break;
    case MAIN_MIX_MODE_5P1:
        Calculate5P1Surround(attributes, input);
        break;
    case MAIN_MIX_MODE_LCR_PLUS:
        CalculateLCRPlus(attributes, input);
        break;
    default:
        TRACE_ERROR("Unknown Main Mix Mode");
        break;
    }
}

void cMixer::CopyImageGains(sInputAttributes* attributes, UBYTE input)
{
    if (!IsPairIn(attributes, input, mNumberOfInputs))
    {
        return;
    }
    const sInputAttributes& from = attributes[input];
    sInputAttributes& to = attributes[input + 1];
    to.mMainLeftGain = from.mMainLeftGain;
    to.mMainRightGain = from.mMainRightGain;
    to.mMainCentreGain = from.mMainCentreGain;
    to.mSurroundLeftGain = from.mSurroundLeftGain;
    to.mSurroundRightGain = from.mSurroundRightGain;
    to.mPAFLGainLeft = from.mPAFLGainLeft;
    to.mPAFLGainRight = from.mPAFLGainRight;
    to.mStereoGroupGainLeft = from.mStereoGroupGainLeft;
    to.mStereoGroupGainRight = from.mStereoGroupGainRight;
}

void cMixer::CalculateLRImage(sImage& image)
{
    Law(image.mStereo, UBYTE(image.mPosition >> 8), image.mLeft, image.mRight);
    image.mPAFLLeft = image.mLeft;
    image.mPAFLRight = image.mRight;
}

void cMixer::CalculateLCRImage(sImage& image)
{
    if (image.mStereo)
    {
        CalculateLRImage(image);
        image.mCentre = OFF;
        return;
    }
    cPanLookup::GetPanGains(image.mPAFLLeft, image.mPAFLRight, UBYTE(image.mPosition >> 8));
    LCRLaw(image.mPosition, image.mLeft, image.mCentre, image.mRight);
}

void cMixer::Calculate5P1Image(sImage& image)
{
    const UBYTE x = UBYTE(image.mPosition >> 8);
    GAIN plainLeft = image.mPAFLLeft;
    GAIN plainRight = image.mPAFLRight;
    Law(image.mStereo, x, plainLeft, plainRight);
    GAIN left = plainLeft;
    GAIN right = plainRight;
    GAIN centre = OFF;
    GAIN divergence = OFF;
    if (image.mLCRMode == LCR_MODE_LCR)
    {
        left = image.mLeft;
        right = image.mRight;
        centre = image.mCentre;
        LCRLaw(image.mPosition, left, centre, right);
    }
    else if (image.mLCRMode == LCR_MODE_LCR_PLUS)
    {
        centre = image.mCentre;
        cPanLookup::GetPanGains(centre, divergence, UBYTE(image.mDivergence >> 8));
    }
    GAIN front = ZERO_DB;
    GAIN back = OFF;
    cPanLookup::GetPanGains(front, back, UBYTE(image.mFrontRear >> 8));
    const int n = In(image.mNonLFELevel);
    const int spread = image.mLCRMode == LCR_MODE_LCR_PLUS ? In(divergence) : 0;
    image.mLeft = Out(AddImage(AddImage(AddImage(In(left), spread), In(front)), n));
    image.mRight = Out(AddImage(AddImage(AddImage(In(right), spread), In(front)), n));
    image.mCentre = Out(AddImage(AddImage(In(centre), In(front)), n));
    image.mSurroundLeft = Out(AddImage(AddImage(In(plainLeft), In(back)), n));
    image.mSurroundRight = Out(AddImage(AddImage(In(plainRight), In(back)), n));
    image.mPAFLLeft = plainLeft;
    image.mPAFLRight = plainRight;
}

void cMixer::CalculateLCRPlusImage(sImage& image)
{
    GAIN plainLeft = image.mPAFLLeft;
    GAIN plainRight = image.mPAFLRight;
    Law(image.mStereo, UBYTE(image.mPosition >> 8), plainLeft, plainRight);
    if (image.mLCRMode == LCR_MODE_LCR)
    {
        LCRLaw(image.mPosition, image.mLeft, image.mCentre, image.mRight);
    }
    else if (image.mLCRMode == LCR_MODE_LCR_PLUS)
    {
        GAIN divergence = OFF;
        cPanLookup::GetPanGains(image.mCentre, divergence, UBYTE(image.mDivergence >> 8));
        image.mLeft = Out(Add(In(plainLeft), In(divergence)));
        image.mRight = Out(Add(In(plainRight), In(divergence)));
    }
    else
    {
        image.mLeft = plainLeft;
        image.mRight = plainRight;
        image.mCentre = OFF;
    }
    image.mPAFLLeft = plainLeft;
    image.mPAFLRight = plainRight;
}

void cMixer::Calculate5P1Surround(sInputAttributes* attributes, UBYTE input)
{
    sInputAttributes& a = attributes[input];
    if (mConfig.mMainMixMode != MAIN_MIX_MODE_5P1 || a.IsRightHalf())
    {
        return;
    }
    sImage image = ImageOf(a);
    Calculate5P1Image(image);
    SetImage(a, image);
    a.mStereoGroupGainLeft = image.mPAFLLeft;
    a.mStereoGroupGainRight = image.mPAFLRight;
    CopyImageGains(attributes, input);
}

void cMixer::CalculateLCRPlus(sInputAttributes* attributes, UBYTE input)
{
    sInputAttributes& a = attributes[input];
    if (mConfig.mMainMixMode != MAIN_MIX_MODE_LCR_PLUS || a.IsRightHalf())
    {
        return;
    }
    sImage image = ImageOf(a);
    CalculateLCRPlusImage(image);
    SetImage(a, image);
    a.mStereoGroupGainLeft = image.mPAFLLeft;
    a.mStereoGroupGainRight = image.mPAFLRight;
    CopyImageGains(attributes, input);
}

// Fades

void cMixer::ActionTick()
{
    if (!mFadeActive || SuppressEditorLocalDependencies())
    {
        return;
    }
    if (--mTickDivider != 0)
    {
        return;
    }
    mTickDivider = 4;
    bool anyMoved = false;
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        if (mAttributes[input].IsRightHalf())
        {
            continue;
        }
        bool moved = false;
        RampInput(UBYTE(input), moved);
        if (moved)
        {
            SetThisInputsGains(UBYTE(input));
            anyMoved = true;
        }
    }
    mFadeActive = anyMoved;
}

void cMixer::RampInput(UBYTE input, bool& moved)
{
    sInputAttributes& a = mAttributes[input];
    const bool pair = IsPair(input);
    sInputAttributes* partner = pair ? &mAttributes[input + 1] : nullptr;
    if (a.mMainGain.mCurrent != a.mMainGain.mTarget)
    {
        a.mMainGain.RampGain();
        if (partner)
        {
            partner->mMainGain.mCurrent = a.mMainGain.mCurrent;
        }
        moved = true;
    }
    sPanXFade sInputAttributes::*images[] = {&sInputAttributes::mImageControl1, &sInputAttributes::mImageControl2};
    const UWORD imageMethods[] = {GetImageControl1MethodBase(), GetImageControl2MethodBase()};
    for (int k = 0; k < 2; ++k)
    {
        sPanXFade& image = a.*images[k];
        if (image.mCurrent == image.mTarget)
        {
            continue;
        }
        image.RampPan();
        if (partner)
        {
            (partner->*images[k]).mCurrent = image.mCurrent;
        }
        SetImageControlGains(mAttributes, input, a.mStereo);
        InformWord(UWORD(imageMethods[k] + input), image.GetCurrentPosition());
        moved = true;
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        switch (mMixTypes[bus])
        {
        case MIX_TYPE_MONO_AUX:
            RampSendLevel(&sInputAttributes::mAuxGain, input, UBYTE(bus), false, moved);
            break;
        case MIX_TYPE_MONO_MATRIX:
            RampSendLevel(&sInputAttributes::mMatrixGain, input, UBYTE(bus), false, moved);
            break;
        case MIX_TYPE_STEREO_AUX_LEFT:
            RampSendLevel(&sInputAttributes::mAuxGain, input, UBYTE(bus), true, moved);
            if (a.mAuxPan[bus].mCurrent != a.mAuxPan[bus].mTarget)
            {
                a.mAuxPan[bus].RampPan();
                SetAuxPanGains(mAttributes, input, UBYTE(bus), a.mStereo, true);
                InformObjectsOfNewAuxPanSetting(input, UBYTE(bus), a.mAuxPan[bus], 0);
                moved = true;
            }
            break;
        case MIX_TYPE_STEREO_MATRIX_LEFT:
            RampSendLevel(&sInputAttributes::mMatrixGain, input, UBYTE(bus), true, moved);
            if (a.mMatrixPan[bus].mCurrent != a.mMatrixPan[bus].mTarget)
            {
                a.mMatrixPan[bus].RampPan();
                SetMatrixPanGains(mAttributes, input, UBYTE(bus), a.mStereo, true);
                InformObjectsOfNewMatrixPanSetting(input, UBYTE(bus), a.mMatrixPan[bus], 0);
                moved = true;
            }
            break;
        default:
            break;
        }
    }
}

void cMixer::RampSendLevel(sGainXFade (sInputAttributes::*gains)[NUMBER_OF_BUSES], UBYTE input, UBYTE bus,
                           bool stereoBus, bool& moved)
{
    sGainXFade& level = (mAttributes[input].*gains)[bus];
    if (level.mCurrent == level.mTarget)
    {
        return;
    }
    level.RampGain();
    stereoBus = stereoBus && bus + 1 < NUMBER_OF_BUSES;
    const bool pair = IsPair(input);
    if (stereoBus)
    {
        (mAttributes[input].*gains)[bus + 1].mCurrent = level.mCurrent;
    }
    if (pair)
    {
        (mAttributes[input + 1].*gains)[bus].mCurrent = level.mCurrent;
        if (stereoBus)
        {
            (mAttributes[input + 1].*gains)[bus + 1].mCurrent = level.mCurrent;
        }
    }
    moved = true;
}

// Follow pan

void cMixer::UpdateFollowPan(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    if (!mFollowPan || SuppressEditorLocalDependencies() || mAttributes[input].IsRightHalf())
    {
        return;
    }
    const bool pair = IsPair(input);
    for (const sFollowPanSetting& entry : mFollowPan->GetSettings())
    {
        if (!entry.mFollow)
        {
            continue;
        }
        if (!mConfig.DoesMixChannelExist(entry.mKey))
        {
            TRACE_ERROR("Follow pan for a strip this configuration lacks: type %d number %d",
                        int(entry.mKey.mChannelStripType), int(entry.mKey.mChannelStripTypeNumber));
            continue;
        }
        UWORD word = frames == 0 ? pan.mCurrent : pan.mTarget;
        if (entry.mInvert)
        {
            word = UWORD(sPanXFade::FULL_RIGHT - word);
        }
        const UBYTE bus = mConfig.GetNumberOfMixChannel(entry.mKey);
        if (bus >= NUMBER_OF_BUSES)
        {
            continue;
        }
        const bool matrix = entry.mKey.mChannelStripType == STEREO_MATRIX_CHANNEL;
        if (!matrix && entry.mKey.mChannelStripType != STEREO_AUX_CHANNEL &&
            entry.mKey.mChannelStripType != STEREO_FX_SEND_CHANNEL)
        {
            TRACE_ERROR("Unexpected mix type");
            continue;
        }
        if (matrix && bus % 2 != 0)
        {
            TRACE_ERROR("Warning - this fn requires the mix number to be even");
        }
        sPanXFade& send = matrix ? mAttributes[input].mMatrixPan[bus] : mAttributes[input].mAuxPan[bus];
        send.mTarget = word;
        MarkPan(input, (matrix ? tFlags::MATRIX_PAN : tFlags::AUX_PAN) + bus);
        if (frames == 0)
        {
            send.mCurrent = word;
            if (matrix)
            {
                SetMatrixPanGains(mAttributes, input, bus, pair, true);
            }
            else
            {
                SetAuxPanGains(mAttributes, input, bus, pair, true);
            }
        }
        else
        {
            send.CalculateFrameDelta(frames);
            mFadeActive = true;
        }
        if (matrix)
        {
            InformObjectsOfNewMatrixPanSetting(input, bus, send, frames);
        }
        else
        {
            InformObjectsOfNewAuxPanSetting(input, bus, send, frames);
        }
    }
}

void cMixer::SyncFollowPans(UWORD frames, UWORD count)
{
    for (int input = 0; input < count && input < mNumberOfInputs; ++input)
    {
        UpdateFollowPan(UBYTE(input), mAttributes[input].mImageControl1, frames);
    }
}

// Configuration

void cMixer::NewMixerConfiguration()
{
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const UBYTE safe = mAttributes[input].mSIPSafe;
        mAttributes[input].Reset(mConfig.mMainMixMode);
        mAttributes[input].mSIPSafe = safe;
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            SetRawGainAlwaysAndInform(UBYTE(input), UBYTE(bus), OFF);
        }
    }
    SetUpMixAttributes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

void cMixer::RefreshMixer()
{
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        // Nothing in the loop changes the total, so it is computed once.
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        const bool silenced = IsChannelMutedByDCAOrSIP(UBYTE(input));
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            mRawGains[bus][input] = OFF;
            UpdateCoefficient(UBYTE(input), UBYTE(bus), CalculateGain(UBYTE(input), UBYTE(bus), total, silenced));
        }
    }
}

void cMixer::ConfigureGainsOnStartUp()
{
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const GAIN total = CalculateTotalMainGain(UBYTE(input));
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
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

void cMixer::SetMCASendDelta(UBYTE dca, sChannelStripKey key, GAIN delta)
{
    const bool matrix = key.mChannelStripType == MONO_MATRIX_CHANNEL || key.mChannelStripType == STEREO_MATRIX_CHANNEL;
    const bool aux = key.mChannelStripType == MONO_AUX_CHANNEL || key.mChannelStripType == STEREO_AUX_CHANNEL;
    if (dca >= NUMBER_OF_DCAS || (!matrix && !aux) || !mConfig.DoesMixChannelExist(key))
    {
        return;
    }
    const UBYTE mix = mConfig.GetNumberOfMixChannel(key);
    if (mix >= NUMBER_OF_BUSES)
    {
        return;
    }
    for (int input = 0; input < mNumberOfInputs; input += mAttributes[input].IsPair() ? 2 : 1)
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
            InformObjectsOfNewMatrixGainSetting(UBYTE(input), mix, level, 0);
            SendMatrixSendLevelMIDI(UBYTE(input), mix, GainToUWORD(level));
        }
        else
        {
            SetAuxGain(UBYTE(input), mix, level, 0);
            InformGain(UWORD(GetAuxGainMethodBase() + input * NUMBER_OF_BUSES + mix), level, 0);
            SendSendLevelMIDI(UBYTE(input), mix, GainToUWORD(level));
        }
    }
}

// MIDI

void cMixer::SendMIDI(std::initializer_list<unsigned char> bytes)
{
    if (!mMIDIManager)
    {
        return;
    }
    mMIDIManager->TxMIDIData(bytes.begin(), UWORD(bytes.size()));
    mMIDIManager->SendOffNodeMessage(bytes.begin(), UWORD(bytes.size()));
}

void cMixer::SendNRPN(UBYTE status, UBYTE number, UBYTE parameter, UBYTE value)
{
    SendMIDI({status, NRPN_MSB, number, NRPN_LSB, parameter, DATA_ENTRY, value});
}

UBYTE cMixer::LeadingInput(UBYTE input) const
{
    return mAttributes[input].IsRightHalf() ? UBYTE(input & 0xFE) : input;
}

bool cMixer::IsMIDIInput(UBYTE input) const
{
    if (input < mNumberOfInputs)
    {
        return true;
    }
    TRACE_ERROR("MIDI %s out of range: %d", GetMIDIInputName(), input);
    return false;
}

bool cMixer::IsMIDISend(UBYTE input, UBYTE mix) const
{
    if (mix >= NUMBER_OF_BUSES)
    {
        TRACE_ERROR("MIDI mix out of range: %d", mix);
        return false;
    }
    return IsMIDIInput(input);
}

void cMixer::MIDISetMainGain(UBYTE input, UWORD gainWord)
{
    if (!IsMIDIInput(input))
    {
        return;
    }
    input = LeadingInput(input);
    SetMainGain(input, UWORDToGain(gainWord), 0);
    InformGain(UWORD(GetMainGainMethodBase() + input), UWORDToGain(gainWord), 0);
}

void cMixer::MIDISetAuxGain(UBYTE input, UBYTE mix, UWORD gainWord)
{
    if (!IsMIDISend(input, mix))
    {
        return;
    }
    input = LeadingInput(input);
    SetAuxGain(input, mix, UWORDToGain(gainWord), 0);
    InformGain(UWORD(GetAuxGainMethodBase() + input * NUMBER_OF_BUSES + mix), UWORDToGain(gainWord), 0);
}

void cMixer::MIDISetMainMute(UBYTE input, bool mute)
{
    if (!IsMIDIInput(input))
    {
        return;
    }
    input = LeadingInput(input);
    SetMainMute(input, mute);
    InformBool(UWORD(GetMuteMethodBase() + input), mute);
}

void cMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (!IsMIDIInput(input))
    {
        return;
    }
    input = LeadingInput(input);
    SetMainOnSwitch(input, on);
    InformBool(UWORD(GetMainOnMethodBase() + input), on);
}

void cMixer::MIDIRequestMainMute(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMuteMIDI(input, mAttributes[input].mMute);
    }
}

void cMixer::MIDIRequestMainGain(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMainGainMIDI(input, GainToUWORD(mAttributes[input].mMainGain.mTarget));
    }
}

void cMixer::MIDIRequestMainOn(UBYTE input)
{
    if (IsMIDIInput(input))
    {
        SendMainOnMIDI(input, mAttributes[input].mMainOn);
    }
}

void cMixer::MIDIRequestAuxGain(UBYTE input, UBYTE mix)
{
    if (IsMIDISend(input, mix))
    {
        SendSendLevelMIDI(input, mix, GainToUWORD(mAttributes[input].mAuxGain[mix].mTarget));
    }
}

// Status

namespace
{
// The item counts of a status's sections.
struct sSectionCounts
{
    int mMonoGroups;
    int mStereoGroups;
    int mMonoAuxes;
    int mStereoAuxes;
    int mMonoMatrices;
    int mStereoMatrices;

    explicit sSectionCounts(const sMixerConfigurationSettings& config)
        : mMonoGroups(config.mNumberOfMonoGroups), mStereoGroups(config.mNumberOfStereoGroups),
          mMonoAuxes(config.mNumberOfMonoFXSends + config.mNumberOfMonoAuxes),
          mStereoAuxes(config.mNumberOfStereoFXSends + config.mNumberOfStereoAuxes),
          mMonoMatrices(config.mNumberOfMonoMatrices), mStereoMatrices(config.mNumberOfStereoMatrices)
    {
    }

    int BlockLength() const
    {
        return mMonoGroups + mStereoGroups + 4 * mMonoAuxes + 5 * mStereoAuxes + 4 * mMonoMatrices +
               5 * mStereoMatrices + cMixer::MAIN_BLOCK_LENGTH;
    }
};
} // namespace

UWORD cMixer::GetStatusLength() const
{
    return UWORD(1 + sMixerConfigurationSettings::GetTVNetMessageLength() +
                 mNumberOfInputs * sSectionCounts(mConfig).BlockLength());
}

void cMixer::WriteInputBlock(const sInputAttributes& a, cTVNetMessage& message, int& offset) const
{
    const sSectionCounts counts(mConfig);
    const int monoAuxBus = counts.mMonoGroups + 2 * counts.mStereoGroups;
    const int stereoAuxBus = monoAuxBus + counts.mMonoAuxes;
    const int monoMatrixBus = mFirstPAFLBus + 2 * mConfig.mNumberOfPAFL;
    const int stereoMatrixBus = monoMatrixBus + counts.mMonoMatrices;
    for (int k = 0; k < counts.mMonoGroups; ++k)
    {
        message.SetDataBufferUBYTE(a.mGroupOn[k], offset++);
    }
    for (int k = 0; k < counts.mStereoGroups; ++k)
    {
        message.SetDataBufferUBYTE(a.mGroupOn[counts.mMonoGroups + 2 * k], offset++);
    }
    auto writeSend = [&](const UBYTE* on, const UBYTE* pre, const sGainXFade* level, const sPanXFade* pan, int bus)
    {
        message.SetDataBufferUBYTE(on[bus], offset);
        message.SetDataBufferUBYTE(pre[bus], offset + 1);
        message.SetDataBufferSWORD(level[bus].mCurrent, offset + 2);
        offset += 4;
        if (pan)
        {
            message.SetDataBufferUBYTE(pan[bus].GetCurrentPosition(), offset++);
        }
    };
    for (int k = 0; k < counts.mMonoAuxes; ++k)
    {
        writeSend(a.mAuxOn, a.mAuxPre, a.mAuxGain, nullptr, monoAuxBus + k);
    }
    for (int k = 0; k < counts.mStereoAuxes; ++k)
    {
        writeSend(a.mAuxOn, a.mAuxPre, a.mAuxGain, a.mAuxPan, stereoAuxBus + 2 * k);
    }
    for (int k = 0; k < counts.mMonoMatrices; ++k)
    {
        writeSend(a.mMatrixOn, a.mMatrixPre, a.mMatrixGain, nullptr, monoMatrixBus + k);
    }
    for (int k = 0; k < counts.mStereoMatrices; ++k)
    {
        writeSend(a.mMatrixOn, a.mMatrixPre, a.mMatrixGain, a.mMatrixPan, stereoMatrixBus + 2 * k);
    }
    message.SetDataBufferUBYTE(a.mMainOn, offset);
    message.SetDataBufferUBYTE(a.mMainMonoOn, offset + 1);
    message.SetDataBufferUBYTE(a.mMute, offset + 2);
    message.SetDataBufferSWORD(a.mMainGain.mCurrent, offset + 3);
    message.SetDataBufferUBYTE(a.mImageControl1.GetCurrentPosition(), offset + 5);
    message.SetDataBufferUBYTE(a.mImageControl2.GetCurrentPosition(), offset + 6);
    message.SetDataBufferUBYTE(UBYTE(a.mLCRMode), offset + 7);
    message.SetDataBufferUBYTE(UBYTE(a.mDivergence >> 8), offset + 8);
    message.SetDataBufferSWORD(a.mLFESend, offset + 9);
    message.SetDataBufferSWORD(a.mNonLFELevel, offset + 11);
    message.SetDataBufferUBYTE(a.mWedgeOn, offset + 13);
    message.SetDataBufferUBYTE(a.mIEMOn, offset + 14);
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        message.SetDataBufferUBYTE(a.mInDCAGroup[d], offset + 15 + d);
    }
    offset += MAIN_BLOCK_LENGTH;
}

void cMixer::GetStatus(sInputAttributes* attributes, const cTVNetMessage& request)
{
    mStatusMessage.SetLength(GetStatusLength());
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    int offset = mConfig.PackTVNetMessage(mStatusMessage, 1);
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        WriteInputBlock(attributes[input], mStatusMessage, offset);
    }
    mStatusMessage.mConnectionId = request.mConnectionId;
    mStatusMessage.mDestination = request.mSource;
    mStatusMessage.mSource = mHandle;
    mStatusMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mStatusMessage);
}

int cMixer::SetStatus(sInputAttributes* attributes, const cTVNetMessage& message, bool copyMode, bool ignoreFilters,
                      int offset)
{
    if (copyMode)
    {
        gCrossFadeTimeInFrames = 0;
    }
    if (offset < 0 || offset >= message.GetLength())
    {
        TRACE_ERROR("Status of \"%s\" missing at offset %d of %d bytes", GetName(), offset, message.GetLength());
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    sMixerConfigurationSettings stored;
    int position = offset + 1;
    if (version == 1)
    {
        UBYTE* counts[] = {&stored.mNumberOfMonoGroups,    &stored.mNumberOfStereoGroups, &stored.mNumberOfMonoFXSends,
                           &stored.mNumberOfStereoFXSends, &stored.mNumberOfMonoAuxes,    &stored.mNumberOfStereoAuxes};
        for (UBYTE* count : counts)
        {
            *count = message.GetDataBufferUBYTE(position++);
        }
    }
    else if (version == STATUS_VERSION)
    {
        position = stored.UnpackTVNetMessage(message, UWORD(position));
    }
    else
    {
        TRACE_ERROR("Version number mismatch: %d", version);
        return 0;
    }
    const long long needed = position + (long long)(mNumberOfInputs)*sSectionCounts(stored).BlockLength();
    if (needed > message.GetLength())
    {
        TRACE_ERROR("Status of \"%s\" too short: %d bytes, %lld needed", GetName(), message.GetLength(), needed);
        return 0;
    }
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        position =
            ApplyInputBlock(attributes, UBYTE(input), message, position, stored, version == 1, copyMode, ignoreFilters);
        if (!copyMode)
        {
            SetThisInputsGains(UBYTE(input));
        }
    }
    SyncFollowPans(gCrossFadeTimeInFrames);
    return position;
}

int cMixer::ApplyInputBlock(sInputAttributes* attributes, UBYTE i, const cTVNetMessage& message, int offset,
                            const sMixerConfigurationSettings& storedConfig, bool version1, bool copyMode,
                            bool ignoreFilters)
{
    const sSectionCounts stored(storedConfig);
    const sSectionCounts current(mConfig);
    const UWORD frames = gCrossFadeTimeInFrames;
    sInputAttributes& a = attributes[i];
    const bool right = a.IsRightHalf();
    const bool pair = IsPairIn(attributes, i, mNumberOfInputs);
    sInputAttributes* partner = pair ? &attributes[i + 1] : nullptr;
    const bool inform = !copyMode;
    const tFlags& filter =
        copyMode ? (mUpdateTracking.IsTracking() ? mChangeTracking[i] : GetSceneSafesRecallFilters(mUpdateFilter, i))
                 : GetSceneSafesRecallFilters(mSceneSafes, i);
    auto applies = [&](int position) { return !right && (ignoreFilters || !filter.IsSet(position)); };
    auto note = [&](bool fading) { mFadeActive = mFadeActive || fading; };

    // Walks one section: items in both configurations are applied, items only
    // in the status are passed over, items only in this configuration kept.
    auto walk = [&](int storedCount, int currentCount, int size, int firstBus, int busStep, auto apply)
    {
        for (int k = 0; k < std::max(storedCount, currentCount); ++k)
        {
            if (k < storedCount && k < currentCount)
            {
                const int bus = firstBus + busStep * k;
                if (bus >= 0 && bus < NUMBER_OF_BUSES)
                {
                    apply(UBYTE(bus), offset);
                }
            }
            if (k < storedCount)
            {
                offset += size;
            }
        }
    };

    auto applyGroup = [&](UBYTE bus, int at)
    {
        const UBYTE on = message.GetDataBufferUBYTE(at) ? 1 : 0;
        const bool stereo = IsStereoLeftBus(bus, MIX_TYPE_STEREO_GROUP_LEFT);
        if (!applies(tFlags::GROUP_ON + bus) || a.mGroupOn[bus] == on)
        {
            return;
        }
        for (sInputAttributes* target : {&a, partner})
        {
            if (target)
            {
                target->mGroupOn[bus] = on;
                if (stereo)
                {
                    target->mGroupOn[bus + 1] = on;
                }
            }
        }
        if (inform)
        {
            InformBool(UWORD(GetGroupOnMethodBase() + i * NUMBER_OF_BUSES + bus), on);
        }
    };

    auto applySend = [&](bool matrix, bool stereoSend, UBYTE bus, int at)
    {
        const eMixType leftKind = matrix ? MIX_TYPE_STEREO_MATRIX_LEFT : MIX_TYPE_STEREO_AUX_LEFT;
        const bool stereo = stereoSend && IsStereoLeftBus(bus, leftKind);
        UBYTE(sInputAttributes::*ons)
        [NUMBER_OF_BUSES] = matrix ? &sInputAttributes::mMatrixOn : &sInputAttributes::mAuxOn;
        UBYTE(sInputAttributes::*pres)
        [NUMBER_OF_BUSES] = matrix ? &sInputAttributes::mMatrixPre : &sInputAttributes::mAuxPre;
        sGainXFade(sInputAttributes::*levels)[NUMBER_OF_BUSES] =
            matrix ? &sInputAttributes::mMatrixGain : &sInputAttributes::mAuxGain;
        const int onFlag = (matrix ? tFlags::MATRIX_ON : tFlags::AUX_ON) + bus;
        const int levelFlag = (matrix ? tFlags::MATRIX_GAIN : tFlags::AUX_GAIN) + bus;
        const int panFlag = (matrix ? tFlags::MATRIX_PAN : tFlags::AUX_PAN) + bus;
        auto setBoth = [&](UBYTE(sInputAttributes::*field)[NUMBER_OF_BUSES], sInputAttributes* target, UBYTE value)
        {
            (target->*field)[bus] = value;
            if (stereo)
            {
                (target->*field)[bus + 1] = value;
            }
        };
        const UBYTE on = message.GetDataBufferUBYTE(at) ? 1 : 0;
        const UBYTE pre = message.GetDataBufferUBYTE(at + 1) ? 1 : 0;
        const GAIN level = message.GetDataBufferSWORD(at + 2);
        if (applies(onFlag))
        {
            if ((a.*ons)[bus] != on)
            {
                setBoth(ons, &a, on);
                if (inform)
                {
                    if (matrix)
                    {
                        InformObjectsOfNewMatrixOnSetting(i, bus, on);
                    }
                    else
                    {
                        InformBool(UWORD(GetAuxOnMethodBase() + i * NUMBER_OF_BUSES + bus), on);
                    }
                }
            }
            if (partner)
            {
                setBoth(ons, partner, on);
            }
        }
        if (applies(levelFlag))
        {
            if ((a.*pres)[bus] != pre)
            {
                setBoth(pres, &a, pre);
                if (inform)
                {
                    if (matrix)
                    {
                        InformObjectsOfNewMatrixPreSetting(i, bus, pre);
                    }
                    else
                    {
                        InformBool(UWORD(GetAuxPreMethodBase() + i * NUMBER_OF_BUSES + bus), pre);
                    }
                }
            }
            if ((a.*levels)[bus].mTarget != level)
            {
                for (sInputAttributes* target : {&a, partner})
                {
                    if (!target)
                    {
                        continue;
                    }
                    (target->*levels)[bus].SetGain(level, frames);
                    if (stereo)
                    {
                        (target->*levels)[bus + 1].SetGain(level, frames);
                    }
                }
                note(frames > 0);
                if (inform)
                {
                    if (matrix)
                    {
                        InformObjectsOfNewMatrixGainSetting(i, bus, level, frames);
                    }
                    else
                    {
                        InformGain(UWORD(GetAuxGainMethodBase() + i * NUMBER_OF_BUSES + bus), level, frames);
                    }
                }
            }
            if (partner)
            {
                setBoth(pres, partner, pre);
            }
        }
        if (!stereoSend)
        {
            return;
        }
        const UBYTE position = message.GetDataBufferUBYTE(at + 4);
        const UWORD word = UWORD(position << 8);
        sPanXFade& pan = matrix ? a.mMatrixPan[bus] : a.mAuxPan[bus];
        if (!applies(panFlag) || IsMixNumberFollowPanOn(bus) || pan.mTarget == word ||
            !IsInRange("send pan", position, cPanLookup::HIGHEST_POSITION))
        {
            return;
        }
        if (matrix && bus % 2 != 0)
        {
            TRACE_ERROR("Warning - this fn requires the mix number to be even");
        }
        pan.mTarget = word;
        MarkPan(i, panFlag);
        if (frames > 0)
        {
            pan.CalculateFrameDelta(frames);
            note(true);
        }
        else
        {
            pan.mCurrent = word;
            if (matrix)
            {
                SetMatrixPanGains(attributes, i, bus, pair, !copyMode);
            }
            else
            {
                SetAuxPanGains(attributes, i, bus, pair, !copyMode);
            }
        }
        if (inform)
        {
            if (matrix)
            {
                InformObjectsOfNewMatrixPanSetting(i, bus, pan, frames);
            }
            else
            {
                InformObjectsOfNewAuxPanSetting(i, bus, pan, frames);
            }
        }
    };

    const int monoAuxBus = current.mMonoGroups + 2 * current.mStereoGroups;
    const int stereoAuxBus = monoAuxBus + current.mMonoAuxes;
    const int monoMatrixBus = mFirstPAFLBus + 2 * mConfig.mNumberOfPAFL;
    const int stereoMatrixBus = monoMatrixBus + current.mMonoMatrices;
    walk(stored.mMonoGroups, current.mMonoGroups, 1, 0, 1, applyGroup);
    walk(stored.mStereoGroups, current.mStereoGroups, 1, current.mMonoGroups, 2, applyGroup);
    walk(stored.mMonoAuxes, current.mMonoAuxes, 4, monoAuxBus, 1,
         [&](UBYTE bus, int at) { applySend(false, false, bus, at); });
    walk(stored.mStereoAuxes, current.mStereoAuxes, 5, stereoAuxBus, 2,
         [&](UBYTE bus, int at) { applySend(false, true, bus, at); });
    if (!version1)
    {
        walk(stored.mMonoMatrices, current.mMonoMatrices, 4, monoMatrixBus, 1,
             [&](UBYTE bus, int at) { applySend(true, false, bus, at); });
        walk(stored.mStereoMatrices, current.mStereoMatrices, 5, stereoMatrixBus, 2,
             [&](UBYTE bus, int at) { applySend(true, true, bus, at); });
    }

    const int at = offset;
    offset += MAIN_BLOCK_LENGTH;
    if (right)
    {
        return offset;
    }
    auto applySwitch = [&](UBYTE sInputAttributes::*field, int flag, int byte, UWORD method, bool copy)
    {
        const UBYTE value = message.GetDataBufferUBYTE(at + byte) ? 1 : 0;
        if (!applies(flag) || a.*field == value)
        {
            return;
        }
        a.*field = value;
        if (partner && copy)
        {
            partner->*field = value;
        }
        if (inform)
        {
            InformBool(UWORD(method + i), value);
        }
    };
    applySwitch(&sInputAttributes::mMainOn, tFlags::MAIN_ROUTING, 0, GetMainOnMethodBase(), true);
    applySwitch(&sInputAttributes::mMainMonoOn, tFlags::MAIN_ROUTING, 1, GetMainMonoOnMethodBase(), true);
    applySwitch(&sInputAttributes::mMute, tFlags::MUTE, 2, GetMuteMethodBase(), true);
    const GAIN mainGain = message.GetDataBufferSWORD(at + 3);
    if (applies(tFlags::MAIN_GAIN) && a.mMainGain.mTarget != mainGain)
    {
        a.mMainGain.SetGain(mainGain, frames);
        if (partner)
        {
            partner->mMainGain.SetGain(mainGain, frames);
        }
        note(frames > 0);
        if (inform)
        {
            InformGain(UWORD(GetMainGainMethodBase() + i), mainGain, frames);
        }
    }
    bool lcrChanged = false;
    const eLCRMode mode = eLCRMode(message.GetDataBufferUBYTE(at + 7));
    if (applies(tFlags::IMAGE) && a.mLCRMode != mode && IsInRange("LCR mode", mode, LCR_MODE_LCR_PLUS))
    {
        a.mLCRMode = mode;
        if (partner)
        {
            partner->mLCRMode = mode;
        }
        lcrChanged = true;
        if (inform)
        {
            InformByte(UWORD(GetLCRModeMethodBase() + i), UBYTE(mode));
        }
    }
    auto applyLevel = [&](GAIN sInputAttributes::*field, int byte, UWORD method)
    {
        const GAIN value = message.GetDataBufferSWORD(at + byte);
        if (!applies(tFlags::MAIN_GAIN) || a.*field == value)
        {
            return false;
        }
        a.*field = value;
        if (partner)
        {
            partner->*field = value;
        }
        if (inform)
        {
            InformWord(UWORD(method + i), GainToUWORD(value));
        }
        return true;
    };
    applyLevel(&sInputAttributes::mLFESend, 9, GetLFESendMethodBase());
    if (applyLevel(&sInputAttributes::mNonLFELevel, 11, GetNonLFELevelMethodBase()))
    {
        Calculate5P1Surround(attributes, i);
    }
    applySwitch(&sInputAttributes::mWedgeOn, tFlags::MONITOR, 13, GetWedgeMethodBase(), false);
    applySwitch(&sInputAttributes::mIEMOn, tFlags::MONITOR, 14, GetIEMMethodBase(), false);
    sPanXFade sInputAttributes::*images[] = {&sInputAttributes::mImageControl1, &sInputAttributes::mImageControl2};
    const UWORD imageMethods[] = {GetImageControl1MethodBase(), GetImageControl2MethodBase()};
    for (int k = 0; k < 2; ++k)
    {
        const UBYTE position = message.GetDataBufferUBYTE(at + 5 + k);
        const UWORD word = UWORD(position << 8);
        sPanXFade& image = a.*images[k];
        if (!applies(tFlags::IMAGE) || image.mTarget == word ||
            !IsInRange("image control", position, cPanLookup::HIGHEST_POSITION))
        {
            continue;
        }
        image.mTarget = word;
        if (partner)
        {
            (partner->*images[k]).mTarget = word;
        }
        MarkPan(i, tFlags::IMAGE);
        if (frames > 0)
        {
            image.CalculateFrameDelta(frames);
            note(true);
        }
        else
        {
            image.mCurrent = word;
            if (partner)
            {
                (partner->*images[k]).mCurrent = word;
            }
            SetImageControlGains(attributes, i, pair);
        }
        if (inform)
        {
            InformPan(UWORD(imageMethods[k] + i), image, frames);
        }
    }
    const UBYTE divergencePosition = message.GetDataBufferUBYTE(at + 8);
    const UWORD divergence = UWORD(divergencePosition << 8);
    if (applies(tFlags::IMAGE) && (lcrChanged || a.mDivergence != divergence) &&
        IsInRange("divergence", divergencePosition, cPanLookup::HIGHEST_POSITION))
    {
        a.mDivergence = divergence;
        if (partner)
        {
            partner->mDivergence = divergence;
        }
        MarkPan(i, tFlags::IMAGE);
        SetImageControlGains(attributes, i, pair);
        note(frames > 0);
        if (inform && frames == 0)
        {
            InformWord(UWORD(GetDivergenceMethodBase() + i), UWORD(divergence >> 8));
        }
    }
    for (int d = 0; d < NUMBER_OF_DCAS; ++d)
    {
        const UBYTE member = message.GetDataBufferUBYTE(at + 15 + d) ? 1 : 0;
        if (!applies(tFlags::DCA + d) || a.mInDCAGroup[d] == member)
        {
            continue;
        }
        a.mInDCAGroup[d] = member;
        if (partner)
        {
            partner->mInDCAGroup[d] = member;
        }
        if (inform)
        {
            InformBool(UWORD(GetInDCAGroupMethodBase() + i * NUMBER_OF_DCAS + d), member);
            MutedByDCAChanged(i, IsChannelMutedByDCAOrSIP(i));
            if (partner)
            {
                MutedByDCAChanged(UBYTE(i + 1), IsChannelMutedByDCAOrSIP(UBYTE(i + 1)));
            }
        }
    }
    return offset;
}

void cMixer::GetSIPStatus(const cTVNetMessage& request)
{
    mStatusMessage.SetLength(UWORD(1 + mNumberOfInputs));
    mStatusMessage.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        mStatusMessage.SetDataBufferUBYTE(mAttributes[input].mSIPSafe, 1 + input);
    }
    mStatusMessage.mConnectionId = request.mConnectionId;
    mStatusMessage.mDestination = request.mSource;
    mStatusMessage.mSource = mHandle;
    mStatusMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mStatusMessage);
}

void cMixer::SetSIPStatus(const cTVNetMessage& message, UWORD firstMethod)
{
    if (message.GetLength() < 1 + mNumberOfInputs)
    {
        TRACE_ERROR("Short solo-in-place status for \"%s\": %d bytes", GetName(), message.GetLength());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIP_STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch: %d", version);
        return;
    }
    for (int input = 0; input < mNumberOfInputs; ++input)
    {
        const UBYTE safe = message.GetDataBufferUBYTE(1 + input) ? 1 : 0;
        if (mAttributes[input].mSIPSafe != safe)
        {
            mAttributes[input].mSIPSafe = safe;
            InformBool(UWORD(firstMethod + input), safe);
        }
    }
}

std::unique_ptr<cMixer::sInputAttributes[]> cMixer::FreshRecords(int count)
{
    return std::unique_ptr<sInputAttributes[]>(new sInputAttributes[count]);
}

std::unique_ptr<cMixer::sInputAttributes[]> cMixer::CopyOfLive() const
{
    std::unique_ptr<sInputAttributes[]> copy = FreshRecords(mNumberOfInputs);
    std::copy(mAttributes, mAttributes + mNumberOfInputs, copy.get());
    return copy;
}

void cMixer::ReplyFail(const cTVNetMessage& request)
{
    SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cMixer::UpdateAbsoluteStatus(const cTVNetMessage& message)
{
    if (!mUpdateTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sInputAttributes[]> copy = CopyOfLive();
    mAbsoluteUpdateInProgress = true;
    const int end = SetStatus(copy.get(), message, true, false, 0);
    mAbsoluteUpdateInProgress = false;
    // A stored scene that cannot be read is not replaced by the live state.
    if (end == 0)
    {
        ReplyFail(message);
        return;
    }
    GetStatus(copy.get(), message);
}

void cMixer::UpdateRelativeStatus(const cTVNetMessage& message)
{
    if (!mUpdateTracking.WantsStatus(message, mReplyMessage, GetDirty()))
    {
        return;
    }
    std::unique_ptr<sInputAttributes[]> reference = FreshRecords(mNumberOfInputs);
    const int second = SetStatus(reference.get(), message, true, true, 0);
    std::unique_ptr<sInputAttributes[]> stored = FreshRecords(mNumberOfInputs);
    if (second == 0 || SetStatus(stored.get(), message, true, true, second) == 0)
    {
        ReplyFail(message);
        return;
    }
    std::unique_ptr<sInputAttributes[]> result = CopyOfLive();
    SetStatus(result.get(), message, true, false, second);
    PerformRelativeSceneUpdate(reference.get(), stored.get(), result.get());
    GetStatus(result.get(), message);
}

void cMixer::PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                        sInputAttributes* result)
{
    auto move = [](sGainXFade& to, GAIN referenceGain, GAIN live, GAIN storedGain, bool sendLimits)
    {
        to.mCurrent = AddRelativeGain(referenceGain, live, storedGain, sendLimits);
        to.mTarget = to.mCurrent;
    };
    for (int i = 0; i < mNumberOfInputs; ++i)
    {
        const tFlags& filter = GetInputSceneSafeRecallFilterBase(true, UBYTE(i));
        const sInputAttributes& live = mAttributes[i];
        for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        {
            if (filter.IsSet(tFlags::AUX_GAIN + bus))
            {
                move(result[i].mAuxGain[bus], reference[i].mAuxGain[bus].mCurrent, live.mAuxGain[bus].mCurrent,
                     stored[i].mAuxGain[bus].mCurrent, true);
            }
            if (filter.IsSet(tFlags::MATRIX_GAIN + bus))
            {
                move(result[i].mMatrixGain[bus], reference[i].mMatrixGain[bus].mCurrent, live.mMatrixGain[bus].mCurrent,
                     stored[i].mMatrixGain[bus].mCurrent, true);
            }
        }
        if (filter.IsSet(tFlags::MAIN_GAIN))
        {
            move(result[i].mMainGain, reference[i].mMainGain.mCurrent, live.mMainGain.mCurrent,
                 stored[i].mMainGain.mCurrent, false);
        }
    }
}

GAIN cMixer::AddRelativeGain(GAIN reference, GAIN live, GAIN stored, bool sendLimits)
{
    constexpr int FLOOR = -25344;
    auto value = [](GAIN gain) { return gain == OFF ? FLOOR : int(gain); };
    const int result = value(live) + value(stored) - value(reference);
    if (sendLimits)
    {
        return result <= OFF ? OFF : GAIN(std::min(result, 32767));
    }
    if (result < -25600)
    {
        return OFF;
    }
    return GAIN(std::min(result, 2560));
}
