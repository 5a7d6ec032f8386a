#pragma once

#include "QZTCommon/ChannelMapperBase.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"

class cChannelSelectorLite;

// Which patch table an entry change belongs to.
enum ePatchEvent : int
{
    PATCH_INPUT_SOURCE_A = 0,
    PATCH_INPUT_SOURCE_B = 1,
    PATCH_INPUT_SOURCE_C = 2,
    PATCH_INPUT_SOURCE_D = 3,
    PATCH_VIRTUAL_SOUND_CHECK = 4,
    PATCH_INPUT_INSERT_RETURN_1 = 5,
    PATCH_INPUT_INSERT_RETURN_2 = 6,
    PATCH_LOCAL_OUTPUT = 7,
    PATCH_MIX_INSERT_RETURN = 8,
    PATCH_MIX_EXTERNAL_INPUT = 9,
    PATCH_GVNX_OUTPUT = 10,
    PATCH_QSNAKE_1_OUTPUT = 11,
    PATCH_QSNAKE_2_OUTPUT = 12,
    PATCH_PMX_OUTPUT = 13,
};

// A unit's mirror of the rack's "Channel Mapper": it keeps the patch tables the
// rack sends and announces each change of an effective source before and after
// it is stored, so the unit can re-link what depends on it.
// Not finished: the links to the rack's mapper, the virtual sound-check
// settings and the preamp and trim questions come with the surface mirror.
class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xA2;
    static constexpr UWORD FAR_END_METHOD = 0x10A1;
    static constexpr int NUMBER_OF_MIX_KINDS = 7;
    // Every table message carries its entries as type byte and number word.
    static constexpr int ENTRY_SIZE = 3;

    explicit cChannelMapperDiscovery(const char* name);
    ~cChannelMapperDiscovery() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    virtual void FarEndGigaVNXIdChanged(eGigaVNXConnection current);
    virtual void NewIPChannelAPatch(cTVNetMessage& message);
    virtual void NewIPChannelBPatch(cTVNetMessage& message);
    virtual void NewIPChannelCPatch(cTVNetMessage& message);
    virtual void NewIPChannelDPatch(cTVNetMessage& message);
    // Whether any input's live source changed.
    virtual bool NewActiveInputChannelSources(cTVNetMessage& message);
    virtual void NewIOModule1Patch(cTVNetMessage& message);
    virtual void NewIOModule2Patch(cTVNetMessage& message);
    virtual void NewIOModule3Patch(cTVNetMessage& message);
    virtual void NewLocalOutputPatch(cTVNetMessage& message);
    virtual void NewGVNXOutputPatch(cTVNetMessage& message);
    virtual void NewQSnake1OutputPatch(cTVNetMessage& message);
    virtual void NewQSnake2OutputPatch(cTVNetMessage& message);
    virtual void NewPMXOutputPatch(cTVNetMessage& message);
    virtual void VirtualSoundCheckUpdated() = 0;
    virtual void VirtualSoundCheckUpdated(UBYTE input) = 0;
    virtual void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType stripType);
    virtual void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType stripType);
    virtual void FarEndGigaVNXIdChanging(eGigaVNXConnection previous);

    void NewMixerConfiguration(const sMixerConfigurationSettings& settings) { mMixerConfiguration = settings; }
    void NewInputConfiguration(const sInputConfigurationSettings& settings);
    void SetChannelSelector(cChannelSelectorLite* channelSelector) { mChannelSelector = channelSelector; }

    eGigaVNXConnection GetFarEndGigaVNXConnection() const { return mFarEndGigaVNXConnection; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    cChannelSelectorLite* GetChannelSelector() const { return mChannelSelector; }

protected:
    // Stores the message's entries; with events, each changed entry is announced
    // around its store (for the input sources only while the slot is live).
    // A message shorter than the table is traced and changes nothing.
    bool UpdateTable(const cTVNetMessage& message, sAudioSource* table, int entries, bool events, ePatchEvent event,
                     eChannelStripType stripType);

    cChannelSelectorLite* mChannelSelector = nullptr;

private:
    struct sMixTable
    {
        eChannelStripType mStripType;
        int mEntries;
        int mOffset;
    };
    static const sMixTable MIX_TABLES[NUMBER_OF_MIX_KINDS];

    static constexpr int NUMBER_OF_MIX_ENTRIES = 294;

    void NewInputSourcePatch(cTVNetMessage& message, ePatchEvent event, sAudioSource* table);
    static ePatchEvent SlotEvent(eActiveInputSource source);
    sAudioSource* SlotTable(eActiveInputSource source);

    eGigaVNXConnection mFarEndGigaVNXConnection = GIGAVNX_NOT_CONNECTED;
    // Set when the message being handled was too short to take.
    bool mTableRefused = false;
    sInputConfigurationSettings mInputConfiguration;

    eActiveInputSource mActiveSources[NUMBER_OF_INPUTS] = {};
    sAudioSource mInputSources[4][NUMBER_OF_INPUTS];
    sAudioSource mVirtualInputs[NUMBER_OF_INPUTS];
    sAudioSource mInputInsertReturns[2][NUMBER_OF_INPUTS];
    sAudioSource mMixExternalInputs[NUMBER_OF_MIX_ENTRIES];
    sAudioSource mMixInsertReturns[NUMBER_OF_MIX_ENTRIES];
    sAudioSource mLocalOutputs[NUMBER_OF_LOCAL_OUTPUTS];
    sAudioSource mVirtualOutputs[NUMBER_OF_VIRTUAL_OUTPUTS];
    sAudioSource mIOModuleOutputs[3][NUMBER_OF_IO_MODULE_OUTPUTS];
    sAudioSource mGVNXOutputs[NUMBER_OF_GVNX_OUTPUTS];
    sAudioSource mQSnakeOutputs[2][NUMBER_OF_QSNAKE_OUTPUTS];
    sAudioSource mPMXOutputs[NUMBER_OF_PMX_OUTPUTS];
    UBYTE mVirtualInputFlags[NUMBER_OF_INPUTS];
    UBYTE mVirtualOutputFlags[NUMBER_OF_VIRTUAL_OUTPUTS] = {};
    UBYTE mVirtualSoundCheckPortValue = 0;
    UBYTE mVirtualSoundCheckStart = 0;
    UBYTE mVirtualSoundCheckEnd = NUMBER_OF_INPUTS;
    eVirtualSoundCheckMode mVirtualSoundCheckModeValue = VirtualSoundCheckOff;
};
