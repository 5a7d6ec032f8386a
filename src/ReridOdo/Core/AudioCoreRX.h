#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;
class cDSPManager;
class cNonVolatileStorageManager;
class cReridOdoMacAddressManager;
class cEthernetSwitchSetup;
class cNameColourManager;
class cZerodBInput;
class cInputChannel;
class cMixChannel;
class cSendSourceSelectDriver;
class cUnitIntermediate;
class cDigitalAttenuator;
class cPortBSocketType;
class cPortBPlusManager;
class cQSnakeDriver;
class cPortBPlusQSnakeDriver;
class cQSnakeDeviceManager;
class cReridOdoMIDIManager;
namespace CustomController
{
class cConfigManagerQZT;
}

// The factory and owner of the rack's audio engine. The construction order is
// the storage layout of the rack's image: changing an order, a count or a block
// size moves every later object's stored state.
//
// Not finished: of the engine it creates the name and colour managers, the
// "Zero dB Mic-Pre" input, the input and mix channels, the send source
// selects, the FX return and talkback equalisers, every intermediate and the
// pair links. The equaliser drivers of the FX returns and the talkback, the
// FPGA models, mixers, FX, metering, expander-link and I/O port
// drivers, global settings, scene safes, role manager, automatic mic mixer,
// external device managers and the channel selector manager come with their
// own subsystems.
class cAudioCoreRX
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_INPUT_PAIRS = NUMBER_OF_INPUTS / 2;
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_NAME_COLOUR_MANAGERS = 13;
    static constexpr int NUMBER_OF_IO_PORT_SLOTS = 3;
    static constexpr int NUMBER_OF_EXTERNAL_TALK_ATTENUATORS = 8;
    static constexpr UBYTE HIGHEST_COLOUR = 7;

    // The kinds of input intermediate, in the order a stereo pair creates them.
    enum eInputIntermediate
    {
        INPUT_VIRTUAL_SOUND_CHECK,
        INPUT_STEREO_IMAGE,
        INPUT_PREAMP_MODEL,
        INPUT_HIGH_PASS,
        INPUT_LOW_PASS,
        INPUT_GATE_SIDE_CHAIN_FILTER,
        INPUT_GATE,
        INPUT_GATE_SIDE_CHAIN_SELECT,
        INPUT_PARAMETRIC_EQ,
        INPUT_COMPRESSOR,
        INPUT_COMPRESSOR_SIDE_CHAIN_SELECT,
        INPUT_INSERT_1,
        INPUT_INSERT_2,
        INPUT_DELAY,
        NUMBER_OF_INPUT_INTERMEDIATES
    };

    enum eMixIntermediate
    {
        MIX_PARAMETRIC_EQ,
        MIX_GRAPHIC_EQ,
        MIX_COMPRESSOR,
        MIX_SIDE_CHAIN_SELECT,
        MIX_INSERT,
        MIX_DELAY,
        NUMBER_OF_MIX_INTERMEDIATES
    };

    cAudioCoreRX(cUSBManager* usbManager, cDSPManager* dspManager, cNonVolatileStorageManager& storage,
                 const cReridOdoSceneSafesOrRecallFilter& updateFilter, cReridOdoMacAddressManager* macAddressManager,
                 cQSnakeStatusManager* rackLinkStatusManager, cQSnakeStatusManager** slotLinkStatusManagers,
                 bool hardwareType17, cEthernetSwitchSetup* ethernetSwitchSetup);
    virtual ~cAudioCoreRX();

    cAudioCoreRX(const cAudioCoreRX&) = delete;
    cAudioCoreRX& operator=(const cAudioCoreRX&) = delete;

    // The I/O port manager's network objects; the rack root makes the same call.
    void CreateNetObjects(cNonVolatileStorageManager& storage);

    // The pair of 16-bit link values and the flag of an I/O port slot's
    // expander link, from the card identifiers of the slot and the slot before.
    struct sSlotLinkValues
    {
        UWORD mFirst = 0;
        UWORD mSecond = 0;
        bool mFlag = false;
    };
    static sSlotLinkValues GetSlotLinkValues(UBYTE cardID, const sSlotLinkValues& slotBefore);

    // Configuration changes; the identification already holds the new values.
    void NewMixerConfiguration(sMixerConfigurationSettings* oldSettings);
    void NewInputStereoConfiguration(sIPStereoConfigurationData* oldData);

    // The first bus, in the new configuration's bus order, whose kind or number
    // differs from the old one; 64 when none does.
    static UBYTE GetResetFromBus(const sMixerConfigurationSettings& oldSettings,
                                 const sMixerConfigurationSettings& newSettings);

    // Pair links; remove is 0 to make them, 255 to remove them.
    static void LinkInputDattens(UBYTE leftInput, UBYTE remove);
    static void LinkProcessingOrderingSelects(UBYTE leftInput, UBYTE remove);
    static void LinkMixDattens(UBYTE number, const char* typeName);

    const char* GetChannelName(eChannelStripType type, UBYTE number) const;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const;
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour);

    // Not finished: the effective filter is the recall filter alone; the scene
    // safes, role profiles and the modules' own filters come with the scenes.
    void SetRecallFilters(const cReridOdoSceneSafesOrRecallFilter& recallFilter, UBYTE roleID);
    // Only names and colours take part in a scene update.
    void SetUpdateFilters(const cReridOdoSceneSafesOrRecallFilter& updateFilter);

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager) { mMIDIManager = midiManager; }
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }
    void SetCustomControllerConfigManager(CustomController::cConfigManagerQZT* manager)
    {
        mCustomControllerConfigManager = manager;
    }

    // An expander link's devices changed. Only the rack's four locations are
    // served; any other is traced.
    // Not finished: the channel selector manager, channel mapper and analogue
    // input drivers that it tells come with patching and the expander links.
    void QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location, sQSnakeDeviceStatus& status);

    const cReridOdoSceneSafesOrRecallFilter& GetEffectiveRecallFilter() const { return mEffectiveRecallFilter; }
    cNameColourManager* GetNameColourManager(int index) const;
    cPortBPlusManager* GetPortBPlusManager() const { return mPortBPlusManager; }
    cQSnakeDriver* GetQSnakeDriver() const { return mQSnakeDriver; }
    cPortBPlusQSnakeDriver* GetPortBPlusQSnakeDriver(int slot) const;
    cQSnakeDeviceManager* GetPortBPlusQSnakeDeviceManager(int slot) const;
    cInputChannel* GetInputChannel(int input) const;
    cMixChannel* GetMixChannel(int bus) const;
    cSendSourceSelectDriver* GetSendSourceSelectDriver(int bus) const;
    cUnitIntermediate* GetInputIntermediate(eInputIntermediate kind, int input) const;
    cUnitIntermediate* GetMixIntermediate(eMixIntermediate kind, int bus) const;

private:
    // What one mix bus is in a configuration's bus order.
    struct sBus
    {
        eChannelStripType mType = NO_CHANNEL;
        UBYTE mNumber = 0;
        // 0 mono, 1 left, 2 right.
        UBYTE mSide = 0;

        bool operator!=(const sBus& other) const
        {
            return mType != other.mType || mNumber != other.mNumber || mSide != other.mSide;
        }
    };
    using tBusLayout = sBus[NUMBER_OF_BUSES];

    // Buses beyond the configuration stay NO_CHANNEL.
    static void BuildBusLayout(const sMixerConfigurationSettings& settings, tBusLayout& layout);
    static const char* GetBusTypeName(eChannelStripType type);
    static const char* GetSideText(UBYTE side);

    void CreateAudioCoreObjects(cUSBManager* usbManager, bool hardwareType17,
                                cEthernetSwitchSetup* ethernetSwitchSetup);
    void CreateIOPortManager(cUSBManager* usbManager, cEthernetSwitchSetup* ethernetSwitchSetup);
    void CreateNameColourManagers();
    void CreateExternalTalkAttenuators();
    void CreateTalkbackDigitalAttenuator();
    void CreateExpanderLinks(cUSBManager* usbManager, bool hardwareType17);
    void CreateInputChannels();
    void CreateTalkbackHPF();
    void CreateFXReturnPEQ();
    void CreateMixChannels(UBYTE resetFromBus);
    void CreateMixChannel(UBYTE bus, const sBus& kind, UBYTE resetFromBus);
    void CreateSendSourceSelect(UBYTE bus, const char* typeName, int number, const char* side, bool filler);
    void CreateAndResetMixChannels(sMixerConfigurationSettings* oldSettings);

    void CreateInputIntermediates();
    void CreateMonoInputIntermediates(UBYTE input);
    void CreateStereoInputIntermediates(UBYTE leftInput);
    void CreateInputIntermediate(eInputIntermediate kind, UBYTE input, bool stereo);
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(UBYTE bus, bool stereo, UBYTE number, const char* typeName);

    void DestroyInputIntermediates();
    void DestroyMixIntermediates();
    void DestroyMixChannels();
    void DestroyFXReturnPEQ();
    void DestroyTalkbackHPF();

    void SetInputStereoPairings(bool flag);
    // The manager of a strip type and whether the number lies within it.
    cNameColourManager* FindNameColourManager(eChannelStripType type, UBYTE number) const;

    cNonVolatileStorageManager& mStorage;
    const cReridOdoSceneSafesOrRecallFilter& mUpdateFilter;
    cReridOdoSceneSafesOrRecallFilter mEffectiveRecallFilter;
    cReridOdoMacAddressManager* mMacAddressManager;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    CustomController::cConfigManagerQZT* mCustomControllerConfigManager = nullptr;
    void* mStorageMark = nullptr;

    cZerodBInput* mZerodBInput = nullptr;
    cPortBSocketType* mPortBSocketTypes[NUMBER_OF_IO_PORT_SLOTS] = {};
    cPortBPlusManager* mPortBPlusManager = nullptr;
    cDigitalAttenuator* mExternalTalkAttenuators[NUMBER_OF_EXTERNAL_TALK_ATTENUATORS] = {};
    cDigitalAttenuator* mTalkbackAttenuator = nullptr;
    cQSnakeDriver* mQSnakeDriver = nullptr;
    cPortBPlusQSnakeDriver* mPortBQSnakeDrivers[NUMBER_OF_IO_PORT_SLOTS] = {};
    cQSnakeDeviceManager* mPortBQSnakeDeviceManagers[NUMBER_OF_IO_PORT_SLOTS] = {};
    cNameColourManager* mNameColourManagers[NUMBER_OF_NAME_COLOUR_MANAGERS] = {};
    cInputChannel* mInputChannels[NUMBER_OF_INPUTS] = {};
    cMixChannel* mMixChannels[NUMBER_OF_BUSES] = {};
    cSendSourceSelectDriver* mSendSourceSelectDrivers[NUMBER_OF_BUSES] = {};
    cUnitIntermediate* mInputIntermediates[NUMBER_OF_INPUT_INTERMEDIATES][NUMBER_OF_INPUTS] = {};
    cUnitIntermediate* mMixIntermediates[NUMBER_OF_MIX_INTERMEDIATES][NUMBER_OF_BUSES] = {};
    cUnitIntermediate* mFXReturnPEQIntermediates[NUMBER_OF_FX_RETURNS] = {};
    cUnitIntermediate* mTalkbackHPFIntermediate = nullptr;
};
