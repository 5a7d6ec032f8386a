#include "ReridOdo/Core/ChannelSelectorManager.h"

#include "QZTCommon/InputConfigurationSettings.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/ChannelSelector.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"

#include <cstdio>

cChannelSelectorManager::cChannelSelectorManager(cChannelMapper* mapper,
                                                 const cPreAmpOptionManager* preAmpOptionManager,
                                                 cQSnakeStatusManager* qsnakeStatus,
                                                 cQSnakeStatusManager** qsnakeStatusList,
                                                 const cPortBPlusManager* ioSlots)
    : cNetObject("Channel Selector Manager", 1), mMapper(mapper), mPreAmpOptionManager(preAmpOptionManager),
      mQSnakeStatus(qsnakeStatus), mQSnakeStatusList(qsnakeStatusList), mIOSlots(ioSlots)
{
    for (UWORD& connection : mConnections)
    {
        connection = FREE_SLOT;
    }
    CreateSelector(0);
    if (mMapper)
    {
        mMapper->SetChannelSelectorManager(this);
    }
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    if (mMapper)
    {
        mMapper->SetChannelSelectorManager(nullptr);
    }
    Unregister();
    for (cChannelSelector*& selector : mSelectors)
    {
        delete selector;
        selector = nullptr;
    }
}

cChannelSelector* cChannelSelectorManager::CreateSelector(int slot)
{
    static const sMixerConfigurationSettings NO_MIXER_CONFIGURATION;
    static const sIPStereoConfigurationData ALL_MONO;
    char name[64];
    snprintf(name, sizeof(name), "Control Surface Channel Selector %02d", slot + 1);
    mSelectors[slot] = new cChannelSelector(
        name, "", gKRIdentification ? gKRIdentification->GetMixerConfiguration() : NO_MIXER_CONFIGURATION,
        gKRIdentification ? gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData : ALL_MONO, mMapper,
        mPreAmpOptionManager, mQSnakeStatus, mQSnakeStatusList, mIOSlots);
    return mSelectors[slot];
}

cChannelSelector* cChannelSelectorManager::GetSelector(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SELECTORS ? mSelectors[slot] : nullptr;
}

UWORD cChannelSelectorManager::GetSlotConnection(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SELECTORS ? mConnections[slot] : FREE_SLOT;
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    UBYTE slot = 0;
    while (slot < NUMBER_OF_SELECTORS && mConnections[slot] != FREE_SLOT)
    {
        ++slot;
    }
    if (slot < NUMBER_OF_SELECTORS)
    {
        if (!mSelectors[slot])
        {
            CreateSelector(slot);
        }
        mConnections[slot] = connectionId;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(slot, 0);
    SyscallSendMessage(mReplyMessage);
}

void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cNetObject::ConnectionTerminated(connectionId, flag);
    // The selector stays, with its values and selection, for the next surface.
    for (UWORD& connection : mConnections)
    {
        if (connection == connectionId)
        {
            connection = FREE_SLOT;
        }
    }
}

template <typename tOperation> void cChannelSelectorManager::ForEachSelector(tOperation operation)
{
    for (cChannelSelector* selector : mSelectors)
    {
        if (selector)
        {
            operation(*selector);
        }
    }
}

void cChannelSelectorManager::NewMixerConfigurationPart1()
{
    ForEachSelector([](cChannelSelector& selector) { selector.NewMixerConfigurationPart1(); });
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    ForEachSelector([](cChannelSelector& selector) { selector.NewMixerConfigurationPart2(); });
}

void cChannelSelectorManager::NewInputStereoConfiguration()
{
    ForEachSelector([](cChannelSelector& selector) { selector.NewInputStereoConfiguration(); });
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE input, bool remove)
{
    ForEachSelector([input, remove](cChannelSelector& selector) { selector.LinkInputMicPre(input, remove); });
}

void cChannelSelectorManager::LinkExternalInput(UBYTE bus, bool remove)
{
    ForEachSelector([bus, remove](cChannelSelector& selector) { selector.LinkExternalInput(bus, remove); });
}

void cChannelSelectorManager::QSnakeDeviceStatusChanging(eQSnakeLocation location)
{
    ForEachSelector([location](cChannelSelector& selector) { selector.QSnakeDeviceStatusChanging(location); });
}

void cChannelSelectorManager::QSnakeDeviceStatusChanged(eQSnakeLocation location)
{
    ForEachSelector([location](cChannelSelector& selector) { selector.QSnakeDeviceStatusChanged(location); });
}
