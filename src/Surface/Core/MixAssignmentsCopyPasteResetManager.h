#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "TVNet/Core/NetObject.h"

#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cMixStrip;
class cStripAuxChannel;
class cStripGroupChannel;
class cSurfaceChannels;

// Copy, paste and reset of the mix assignments of one strip: copy answers the
// strip's assignments as a status, paste writes such a status into a strip of
// a compatible type and reset puts the assignments back to their defaults.
// Every change goes through the strips' own setters, so it reaches the rack.
class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Mix Assignments Copy Paste Reset Manager";
    static constexpr int MAX_INPUT_STRIPS = 2 * sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr int STATUS_PREFIX_LENGTH = 3;
    // The status of an input or FX return strip always has this length.
    static constexpr UWORD SOURCE_STATUS_LENGTH = 872;
    static constexpr int PASTE_HEADER_LENGTH = 5;
    static constexpr int REQUEST_LENGTH = 2;

    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* bankSwitcherManager, cSurfaceChannels* surfaceChannels,
                                         const sInputConfigurationSettings& inputConfiguration);
    ~cMixAssignmentsCopyPasteResetManager() override;

    cMixAssignmentsCopyPasteResetManager(const cMixAssignmentsCopyPasteResetManager&) = delete;
    cMixAssignmentsCopyPasteResetManager& operator=(const cMixAssignmentsCopyPasteResetManager&) = delete;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Rebuilds the strip list: one strip per stereo pair or mono input.
    void NewInputConfiguration(const sInputConfigurationSettings& inputConfiguration);

    int GetNumberOfInputStrips() const { return mNumberOfInputStrips; }
    // The first input channel of a strip; 0 past the last strip.
    UBYTE GetFirstInputChannel(int strip) const;

    // Which strip types have mix assignments to copy, paste or reset, and
    // which may take each other's.
    static bool CanCopyPasteChannelType(eChannelStripType type);
    static bool CanResetChannelType(eChannelStripType type);
    static bool AreCompatibleChannelTypes(eChannelStripType a, eChannelStripType b);

private:
    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void ResetStatus(const cTVNetMessage& message);
    // The strip a request names, or null with a trace when there is none.
    cChannelStripControl* FindStrip(eChannelStripType type, UBYTE number) const;
    std::vector<cChannelStripControl*> GetAllAudioChannelStrips() const;

    template <typename tStrip> static int SourceStatusLength(const tStrip& strip);
    template <typename tStrip> static void WriteSourceStatus(const tStrip& strip, cTVNetMessage& reply);
    template <typename tStrip> static void ReadSourceStatus(tStrip& strip, const cTVNetMessage& message, int offset);
    template <typename tStrip> static void ResetSource(tStrip& strip, UBYTE lcrMode);
    void WriteDCAStatus(UBYTE dca, cTVNetMessage& reply) const;
    void ReadDCAStatus(UBYTE dca, const cTVNetMessage& message, int offset) const;
    void RefreshSurface() const;
    std::vector<cMixStrip*> GetAllGroupChannelStrips() const;
    // A group's status: which input channels, then which FX return entries, feed it.
    int GroupStatusLength() const;
    void WriteGroupStatus(const cStripGroupChannel& group, cTVNetMessage& reply) const;
    void ReadGroupStatus(cStripGroupChannel& group, const cTVNetMessage& message, int offset) const;
    void ResetGroup(cStripGroupChannel& group) const;
    // Visits the sources of an aux or FX send in status order: the input
    // channels, the FX return entries, then the group strips.
    template <typename tVisit> void ForEachAuxSource(tVisit visit) const;
    int AuxStatusLength() const;
    void WriteAuxStatus(const cStripAuxChannel& aux, cTVNetMessage& reply) const;
    void ReadAuxStatus(cStripAuxChannel& aux, const cTVNetMessage& message, int offset) const;
    void ResetAux(cStripAuxChannel& aux) const;
    // Visits the sources of a matrix in status order: inputs, FX returns,
    // groups, auxes and mains.
    template <typename tVisit> void ForEachMatrixSource(tVisit visit) const;
    int MatrixStatusLength() const;
    void WriteMatrixStatus(const cMixStrip& matrix, cTVNetMessage& reply) const;
    void ReadMatrixStatus(const cMixStrip& matrix, const cTVNetMessage& message, int offset) const;
    void ResetMatrix(const cMixStrip& matrix) const;
    void ResetMain(UBYTE main) const;
    static void ResetMainLevels(cChannelStripControl& strip, UBYTE lcrMode);

    cBankSwitcherManager* mBankSwitcherManager;
    cSurfaceChannels* mSurfaceChannels;
    eChannelStripType mRequestedType = NO_CHANNEL;
    UBYTE mRequestedNumber = 0;
    sInputConfigurationSettings mInputConfiguration;
    int mNumberOfInputStrips = 0;
    UBYTE mFirstInputChannels[MAX_INPUT_STRIPS] = {};
};
