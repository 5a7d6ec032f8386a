#include "Surface/Core/StripMIDIController.h"

#include "Common/Qt/NonVolatileStorageManager.h"

#include <cstring>

cStripMIDIController::cStripMIDIController(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cNonVolatileStorageManager* storage)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, true, config, manager, rackDiscovery)
{
    mDSPChannel = config.mStripNumber;
    mLinkedDSPChannel = config.mStripNumber;
    mSentinelBeginning = &mOwnSentinels[0];
    mSentinelEnd = &mOwnSentinels[1];
    for (int i = 0; i < NUMBER_OF_MESSAGES; ++i)
    {
        mMessages[i] = &mOwnMessages[i];
    }
    for (int i = 0; i < NUMBER_OF_KEY_MODES; ++i)
    {
        mKeyModes[i] = &mOwnKeyModes[i];
    }
    if (storage)
    {
        // The blocks' order is the storage layout: keep it.
        mSentinelBeginning = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        for (sCustomMIDIMessage*& message : mMessages)
        {
            message = static_cast<sCustomMIDIMessage*>(storage->AllocateBBSRAM(sizeof(sCustomMIDIMessage)));
        }
        for (UBYTE*& mode : mKeyModes)
        {
            mode = static_cast<UBYTE*>(storage->AllocateBBSRAM(sizeof(UBYTE)));
        }
        mSentinelEnd = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        if (storage->AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
        {
            return;
        }
    }
    InitialiseDefaultSettings();
}

cStripMIDIController::~cStripMIDIController()
{
    Unregister();
}

void cStripMIDIController::InitialiseDefaultSettings()
{
    const UBYTE n = GetStripNumber();
    // Status byte and controller or note of each control; custom rotaries 3
    // and 4 repeat the controllers of 1 and 2.
    const UBYTE defaults[NUMBER_OF_MESSAGES][2] = {{0xB1, n},
                                                   {0xB2, n},
                                                   {0xB2, UBYTE(n + 32)},
                                                   {0xB2, UBYTE(n + 64)},
                                                   {0xB2, UBYTE(n + 96)},
                                                   {0xB2, UBYTE(n + 64)},
                                                   {0xB2, UBYTE(n + 96)},
                                                   {0x91, n},
                                                   {0x91, UBYTE(n + 64)},
                                                   {0x91, UBYTE(n + 32)}};
    for (int i = 0; i < NUMBER_OF_MESSAGES; ++i)
    {
        sCustomMIDIMessage& message = *mMessages[i];
        std::memset(&message, 0, sizeof(message));
        message.mLength = 3;
        message.mBytes[0] = defaults[i][0];
        message.mBytes[1] = defaults[i][1];
        message.mBytes[2] = VALUE_BYTE;
    }
    for (UBYTE* mode : mKeyModes)
    {
        *mode = 0;
    }
    std::memcpy(mSentinelBeginning, &SENTINEL_BEGINNING, sizeof(UWORD));
    std::memcpy(mSentinelEnd, &SENTINEL_END, sizeof(UWORD));
}

const cStripMIDIController::sCustomMIDIMessage* cStripMIDIController::GetMessage(int control) const
{
    return control >= 0 && control < NUMBER_OF_MESSAGES ? mMessages[control] : nullptr;
}
