#include "Surface/Core/SurfaceMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Trace.h"

namespace
{
UWORD* AllocateWord(cNonVolatileStorageManager* storage, UWORD& unstored)
{
    return storage ? static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD))) : &unstored;
}
} // namespace

const cReridOdoDiscoveryObject* cSurfaceMeteringRepeater::RackDiscovery()
{
    return cDiscovery::Instance()->GetReridOdoDiscoveryObject();
}

cSurfaceMeteringRepeater::cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager* storage)
    : cMeteringRepeaterBase(name, false, NUMBER_OF_PARAMETERS)
{
    mStartSentinel = AllocateWord(storage, mUnstored[0]);
    mAttackStep = AllocateWord(storage, mUnstored[1]);
    mReleaseStep = AllocateWord(storage, mUnstored[2]);
    mPeakHoldTime = AllocateWord(storage, mUnstored[3]);
    mEndSentinel = AllocateWord(storage, mUnstored[4]);
    if (!storage || !storage->AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        LoadDefaults();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cSurfaceMeteringRepeater::~cSurfaceMeteringRepeater()
{
    Unregister();
}

void cSurfaceMeteringRepeater::ChannelSelectSwitchPressed(cTVNetMessage& message)
{
    if (!HasParameterData(message, 3, GetName()))
    {
        return;
    }
    const ULONG type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    const cReridOdoDiscoveryObject* rack = RackDiscovery();
    eSelection selection = SELECTED_NONE;
    bool stereo = false;
    int numbers = 256;
    switch (type)
    {
    case INPUT_CHANNEL:
        selection = SELECTED_INPUT;
        numbers = NUMBER_OF_INPUTS;
        stereo = rack && rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(number / 2);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        selection = SELECTED_MIX;
        numbers = NUMBER_OF_BUSES;
        stereo = rack && rack->GetMixerConfiguration().IsMixChannelStereo(number);
        break;
    case FX_RETURN_CHANNEL:
        selection = SELECTED_FX;
        numbers = NUMBER_OF_FX_RETURNS;
        stereo = true;
        break;
    case STEREO_IEM_CHANNEL:
        stereo = true;
        break;
    default:
        break;
    }
    if (number >= numbers)
    {
        TRACE_ERROR("Selected channel %d of strip type %d is out of range", int(number), int(type));
        return;
    }
    SetSelectedChannel(selection, number, stereo);
    ResetSelectedMeters(P_SELECTED_GATE_GAIN_REDUCTION);
    ResetSelectedMeters(P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
}

void cSurfaceMeteringRepeater::ResetSelectedMeters(UWORD parameter)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 3);
    message.SetDataBufferUWORD(0, 0);
    message.SetDataBufferUBYTE(1, 2);
    InformOtherObjects(message);
}

void cSurfaceMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

void cSurfaceMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    const cReridOdoDiscoveryObject* rack = RackDiscovery();
    if (!rack)
    {
        TRACE_ERROR("No mix rack discovery object for the PAFL %d meters", mPAFLNumber);
        ClearPAFLMeters();
        return;
    }
    const sMixerConfigurationSettings& configuration = rack->GetMixerConfiguration();
    // Groups, FX sends and auxes, the mains, then two buses per PAFL. Kept
    // unwrapped: an index past the mix block is refused rather than showing
    // another bus's meter.
    const int left = configuration.mNumberOfMonoGroups + configuration.mNumberOfMonoFXSends +
                     configuration.mNumberOfMonoAuxes + configuration.GetNumberOfMainMixChannels() +
                     2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoFXSends +
                          configuration.mNumberOfStereoAuxes) +
                     2 * mPAFLNumber;
    SetPAFLMeters(PMS_MIX, left, left + 1);
}
