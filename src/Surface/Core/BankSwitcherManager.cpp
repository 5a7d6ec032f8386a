#include "Surface/Core/BankSwitcherManager.h"

#include "TVNet/Core/ControlMessages.h"

cBankSwitcherManager::cBankSwitcherManager(cReridOdoDiscoveryObjectBase*, cSwitchLEDUSBDriver*, cDisplayADriver**,
                                           cQSnakeStatusManager*, cQSnakeStatusManager*, cPortBSocketType**,
                                           cNonVolatileStorageManager&)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
}

void cBankSwitcherManager::InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
}

void cBankSwitcherManager::NewInputConfiguration() {}

void cBankSwitcherManager::NewMixerConfiguration(bool) {}

void cBankSwitcherManager::ShowRecalling() {}

void cBankSwitcherManager::ReloadAllStrips() {}

void cBankSwitcherManager::CancelFlipFaderGEQ() {}

void cBankSwitcherManager::SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter)
{
    mRecallFilters = &filter;
}

void cBankSwitcherManager::NewIPChannelPatch()
{
    ++mInputPatchRefreshes;
}

void cBankSwitcherManager::NewLocalOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewGVNXOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewQSnake1OutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewQSnake2OutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::NewPMXOutputPatch()
{
    ++mOutputPatchRefreshes;
}

void cBankSwitcherManager::LinkExternalInput(UBYTE, bool)
{
    ++mExternalInputLinks;
}

void cBankSwitcherManager::ChangeSurfaceHeadphoneSource()
{
    PrepareInformMessage(mInformMessage, HEADPHONE_SOURCE_METHOD, 2);
    mInformMessage.SetDataBufferUBYTE(0, 0);
    mInformMessage.SetDataBufferUBYTE(mPAFLNumber, 1);
    InformOtherObjects(mInformMessage);
}
