#include "ReridOdo/Core/MCADeltaManager.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/FXMixer.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/MixMixer.h"
#include "TVNet/Core/ControlMessages.h"

cMCADeltaManager::cMCADeltaManager() : cNetObject("MCA Delta Manager", NUMBER_OF_PARAMETERS) {}

cMCADeltaManager::~cMCADeltaManager()
{
    Unregister();
}

void cMCADeltaManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!IsParameterIndex(int(message.mMethod) - PARAMETER_BASE))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (NewMCADelta(message))
    {
        InformOtherObjects(message);
    }
}

bool cMCADeltaManager::NewMCADelta(const cTVNetMessage& message)
{
    if (!HasParameterData(message, DELTA_LENGTH, GetName()))
    {
        return false;
    }
    const UBYTE dca = UBYTE(message.mMethod - PARAMETER_BASE);
    const UBYTE type = message.GetDataBufferUBYTE(0);
    // Only auxiliaries and matrices take sends.
    if (type != MONO_AUX_CHANNEL && type != STEREO_AUX_CHANNEL && type != MONO_MATRIX_CHANNEL &&
        type != STEREO_MATRIX_CHANNEL)
    {
        return true;
    }
    const sChannelStripKey mix(eChannelStripType(type), message.GetDataBufferUBYTE(1));
    const GAIN delta = UWORDToGain(message.GetDataBufferUWORD(2));
    if (mInputMixer)
    {
        mInputMixer->SetMCASendDelta(dca, mix, delta);
    }
    if (mFXMixer)
    {
        mFXMixer->SetMCASendDelta(dca, mix, delta);
    }
    if (mMixMixer)
    {
        mMixMixer->SetMCASendDelta(dca, mix, delta);
    }
    return true;
}
