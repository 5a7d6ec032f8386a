#pragma once

#include "QZTCommon/FollowPanSettingsBase.h"
#include "QZTCommon/MixerConfigurationSettings.h"

class cFollowPanSettingsListener;
class cNonVolatileStorageManager;

// "Follow Pan Settings": for every stereo aux, stereo FX send and stereo matrix
// of the mixer configuration, whether sends to it follow the channel pan and
// whether that pan is mirrored. Kept in the storage image and rebuilt per
// configuration; the mixers re-apply it whenever a new list arrives.
class cFollowPanSettings : public cFollowPanSettingsBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD LIST_METHOD = 0x1000;
    // The online mirror's copy, informed only for lists that came as messages.
    static constexpr UWORD MIRROR_LIST_METHOD = 0x1001;
    static constexpr int NUMBER_OF_SLOTS = 32;
    static constexpr UWORD FIRST_SENTINEL = 0xABFA;
    static constexpr UWORD SECOND_SENTINEL = 0x37CE;

    cFollowPanSettings(cNonVolatileStorageManager& storage, const sMixerConfigurationSettings& configuration);
    ~cFollowPanSettings() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void RegisterListener(cFollowPanSettingsListener* listener);
    void InformListeners();
    // Entries keep their flags by position within their kind; subscribers and
    // listeners are not told.
    void RepopulateUsingMixerConfig(const sMixerConfigurationSettings& configuration);
    // From the rack identification's configuration; informs the list method.
    void NewMixerConfiguration();
    void SyncToNV();
    void SyncFromNV();
    void SetFromTVNetMessage(const cTVNetMessage& message);
    // cause: the message that made the change, whose sender is not informed.
    void InformOtherObjectsOfSettingsChange(bool alsoMirror, const cTVNetMessage& cause);

    // While set, the mixers apply no follow pan at all.
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    struct sSlot
    {
        ULONG mStripType;
        UBYTE mStripNumber;
        UBYTE mSpare1[3];
        UBYTE mFollow;
        UBYTE mInvert;
        UBYTE mSpare2[2];
    };
    static_assert(sizeof(sSlot) == 12, "a stored slot is twelve bytes");

    std::vector<cFollowPanSettingsListener*> mListeners;
    bool mSuppressEditorLocalDependencies = false;
    UWORD* mFirstSentinel;
    sSlot* mSlots;
    UWORD* mSecondSentinel;
    cTVNetMessage mListMessage;
};
