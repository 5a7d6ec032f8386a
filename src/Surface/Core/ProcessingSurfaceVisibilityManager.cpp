#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"

#include "Surface/Core/ChannelMapperDiscovery.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuatorInterface.h"
#include "TVNet/Core/Trace.h"

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, cChannelMapperDiscovery* channelMapper,
    cPreAmpOptionDiscovery* preAmpOptions)
    : mActuator(actuator), mChannelMapper(channelMapper), mPreAmpOptions(preAmpOptions)
{
    if (!mActuator || !mChannelMapper)
    {
        TRACE_ERROR("NULL pointer in ProcessingSurface Visibility Manager");
    }
}

bool cProcessingSurfaceVisibilityManager::HasPermission(eUserPermissions permission) const
{
    return mPermissionCheck && mPermissionCheck(permission);
}

bool cProcessingSurfaceVisibilityManager::CurrentChannelHasEQPermission(eChannelStripType stripType) const
{
    switch (stripType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return HasPermission(USER_PERMISSION_EQ);
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return HasPermission(USER_PERMISSION_PEQ);
    case FX_RETURN_CHANNEL:
        return HasPermission(USER_PERMISSION_FX_PARAMETERS);
    default:
        return false;
    }
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(eAudioChannelType channelType,
                                                                eChannelStripType stripType, UBYTE channelNumber,
                                                                eParametricEQType lfType, eParametricEQType hfType)
{
    if (!mActuator)
    {
        return;
    }
    UpdateEQ(stripType, lfType, hfType);

    const bool micPre = mChannelMapper && mChannelMapper->HasChannelGotMicPre(channelType, channelNumber);
    const bool trim = mChannelMapper && mChannelMapper->HasChannelGotTrim(channelType, channelNumber);
    switch (stripType)
    {
    case INPUT_CHANNEL:
    {
        // A trim on the surface takes the preamp gain rotary's place.
        const bool trimOnSurface = mPreAmpOptions && mPreAmpOptions->GetInputPreAmpTrimOnSurface(channelNumber);
        const bool preAmp = HasPermission(USER_PERMISSION_PREAMP);
        EnablePreAmps(preAmp && micPre && !trimOnSurface, preAmp && trim);
        EnableFilters(HasPermission(USER_PERMISSION_EQ));
        break;
    }
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    {
        const bool preAmp = HasPermission(USER_PERMISSION_PREAMP);
        EnablePreAmps(preAmp && micPre, preAmp && trim);
        EnableFilters(false);
        break;
    }
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        const bool externalInput = HasPermission(USER_PERMISSION_EXT_IN);
        EnablePreAmps(externalInput && micPre, externalInput && trim);
        EnableFilters(false);
        break;
    }
    case FX_RETURN_CHANNEL:
        EnablePreAmps(false, false);
        EnableFilters(false);
        break;
    default:
        EnablePreAmps(false, false);
        EnableFilters(false);
        mActuator->EnableRotaryPEQControls(false);
        break;
    }
}

void cProcessingSurfaceVisibilityManager::UpdateEQ(eChannelStripType stripType, eParametricEQType lfType,
                                                   eParametricEQType hfType)
{
    if (!CurrentChannelHasEQPermission(stripType))
    {
        mActuator->EnableSwitchLEDPEQControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }
    mActuator->EnableSwitchLEDPEQControls(true);
    mActuator->EnableRotaryPEQControls(true);

    // A type the band cannot have leaves its controls as they are.
    switch (lfType)
    {
    case PEQ_BELL:
        mActuator->EnablePEQLFWidthControl(true);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_LF_SHELF:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_HPF:
    case PEQ_LF_SHELF_MINUS9:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(false);
        break;
    default:
        TRACE_ERROR("Unsupported EQ type");
        break;
    }
    switch (hfType)
    {
    case PEQ_BELL:
        mActuator->EnablePEQHFWidthControl(true);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_HF_SHELF:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_LPF:
    case PEQ_HF_SHELF_MINUS9:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(false);
        break;
    default:
        TRACE_ERROR("Unsupported EQ type");
        break;
    }
}

// The switch group goes first, then its rotary with the rotary's LED.
void cProcessingSurfaceVisibilityManager::EnablePreAmps(bool micPre, bool trim)
{
    mActuator->EnableSwitchLEDPreAmpControls(micPre);
    mActuator->EnableRotaryPreAmpGainControl(micPre);
    mActuator->EnableSwitchLEDPreAmpTrimControls(trim);
    mActuator->EnableRotaryPreAmpTrimControl(trim);
}

void cProcessingSurfaceVisibilityManager::EnableFilters(bool enable)
{
    mActuator->EnableSwitchLEDHPFControls(enable);
    mActuator->EnableRotaryHPFControls(enable);
    mActuator->EnableSwitchLEDLPFControls(enable);
    mActuator->EnableRotaryLPFControls(enable);
}
