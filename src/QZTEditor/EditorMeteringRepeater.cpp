#include "QZTEditor/EditorMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/Trace.h"

namespace
{
// The two PAFL buses of the monitor DSP's block are 16 meters apart.
constexpr int MONITOR_DSP_PAFL_SPACING = 16;

UWORD* AllocateWord(cNonVolatileStorageManager& storage)
{
    return static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}
} // namespace

cEditorMeteringRepeater::cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager& storage)
    : cTouchScreenMeteringRepeater(name, false)
{
    mStartSentinel = AllocateWord(storage);
    mAttackStep = AllocateWord(storage);
    mReleaseStep = AllocateWord(storage);
    mPeakHoldTime = AllocateWord(storage);
    mEndSentinel = AllocateWord(storage);
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, name))
    {
        LoadDefaults();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

void cEditorMeteringRepeater::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    if (mPAFLNumber <= 1)
    {
        const int left = MONITOR_DSP_PAFL_SPACING * mPAFLNumber;
        SetPAFLMeters(PMS_MONITOR_DSP, left, left + 1);
        return;
    }
    const cReridOdoDiscoveryObject* discoveryObject = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    if (discoveryObject == nullptr)
    {
        TRACE_ERROR("No mix rack discovery object for the PAFL %d meters", mPAFLNumber);
        ClearPAFLMeters();
        return;
    }
    const sMixerConfigurationSettings& configuration = discoveryObject->GetMixerConfiguration();
    const int firstBusAfterMains = configuration.mNumberOfMonoGroups + configuration.mNumberOfMonoFXSends +
                                   configuration.mNumberOfMonoAuxes +
                                   2 * (configuration.mNumberOfStereoGroups + configuration.mNumberOfStereoFXSends +
                                        configuration.mNumberOfStereoAuxes) +
                                   configuration.GetNumberOfMainMixChannels();
    // Kept unwrapped: an index that would wrap past 255 is as wrong as one
    // beyond the block, and both are refused.
    const int left = firstBusAfterMains + 2 * mPAFLNumber;
    SetPAFLMeters(PMS_MIX, left, left + 1);
}
