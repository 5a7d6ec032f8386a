#include "Surface/Core/BankSwitcherManager.h"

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
