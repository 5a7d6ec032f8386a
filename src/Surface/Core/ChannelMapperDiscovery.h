#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"

class cChannelSelectorLite;
class cReridOdoDiscoveryObjectBase;
class cQSnakeStatusManager;
class cPortBSocketType;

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

// A unit's mirror of the rack's "Channel Mapper": linked both ways to the rack's
// patch tables, it keeps them, announces each change of an effective source
// before and after it is stored, so the unit can re-link what depends on it,
// and answers which processing controls a channel's source offers.
class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xA2;
    static constexpr UWORD FAR_END_METHOD = 0x10A1;
    static constexpr int NUMBER_OF_MIX_KINDS = 7;
    // Every table message carries its entries as type byte and number word.
    static constexpr int ENTRY_SIZE = 3;

    // Entries 0-2 of the socket types are the rack's I/O slots 1-3, 3-4 the surface's two slots.
    static constexpr int NUMBER_OF_SOCKET_SLOTS = 5;
    static constexpr const char* RACK_MAPPER_NAME = "Channel Mapper";

    // The status managers and socket types may be null: their sources then offer nothing.
    cChannelMapperDiscovery(const char* name, cReridOdoDiscoveryObjectBase* discovery,
                            cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackPortStatus,
                            cPortBSocketType** socketTypes);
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

    bool HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const;
    bool HasChannelGotTrim(eAudioChannelType type, UBYTE number) const;
    bool HasChannelGotSRCBypass(eAudioChannelType type, UBYTE number) const;
    bool HasAudioSourceGotMicPre(const sAudioSource& source) const;
    bool HasGotSurfaceMicPre(const sAudioSource& source) const;
    bool HasAudioSourceGotSRCBypass(const sAudioSource& source) const;
    static bool HasAudioSourceGotTrim(const sAudioSource& source);

    UBYTE GetVirtualSoundCheckStart() const { return mVirtualSoundCheckStart; }
    UBYTE GetVirtualSoundCheckEnd() const { return mVirtualSoundCheckEnd; }
    eVirtualSoundCheckMode GetVirtualSoundCheckMode() const { return mVirtualSoundCheckModeValue; }
    bool IsVirtualInputFlagSet(UBYTE input) const { return input < NUMBER_OF_INPUTS && mVirtualInputFlags[input]; }

    void NewMixerConfiguration(const sMixerConfigurationSettings& settings) { mMixerConfiguration = settings; }
    void NewInputConfiguration(const sInputConfigurationSettings& settings);
    void SetChannelSelector(cChannelSelectorLite* channelSelector) { mChannelSelector = channelSelector; }

    eGigaVNXConnection GetFarEndGigaVNXConnection() const { return mFarEndGigaVNXConnection; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    cChannelSelectorLite* GetChannelSelector() const { return mChannelSelector; }

    // The output patch tables, searched by the bus strips for their socket labels.
    const sAudioSource* GetLocalOutputs() const { return mLocalOutputs; }
    const sAudioSource* GetQSnakeOutputs(int link) const { return mQSnakeOutputs[link == 0 ? 0 : 1]; }
    const sAudioSource* GetGVNXOutputs() const { return mGVNXOutputs; }
    const sAudioSource* GetPMXOutputs() const { return mPMXOutputs; }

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

    // Sockets of the surface's main network input: local mic inputs, remote-link
    // port, then the surface's two I/O slots.
    static constexpr UWORD SURFACE_LOCAL_MIC_LAST = 7;
    static constexpr UWORD SURFACE_QSNAKE_FIRST = 12;
    static constexpr UWORD SURFACE_QSNAKE_LAST = 43;
    static constexpr UWORD SURFACE_SLOT_1_FIRST = 44;
    static constexpr UWORD SURFACE_SLOT_2_FIRST = 172;
    static constexpr UWORD SURFACE_SLOT_2_LAST = 299;
    static constexpr int SURFACE_SLOT_1 = 3;
    static constexpr int SURFACE_SLOT_2 = 4;

    // Queues the two-way links from the rack's mapper, table by table.
    void CreateAssignments(const char* rackPrefix);
    void NewVirtualSoundCheckPatch(cTVNetMessage& message);
    void NewVirtualSoundCheckRange(cTVNetMessage& message);
    void NewVirtualInputActive(cTVNetMessage& message, UBYTE input);
    void NewVirtualSoundCheckMode(cTVNetMessage& message);
    // Refuses (and marks refused) a message shorter than the handler reads.
    bool HasLength(const cTVNetMessage& message, int length);
    // Socket type of a channel of slot 0-4; 0 when the slot is not known.
    UBYTE SocketType(int slot, int channel) const;
    bool IsAnalogueInputCard(const cQSnakeStatusManager* status, const sAudioSource& source) const;
    bool IsDigitalInputCard(const cQSnakeStatusManager* status, const sAudioSource& source) const;

    cReridOdoDiscoveryObjectBase* mDiscovery;
    cQSnakeStatusManager* mSurfacePortStatus;
    cQSnakeStatusManager* mRackPortStatus;
    cPortBSocketType* mSocketTypes[NUMBER_OF_SOCKET_SLOTS] = {};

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
