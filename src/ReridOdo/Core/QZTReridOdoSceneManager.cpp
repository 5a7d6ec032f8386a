#include "ReridOdo/Core/QZTReridOdoSceneManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/QZTSceneStorageManager.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRBox.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
constexpr char CHANNEL_GANGING[] = "Channel Ganging";
constexpr char EMBEDDED_SCENE_RECALL[] = "Embedded Scene Recall";
constexpr char SEND_SOURCE_SELECT[] = "Send Source Select, %s %02d %s";
constexpr const char* MIX_OBJECTS[] = {
    "Mix Delay, %s Channel %02d %s",     "Digital Attenuator, %s Channel %02d %s",
    "Parametric EQ, %s Channel %02d %s", "Graphic EQ, %s Channel %02d %s",
    "Compressor, %s Channel %02d %s",    "Compressor side chain source, %s Channel %02d %s",
    "Insert, %s Channel %02d %s"};
constexpr char LOG_UNIT[] = "RurOdaz";

int64_t Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

const cQZTReridOdoSceneManager::sSystemObjectRow
    cQZTReridOdoSceneManager::mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS] = {
        {1, "FX Send Mixer", true, true},
        {1, "FX Return Mixer", true, true},
        {16, "Parametric EQ, FX Return Left %02d", false, false},
        {16, "Parametric EQ, FX Return Right %02d", false, false},
        {1, "Input Mixer", true, true},
        {1, "Global Direct Outputs", false, false},
        {1, "Input Channel Name Colour Manager", true, false},
        {1, "Mono Group Channel Name Colour Manager", true, false},
        {1, "Stereo Group Channel Name Colour Manager", true, false},
        {1, "Mono Aux Channel Name Colour Manager", true, false},
        {1, "Stereo Aux Channel Name Colour Manager", true, false},
        {1, "Mono FX Send Channel Name Colour Manager", true, false},
        {1, "Stereo FX Send Channel Name Colour Manager", true, false},
        {1, "Main Channel Name Colour Manager", true, false},
        {1, "Mono Matrix Channel Name Colour Manager", true, false},
        {1, "Stereo Matrix Channel Name Colour Manager", true, false},
        {1, "FX Return Channel Name Colour Manager", true, false},
        {1, "DCA Channel Name Colour Manager", true, false},
        {1, "Monitor Channel Name Colour Manager", true, false},
        {1, "Channel Mapper", true, false},
        {1, "Output Socket Polarity", true, false},
        {1, "Channel Ganging", false, false},
        {128, "Delay, Input Channel %02d", false, false},
        {128, "Stereo Image Input Channel %02d", false, false},
        {128, "Preamp Model Input Channel %02d", false, false},
        {128, "Digital Attenuator Input Channel %02d", false, false},
        {128, "Highpass Filter Input Channel %02d", false, false},
        {128, "Lowpass Filter Input Channel %02d", false, false},
        {128, "Direct Output, Input Channel %02d", false, false},
        {128, "Gate, Input Channel %02d", false, false},
        {128, "Gate side chain source, Input Channel %02d", false, false},
        {128, "SCF Gate, Input Channel %02d", false, false},
        {128, "Insert 1, Input Channel %02d", false, false},
        {128, "Insert 2, Input Channel %02d", false, false},
        {128, "Parametric EQ, Input Channel %02d", false, false},
        {128, "Compressor, Input Channel %02d", false, false},
        {128, "Compressor side chain source, Input Channel %02d", false, false},
        {1, "Mix Mixer", true, true},
        {1, "DCA Levels and Mutes", true, true},
        {64, "ReridOdo Analogue Input, Number %02d", false, true},
        {64, "ReridOdo QSnake Analogue Input, Number %02d", false, true},
        {32, "ReridOdo QSnake Digital Input, Number %02d", false, false},
        {32, "ReridOdo QSnake Digital Output, Number %02d", false, false},
        {128, "ReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d", false, true},
        {64, "ReridOdo Port B QSnake Digital Input, Slot 1, Number %02d", false, false},
        {64, "ReridOdo port B QSnake Digital Output, Slot 1, Number %02d", false, false},
        {128, "ReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d", false, true},
        {64, "ReridOdo Port B QSnake Digital Input, Slot 2, Number %02d", false, false},
        {64, "ReridOdo port B QSnake Digital Output, Slot 2, Number %02d", false, false},
        {128, "ReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d", false, true},
        {64, "ReridOdo Port B QSnake Digital Input, Slot 3, Number %02d", false, false},
        {64, "ReridOdo port B QSnake Digital Output, Slot 3, Number %02d", false, false},
        {1, "Reridodo QSnake NetObject", false, false},
        {1, "Talkback Highpass Filter", false, false},
        {1, "FX Global Tap Tempo", false, false},
        {16, "ReridOdo RC6 Manager %02d", false, false},
        {16, "ReridOdo RC8 Manager %02d", false, false},
        {16, "ReridOdo RC1 Manager %02d", false, false},
        {64, "Dynamics Unit %02d", false, false},
        {20, "Source Select Controller %02d", false, false},
        {1, "AutoMicMixer", false, false},
        {8, "ReridOdo RC GPIO Manager %02d", true, false},
        {1, "RTA Control Manager", false, false},
        {16, "FX Manager %02d", false, false}};

cQZTReridOdoSceneManager::cQZTReridOdoSceneManager(const char* name, cKRBox* rackRoot,
                                                   cQZTSceneStorageManager* sceneStorageManager,
                                                   cNonVolatileStorageManager& storage)
    : cSceneManager(name, sceneStorageManager, OBJECT_CACHE_SIZE), mKRBox(rackRoot), mStorage(sceneStorageManager)
{
    for (auto& scene : mUndoScenes)
    {
        scene = std::make_unique<cReridOdoScene>();
    }
    static_assert(sizeof(cLastSceneInfo) == 24, "a last-scene record is kept in the image as 24 bytes");
    mNVSentinelBegin = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mNVPowerUpScene = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mNVLastSceneInfo = static_cast<cLastSceneInfo*>(storage.AllocateBBSRAM(sizeof(cLastSceneInfo) * NUMBER_OF_ROLES));
    mNVLastRecallRole = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mNVSentinelEnd = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mNVSentinelBegin, SENTINEL_BEGINNING, mNVSentinelEnd, SENTINEL_END, name))
    {
        *mNVSentinelBegin = SENTINEL_BEGINNING;
        *mNVPowerUpScene = NO_SCENE;
        for (int role = 0; role < NUMBER_OF_ROLES; ++role)
        {
            mNVLastSceneInfo[role] = cLastSceneInfo();
        }
        *mNVLastRecallRole = NO_ROLE;
        *mNVSentinelEnd = SENTINEL_END;
    }
    for (int role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        mLastSceneRecalledInfo[role] = mNVLastSceneInfo[role];
    }
}

cQZTReridOdoSceneManager::~cQZTReridOdoSceneManager()
{
    Unregister();
}

const sMixerConfigurationSettings& cQZTReridOdoSceneManager::CurrentMixerConfiguration() const
{
    static const sMixerConfigurationSettings none;
    return gKRIdentification ? gKRIdentification->GetMixerConfiguration() : none;
}

const sInputConfigurationSettings& cQZTReridOdoSceneManager::CurrentInputConfiguration() const
{
    static const sInputConfigurationSettings none;
    return gKRIdentification ? gKRIdentification->GetInputConfiguration() : none;
}

// ---- Scene contents

void cQZTReridOdoSceneManager::AddObject(const sSceneObjectInfo& entry, const char* name, bool storedStatus,
                                         bool relativeUpdate)
{
    sSceneObjectInfo object = entry;
    qstrncpy(object.mObjectName, name, sizeof(object.mObjectName));
    object.mUpdateWithStoredStatus = storedStatus;
    object.mRelativeUpdate = relativeUpdate;
    AddObjectToScene(object);
}

void cQZTReridOdoSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& entry)
{
    AddAllDynamicObjects(entry);
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

void cQZTReridOdoSceneManager::AddAllMix(sSceneObjectInfo& entry, const char* stripType, const char* side, UBYTE index)
{
    char name[cSceneData::MAX_NAME_LENGTH + 1];
    for (const char* format : MIX_OBJECTS)
    {
        std::snprintf(name, sizeof(name), format, stripType, int(index), side);
        AddObject(entry, name);
    }
}

void cQZTReridOdoSceneManager::AddSendSourceSelect(sSceneObjectInfo& entry, const char* stripType, UBYTE index,
                                                   const char* side)
{
    char name[cSceneData::MAX_NAME_LENGTH + 1];
    std::snprintf(name, sizeof(name), SEND_SOURCE_SELECT, stripType, int(index), side);
    AddObject(entry, name);
}

// Mono mixes have an empty side, so their names end in a blank.
void cQZTReridOdoSceneManager::AddAllDynamicObjects(sSceneObjectInfo& entry)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    auto mono = [&](const char* type, int count, bool mixObjects, bool sendSource)
    {
        for (int n = 1; n <= count; ++n)
        {
            if (mixObjects)
            {
                AddAllMix(entry, type, "", UBYTE(n));
            }
            if (sendSource)
            {
                AddSendSourceSelect(entry, type, UBYTE(n), "");
            }
        }
    };
    auto stereo = [&](const char* type, int count, bool mixObjects, bool sendSource)
    {
        for (int n = 1; n <= count; ++n)
        {
            if (mixObjects)
            {
                AddAllMix(entry, type, "Left", UBYTE(n));
                AddAllMix(entry, type, "Right", UBYTE(n));
            }
            if (sendSource)
            {
                AddSendSourceSelect(entry, type, UBYTE(n), "Left");
                AddSendSourceSelect(entry, type, UBYTE(n), "Right");
            }
        }
    };
    mono("Mono Group", configuration.mNumberOfMonoGroups, true, true);
    stereo("Stereo Group", configuration.mNumberOfStereoGroups, true, true);
    mono("Mono FX", configuration.mNumberOfMonoFXSends, false, true);
    mono("Mono Aux", configuration.mNumberOfMonoAuxes, true, true);
    stereo("Stereo FX", configuration.mNumberOfStereoFXSends, false, true);
    stereo("Stereo Aux", configuration.mNumberOfStereoAuxes, true, true);
    const int mains = sMixerConfigurationSettings::GetNumberOfMainMixChannels(configuration.mMainMixMode);
    for (int k = 0; k < mains; ++k)
    {
        const UBYTE n = UBYTE(k + 1);
        if (!configuration.mMainsStereo)
        {
            AddAllMix(entry, "Main", "", n);
            AddSendSourceSelect(entry, "Main", n, "");
        }
        else if (k == 0 || k == 4)
        {
            AddAllMix(entry, "Main", "Left", n);
            AddAllMix(entry, "Main", "Right", n);
            AddSendSourceSelect(entry, "Main", n, "Left");
            AddSendSourceSelect(entry, "Main", n, "Right");
        }
        else if (k == 2 || k == 3)
        {
            AddAllMix(entry, "Main", "", n);
            AddSendSourceSelect(entry, "Main", n, "");
        }
    }
    mono("Mono Matrix", configuration.mNumberOfMonoMatrices, true, false);
    stereo("Stereo Matrix", configuration.mNumberOfStereoMatrices, true, false);
}

void cQZTReridOdoSceneManager::AddAllOptionCardObject(sSceneObjectInfo& entry)
{
    cAudioCoreRX* audioCore = mKRBox ? mKRBox->GetAudioCore() : nullptr;
    cPortBPlusManager* ports = audioCore ? audioCore->GetPortBPlusManager() : nullptr;
    if (!ports)
    {
        return;
    }
    for (UBYTE slot = 0; slot < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_PORT_B_SLOTS; ++slot)
    {
        const cOptionCardDriverBase* driver = ports->GetOptionCardDriver(slot);
        const cNetObject* object = driver ? driver->GetNetObject() : nullptr;
        if (object)
        {
            AddObject(entry, object->GetName());
        }
    }
}

void cQZTReridOdoSceneManager::AddAllSystemObjects(sSceneObjectInfo& entry)
{
    char name[cSceneData::MAX_NAME_LENGTH + 1];
    for (int row = 0; row < mNumberOfSystemObjects; ++row)
    {
        const sSystemObjectRow& object = mSystemObjects[row];
        for (int instance = 1; instance <= object.mCount; ++instance)
        {
            std::snprintf(name, sizeof(name), object.mFormat, instance);
            AddObject(entry, name, object.mStoredStatus, object.mRelativeUpdate);
        }
    }
}

// ---- Messages

void cQZTReridOdoSceneManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= LAST_RECALLED_ROLE_0 && method < LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        StoreLastSceneNumberRecalled(message);
        return;
    }
    switch (method)
    {
    case PRE_RECALL_WAIT:
        PreRecallSelfMessage();
        return;
    case RTA_SAFE:
        ReplyWithRTASafe(message);
        return;
    case POWER_UP_SCENE:
        SetPowerUpScene(message);
        return;
    case COPY_FILTER_STARTED:
    case COPY_FILTER_PROGRESS:
    case COPY_FILTER_COMPLETE:
        InformOtherObjects(message);
        return;
    case EDITOR_RECALLED_SCENE:
        EditorRecalledScene(message);
        return;
    case REQUEST_SCENE:
        SceneDownload(message);
        return;
    case COPY_SCENE:
        CopyScene(message);
        return;
    case PASTE_SCENE:
        PasteScene(message);
        return;
    case REMOVE_EMBEDDED_SCENE_RECALL:
        RemoveEmbeddedSceneRecall(message);
        return;
    case GET_RECALL_FILTERS:
        SceneGetRecallFilters(message);
        return;
    case SET_RECALL_FILTERS:
        SceneSetRecallFilters(message);
        return;
    case UNDO_SCENE_RECALL:
        UndoSceneRecall(message);
        return;
    case RESET_UNDO_SCENE_NUMBER:
        ResetUndoSceneNumber(message);
        return;
    case COPY_RECALL_FILTERS:
        CopyRecallFilters(message);
        return;
    case UNDO_BACKUP_INFORMATION:
        return;
    case UNDO_SCENE_STORE:
        UndoSceneStore(message);
        return;
    case RESET_UNDO_STORE_SCENE_NUMBER:
        ResetUndoStoreSceneNumber(message);
        return;
    case PREVIEW_MODE:
        SetPreviewModeStatus(&message);
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

void cQZTReridOdoSceneManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    if (mSetFilterPart != 0 && connectionId == mSetFilterConnection)
    {
        mSetFilterPart = 0;
        mSetFilterRefused = false;
    }
    cSceneManager::ConnectionTerminated(connectionId, flag);
}

void cQZTReridOdoSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    cTVNetMessage answer;
    if (sourceMethod == POWER_UP_SCENE)
    {
        answer.SetLength(2);
        answer.SetDataBufferUWORD(*mNVPowerUpScene, 0);
    }
    else if (sourceMethod >= LAST_RECALLED_ROLE_0 && sourceMethod < LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        answer.SetLength(cLastSceneInfo::MESSAGE_SIZE);
        GetPersistedLastSceneInfo(UBYTE(sourceMethod - LAST_RECALLED_ROLE_0)).AddToMessage(answer, 0);
    }
    else
    {
        cSceneManager::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    answer.mConnectionId = connectionId;
    answer.mDestination = handle;
    answer.mSource = GetHandle();
    answer.mMethod = method;
    SyscallSendMessage(answer);
}

// ---- Current scene and copies

void cQZTReridOdoSceneManager::LoadMemoryScene(UWORD scene)
{
    switch (scene)
    {
    case UNDO_SCENE:
        if (mUndoScene)
        {
            mScene->CopyFrom(*mUndoScene);
        }
        else
        {
            mScene->Reset();
        }
        return;
    case UPDATE_SCENE:
        mScene->CopyFrom(*mUpdateScene);
        return;
    case PREVIEW_SCENE:
        mScene->CopyFrom(*mPreviewScene);
        return;
    case UNDO_STORE_SCENE:
    {
        if (!IsRole(mUndoStoreRole))
        {
            TRACE_ERROR("UpdatemScene - invalid RoleID:%d", int(mUndoStoreRole));
            return;
        }
        const sUndoStoreScene& record = mUndoStoreScenes[mUndoStoreRole];
        if (record.mValid == 1 && IsUserScene(record.mSceneNumber))
        {
            mScene->CopyFrom(*record.mScene);
        }
        return;
    }
    default:
        mScene->Reset();
        return;
    }
}

void cQZTReridOdoSceneManager::CopymSceneToUndoScene()
{
    if (mUndoScene)
    {
        mUndoScene->CopyFrom(*mScene);
    }
}

void cQZTReridOdoSceneManager::CopymSceneToUpdateScene()
{
    mUpdateScene->CopyFrom(*mScene);
}

void cQZTReridOdoSceneManager::CopymSceneToPreviewScene()
{
    mPreviewScene->CopyFrom(*mScene);
}

void cQZTReridOdoSceneManager::SendCurrentSettings()
{
    if (GetRequesterConnection() == NOBODY || GetRequesterHandle() == NOBODY)
    {
        return;
    }
    SendWholeSceneTo(GetRequesterConnection(), GetRequesterHandle(), M_REPLY_OK, *mScene);
}

bool cQZTReridOdoSceneManager::LoadForChange(UWORD scene, cReridOdoScene& into)
{
    if (mStorage->LoadScene(scene, into) == cSceneStorageManagerBase::SCENE_UNREADABLE)
    {
        TRACE_ERROR("Scene %d is left as it is: its file could not be read", int(scene) + 1);
        return false;
    }
    return true;
}

bool cQZTReridOdoSceneManager::SaveScene(UWORD scene, cReridOdoScene& contents)
{
    return mStorage->SaveScene(scene, contents);
}

bool cQZTReridOdoSceneManager::CorrectHasFilters(cReridOdoScene& scene) const
{
    const bool hasFilters =
        scene.GetRecallFilter().AreAnyFiltersSet(CurrentMixerConfiguration(), CurrentInputConfiguration());
    if (scene.GetHeader().mHasFilters == hasFilters)
    {
        return false;
    }
    scene.GetHeader().mHasFilters = hasFilters;
    return true;
}

// A stored scene was written behind the current scene's back.
void cQZTReridOdoSceneManager::AfterStoredSceneChanged(UWORD scene)
{
    if (scene == GetCurrentSceneNumber())
    {
        ForgetCurrentScene();
    }
}

QByteArray cQZTReridOdoSceneManager::GetSceneName(UWORD scene)
{
    if (scene == GetCurrentSceneNumber())
    {
        return mScene->GetHeader().GetName();
    }
    cSceneHeader header;
    mStorage->LoadSceneHeader(scene, header);
    return header.GetName();
}

// ---- Transfers

void cQZTReridOdoSceneManager::SceneDownload(cTVNetMessage& message)
{
    UWORD scene = NO_SCENE;
    if (TakeUserSceneRequest(message, scene))
    {
        cSceneManager::EntrypointMessage(message);
    }
}

void cQZTReridOdoSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method,
                                                 const cReridOdoScene& scene)
{
    for (int part = 0; part < scene.GetNumberOfRecallFilterParts(); ++part)
    {
        cTVNetMessage message;
        scene.CreateRecallFilterPartMessage(part, message);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }
}

void cQZTReridOdoSceneManager::SceneGetRecallFilters(const cTVNetMessage& message)
{
    if (!HasSceneNumber(message, "Recall filter request"))
    {
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    mStorage->LoadScene(message.GetDataBufferUWORD(0), *mWorkScene);
    mWorkScene->GetRecallFilter().FitFilterToMixerConfig(CurrentMixerConfiguration());
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, *mWorkScene);
}

// Nine messages: the scene number, then the eight filter parts. A part of the
// wrong length ends the sequence, so that the next message is read as a scene
// number again rather than as the wrong section.
void cQZTReridOdoSceneManager::SceneSetRecallFilters(const cTVNetMessage& message)
{
    const int part = mSetFilterPart;
    if (part == 0)
    {
        if (message.GetLength() != 2)
        {
            TRACE_ERROR("Recall filter set without a scene number: %d bytes", int(message.GetLength()));
            return;
        }
        mSetFilterScene = message.GetDataBufferUWORD(0);
        mSetFilterConnection = message.mConnectionId;
        mSetFilterRefused = !IsUserScene(mSetFilterScene) || !LoadForChange(mSetFilterScene, *mUploadScene);
        mSetFilterPart = 1;
        return;
    }
    if (part > cReridOdoScene::NUMBER_OF_FILTER_PARTS)
    {
        TRACE_ERROR("Unhandled Recall Filter Index %d", part);
        mSetFilterPart = 0;
        return;
    }
    if (!mUploadScene->UnpackRecallFilterPartMessage(part - 1, message))
    {
        mSetFilterPart = 0;
        mSetFilterRefused = false;
        return;
    }
    ++mSetFilterPart;
    if (part < cReridOdoScene::NUMBER_OF_FILTER_PARTS)
    {
        return;
    }
    mSetFilterPart = 0;
    if (mSetFilterRefused)
    {
        mSetFilterRefused = false;
        return;
    }
    const UWORD scene = mSetFilterScene;
    cReridOdoSceneSafesOrRecallFilter& filter = mUploadScene->GetRecallFilter();
    filter.mMixerConfiguration = CurrentMixerConfiguration();
    CorrectHasFilters(*mUploadScene);
    if (scene == GetCurrentSceneNumber())
    {
        mScene->GetRecallFilter() = filter;
        mScene->GetHeader().mHasFilters = mUploadScene->GetHeader().mHasFilters;
    }
    SaveScene(scene, *mUploadScene);
    SceneHeaderChangedHere(scene);
    ExamineSyncQueue();
}

void cQZTReridOdoSceneManager::CopyRecallFilters(const cTVNetMessage& message)
{
    UWORD source = NO_SCENE;
    std::vector<UWORD> targets;
    if (!UnpackCopyRecallFilters(message, source, targets))
    {
        return;
    }
    CopyRecallFilters(source, targets);
    ExamineSyncQueue();
}

void cQZTReridOdoSceneManager::CopyRecallFilters(UWORD source, const std::vector<UWORD>& targets)
{
    InformCopyFilter(COPY_FILTER_STARTED, nullptr);
    mStorage->LoadScene(source, *mUploadScene);
    cReridOdoSceneSafesOrRecallFilter filter = mUploadScene->GetRecallFilter();
    filter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    const size_t count = targets.size();
    for (size_t i = 0; i < count; ++i)
    {
        const UWORD target = targets[i];
        if (IsUserScene(target) && LoadForChange(target, *mWorkScene))
        {
            mWorkScene->GetRecallFilter() = filter;
            CorrectHasFilters(*mWorkScene);
            SceneHeaderChangedHere(target);
            SaveScene(target, *mWorkScene);
            AfterStoredSceneChanged(target);
        }
        const UBYTE progress = UBYTE((i + 1) * 255 / count);
        InformCopyFilter(COPY_FILTER_PROGRESS, &progress);
    }
    InformCopyFilter(COPY_FILTER_COMPLETE, nullptr);
}

void cQZTReridOdoSceneManager::UpdateSceneHasFilters()
{
    for (UWORD scene = 0; scene < NUMBER_OF_USER_SCENES; ++scene)
    {
        // Few scenes change their flag, and the data is most of a scene file:
        // the whole scene is read only for the ones that are saved again.
        if (mStorage->LoadSceneWithoutData(scene, *mWorkScene) != cSceneStorageManagerBase::SCENE_LOADED ||
            !CorrectHasFilters(*mWorkScene) ||
            mStorage->LoadScene(scene, *mWorkScene) != cSceneStorageManagerBase::SCENE_LOADED ||
            !CorrectHasFilters(*mWorkScene))
        {
            continue;
        }
        SceneHeaderChangedHere(scene);
        if (scene == GetCurrentSceneNumber())
        {
            mScene->GetHeader().mHasFilters = mWorkScene->GetHeader().mHasFilters;
        }
        SaveScene(scene, *mWorkScene);
    }
}

void cQZTReridOdoSceneManager::NewMixerConfiguration(bool loading)
{
    ClearObjectCache(0xFFFF);
    if (!loading)
    {
        UpdateSceneHasFilters();
    }
}

void cQZTReridOdoSceneManager::NewInputStereoConfiguration()
{
    UpdateSceneHasFilters();
}

void cQZTReridOdoSceneManager::SetRecallFilters(UBYTE role)
{
    cReridOdoSceneSafesOrRecallFilter& filter = mScene->GetRecallFilter();
    filter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    if (mKRBox)
    {
        mKRBox->SetRecallFiltersAndRoleID(filter, role);
    }
}

void cQZTReridOdoSceneManager::CopyScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Scene copy without a scene number");
        return;
    }
    mStorage->LoadScene(message.GetDataBufferUWORD(0), *mWorkScene);
    SaveScene(COPY_BUFFER_SCENE, *mWorkScene);
}

void cQZTReridOdoSceneManager::PasteScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Scene paste without a scene number");
        return;
    }
    const UWORD target = message.GetDataBufferUWORD(0);
    if (!IsUserScene(target) || !LoadForChange(target, *mWorkScene))
    {
        return;
    }
    const QByteArray name = mWorkScene->GetHeader().GetName();
    const QByteArray description = mWorkScene->GetHeader().GetDescription();
    mStorage->LoadScene(COPY_BUFFER_SCENE, *mWorkScene);
    cSceneHeader& header = mWorkScene->GetHeader();
    header.SetName(name.isEmpty() ? QByteArray("Scene ") + QByteArray::number(int(target) + 1) : name);
    header.SetDescription(description);
    cSceneData& data = mWorkScene->GetData();
    ULONG position = 0;
    cSceneData::sRecord record;
    while (data.GetRecord(position, record))
    {
        if (std::strcmp(record.mName, EMBEDDED_SCENE_RECALL) != 0)
        {
            position = record.mNext;
            continue;
        }
        std::memmove(data.GetBuffer() + position, data.GetBuffer() + record.mNext, data.GetLength() - record.mNext);
        data.SetLength(data.GetLength() - (record.mNext - position));
    }
    header.mHasEmbeddedRecalls = false;
    SaveScene(target, *mWorkScene);
    AfterStoredSceneChanged(target);
    SceneHeaderChangedHere(target);
    ExamineSyncQueue();
}

void cQZTReridOdoSceneManager::RemoveEmbeddedSceneRecall(const cTVNetMessage& message)
{
    if (message.GetLength() < 4)
    {
        TRACE_ERROR("Embedded recall removal without a scene and an index");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD index = message.GetDataBufferUWORD(2);
    if (!IsUserScene(scene))
    {
        return;
    }
    const bool current = scene == GetCurrentSceneNumber();
    if (current && IsCurrentSceneUnreadable())
    {
        TRACE_ERROR("Scene %d is left as it is: its file could not be read", int(scene) + 1);
        return;
    }
    if (!current && !LoadForChange(scene, *mWorkScene))
    {
        return;
    }
    cReridOdoScene& target = current ? *mScene : *mWorkScene;
    cSceneData& data = target.GetData();
    ULONG position = 0;
    cSceneData::sRecord record;
    int found = 0;
    int remaining = 0;
    while (data.GetRecord(position, record))
    {
        if (std::strcmp(record.mName, EMBEDDED_SCENE_RECALL) != 0)
        {
            position = record.mNext;
            continue;
        }
        if (found++ == index)
        {
            std::memmove(data.GetBuffer() + position, data.GetBuffer() + record.mNext, data.GetLength() - record.mNext);
            data.SetLength(data.GetLength() - (record.mNext - position));
            continue;
        }
        ++remaining;
        position = record.mNext;
    }
    if (remaining == 0 && target.GetHeader().mHasEmbeddedRecalls)
    {
        target.GetHeader().mHasEmbeddedRecalls = false;
        SceneHeaderChangedHere(scene);
    }
    SaveScene(scene, target);
    AfterStoredSceneChanged(scene);
}

// ---- Recall preparation

bool cQZTReridOdoSceneManager::DoPreRecallWork()
{
    const cSceneData& data = mScene->GetData();
    ULONG position = 0;
    cSceneData::sRecord record;
    while (data.GetRecord(position, record))
    {
        if (std::strcmp(record.mName, CHANNEL_GANGING) == 0)
        {
            SetPreRecallStart(position, CHANNEL_GANGING);
            return true;
        }
        position = record.mNext;
    }
    return false;
}

void cQZTReridOdoSceneManager::ContinuePreRecallWork()
{
    mSelfMessage.SetLength(0);
    mSelfMessage.mConnectionId = 0;
    mSelfMessage.mDestination = GetHandle();
    mSelfMessage.mSource = GetHandle();
    mSelfMessage.mMethod = PRE_RECALL_WAIT;
    SyscallSendMessage(mSelfMessage);
}

// The links the ganging change makes are completed before anything else of
// the scene is recalled; the wait goes round the message queue, never blocks.
void cQZTReridOdoSceneManager::PreRecallSelfMessage()
{
    if (gSystemBuilder && gSystemBuilder->IsBusy())
    {
        ContinuePreRecallWork();
        return;
    }
    ResumeRecallAfterPreRecall();
}

// ---- Event log

void cQZTReridOdoSceneManager::LogRecallScene(UWORD scene)
{
    LogUnitSceneRecall(LOG_UNIT, scene);
}

void cQZTReridOdoSceneManager::LogSceneDelete(UWORD scene)
{
    LogUnitSceneDelete(LOG_UNIT, scene);
}

// ---- Undo and last recalled scenes

cLastSceneInfo cQZTReridOdoSceneManager::GetLastSceneRecalledInfo(UBYTE role) const
{
    return IsRole(role) ? mLastSceneRecalledInfo[role] : cLastSceneInfo();
}

cLastSceneInfo cQZTReridOdoSceneManager::GetPersistedLastSceneInfo(UBYTE role) const
{
    return IsRole(role) ? mNVLastSceneInfo[role] : cLastSceneInfo();
}

void cQZTReridOdoSceneManager::SetLastSceneNumberRecalledInternal(const cLastSceneInfo& info, UBYTE role)
{
    mLastSceneRecalledInfo[role] = info;
    if (role == 0)
    {
        for (int entry = 0; entry < NUMBER_OF_ROLES; ++entry)
        {
            mNVLastSceneInfo[entry] = info;
        }
    }
    else
    {
        mNVLastSceneInfo[role] = info;
    }
}

void cQZTReridOdoSceneManager::PublishLastScene(UBYTE role, const cLastSceneInfo& info, bool allRoles)
{
    cTVNetMessage report(cLastSceneInfo::MESSAGE_SIZE);
    info.AddToMessage(report, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    const int last = allRoles ? NUMBER_OF_ROLES - 1 : role;
    for (int parameter = role; parameter <= last; ++parameter)
    {
        report.mMethod = UWORD(LAST_RECALLED_ROLE_0 + parameter);
        InformOtherObjects(report);
    }
}

void cQZTReridOdoSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag)
{
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    mUndoSceneInfo[role] = mLastSceneRecalledInfo[role];
    SetLastSceneNumberRecalledInternal(cLastSceneInfo(scene, Now(), flag), role);
    *mNVLastRecallRole = role;
    PublishLastScene(role, mLastSceneRecalledInfo[role], role == 0);
}

void cQZTReridOdoSceneManager::SetUndoScene(UBYTE role)
{
    if (IsRole(role))
    {
        mUndoScene = mUndoScenes[role].get();
    }
}

void cQZTReridOdoSceneManager::UndoSceneRecall(const cTVNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : NO_ROLE;
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    mUndoScene = mUndoScenes[role].get();
    // The undo scene is read afresh from its copy.
    if (GetCurrentSceneNumber() == UNDO_SCENE)
    {
        ForgetCurrentScene();
    }
    SceneRecall(UNDO_SCENE, role);
    SetLastSceneNumberRecalledInternal(mUndoSceneInfo[role], role);
    PublishLastScene(role, mLastSceneRecalledInfo[role], false);
}

void cQZTReridOdoSceneManager::ResetUndoSceneNumber(const cTVNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : NO_ROLE;
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    mUndoSceneInfo[role] = cLastSceneInfo();
}

void cQZTReridOdoSceneManager::ResetUndoStoreSceneNumber(const cTVNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : NO_ROLE;
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    mUndoStoreScenes[role].mSceneNumber = NO_SCENE;
}

void cQZTReridOdoSceneManager::CreateUndoStoreScene(UBYTE role, UWORD scene)
{
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role ID:%d", int(role));
        return;
    }
    if (!IsUserScene(scene))
    {
        TRACE_ERROR("Invalid SceneNumber:%d", int(scene));
        return;
    }
    sUndoStoreScene& record = mUndoStoreScenes[role];
    record.mValid = 1;
    record.mSceneNumber = scene;
    record.mScene->CopyFrom(*mScene);
}

void cQZTReridOdoSceneManager::UndoSceneStore(const cTVNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : NO_ROLE;
    if (!IsStatePassive())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (!IsRole(role))
    {
        TRACE_ERROR("UndoSceneStore : Invalid Role ID:%d", int(role));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    sUndoStoreScene& record = mUndoStoreScenes[role];
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    if (record.mValid != 1 || !IsUserScene(record.mSceneNumber))
    {
        return;
    }
    const UWORD scene = record.mSceneNumber;
    mUndoStoreRole = role;
    UpdatemScene(UNDO_STORE_SCENE, role);
    SaveScene(scene, *mScene);
    // The copy now stands for the stored scene under its own number.
    ForgetCurrentScene();
    record.mValid = 0;
    SceneHeaderChangedHere(scene);
    ExamineSyncQueue();
}

void cQZTReridOdoSceneManager::StoreLastSceneNumberRecalled(const cTVNetMessage& message)
{
    const UBYTE role = UBYTE(message.mMethod - LAST_RECALLED_ROLE_0);
    if (message.GetLength() < cLastSceneInfo::MESSAGE_SIZE)
    {
        TRACE_ERROR("Last recalled scene of %d bytes refused", int(message.GetLength()));
        return;
    }
    SetLastSceneNumberRecalledInternal(cLastSceneInfo(message, 0), role);
    cTVNetMessage passed = message;
    if (role != 0)
    {
        InformOtherObjects(passed);
        return;
    }
    for (int parameter = 0; parameter < NUMBER_OF_ROLES; ++parameter)
    {
        passed.mMethod = UWORD(LAST_RECALLED_ROLE_0 + parameter);
        InformOtherObjects(passed);
    }
}

void cQZTReridOdoSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    mLastEmbeddedSceneInfo[role] = cLastSceneInfo(scene, Now(), false);
    mLastEmbeddedRecallRole = role;
}

UWORD cQZTReridOdoSceneManager::GetLastEmbeddedSceneNumber() const
{
    return mLastEmbeddedSceneInfo[mLastEmbeddedRecallRole].mSceneNumber;
}

int64_t cQZTReridOdoSceneManager::GetLastEmbeddedSceneTime() const
{
    return mLastEmbeddedSceneInfo[mLastEmbeddedRecallRole].mTime;
}

// The editor recalled the scene itself: its subscribers hear of it as of a
// recall here, and nothing is recalled.
void cQZTReridOdoSceneManager::EditorRecalledScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 3)
    {
        TRACE_ERROR("Editor recall report of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    cTVNetMessage report(2);
    report.SetDataBufferUWORD(scene, 0);
    report.mConnectionId = message.mConnectionId;
    report.mSource = message.mSource;
    report.mDestination = NOBODY;
    report.mMethod = UWORD(RECALL_ROLE_0 + role);
    InformOtherObjects(report);
    SetLastSceneNumberRecalledInternal(cLastSceneInfo(scene, Now(), false), role);
}

void cQZTReridOdoSceneManager::ReplyWithRTASafe(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("RTA safe request without a scene number");
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    mStorage->LoadScene(message.GetDataBufferUWORD(0), *mWorkScene);
    // The RTA control driver's flag is the last of the other settings.
    const UBYTE safe =
        mWorkScene->GetRecallFilter().mOther.mFlags[sReridOdoOtherSceneSafeRecallFilter::SIZE - 1] != 0 ? 1 : 0;
    cTVNetMessage reply(1);
    reply.SetDataBufferUBYTE(safe, 0);
    reply.mConnectionId = message.mConnectionId;
    reply.mDestination = message.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = RTA_SAFE;
    SyscallSendMessage(reply);
}

void cQZTReridOdoSceneManager::SetPowerUpScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Power-up scene without a scene number");
        return;
    }
    *mNVPowerUpScene = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQZTReridOdoSceneManager::RecallPowerUpScene()
{
    const UWORD scene = *mNVPowerUpScene;
    if (scene == NO_SCENE)
    {
        return;
    }
    SceneRecall(scene, 0);
    cTVNetMessage lock(3);
    lock.SetDataBufferUWORD(scene, 0);
    lock.SetDataBufferUBYTE(1, 2);
    lock.mConnectionId = NOBODY;
    lock.mSource = NOBODY;
    lock.mMethod = SET_SCENE_LOCKED;
    cSceneManager::EntrypointMessage(lock);
    SetLastSceneNumberRecalledInternal(cLastSceneInfo(scene, Now(), false), 0);
}

// ---- Preview

// Entering captures the settings of the moment; leaving recalls them, or the
// present ones when the caller asks to keep them, without regard to safes.
void cQZTReridOdoSceneManager::SetPreviewModeStatus(const cTVNetMessage* message)
{
    if (!IsStatePassive())
    {
        InformPreviewState();
        return;
    }
    const bool wanted = message && message->GetLength() >= 1 && message->GetDataBufferUBYTE(0) != 0;
    if (wanted == IsPreviewActive())
    {
        return;
    }
    SetPreviewActive(wanted);
    if (wanted)
    {
        mPreviewRequesterConnection = message->mConnectionId;
        mSavedSceneNumber = mLastSceneRecalledInfo[0].mSceneNumber;
        mPreviewScene->Reset();
        AddAllObjectsToScene(PREVIEW_SCENE, 0, NOBODY, NOBODY);
        InformOtherObjects(*message);
        if (mKRBox)
        {
            mKRBox->SetScenePreviewMode(true);
        }
        return;
    }
    if (mKRBox)
    {
        mKRBox->SetScenePreviewMode(false);
    }
    CancelSceneUpdate(nullptr);
    mPreviewRequesterConnection = NOBODY;
    SetLastSceneNumberRecalledInternal(cLastSceneInfo(mSavedSceneNumber, Now(), false), 0);
    mSavedSceneNumber = NO_SCENE;
    PublishLastScene(0, mLastSceneRecalledInfo[0], true);
    if (!message)
    {
        SceneRecall(PREVIEW_SCENE, 0);
        InformPreviewState();
        return;
    }
    if (message->GetLength() >= 2 && message->GetDataBufferUBYTE(1) != 0)
    {
        AddAllObjectsToScene(PREVIEW_SCENE, 0, NOBODY, NOBODY);
    }
    SceneRecall(PREVIEW_SCENE, 0);
    InformOtherObjects(*message);
}

// ---- Manual-scope scene update

namespace
{
// Bytes of the other settings after the channel mapper's 17.
constexpr int OTHER_PORT_B_SLOT_0 = 17;
constexpr int OTHER_OUTPUT_POLARITY = 20;
constexpr int OTHER_TALKBACK_HPF = 21;
constexpr int OTHER_CHANNEL_GANGING = 22;
constexpr int OTHER_QSNAKE_DRIVER = 23;
constexpr int OTHER_DIRECT_OUTPUT_GLOBAL = 24;
constexpr int OTHER_FX_GLOBAL_TAP_TEMPO = 25;
constexpr int OTHER_QSNAKE_DIGITAL_OUTPUTS = 26;
constexpr int OTHER_AUTO_MIC_MIXER = 27;
constexpr int OTHER_SOURCE_SELECT_CONTROLLER_0 = 28;
constexpr int OTHER_RTA_CONTROL = 48;
constexpr int NUMBER_OF_SOURCE_SELECT_CONTROLLERS = 20;
constexpr int NUMBER_OF_QSNAKE_DIGITAL_OUTPUTS = 32;
// Rows of the system objects: the Port B analogue and digital inputs of slot 1;
// each further slot three rows on.
constexpr int PORT_B_ANALOGUE_ROW = 43;
constexpr int PORT_B_DIGITAL_ROW = 44;
constexpr int IP_CONTROLLERS_PER_KIND = 16;
constexpr const char* IP_CONTROLLER_FORMATS[] = {"ReridOdo RC6 Manager %02d", "ReridOdo RC8 Manager %02d",
                                                 "ReridOdo RC1 Manager %02d"};
constexpr const char* MIX_NAME_COLOUR_MANAGERS[] = {
    "Mono Group Channel Name Colour Manager",   "Stereo Group Channel Name Colour Manager",
    "Mono Aux Channel Name Colour Manager",     "Stereo Aux Channel Name Colour Manager",
    "Main Channel Name Colour Manager",         "Mono Matrix Channel Name Colour Manager",
    "Stereo Matrix Channel Name Colour Manager"};

struct sUpdateList
{
    const cQZTReridOdoSceneManager::sSceneObjectInfo& mEntry;
    std::vector<cQZTReridOdoSceneManager::sSceneObjectInfo>& mEntries;

    void Add(const char* name, bool storedStatus = false, bool relative = false)
    {
        cQZTReridOdoSceneManager::sSceneObjectInfo object = mEntry;
        qstrncpy(object.mObjectName, name, sizeof(object.mObjectName));
        object.mUpdateWithStoredStatus = storedStatus;
        object.mRelativeUpdate = relative;
        mEntries.push_back(object);
    }

    template <typename... tArgs> void AddFormatted(const char* format, tArgs... args)
    {
        char name[cSceneData::MAX_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), format, args...);
        Add(name);
    }

    template <typename... tArgs> void AddFormattedRelative(const char* format, tArgs... args)
    {
        char name[cSceneData::MAX_NAME_LENGTH + 1];
        std::snprintf(name, sizeof(name), format, args...);
        Add(name, false, true);
    }
};

void UpdateSceneMix(sUpdateList& list, const sMixSceneSafeRecallFilter& flags, const char* type, const char* side,
                    int number)
{
    auto mix = [&](UBYTE flag, int object)
    {
        if (flag)
        {
            list.AddFormatted(MIX_OBJECTS[object], type, number, side);
        }
    };
    mix(flags.mDelay, 0);
    mix(flags.mExternalInputTrim, 1);
    mix(flags.mPEQ, 2);
    mix(flags.mGEQ, 3);
    mix(flags.mComp, 4);
    mix(flags.mComp, 5);
    mix(flags.mInsert, 6);
    if (flags.mSendSource)
    {
        list.AddFormatted(SEND_SOURCE_SELECT, type, number, side);
    }
}
} // namespace

void cQZTReridOdoSceneManager::BuildManualScopeUpdate(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter,
                                                      std::vector<sSceneObjectInfo>& entries) const
{
    sSceneObjectInfo entry;
    entry.mSceneNumber = scene;
    entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
    sUpdateList list{entry, entries};
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const sInputConfigurationSettings& inputs = CurrentInputConfiguration();

    // Inputs: the right channel of a stereo pair follows its left channel's flags.
    using eFlag = sInputSceneSafeRecallFilter::eProcessingFlag;
    for (int input = 0; input < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_INPUTS; ++input)
    {
        const bool right = (input & 1) != 0 && inputs.mIPStereoConfigurationData.IsStereo(input / 2);
        const sInputSceneSafeRecallFilter& flags = filter.mInput[right ? input - 1 : input];
        const int channel = input + 1;
        auto add = [&](eFlag flag, std::initializer_list<const char*> formats)
        {
            if (flags.IsProcessingSafe(flag))
            {
                for (const char* format : formats)
                {
                    list.AddFormatted(format, channel);
                }
            }
        };
        add(sInputSceneSafeRecallFilter::DELAY, {"Delay, Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::INPUT_TRIM, {"Digital Attenuator Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::STEREO_IMAGE, {"Stereo Image Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::PREAMP_MODEL, {"Preamp Model Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::FILTERS,
            {"Highpass Filter Input Channel %02d", "Lowpass Filter Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::DIRECT_OUTPUT, {"Direct Output, Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::INSERTS, {"Insert 1, Input Channel %02d", "Insert 2, Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::PARAMETRIC_EQ, {"Parametric EQ, Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::GATE,
            {"Gate, Input Channel %02d", "Gate side chain source, Input Channel %02d", "SCF Gate, Input Channel %02d"});
        add(sInputSceneSafeRecallFilter::COMPRESSOR,
            {"Compressor, Input Channel %02d", "Compressor side chain source, Input Channel %02d"});
    }
    list.Add("Input Channel Name Colour Manager", true);
    list.Add("Input Mixer", true, true);

    for (int fx = 0; fx < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX; ++fx)
    {
        if (filter.mFX[fx].mUnit)
        {
            list.AddFormatted("FX Manager %02d", fx + 1);
        }
        if (filter.mFX[fx].mEqualiser)
        {
            list.AddFormatted("Parametric EQ, FX Return Left %02d", fx + 1);
            list.AddFormatted("Parametric EQ, FX Return Right %02d", fx + 1);
        }
    }
    list.Add("FX Return Channel Name Colour Manager", true);
    list.Add("FX Return Mixer", true, true);

    // Mixes, each read at its own first bus.
    auto mixes = [&](eChannelStripType type, const char* word, int count, bool stereo)
    {
        for (int n = 0; n < count; ++n)
        {
            const int bus = configuration.GetBusNumberForMix(type, UBYTE(n));
            if (bus >= cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_MIXES)
            {
                continue;
            }
            const sMixSceneSafeRecallFilter& flags = filter.mMix[bus];
            if (stereo)
            {
                UpdateSceneMix(list, flags, word, "Left", n + 1);
                UpdateSceneMix(list, flags, word, "Right", n + 1);
            }
            else
            {
                UpdateSceneMix(list, flags, word, "", n + 1);
            }
        }
    };
    mixes(MONO_GROUP_CHANNEL, "Mono Group", configuration.mNumberOfMonoGroups, false);
    mixes(STEREO_GROUP_CHANNEL, "Stereo Group", configuration.mNumberOfStereoGroups, true);
    mixes(MONO_AUX_CHANNEL, "Mono Aux", configuration.mNumberOfMonoAuxes, false);
    mixes(STEREO_AUX_CHANNEL, "Stereo Aux", configuration.mNumberOfStereoAuxes, true);
    const int mains = sMixerConfigurationSettings::GetNumberOfMainMixChannels(configuration.mMainMixMode);
    for (int k = 0; k < mains; ++k)
    {
        const bool pair = configuration.mMainsStereo && (k == 0 || k == 4);
        if (configuration.mMainsStereo && (k == 1 || k == 5))
        {
            continue;
        }
        const int bus = configuration.GetBusNumberForMix(MAIN_CHANNEL, UBYTE(k));
        if (bus >= cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_MIXES)
        {
            continue;
        }
        if (pair)
        {
            UpdateSceneMix(list, filter.mMix[bus], "Main", "Left", k + 1);
            UpdateSceneMix(list, filter.mMix[bus], "Main", "Right", k + 1);
        }
        else
        {
            UpdateSceneMix(list, filter.mMix[bus], "Main", "", k + 1);
        }
    }
    mixes(MONO_MATRIX_CHANNEL, "Mono Matrix", configuration.mNumberOfMonoMatrices, false);
    mixes(STEREO_MATRIX_CHANNEL, "Stereo Matrix", configuration.mNumberOfStereoMatrices, true);
    for (const char* manager : MIX_NAME_COLOUR_MANAGERS)
    {
        list.Add(manager, true);
    }
    list.Add("Mix Mixer", true, true);

    // FX sends: mono first, then stereo, numbered from 1 within each.
    const int monoFX = configuration.mNumberOfMonoFXSends;
    const int stereoFX = configuration.mNumberOfStereoFXSends;
    for (int i = 0; i < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_FX; ++i)
    {
        if (!filter.mFXSend[i].mSendSource)
        {
            continue;
        }
        if (i < monoFX)
        {
            list.AddFormatted(SEND_SOURCE_SELECT, "Mono FX", i + 1, "");
        }
        else if (i < monoFX + stereoFX)
        {
            list.AddFormatted(SEND_SOURCE_SELECT, "Stereo FX", i + 1 - monoFX, "Left");
            list.AddFormatted(SEND_SOURCE_SELECT, "Stereo FX", i + 1 - monoFX, "Right");
        }
    }
    list.Add("FX Send Mixer", true, true);
    list.Add("Mono FX Send Channel Name Colour Manager", true);
    list.Add("Stereo FX Send Channel Name Colour Manager", true);

    list.Add("DCA Levels and Mutes", true, true);
    list.Add("DCA Channel Name Colour Manager", true);

    const UBYTE* other = filter.mOther.mFlags;
    bool mapper = std::any_of(other, other + sChannelMapperSceneSafeRecallFilter::SIZE, [](UBYTE f) { return f; });
    for (int input = 0; input < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_INPUTS && !mapper; ++input)
    {
        const bool right = (input & 1) != 0 && inputs.mIPStereoConfigurationData.IsStereo(input / 2);
        mapper =
            filter.mInput[right ? input - 1 : input].IsProcessingSafe(sInputSceneSafeRecallFilter::ABCD_ASSIGNMENT);
    }
    if (mapper)
    {
        list.Add("Channel Mapper", true);
    }
    auto single = [&](int flag, const char* name)
    {
        if (other[flag])
        {
            list.Add(name);
        }
    };
    single(OTHER_OUTPUT_POLARITY, "Output Socket Polarity");
    single(OTHER_CHANNEL_GANGING, "Channel Ganging");
    single(OTHER_TALKBACK_HPF, "Talkback Highpass Filter");
    single(OTHER_FX_GLOBAL_TAP_TEMPO, "FX Global Tap Tempo");
    single(OTHER_DIRECT_OUTPUT_GLOBAL, "Global Direct Outputs");
    if (other[OTHER_QSNAKE_DIGITAL_OUTPUTS])
    {
        for (int output = 1; output <= NUMBER_OF_QSNAKE_DIGITAL_OUTPUTS; ++output)
        {
            list.AddFormatted("ReridOdo QSnake Digital Output, Number %02d", output);
        }
    }
    single(OTHER_QSNAKE_DRIVER, "Reridodo QSnake NetObject");
    single(OTHER_AUTO_MIC_MIXER, "AutoMicMixer");
    for (int i = 0; i < NUMBER_OF_SOURCE_SELECT_CONTROLLERS; ++i)
    {
        if (other[OTHER_SOURCE_SELECT_CONTROLLER_0 + i])
        {
            list.AddFormatted("Source Select Controller %02d", i + 1);
        }
    }
    single(OTHER_RTA_CONTROL, "RTA Control Manager");

    // Preamps: an even expander input also updates the digital input it shares.
    for (int i = 0; i < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_LOCAL_IO; ++i)
    {
        if (filter.mLocalIO[i].mSettings)
        {
            list.AddFormattedRelative("ReridOdo Analogue Input, Number %02d", i + 1);
        }
    }
    for (int i = 0; i < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_QSNAKE_IO; ++i)
    {
        if (filter.mQSnakeIO[i].mSettings)
        {
            list.AddFormattedRelative("ReridOdo QSnake Analogue Input, Number %02d", i + 1);
            if (i % 2 == 0)
            {
                list.AddFormatted("ReridOdo QSnake Digital Input, Number %02d", i / 2 + 1);
            }
        }
    }
    for (int slot = 0; slot < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_PORT_B_SLOTS; ++slot)
    {
        for (int i = 0; i < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_PORT_B_IO; ++i)
        {
            if (!filter.mPortBIO[slot][i].mSettings)
            {
                continue;
            }
            list.AddFormattedRelative(mSystemObjects[PORT_B_ANALOGUE_ROW + 3 * slot].mFormat, i + 1);
            if (i % 2 == 0)
            {
                list.AddFormatted(mSystemObjects[PORT_B_DIGITAL_ROW + 3 * slot].mFormat, i / 2 + 1);
            }
        }
    }

    for (int kind = 0; kind < 3; ++kind)
    {
        for (int n = 0; n < IP_CONTROLLERS_PER_KIND; ++n)
        {
            if (filter.mIPControllers.mFlags[kind * IP_CONTROLLERS_PER_KIND + n])
            {
                list.AddFormatted(IP_CONTROLLER_FORMATS[kind], n + 1);
            }
        }
    }
    for (int unit = 0; unit < sDynamicsProcessorsSceneSafeRecallFilter::SIZE; ++unit)
    {
        if (filter.mDynamicsProcessors.mFlags[unit])
        {
            list.AddFormatted("Dynamics Unit %02d", unit + 1);
        }
    }

    cAudioCoreRX* audioCore = mKRBox ? mKRBox->GetAudioCore() : nullptr;
    cPortBPlusManager* ports = audioCore ? audioCore->GetPortBPlusManager() : nullptr;
    for (UBYTE slot = 0; ports && slot < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_PORT_B_SLOTS; ++slot)
    {
        const cOptionCardDriverBase* driver = ports->GetOptionCardDriver(slot);
        const cNetObject* object = driver ? driver->GetNetObject() : nullptr;
        if (other[OTHER_PORT_B_SLOT_0 + slot] && object)
        {
            list.Add(object->GetName());
        }
    }

    for (int unit = 0; unit < cReridOdoSceneSafesOrRecallFilter::NUMBER_OF_GPIO_CONTROLLERS; ++unit)
    {
        const UBYTE* flags = filter.mGPIOControllers[unit].mFlags;
        if (std::any_of(flags, flags + sGPIOControllerSceneSafeRecallFilter::SIZE, [](UBYTE f) { return f != 0; }))
        {
            char name[cSceneData::MAX_NAME_LENGTH + 1];
            std::snprintf(name, sizeof(name), "ReridOdo RC GPIO Manager %02d", unit + 1);
            list.Add(name, true);
        }
    }
}

// Nine messages: the scene list, then the update filter's eight sections. A
// section of the wrong length ends the update, so that the next message is
// read as a scene list again rather than as the wrong section.
void cQZTReridOdoSceneManager::ApplyManualScopeSceneUpdate(cTVNetMessage& message, int&)
{
    const int part = GetUpdateMessageCounter();
    if (part == 0)
    {
        SetUpdateMessageCounter(1);
        return;
    }
    if (!cReridOdoScene::UnpackFilterPartMessage(mIncomingUpdateFilter, part - 1, message))
    {
        FailSceneUpdate();
        return;
    }
    if (part < cReridOdoScene::NUMBER_OF_FILTER_PARTS)
    {
        SetUpdateMessageCounter(UBYTE(part + 1));
        return;
    }
    SetUpdateMessageCounter(0);
    mUpdateFilter = mIncomingUpdateFilter;
    if (mKRBox)
    {
        mKRBox->SetUpdateFilters(mUpdateFilter);
    }
    const bool allQueued = ManualScopeSceneUpdate();
    if (IsSceneActionQueueEmpty())
    {
        if (allQueued)
        {
            EndSceneUpdate();
        }
        else
        {
            FailSceneUpdate();
        }
        return;
    }
    if (!allQueued)
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
    }
}

bool cQZTReridOdoSceneManager::ManualScopeSceneUpdate()
{
    bool allQueued = true;
    std::vector<sSceneObjectInfo> entries;
    UWORD scene = NO_SCENE;
    while (TakeSceneToUpdate(scene))
    {
        const cSceneHeader header = GetSceneHeader(scene);
        if (header.mLocked || !header.mHasData)
        {
            TRACE_ERROR("Scene %d not updated: it is locked or empty", int(scene) + 1);
            allQueued = false;
            continue;
        }
        entries.clear();
        BuildManualScopeUpdate(scene, mUpdateFilter, entries);
        for (sSceneObjectInfo& entry : entries)
        {
            UpdateObjectInScene(entry, entry.mRelativeUpdate, entry.mUpdateWithStoredStatus);
        }
    }
    return allQueued;
}

void cQZTReridOdoSceneManager::StoreUpdateSceneBase(UBYTE role)
{
    if (!IsRole(role))
    {
        mUpdateScene->Reset();
        TRACE_ERROR("Invalid Role %d", int(role));
        return;
    }
    cSceneManager::StoreUpdateSceneBase(role);
}
