#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "Surface/Core/CopyPasteResetManager.h"

#include <QMutex>

class cCX5000ChannelMapperDiscovery;
class cQSnakeStatusManager;
class cPortBSocketType;
class cReridOdoDiscoveryObjectBase;
class cSurfaceHardwareDiscoveryBase;

// What copy, paste and reset need to know of the surface and the rack: the
// name of the network object that holds each block of a channel's
// processing, and a few tests on channels and their audio sources. Shared by
// every copy/paste/reset object, made on first use.
class cCopyPasteResetHelpers
{
public:
    using eCopyPasteResetDataType = cCopyPasteResetManager::eCopyPasteResetDataType;
    static constexpr int NAME_SIZE = cCopyPasteResetManager::OBJECT_NAME_SIZE;
    using tName = char[NAME_SIZE];
    static constexpr int NUMBER_OF_SOCKET_TYPES = 5;

    static cCopyPasteResetHelpers* Instance();
    static void DeleteInstance();

    virtual ~cCopyPasteResetHelpers() = default;
    cCopyPasteResetHelpers(const cCopyPasteResetHelpers&) = delete;
    cCopyPasteResetHelpers& operator=(const cCopyPasteResetHelpers&) = delete;

    // The socket types are the rack's I/O slots 1 to 3, then the surface's slots 4 and 5.
    void SetHelpers(cCX5000ChannelMapperDiscovery* channelMapperDiscovery, cQSnakeStatusManager* surfacePortStatus,
                    cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes);
    // The rack whose configuration and name prefix apply; the current mix
    // rack discovery object until one is set.
    void SetRackDiscovery(const cReridOdoDiscoveryObjectBase* rackDiscovery) { mRackDiscovery = rackDiscovery; }
    // Gives the number of the surface's own analogue inputs; none without it.
    void SetSurfaceHardware(const cSurfaceHardwareDiscoveryBase* hardware) { mSurfaceHardware = hardware; }

    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    cQSnakeStatusManager* GetSurfacePortStatus() const { return mSurfacePortStatus; }
    cQSnakeStatusManager* GetRackStatus() const { return mRackStatus; }
    cPortBSocketType** GetSocketTypes() const { return mSocketTypes; }

    // Each writes the object's name and answers true, or writes an empty
    // name, traces and answers false.
    bool GetDataNetObjectName(eCopyPasteResetDataType dataType, sChannelStripKey channel, bool right,
                              tName& buffer) const;
    bool GetPreampNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetDigitalAttenuatorNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetStereoImageNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetPreampModelNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetHPFNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetLPFNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetGateNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetGateSCNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetGateSCSourceNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetPEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetPEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetGEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetGEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetCompressorNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetCompressorSCSourceNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetDelayNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetDirectOutNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetMIDIStripNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetFXUnitPEQNetObjectName(sChannelStripKey channel, bool right, tName& buffer) const;
    bool GetFXUnitPEQIntermediateNetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetDynamicsInsertANetObjectName(sChannelStripKey channel, tName& buffer) const;
    bool GetDynamicsInsertBNetObjectName(sChannelStripKey channel, tName& buffer) const;
    void GetMixAssignmentsNetObjectName(tName& buffer) const;
    void GetMeteringRepeaterNetObjectName(tName& buffer) const;
    void GetAutoMicMixerNetObjectName(tName& buffer) const;
    void GetSurfaceSceneManagerIntermediateNetObjectName(tName& buffer) const;
    void GetReridOdoSceneManagerNetObjectName(tName& buffer) const;
    void GetSurfaceSceneManagerNetObjectName(tName& buffer) const;
    // False, with an empty name and no trace, for a source without a preamp object.
    bool GetPreampNetObjectNameFromAudioSource(sAudioSource source, tName& buffer) const;

    static const char* GetMixTypeName(eChannelStripType type);
    static const char* GetLeftRightString(bool right) { return right ? "Right" : "Left"; }

    bool ChannelExists(sChannelStripKey channel) const;
    bool ChannelIsStereo(sChannelStripKey channel) const;
    static bool IsMixChannel(sChannelStripKey channel);
    static bool ChannelCanHaveAudioSource(sChannelStripKey channel);
    sAudioSource GetChannelAudioSource(sChannelStripKey channel) const;
    bool ChannelHasPreamp(sChannelStripKey channel) const;
    sAudioSource GetChannelInsertASource(sChannelStripKey channel) const;
    sAudioSource GetChannelInsertBSource(sChannelStripKey channel) const;
    bool ChannelHasDynamicsInsertATarget(sChannelStripKey channel) const;
    bool ChannelHasDynamicsInsertBTarget(sChannelStripKey channel) const;
    bool AudioSourceHasPreamp(sAudioSource source) const;

private:
    cCopyPasteResetHelpers() = default;

    const cReridOdoDiscoveryObjectBase* Rack() const;
    const char* Prefix() const;
    // The channel's bus in the current mixer configuration.
    UBYTE MixNumber(sChannelStripKey channel) const;
    // "...%s Channel %02d %s" with the mix type name, number and side.
    bool FormatMixName(const char* format, sChannelStripKey channel, bool right, tName& buffer) const;
    bool FormatInputName(const char* format, sChannelStripKey channel, tName& buffer) const;
    bool Fail(tName& buffer, const char* format, int a, int b = 0) const;
    // Whether a slot's entry is a socket with a mic preamp (socket type 2 or 3).
    bool SlotSocketHasPreamp(int slot, int entry) const;
    bool IsAnalogueCard(const cQSnakeStatusManager* status, sAudioSource source) const;

    static QMutex sInstanceMutex;
    static cCopyPasteResetHelpers* sInstance;

    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    cQSnakeStatusManager* mSurfacePortStatus = nullptr;
    cQSnakeStatusManager* mRackStatus = nullptr;
    cPortBSocketType** mSocketTypes = nullptr;
    const cReridOdoDiscoveryObjectBase* mRackDiscovery = nullptr;
    const cSurfaceHardwareDiscoveryBase* mSurfaceHardware = nullptr;
};
