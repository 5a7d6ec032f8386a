#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/NetObject.h"

#include <atomic>

// What the virtual sound-check outputs and inputs are doing.
enum eVirtualSoundCheckMode : ULONG
{
    VirtualSoundCheckOff = 0,
    VirtualSoundCheckRecord = 1,
    VirtualSoundCheckOn = 2,
};

// The common base of every channel mapper: answers the read-only patch queries
// of the mixing and processing engines from tables that the derived class
// allocates, fills and frees. The queries run on the dispatcher thread (or
// under its lock) and take no lock of their own.
class cChannelMapperBase : public cNetObject
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_VIRTUAL_OUTPUTS = 128;
    static constexpr int NUMBER_OF_MONO_GROUPS = 64;
    static constexpr int NUMBER_OF_STEREO_GROUPS = 32;
    static constexpr int NUMBER_OF_MONO_AUXES = 64;
    static constexpr int NUMBER_OF_STEREO_AUXES = 32;
    static constexpr int NUMBER_OF_MAINS = 6;
    static constexpr int NUMBER_OF_MONO_MATRICES = 64;
    static constexpr int NUMBER_OF_STEREO_MATRICES = 32;
    static constexpr int NUMBER_OF_LOCAL_OUTPUTS = 32;
    static constexpr int NUMBER_OF_IO_MODULE_OUTPUTS = 128;
    static constexpr int NUMBER_OF_GVNX_OUTPUTS = 512;
    static constexpr int NUMBER_OF_QSNAKE_OUTPUTS = 32;
    static constexpr int NUMBER_OF_PMX_OUTPUTS = 40;

    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool addToScan);
    ~cChannelMapperBase() override;

    // The shared no-source record that reference-returning queries answer
    // with on failure.
    static const sAudioSource& NoSource();

    bool ValidateMixTypeAndNumber(sAudioSource source) const;
    UBYTE GetNumberOfMixChannel(sAudioSource source) const;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mixNumber) const;
    // A reference into the source tables, so it follows later patch changes.
    const sAudioSource& GetActiveInputChannelSource(UBYTE input) const;
    bool IsInputChannelSourceActive(UBYTE input, eActiveInputSource which) const;
    bool VirtualInputActive(UBYTE input) const;
    bool VirtualOutputActive(UBYTE output) const;
    const sAudioSource& VirtualOutputSource(UBYTE output) const;
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    sAudioSource GetChannelInsertASource(sChannelStripKey key) const;
    sAudioSource GetChannelInsertBSource(sChannelStripKey key) const;

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }

protected:
    eActiveInputSource* mActiveInputSource = nullptr;
    sAudioSource* mInputChannelSourceA = nullptr;
    sAudioSource* mInputChannelSourceB = nullptr;
    sAudioSource* mInputChannelSourceC = nullptr;
    sAudioSource* mInputChannelSourceD = nullptr;
    sAudioSource* mVirtualInputSource = nullptr;
    sAudioSource* mInputInsertReturn1Source = nullptr;
    sAudioSource* mInputInsertReturn2Source = nullptr;

    sAudioSource* mMonoGroupExternalInputSource = nullptr;
    sAudioSource* mStereoGroupExternalInputSource = nullptr;
    sAudioSource* mMonoAuxExternalInputSource = nullptr;
    sAudioSource* mStereoAuxExternalInputSource = nullptr;
    sAudioSource* mMainExternalInputSource = nullptr;
    sAudioSource* mMonoMatrixExternalInputSource = nullptr;
    sAudioSource* mStereoMatrixExternalInputSource = nullptr;

    sAudioSource* mMonoGroupInsertReturnSource = nullptr;
    sAudioSource* mStereoGroupInsertReturnSource = nullptr;
    sAudioSource* mMonoAuxInsertReturnSource = nullptr;
    sAudioSource* mStereoAuxInsertReturnSource = nullptr;
    sAudioSource* mMainInsertReturnSource = nullptr;
    sAudioSource* mMonoMatrixInsertReturnSource = nullptr;
    sAudioSource* mStereoMatrixInsertReturnSource = nullptr;

    // Output patches the base does not read; held here for every mapper alike.
    sAudioSource* mLocalOutputSource = nullptr;
    sAudioSource* mVirtualOutputSource = nullptr;
    sAudioSource* mIOModule1OutputSource = nullptr;
    sAudioSource* mIOModule2OutputSource = nullptr;
    sAudioSource* mIOModule3OutputSource = nullptr;
    sAudioSource* mGVNXOutputSource = nullptr;
    sAudioSource* mQSnake1OutputSource = nullptr;
    sAudioSource* mQSnake2OutputSource = nullptr;
    sAudioSource* mPMXOutputSource = nullptr;

    // Owned by the derived class, which must set all of them before a query.
    UBYTE* mVirtualInputActive = nullptr;
    UBYTE* mVirtualOutputEnabled = nullptr;
    UBYTE* mVirtualSoundCheckPort = nullptr;
    UBYTE* mVirtualSoundCheckRangeStart = nullptr;
    UBYTE* mVirtualSoundCheckRangeEnd = nullptr;
    eVirtualSoundCheckMode* mVirtualSoundCheckMode = nullptr;

    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;

public:
    // Moves on with every change of the patch, so that a reader may keep what
    // it derived from the sources for as long as the count stays the same.
    ULONG GetPatchChangeCount() const { return mPatchChangeCount.load(std::memory_order_relaxed); }

protected:
    void NotePatchChange() { mPatchChangeCount.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<ULONG> mPatchChangeCount{0};

    // The queries below the active source are also guarded, though callers
    // keep to the range, because a bad index would read past the tables.
    static bool IsInputNumberValid(UBYTE input);
};
