#pragma once

#include "Surface/Core/ChannelMapperDiscovery.h"

class cReridOdoDiscoveryObjectBase;
class cQSnakeStatusManager;
class cPortBSocketType;
class cBankSwitcherManager;
class cSurfaceChannels;
class cZerodBInput;

// The surface's mirror of the rack's patch bay: when a source changes it re-links
// the preamp controls of the channel selector and the input strips to the right
// preamp, and presets a surface input used as an insert return to the
// zero-level input's values.
class cCX5000ChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr const char* ZERO_DB_INPUT_NAME = "Surace Zero dB Input";

    cCX5000ChannelMapperDiscovery(const char* name, cReridOdoDiscoveryObjectBase* rackDiscovery,
                                  cQSnakeStatusManager* surfacePortStatus, cQSnakeStatusManager* rackStatus,
                                  cPortBSocketType** socketTypes, cBankSwitcherManager* bankSwitcherManager);
    ~cCX5000ChannelMapperDiscovery() override;

    void FarEndGigaVNXIdChanged(eGigaVNXConnection current) override;
    void NewIPChannelAPatch(cTVNetMessage& message) override;
    void NewIPChannelBPatch(cTVNetMessage& message) override;
    void NewIPChannelCPatch(cTVNetMessage& message) override;
    void NewIPChannelDPatch(cTVNetMessage& message) override;
    bool NewActiveInputChannelSources(cTVNetMessage& message) override;
    void NewIOModule1Patch(cTVNetMessage& message) override;
    void NewIOModule2Patch(cTVNetMessage& message) override;
    void NewIOModule3Patch(cTVNetMessage& message) override;
    void NewLocalOutputPatch(cTVNetMessage& message) override;
    void NewGVNXOutputPatch(cTVNetMessage& message) override;
    void NewQSnake1OutputPatch(cTVNetMessage& message) override;
    void NewQSnake2OutputPatch(cTVNetMessage& message) override;
    void NewPMXOutputPatch(cTVNetMessage& message) override;
    void VirtualSoundCheckUpdated() override;
    void VirtualSoundCheckUpdated(UBYTE input) override;
    void AboutToChangeSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType stripType) override;
    void HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index, eChannelStripType stripType) override;
    void FarEndGigaVNXIdChanging(eGigaVNXConnection previous) override;

    void LinkInputMicPre(UBYTE input, bool remove);
    void LinkExternalInput(UBYTE bus, bool remove);
    void LinkMicPreToZerodB(sAudioSource source, bool remove);

    cZerodBInput* GetZerodBInput() const { return mZerodBInput; }

private:
    // The first bus of the mix a strip stands for, when that mix exists.
    bool FindMixBus(eChannelStripType stripType, UWORD number, UBYTE& bus, bool& stereo) const;
    void LinkExternalInputs(eChannelStripType stripType, UWORD number, bool remove);
    // Linking and removing at once copies the zero-level values into the input.
    void PresetMicPreToZerodB(sAudioSource source);
    void ChangeHeadphoneSourceOnModule(eGigaVNXConnection module);
    // Null for a mirror made without bank switchers.
    cSurfaceChannels* SurfaceChannels() const;
    // Does nothing for a mirror made without bank switchers.
    void UpdateBankSwitcher(void (cBankSwitcherManager::*update)());

    cBankSwitcherManager* mBankSwitcherManager;
    cZerodBInput* mZerodBInput;
};
