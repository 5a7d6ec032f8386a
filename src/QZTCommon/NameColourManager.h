#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/NetObject.h"

#include <vector>

class cNonVolatileStorageManager;
class cChannelNameMIDISender;

// The names (up to 8 characters) and strip LCD colours of one kind of channel
// strip. They live in the unit's storage image, each is a parameter (names
// first, then colours), and they take part in scene store, recall and update
// through the recall filters, the scene-update filters and change tracking.
class cNameColourManager : public cNetObject
{
public:
    static constexpr int NAME_LENGTH = 8;
    static constexpr int NAME_SIZE = NAME_LENGTH + 1;
    static constexpr UWORD START_SENTINEL = 49622;
    static constexpr UWORD END_SENTINEL = 53960;
    static constexpr UBYTE STATUS_VERSION = 1;

    enum eFilterKind
    {
        RECALL_FILTER = 0,
        UPDATE_FILTER = 1
    };

    cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours defaultColour,
                       const char* defaultNamePrefix, cNonVolatileStorageManager& storage, eChannelStripType stripType,
                       UBYTE firstChannelNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    eChannelStripType GetStripType() const { return mStripType; }
    sChannelStripKey getChannelStripKey(UWORD channel) const { return sChannelStripKey(mStripType, UBYTE(channel)); }
    UWORD GetStatusLength() const { return UWORD(1 + (NAME_SIZE + 1) * mNumberOfChannels); }

    // A channel outside the manager is ignored, and reads as no name (null)
    // and no colour.
    const char* GetChannelName(UBYTE channel) const;
    UBYTE GetChannelColour(UBYTE channel) const;
    // Only a change is stored, marked and published.
    void SetChannelName(UBYTE channel, const char* name);
    // Colours beyond the LCD's colours are refused.
    void SetChannelColour(UBYTE channel, UBYTE colour);
    // Store without comparing and without publishing.
    void StoreChannelName(UBYTE channel, const char* name);
    void StoreChannelColour(UBYTE channel, UBYTE colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);

    void SetChannelRecallFilter(UBYTE channel, bool filter);
    void SetSceneUpdateFilter(UBYTE channel, bool filter);
    void ResetUpdateFilters();
    bool GetChannelRecallFilter(UBYTE channel) const { return IsChannel(channel) && mRecallFilters[channel]; }
    bool GetSceneUpdateFilter(UBYTE channel) const { return IsChannel(channel) && mSceneUpdateFilters[channel]; }
    // RECALL_FILTER gives the recall filter; any other kind the changed flag
    // while tracking, else the scene-update filter.
    bool GetChannelNameFilter(UBYTE kind, UBYTE channel) const;
    bool GetChannelColourFilter(UBYTE kind, UBYTE channel) const;
    bool GetDirty() const;
    bool GetTrackingChanges() const { return mTrackingChanges; }
    void SetTrackingChanges(const cTVNetMessage& message);

    // Every name becomes the prefix and its number, every colour the given one.
    void Reset(eLCDBacklightColours colour, const char* prefix, UBYTE firstChannelNumber);

    // From then on every stored name also goes out as MIDI.
    void SetReridOdoMIDIManager(cChannelNameMIDISender* midiManager) { mMIDIManager = midiManager; }
    cChannelNameMIDISender* GetReridOdoMIDIManager() const { return mMIDIManager; }

private:
    bool IsChannel(int channel) const { return channel >= 0 && channel < mNumberOfChannels; }
    char* Name(char* names, int channel) const { return names + NAME_SIZE * channel; }
    UWORD NameParameter(int channel) const { return UWORD(PARAMETER_BASE + channel); }
    UWORD ColourParameter(int channel) const { return UWORD(PARAMETER_BASE + mNumberOfChannels + channel); }
    void WriteName(UBYTE channel, const char* name);
    void ReceiveName(UBYTE channel, cTVNetMessage& message);
    void ReceiveColour(UBYTE channel, cTVNetMessage& message);
    void FillStatus(cTVNetMessage& message, const char* names, const UBYTE* colours) const;
    void ReplyWithStatus(const cTVNetMessage& request, const char* names, const UBYTE* colours);
    // False, with a trace, for a status of another version or too short.
    bool SetStatus(const cTVNetMessage& message, char* names, UBYTE* colours, bool ignoreFilters, bool intoCopy);
    void UpdateCurrentStore(const cTVNetMessage& message);
    void ClearChangedFlags();

    UBYTE mNumberOfChannels;
    eChannelStripType mStripType;
    UWORD* mStartSentinel;
    char* mNames;
    UBYTE* mColours;
    UWORD* mEndSentinel;
    std::vector<bool> mRecallFilters;
    std::vector<bool> mNameChanged;
    std::vector<bool> mColourChanged;
    std::vector<bool> mSceneUpdateFilters;
    bool mTrackingChanges = false;
    cChannelNameMIDISender* mMIDIManager = nullptr;
    // The scene update's working copy, sized once so an update allocates nothing.
    std::vector<char> mCopyNames;
    std::vector<UBYTE> mCopyColours;
};
