#include "Surface/Core/SceneManagerIntermediate.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QZTCommon/SyncFS.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace
{
constexpr int NAME_FIELD = cSceneManagerIntermediate::NAME_LENGTH + 1;
constexpr int CUE_LIST_BYTES = 2 * cSceneManagerIntermediate::CUE_LIST_SIZE;
constexpr UWORD HIGHEST_FILE_ENTRY = 500;
constexpr UWORD SEEK_CACHE_SIZE = 4;
constexpr UWORD NO_ADDRESS = 0xFFFF;
constexpr int CUE_FILE_STATUS_LENGTH = 1 + NAME_FIELD;
constexpr int SEND_REQUEST_LENGTH = NAME_FIELD + CUE_LIST_BYTES;
constexpr UBYTE UNDO_BACKUP_STATUS_VALID = 1;

template <typename T> T* AllocateStored(cNonVolatileStorageManager& storage, unsigned long size = sizeof(T))
{
    return static_cast<T*>(storage.AllocateBBSRAM(size));
}
} // namespace

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage)
    : cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, SEEK_CACHE_SIZE), cSystemBusyTrigger(OBJECT_NAME)
{
    mSentinelBeginning = AllocateStored<UWORD>(storage);
    mLoadedName = AllocateStored<char>(storage, NAME_FIELD);
    mCueListDirty = AllocateStored<UBYTE>(storage);
    mCurrentIndex = AllocateStored<UWORD>(storage);
    mGoIndex = AllocateStored<UWORD>(storage);
    mSentinelEnd = AllocateStored<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, OBJECT_NAME))
    {
        std::memset(mLoadedName, 0, NAME_FIELD);
        *mCueListDirty = 0;
        *mCurrentIndex = 0;
        *mGoIndex = 0;
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    // The stored name is only trusted up to its field.
    mLoadedName[NAME_LENGTH] = 0;
    std::fill(std::begin(mWorkingCueList), std::end(mWorkingCueList), NO_SCENE);
    std::fill(std::begin(mFilteredCueList), std::end(mFilteredCueList), NO_SCENE);
    mReridOdoData = std::make_unique<cReridOdoSceneManagerIntermediateData>(
        this, "ReridOdo Scene Manager Intermediate Data", GetRackUnitPrefix(), "ReridOdo Scene Manager");
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(
        this, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager");
    ReadCuelistFile(CUELIST_FILE_NAME, mWorkingCueList);
    BuildCueFileList();
    CreateAssignments();
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    Unregister();
    mReridOdoData.reset();
    mSurfaceData.reset();
}

void cSceneManagerIntermediate::CreateAssignments()
{
    struct sLink
    {
        const char* mSource;
        UWORD mSourceParameter;
        UWORD mParameter;
        bool mSync;
        bool mTwoWay;
    };
    static constexpr sLink LINKS[] = {
        {"Preferences Manager", 0x100A, 0x1023, true, false},   {"Preferences Manager", 0x100B, 0x1024, true, false},
        {"Preferences Manager", 0x100C, 0x1025, true, false},   {"Surface Scene Select", 0x1000, 0x1011, false, false},
        {"Surface Scene Select", 0x1001, 0x1017, false, false}, {"Surface Scene Select", 0x1002, 0x1018, false, false},
        {"Surface Scene Select", 0x1003, 0x1012, false, false}, {"Surface Scene Select", 0x1004, 0x1013, false, false},
        {"Surface Scene Select", 0x1005, 0x1014, false, true},  {"Surface Scene Select", 0x1006, 0x1015, false, false},
        {"Surface Scene Select", 0x1009, 0x1016, false, false}, {"Surface Scene Select", 0x1008, 0x1010, false, false}};
    for (const sLink& link : LINKS)
    {
        QueueLinkCommand(link.mSource, link.mSourceParameter, OBJECT_NAME, link.mParameter, false, link.mSync,
                         link.mTwoWay);
    }
    QueueLinkCommand(OBJECT_NAME, P_AUTO_UPDATE_STATE, "Surface Scene Select", 0x1007, false, true, false);
}

cSceneManagerIntermediateData& cSceneManagerIntermediate::GetData(int index)
{
    if (index < 0 || index >= NUMBER_OF_DATA_OBJECTS)
    {
        TRACE_ERROR("Invalid scene manager intermediate data %d", index);
        return *mReridOdoData;
    }
    return index == RERIDODO_SCENE_DATA ? static_cast<cSceneManagerIntermediateData&>(*mReridOdoData) : *mSurfaceData;
}

void cSceneManagerIntermediate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Seek answers come from the registry; only the bound remote's
        // replies belong to a running synchronisation.
        if (mSyncRunning && IsRemoteReply(message))
        {
            SyncRemoteCueFileLists(&message);
        }
        else
        {
            cSeekObject::EntrypointMessage(message);
        }
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        RequestUndoSceneStoreConfirmation(false, false);
        return;
    case M_UNDO_RECALL:
        UndoRecall();
        return;
    case M_GO:
        if (HasPermission(USER_PERMISSION_SCENE_RECALL))
        {
            PerformGo(false, false);
        }
        else
        {
            PermissionBlocked();
        }
        return;
    case M_UNDO_STORE:
        SceneUndoStore();
        return;
    case M_FETCH_CUE_LIST:
        DownloadCueListFile(message);
        return;
    case M_SEND_CUE_LIST:
        UploadCueListFile(message);
        return;
    case P_CUE_FILE_NAME:
        RemoteAddCueFileToList(message);
        return;
    case P_CUE_FILE_STATUS:
        CueListFileStatusChanged(message);
        return;
    case P_GO_SWITCH:
    case P_NEXT_SWITCH:
    case P_PREVIOUS_SWITCH:
    case P_RESET_SWITCH:
    case P_STORE_SWITCH:
    case P_INSERT_NEW_SWITCH:
    case P_GO_AND_ADVANCE_SWITCH:
    case P_GO_WITHOUT_ADVANCE_SWITCH:
        if (HasParameterData(message, 1, GetName()))
        {
            TakeKey(message.mMethod, message.GetDataBufferUBYTE(0) != 0);
        }
        return;
    case P_RECALL_CONFIRMATION_REPLY:
    case P_UNDO_RECALL_CONFIRMATION_REPLY:
    case P_STORE_CONFIRMATION_REPLY:
    case P_UNDO_STORE_CONFIRMATION_REPLY:
        TakeConfirmationReply(message);
        return;
    case M_COPY:
        if (HasParameterData(message, 2, GetName()))
        {
            Copy(message.GetDataBufferUWORD(0));
        }
        return;
    case M_PASTE:
    case M_DELETE:
        if (!HasParameterData(message, 2, GetName()))
        {
            return;
        }
        // Both change stored scenes, as a store does.
        if (!HasPermission(USER_PERMISSION_SCENE_STORE))
        {
            PermissionBlocked();
        }
        else if (message.mMethod == M_PASTE)
        {
            Paste(message.GetDataBufferUWORD(0));
        }
        else
        {
            DeleteScene(message.GetDataBufferUWORD(0), true);
        }
        return;
    case M_STORE_SCENE:
        if (HasParameterData(message, 2, GetName()))
        {
            SceneStoreAll(message.GetDataBufferUWORD(0));
        }
        return;
    case M_RECALL_CURRENT_SETTINGS:
        if (HasPermission(USER_PERMISSION_SCENE_RECALL))
        {
            RecallCurrentSettings(false);
        }
        else
        {
            PermissionBlocked();
        }
        return;
    case M_SET_CURRENT_INDEX:
        if (HasParameterData(message, 2, GetName()))
        {
            SetCurrentSceneIndex(message.GetDataBufferUWORD(0), false);
        }
        return;
    case M_SET_GO_INDEX:
        if (HasParameterData(message, 2, GetName()))
        {
            SetGoSceneIndex(message.GetDataBufferUWORD(0), false);
        }
        return;
    case M_SET_CURRENT_AND_GO_INDEX:
        if (HasParameterData(message, 4, GetName()))
        {
            SetCurrentAndGoSceneIndex(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), false);
        }
        return;
    case M_SET_CUE_LIST:
        SetCueList(message);
        return;
    case M_SYNC_CUE_FILE_LIST:
        SyncCueFileList(message.mConnectionId, message.mSource);
        return;
    case M_LOAD_CUE_LIST:
    case M_DELETE_CUE_LIST:
    {
        QString name;
        if (!TakeCueListName(message, name))
        {
            return;
        }
        if (message.mMethod == M_LOAD_CUE_LIST)
        {
            LoadCuelistFile(name);
            CueListFileStatusChanged(CUE_FILE_LOADED, name);
        }
        else
        {
            DeleteCuelistFile(name);
            CueListFileStatusChanged(CUE_FILE_DELETED, name);
        }
        return;
    }
    case M_SAVE_CUE_LIST:
        SaveCuelistFile(message);
        return;
    case P_CUE_LIST_SELECTED:
        if (HasParameterData(message, 1, GetName()))
        {
            SetCueListSelected(message);
        }
        return;
    case P_UPDATE_SWITCH:
        if (!mConfirmationPending)
        {
            InformOtherObjects(message);
        }
        return;
    case P_CONFIRMATION_OPEN:
    case P_AUTO_UPDATE_PREFERENCE:
    case P_AUTO_INCREMENT_PREFERENCE:
    case P_MOVE_CURRENT_WITH_EMBEDDED_PREFERENCE:
        if (HasParameterData(message, 1, GetName()))
        {
            SetFlagInput(message.mMethod, message.GetDataBufferUBYTE(0) != 0);
        }
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediate::SetFlagInput(UWORD parameter, bool value)
{
    switch (parameter)
    {
    case P_CONFIRMATION_OPEN:
        mConfirmationPending = value;
        break;
    case P_AUTO_UPDATE_PREFERENCE:
        if (value != mAutoUpdate)
        {
            mAutoUpdate = value;
            AnnounceFlag(P_AUTO_UPDATE_STATE, mAutoUpdate);
        }
        break;
    case P_AUTO_INCREMENT_PREFERENCE:
        mAutoIncrement = value;
        break;
    default:
        mMoveCurrentWithEmbedded = value;
        break;
    }
}

void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_INDEXES:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 8);
        FillIndexes(mReplyMessage);
        break;
    case P_CUE_LIST_SELECTED:
    case P_CUE_LIST_DIRTY:
    case P_AUTO_UPDATE_STATE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(sourceMethod == P_CUE_LIST_SELECTED ? mCueListSelected
                                         : sourceMethod == P_CUE_LIST_DIRTY  ? IsCueListDirty()
                                                                             : mAutoUpdate,
                                         0);
        break;
    case P_FILTERED_CUE_LIST:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, CUE_LIST_BYTES);
        PutCueListInMessage(mReplyMessage, mFilteredCueList, 0);
        break;
    case P_LOADED_CUE_LIST_NAME:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, NAME_FIELD);
        mReplyMessage.SetDataBufferString(mLoadedName, 0);
        break;
    case P_CUE_FILE_LIST_SYNC_REQUEST:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 0);
        break;
    default:
        cSeekObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mSource = mHandle;
    SyscallSendMessage(mReplyMessage);
}

bool cSceneManagerIntermediate::IsTarget(eSceneDataTarget target)
{
    if (target == RERIDODO_SCENE_DATA || target == SURFACE_SCENE_DATA)
    {
        return true;
    }
    TRACE_ERROR("Unhandled eSceneDataTarget: %d", int(target));
    return false;
}

bool cSceneManagerIntermediate::IsSceneAllowed(UWORD scene) const
{
    return scene >= CUE_LIST_SIZE || !mRoleManager || mRoleManager->IsSceneAllowed(scene);
}

bool cSceneManagerIntermediate::HasPermission(eUserPermissions permission) const
{
    return !mUserIdentification || mUserIdentification->GetCurrentUserPermission(permission);
}

void cSceneManagerIntermediate::PermissionBlocked() const
{
    if (mUserIdentification)
    {
        mUserIdentification->PermissionBlocked();
    }
}

UWORD cSceneManagerIntermediate::SceneIndexToNumber(UWORD index) const
{
    if (index >= CUE_LIST_SIZE)
    {
        return NO_SCENE;
    }
    return mCueListSelected ? mFilteredCueList[index] : index;
}

QList<UWORD> cSceneManagerIntermediate::SceneNumberToIndexes(UWORD number) const
{
    QList<UWORD> indexes;
    if (number > CUE_LIST_SIZE)
    {
        return indexes;
    }
    if (!mCueListSelected)
    {
        indexes.append(number);
        return indexes;
    }
    for (int position = 0; position < CUE_LIST_SIZE && mFilteredCueList[position] != NO_SCENE; ++position)
    {
        if (mFilteredCueList[position] == number)
        {
            indexes.append(UWORD(position));
        }
    }
    return indexes;
}

void cSceneManagerIntermediate::FillIndexes(cTVNetMessage& message) const
{
    message.SetDataBufferUWORD(*mCurrentIndex, 0);
    message.SetDataBufferUWORD(SceneIndexToNumber(*mCurrentIndex), 2);
    message.SetDataBufferUWORD(*mGoIndex, 4);
    message.SetDataBufferUWORD(SceneIndexToNumber(*mGoIndex), 6);
}

void cSceneManagerIntermediate::AnnounceIndexes()
{
    cTVNetMessage message;
    PrepareInformMessage(message, P_INDEXES, 8);
    FillIndexes(message);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::AnnounceEmpty(UWORD parameter)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 0);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::AnnounceScene(UWORD parameter, UWORD scene)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 2);
    message.SetDataBufferUWORD(scene, 0);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::AnnounceName(UWORD parameter, const QString& name)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, NAME_FIELD);
    message.SetDataBufferString(name.toUtf8().left(NAME_LENGTH).constData(), 0);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::AnnounceFlag(UWORD parameter, bool value)
{
    cTVNetMessage message;
    PrepareInformMessage(message, parameter, 1);
    message.SetDataBufferUBYTE(value ? 1 : 0, 0);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::SetCurrentSceneIndex(UWORD index, bool force)
{
    if (index == *mCurrentIndex && !force)
    {
        return;
    }
    *mCurrentIndex = index;
    mReridOdoData->UpdateCrossfadeTime(GetCurrentSceneNumber());
    AnnounceIndexes();
}

void cSceneManagerIntermediate::SetGoSceneIndex(UWORD index, bool force)
{
    if (index == *mGoIndex && !force)
    {
        return;
    }
    *mGoIndex = index;
    AnnounceIndexes();
}

void cSceneManagerIntermediate::SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force)
{
    bool stored = false;
    if (current != *mCurrentIndex || force)
    {
        *mCurrentIndex = current;
        mReridOdoData->UpdateCrossfadeTime(GetCurrentSceneNumber());
        stored = true;
    }
    if (go != *mGoIndex || force)
    {
        *mGoIndex = go;
        stored = true;
    }
    if (stored)
    {
        AnnounceIndexes();
    }
}

void cSceneManagerIntermediate::ValidateSceneIndexValues()
{
    ++mSceneIndexValidations;
    if (mCueListSelected)
    {
        return;
    }
    const UWORD first = mRoleManager ? mRoleManager->GetCurrentRoleProfile().mFirstAllowedScene : 0;
    const UWORD current = IsSceneAllowed(GetCurrentSceneNumber()) ? *mCurrentIndex : first;
    const UWORD go = IsSceneAllowed(SceneIndexToNumber(*mGoIndex)) ? *mGoIndex : first;
    SetCurrentAndGoSceneIndex(current, go, true);
}

void cSceneManagerIntermediate::Recall(UWORD scene)
{
    if (!GetSceneExistsWithData(scene))
    {
        return;
    }
    mUndoCurrentIndex = *mCurrentIndex;
    mUndoGoIndex = *mGoIndex;
    mRecallPending[RERIDODO_SCENE_DATA] = true;
    mRecallPending[SURFACE_SCENE_DATA] = true;
    mSurfaceData->Recall(scene);
}

void cSceneManagerIntermediate::Copy(UWORD scene)
{
    mReridOdoData->Copy(scene);
    mSurfaceData->Copy(scene);
    AnnounceScene(P_SCENE_COPIED, scene);
}

void cSceneManagerIntermediate::Paste(UWORD scene)
{
    if (mReridOdoData->GetSceneLocked(scene))
    {
        return;
    }
    mReridOdoData->Paste(scene);
    mSurfaceData->Paste(scene);
    AnnounceScene(P_SCENE_PASTED, scene);
}

void cSceneManagerIntermediate::DeleteScene(UWORD scene, bool surface)
{
    if (mReridOdoData->GetSceneLocked(scene))
    {
        return;
    }
    mReridOdoData->DeleteScene(scene, false);
    mSurfaceData->DeleteScene(scene, surface);
    AnnounceScene(P_SCENE_DELETED, scene);
}

void cSceneManagerIntermediate::RecallCurrentSettings(bool surfaceOnly)
{
    mSurfaceData->Recall(cSceneManager::CURRENT_SETTINGS_SCENE);
    if (!surfaceOnly)
    {
        mReridOdoData->Recall(cSceneManager::CURRENT_SETTINGS_SCENE);
    }
    mReridOdoData->ResetUndoStoreSceneNumber();
    mSurfaceData->ResetUndoStoreSceneNumber();
}

bool cSceneManagerIntermediate::SceneStoreAll(UWORD scene)
{
    if (scene == NO_SCENE || !HasPermission(USER_PERMISSION_SCENE_STORE) || mRecallPending[RERIDODO_SCENE_DATA] ||
        mRecallPending[SURFACE_SCENE_DATA] || mReridOdoData->GetSceneLocked(scene) ||
        mReridOdoData->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
        mSurfaceData->GetState() != cSceneManagerIntermediateData::STATE_IDLE)
    {
        return false;
    }
    const sRoleProfile profile = GetRoleProfile();
    if (scene < CUE_LIST_SIZE && (scene < profile.mFirstAllowedScene || scene > profile.mLastAllowedScene))
    {
        ControlBlocked();
        return false;
    }
    const UBYTE role = GetRoleID();
    mStorePending[RERIDODO_SCENE_DATA] = true;
    mStorePending[SURFACE_SCENE_DATA] = true;
    mReridOdoData->SceneStoreAll(scene, role);
    mSurfaceData->SceneStoreAll(scene, role);
    return true;
}

bool cSceneManagerIntermediate::GetSceneLocked(UWORD scene)
{
    return mReridOdoData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene);
}

bool cSceneManagerIntermediate::GetSceneExistsWithData(UWORD scene)
{
    return mReridOdoData->GetSceneExistsWithData(scene) || mSurfaceData->GetSceneExistsWithData(scene);
}

void cSceneManagerIntermediate::ShowRecalled()
{
    mReridOdoData->ResetLastSceneRecalled();
    mSurfaceData->ResetLastSceneRecalled();
    mReridOdoData->ResetUndoSceneNumber();
    mSurfaceData->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::MoveCurrentWithEmbedded(UWORD scene)
{
    if (!mMoveCurrentWithEmbedded)
    {
        return;
    }
    const QList<UWORD> indexes = SceneNumberToIndexes(scene);
    SetCurrentSceneIndex(indexes.isEmpty() ? NO_SCENE : indexes.first(), false);
}

UWORD cSceneManagerIntermediate::PowerUpSceneIndex()
{
    return mReridOdoData->GetPowerUpScene();
}

void cSceneManagerIntermediate::SetPowerUpScene(UWORD scene)
{
    mReridOdoData->SetPowerUpScene(scene);
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    if (IsTarget(target) && target == SURFACE_SCENE_DATA)
    {
        MoveCurrentWithEmbedded(scene);
    }
}

void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count)
{
    if (!IsTarget(target))
    {
        return;
    }
    mAddingObjectsCounts[target] = count;
    mAddingObjectsBusy =
        mAddingObjectsCounts[RERIDODO_SCENE_DATA] != 0 || mAddingObjectsCounts[SURFACE_SCENE_DATA] != 0;
    SetTriggerIsBusy(mAddingObjectsBusy);
}

void cSceneManagerIntermediate::SceneUpdateStatusChanged(eSceneDataTarget target,
                                                         cSceneManager::eSceneUpdateScope scope)
{
    if (target == RERIDODO_SCENE_DATA)
    {
        mAutomaticUpdateScopeActive = int(scope) == 1;
    }
}

void cSceneManagerIntermediate::RoleChanged(UWORD role)
{
    mSurfaceData->SetRoleID(role);
    mReridOdoData->SetRoleID(role);
}

void cSceneManagerIntermediate::RoleProfileChanged()
{
    CueListChanged();
    ValidateSceneIndexValues();
}

void cSceneManagerIntermediate::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    if (!IsTarget(target))
    {
        return;
    }
    mRecallPending[target] = false;
    if (mRecallPending[1 - target])
    {
        return;
    }
    if (mSuppressNextRecallAnnouncement)
    {
        mSuppressNextRecallAnnouncement = false;
        return;
    }
    cTVNetMessage message;
    PrepareInformMessage(message, P_SCENE_RECALLED, 2 + NAME_FIELD);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferString(mReridOdoData->GetSceneName(scene).substr(0, NAME_LENGTH).c_str(), 2);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::SceneStored(eSceneDataTarget target, UWORD scene)
{
    if (!IsTarget(target))
    {
        return;
    }
    mStorePending[target] = false;
    if (mStorePending[1 - target])
    {
        return;
    }
    // A Go that waited for its automatic store goes on now.
    PerformGoInternal();
    AnnounceScene(P_SCENE_STORED, scene);
}

QString cSceneManagerIntermediate::ReadName(const cTVNetMessage& message, int offset)
{
    QByteArray name;
    for (int index = offset; index < message.GetLength() && name.size() < NAME_LENGTH; ++index)
    {
        const char character = char(message.GetDataBufferUBYTE(index));
        if (character == 0)
        {
            break;
        }
        name.append(character);
    }
    return QString::fromUtf8(name);
}

bool cSceneManagerIntermediate::IsValidCueListName(const QString& name)
{
    if (name.isEmpty() || name.size() > NAME_LENGTH || name.startsWith('.') || name.contains('/') ||
        name.contains('\\') || name.contains(QChar(0)))
    {
        return false;
    }
    const QDir scenes(cFileLocations::ScenesDirectory());
    return QFileInfo(scenes.filePath(name + CUELIST_EXTENSION)).absolutePath() == scenes.absolutePath();
}

bool cSceneManagerIntermediate::TakeCueListName(const cTVNetMessage& message, QString& name)
{
    name = ReadName(message, 0);
    if (IsValidCueListName(name))
    {
        return true;
    }
    TRACE_ERROR("Cue list name refused: \"%s\"", qPrintable(name));
    SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    return false;
}

QString cSceneManagerIntermediate::ScenesPath(const QString& fileName)
{
    return QDir(cFileLocations::ScenesDirectory()).filePath(fileName);
}

bool cSceneManagerIntermediate::ReadCuelistFile(const QString& fileName, UWORD* table)
{
    std::fill(table, table + CUE_LIST_SIZE, NO_SCENE);
    QFile file(ScenesPath(fileName));
    if (file.exists())
    {
        if (!file.open(QIODevice::ReadOnly))
        {
            TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
            return false;
        }
        const QByteArray bytes = file.readAll();
        int entries = 0;
        for (int index = 1; index + 1 < bytes.size() && entries < CUE_LIST_SIZE; index += 2)
        {
            const UWORD value = UWORD(UBYTE(bytes[index]) | (UBYTE(bytes[index + 1]) << 8));
            if (value <= HIGHEST_FILE_ENTRY)
            {
                table[entries++] = value;
            }
        }
    }
    if (table == mWorkingCueList)
    {
        CueListChanged();
    }
    return true;
}

bool cSceneManagerIntermediate::WriteCuelistFile(const QString& fileName, const UWORD* table)
{
    QByteArray bytes(1, char(CUELIST_FILE_VERSION_1));
    for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
    {
        if (table[entry] != NO_SCENE)
        {
            bytes.append(char(table[entry] & 0xFF));
            bytes.append(char(table[entry] >> 8));
        }
    }
    if (!QDir().mkpath(cFileLocations::ScenesDirectory()))
    {
        TRACE_ERROR("Could not create directory %s", qPrintable(cFileLocations::ScenesDirectory()));
        return false;
    }
    QSaveFile file(ScenesPath(fileName));
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written)
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
    }
    SyncFS();
    return written;
}

bool cSceneManagerIntermediate::CopyCuelistFile(const QString& source, const QString& target)
{
    QFile from(ScenesPath(source));
    if (!from.open(QIODevice::ReadOnly))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(from.fileName()));
        return false;
    }
    const QByteArray bytes = from.readAll();
    // The old file stays in place until the new one is complete.
    QSaveFile to(ScenesPath(target));
    if (!to.open(QIODevice::WriteOnly) || to.write(bytes) != bytes.size() || !to.commit())
    {
        TRACE_ERROR("Could not copy %s to %s", qPrintable(from.fileName()), qPrintable(to.fileName()));
        return false;
    }
    SyncFS();
    return true;
}

void cSceneManagerIntermediate::AnnounceFilteredCueList()
{
    cTVNetMessage message;
    PrepareInformMessage(message, P_FILTERED_CUE_LIST, CUE_LIST_BYTES);
    PutCueListInMessage(message, mFilteredCueList, 0);
    InformOtherObjects(message);
}

void cSceneManagerIntermediate::CueListChanged()
{
    ++mCueListChanges;
    int filtered = 0;
    for (UWORD scene : mWorkingCueList)
    {
        if (IsSceneAllowed(scene))
        {
            mFilteredCueList[filtered++] = scene;
        }
    }
    std::fill(mFilteredCueList + filtered, mFilteredCueList + CUE_LIST_SIZE, NO_SCENE);
    AnnounceFilteredCueList();
    if (mCueListSelected)
    {
        const UWORD index = mFilteredCueList[0] != NO_SCENE ? 0 : NO_SCENE;
        SetCurrentAndGoSceneIndex(index, index, true);
    }
}

void cSceneManagerIntermediate::SetCueList(const cTVNetMessage& message)
{
    if (!SetCueListData(message, CUELIST_FILE_NAME, mWorkingCueList, 0))
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    CueListChanged();
    CueListFileStatusChanged(CUE_FILE_CHANGED, CUELIST_FILE_NAME);
    if (!IsCueListDirty())
    {
        SetDirty(true);
    }
}

bool cSceneManagerIntermediate::SetCueListData(const cTVNetMessage& message, const QString& fileName, UWORD* table,
                                               int offset)
{
    if (message.GetLength() < offset + CUE_LIST_BYTES)
    {
        TRACE_ERROR("Cue list message too short: %d bytes", message.GetLength());
        return false;
    }
    UWORD list[CUE_LIST_SIZE];
    for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
    {
        list[entry] = message.GetDataBufferUWORD(offset + 2 * entry);
    }
    // The table keeps its list when the file keeps its own.
    if (!WriteCuelistFile(fileName, list))
    {
        return false;
    }
    std::copy(std::begin(list), std::end(list), table);
    return true;
}

void cSceneManagerIntermediate::PutCueListInMessage(cTVNetMessage& message, const UWORD* table, int offset) const
{
    for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
    {
        message.SetDataBufferUWORD(table[entry], offset + 2 * entry);
    }
}

void cSceneManagerIntermediate::SetCueListSelected(cTVNetMessage& message)
{
    const bool selected = message.GetDataBufferUBYTE(0) != 0;
    if (selected == mCueListSelected)
    {
        return;
    }
    const UWORD currentScene = GetCurrentSceneNumber();
    const UWORD goScene = SceneIndexToNumber(*mGoIndex);
    mCueListSelected = selected;
    InformOtherObjects(message);
    if (!selected)
    {
        SetCurrentAndGoSceneIndex(currentScene == NO_SCENE ? 0 : currentScene, goScene == NO_SCENE ? 0 : goScene, true);
        return;
    }
    int current = -1;
    int go = -1;
    bool any = false;
    for (int position = 0; position < CUE_LIST_SIZE && (current < 0 || go < 0); ++position)
    {
        const UWORD scene = mFilteredCueList[position];
        if (scene == NO_SCENE)
        {
            continue;
        }
        any = true;
        const bool isCurrent = current < 0 && scene == currentScene;
        const bool isGo = go < 0 && scene == goScene;
        if (isCurrent && isGo)
        {
            current = go = position;
            SetCurrentAndGoSceneIndex(UWORD(position), UWORD(position), true);
        }
        else if (isCurrent)
        {
            current = position;
            SetCurrentSceneIndex(UWORD(position), true);
        }
        else if (isGo)
        {
            go = position;
            SetGoSceneIndex(UWORD(position), true);
        }
    }
    if (!any)
    {
        SetCurrentAndGoSceneIndex(NO_SCENE, NO_SCENE, true);
    }
    else if (current < 0 && go < 0)
    {
        SetCurrentAndGoSceneIndex(0, 0, true);
    }
    else if (current < 0)
    {
        SetCurrentSceneIndex(0, true);
    }
    else if (go < 0)
    {
        SetGoSceneIndex(0, true);
    }
}

QString cSceneManagerIntermediate::GetLoadedCueListName() const
{
    return QString::fromUtf8(mLoadedName);
}

void cSceneManagerIntermediate::SetLoadedName(const QString& name)
{
    std::memset(mLoadedName, 0, NAME_FIELD);
    const QByteArray bytes = name.toUtf8().left(NAME_LENGTH);
    std::memcpy(mLoadedName, bytes.constData(), size_t(bytes.size()));
    AnnounceName(P_LOADED_CUE_LIST_NAME, GetLoadedCueListName());
}

void cSceneManagerIntermediate::SetDirty(bool dirty)
{
    *mCueListDirty = dirty ? 1 : 0;
    AnnounceFlag(P_CUE_LIST_DIRTY, dirty);
}

void cSceneManagerIntermediate::LoadCuelistFile(const QString& name)
{
    const QString fileName = name + CUELIST_EXTENSION;
    if (!QFile::exists(ScenesPath(fileName)))
    {
        return;
    }
    if (!CopyCuelistFile(fileName, CUELIST_FILE_NAME))
    {
        return;
    }
    ReadCuelistFile(CUELIST_FILE_NAME, mWorkingCueList);
    SetLoadedName(name);
    SetDirty(false);
}

void cSceneManagerIntermediate::SaveCuelistFile(const cTVNetMessage& message)
{
    QString name;
    if (!TakeCueListName(message, name))
    {
        return;
    }
    const QString fileName = name + CUELIST_EXTENSION;
    const bool existed = QFile::exists(ScenesPath(fileName));
    if (!CopyCuelistFile(CUELIST_FILE_NAME, fileName))
    {
        return;
    }
    SetLoadedName(name);
    SetDirty(false);
    if (existed)
    {
        CueListFileStatusChanged(CUE_FILE_CHANGED, name);
        return;
    }
    mCueFileNames.append(name);
    AnnounceName(P_CUE_FILE_NAME, name);
    CueListFileStatusChanged(CUE_FILE_ADDED, name);
}

void cSceneManagerIntermediate::DeleteCuelistFile(const QString& name)
{
    QFile file(ScenesPath(name + CUELIST_EXTENSION));
    if (file.exists() && !file.remove())
    {
        TRACE_ERROR("Unable to delete file %s", qPrintable(name));
    }
    if (GetLoadedCueListName() == name)
    {
        SetLoadedName(QString());
        SetDirty(false);
    }
    mCueFileNames.removeAll(name);
    SyncFS();
    AnnounceName(P_CUE_FILE_DELETED, name);
}

void cSceneManagerIntermediate::ReloadCuelistFile()
{
    LoadCuelistFile(GetLoadedCueListName());
    CueListFileStatusChanged(CUE_FILE_CHANGED, GetLoadedCueListName());
}

void cSceneManagerIntermediate::BuildCueFileList()
{
    const QStringList files =
        QDir(cFileLocations::ScenesDirectory())
            .entryList(QStringList{QStringLiteral("*.cue")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    mCueFileNames.clear();
    for (const QString& file : files)
    {
        mCueFileNames.append(file.left(file.size() - 4));
    }
    ReSyncCueFileList();
}

void cSceneManagerIntermediate::ReSyncCueFileList()
{
    AnnounceEmpty(P_CUE_FILE_LIST_CLEARED);
    for (const QString& name : mCueFileNames)
    {
        AnnounceName(P_CUE_FILE_NAME, name);
    }
}

void cSceneManagerIntermediate::SyncCueFileList(UWORD connectionId, UWORD handle)
{
    for (const QString& name : mCueFileNames)
    {
        PrepareSyncReply(mReplyMessage, connectionId, handle, P_CUE_FILE_NAME, NAME_FIELD);
        mReplyMessage.SetDataBufferString(name.toUtf8().left(NAME_LENGTH).constData(), 0);
        mReplyMessage.mSource = mHandle;
        SyscallSendMessage(mReplyMessage);
    }
}

void cSceneManagerIntermediate::LastCuelistFileNameChanged(bool dirty)
{
    AnnounceName(P_LOADED_CUE_LIST_NAME, GetLoadedCueListName());
    SetDirty(dirty);
}

void cSceneManagerIntermediate::CuelistFilesRestored(const QString& name, bool dirty)
{
    ReadCuelistFile(CUELIST_FILE_NAME, mWorkingCueList);
    CueListFileStatusChanged(CUE_FILE_CHANGED, CUELIST_FILE_NAME);
    BuildCueFileList();
    for (const QString& file : mCueFileNames)
    {
        CueListFileStatusChanged(CUE_FILE_CHANGED, file);
    }
    SetLoadedName(name.left(NAME_LENGTH));
    SetDirty(dirty);
}

void cSceneManagerIntermediate::ControlBlocked() const
{
    if (mPreferencesManager)
    {
        mPreferencesManager->ControlBlocked();
    }
}

bool cSceneManagerIntermediate::GetPreference(UWORD parameter) const
{
    return mPreferencesManager && mPreferencesManager->GetFlag(parameter);
}

sRoleProfile cSceneManagerIntermediate::GetRoleProfile() const
{
    return mRoleManager ? mRoleManager->GetCurrentRoleProfile() : sRoleProfile();
}

UBYTE cSceneManagerIntermediate::GetRoleID() const
{
    return mRoleManager ? UBYTE(mRoleManager->GetCurrentRoleID()) : 0;
}

bool cSceneManagerIntermediate::KeyGate(bool pressed) const
{
    return pressed && !mAddingObjectsBusy && !mConfirmationPending;
}

void cSceneManagerIntermediate::TakeKey(UWORD parameter, bool pressed)
{
    switch (parameter)
    {
    case P_GO_SWITCH:
        GoSwitchPressed(pressed, mResetHeld, false, false);
        break;
    case P_GO_AND_ADVANCE_SWITCH:
        GoSwitchPressed(pressed, mResetHeld, true, true);
        break;
    case P_GO_WITHOUT_ADVANCE_SWITCH:
        GoSwitchPressed(pressed, mResetHeld, true, false);
        break;
    case P_NEXT_SWITCH:
        NextSwitchPressed(pressed);
        break;
    case P_PREVIOUS_SWITCH:
        PreviousSwitchPressed(pressed);
        break;
    case P_STORE_SWITCH:
    case P_INSERT_NEW_SWITCH:
        StoreOrNewSwitchPressed(parameter, pressed, mResetHeld, false, false);
        break;
    default:
        mResetHeld = pressed;
        if (pressed)
        {
            RequestUndoBackupInfo();
        }
        break;
    }
}

void cSceneManagerIntermediate::ConsumeReset()
{
    mResetHeld = false;
    AnnounceFlag(P_RESET_SWITCH, false);
}

void cSceneManagerIntermediate::GoSwitchPressed(bool pressed, bool resetHeld, bool incrementOverride, bool increment)
{
    if (!KeyGate(pressed) || mAutomaticUpdateScopeActive)
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_SCENE_RECALL))
    {
        PermissionBlocked();
        return;
    }
    if (GetPreference(cPreferencesManager::P_SCENE_DISABLE_SURFACE_CONTROLS) ||
        !IsSceneAllowed(SceneIndexToNumber(*mGoIndex)))
    {
        ControlBlocked();
        return;
    }
    const bool confirm = GetPreference(cPreferencesManager::P_SCENE_RECALL_CONFIRMATION);
    if (resetHeld)
    {
        ConsumeReset();
        if (confirm)
        {
            RequestUndoSceneRecallConfirmation();
        }
        else
        {
            UndoRecall();
        }
        return;
    }
    if (confirm)
    {
        RequestSceneRecallConfirmation(incrementOverride, increment);
        return;
    }
    PerformGo(incrementOverride, increment);
}

void cSceneManagerIntermediate::PerformGo(bool incrementOverride, bool increment)
{
    mGoPending = true;
    mIncrementOverride = incrementOverride;
    mIncrementOnOverride = increment;
    StoreBeforeGo();
}

void cSceneManagerIntermediate::StoreBeforeGo()
{
    const UWORD lastRecalled = mSurfaceData->GetLastSceneRecalled();
    if (mAutoUpdate && lastRecalled < CUE_LIST_SIZE && mReridOdoData->GetLastSceneRecalled() < CUE_LIST_SIZE &&
        !mReridOdoData->GetSceneLocked(lastRecalled) && SceneStoreAll(lastRecalled))
    {
        return;
    }
    // A store that could not start would leave the Go waiting for good.
    PerformGoInternal();
}

void cSceneManagerIntermediate::PerformGoInternal()
{
    // Every completed store comes here: only a waiting Go is checked against
    // the role, and a refused Go does not wait for the next store.
    if (!mGoPending)
    {
        return;
    }
    mGoPending = false;
    if (!IsSceneAllowed(SceneIndexToNumber(*mGoIndex)))
    {
        ControlBlocked();
        return;
    }
    const UWORD go = *mGoIndex;
    if (go == NO_SCENE)
    {
        return;
    }
    Recall(SceneIndexToNumber(go));
    SetCurrentSceneIndex(go, false);
    if (mIncrementOverride ? mIncrementOnOverride : mAutoIncrement)
    {
        IncrementGoSceneIndex();
    }
    AnnounceEmpty(P_GO_PERFORMED);
}

void cSceneManagerIntermediate::NextSwitchPressed(bool pressed)
{
    StepSwitchPressed(pressed, 1);
}

void cSceneManagerIntermediate::PreviousSwitchPressed(bool pressed)
{
    StepSwitchPressed(pressed, -1);
}

void cSceneManagerIntermediate::StepSwitchPressed(bool pressed, int step)
{
    if (!KeyGate(pressed))
    {
        return;
    }
    if (GetPreference(cPreferencesManager::P_SCENE_DISABLE_SURFACE_CONTROLS))
    {
        ControlBlocked();
        return;
    }
    StepGoSceneIndex(step);
}

void cSceneManagerIntermediate::IncrementGoSceneIndex()
{
    StepGoSceneIndex(1);
}

void cSceneManagerIntermediate::DecrementGoSceneIndex()
{
    StepGoSceneIndex(-1);
}

void cSceneManagerIntermediate::StepGoSceneIndex(int step)
{
    if (*mGoIndex >= CUE_LIST_SIZE)
    {
        *mGoIndex = 0;
        return;
    }
    const sRoleProfile profile = GetRoleProfile();
    bool outsideRole = false;
    for (int index = *mGoIndex + step; index >= 0 && index < CUE_LIST_SIZE; index += step)
    {
        const UWORD scene = SceneIndexToNumber(UWORD(index));
        if (!GetSceneExistsWithData(scene))
        {
            continue;
        }
        if (step > 0 ? scene <= profile.mLastAllowedScene : scene >= profile.mFirstAllowedScene)
        {
            SetGoSceneIndex(UWORD(index), false);
            return;
        }
        outsideRole = true;
        // Without a cue list every scene further on is outside the role too.
        if (!mCueListSelected)
        {
            break;
        }
    }
    if (outsideRole)
    {
        ControlBlocked();
    }
}

void cSceneManagerIntermediate::StoreOrNewSwitchPressed(UWORD which, bool pressed, bool resetHeld,
                                                        bool incrementOverride, bool increment)
{
    if (!KeyGate(pressed))
    {
        return;
    }
    if (!HasPermission(USER_PERMISSION_SCENE_STORE))
    {
        PermissionBlocked();
        return;
    }
    if (GetPreference(cPreferencesManager::P_SCENE_DISABLE_SURFACE_CONTROLS))
    {
        ControlBlocked();
        return;
    }
    if (resetHeld)
    {
        ConsumeReset();
        if (mBackupUndoStatus != UNDO_BACKUP_STATUS_VALID)
        {
            return;
        }
        if (mRequestedUndoRole == mBackupUndoRole)
        {
            RequestUndoSceneStoreConfirmation(incrementOverride, increment);
        }
        else
        {
            ControlBlocked();
        }
        return;
    }
    if (which == P_STORE_SWITCH)
    {
        StoreScene();
    }
    else
    {
        InsertNewScene();
    }
}

void cSceneManagerIntermediate::StoreScene()
{
    const UWORD scene = GetCurrentSceneNumber();
    if (mReridOdoData->GetSceneLocked(scene))
    {
        ControlBlocked();
        return;
    }
    if (GetPreference(cPreferencesManager::P_SCENE_STORE_CONFIRMATION) && GetSceneExistsWithData(scene))
    {
        RequestSceneStroreAllConfirmation(scene);
        return;
    }
    SceneStoreAll(scene);
}

bool cSceneManagerIntermediate::FindFreeScene(UWORD first, UWORD last, UWORD& scene)
{
    for (int candidate = first; candidate <= std::min<int>(last, CUE_LIST_SIZE - 1); ++candidate)
    {
        if (!GetSceneExistsWithData(UWORD(candidate)))
        {
            scene = UWORD(candidate);
            return true;
        }
    }
    return false;
}

void cSceneManagerIntermediate::InsertNewScene()
{
    const UWORD current = GetCurrentSceneNumber();
    const sRoleProfile profile = GetRoleProfile();
    UWORD scene = NO_SCENE;
    bool found = current <= profile.mLastAllowedScene && FindFreeScene(current, profile.mLastAllowedScene, scene);
    if (!found && current > profile.mFirstAllowedScene)
    {
        found = FindFreeScene(profile.mFirstAllowedScene, UWORD(current - 1), scene);
    }
    if (!found)
    {
        AnnounceEmpty(P_NO_FREE_SCENE);
        return;
    }
    SceneStoreAll(scene);
    if (!mCueListSelected)
    {
        SetCurrentAndGoSceneIndex(scene, scene, true);
    }
}

void cSceneManagerIntermediate::RaiseConfirmation(UWORD parameter, UWORD value)
{
    mConfirmationPending = true;
    AnnounceScene(parameter, value);
}

void cSceneManagerIntermediate::SaveOverride(bool incrementOverride, bool increment)
{
    mSavedIncrementOverride = incrementOverride;
    mSavedIncrementOnOverride = increment;
}

void cSceneManagerIntermediate::RequestSceneRecallConfirmation(bool incrementOverride, bool increment)
{
    SaveOverride(incrementOverride, increment);
    RaiseConfirmation(P_RECALL_CONFIRMATION_REQUEST, *mGoIndex);
}

void cSceneManagerIntermediate::RequestUndoSceneRecallConfirmation()
{
    RaiseConfirmation(P_UNDO_RECALL_CONFIRMATION_REQUEST, 0);
}

void cSceneManagerIntermediate::RequestSceneStroreAllConfirmation(UWORD scene)
{
    RaiseConfirmation(P_STORE_CONFIRMATION_REQUEST, scene);
}

void cSceneManagerIntermediate::RequestUndoSceneStoreConfirmation(bool incrementOverride, bool increment)
{
    SaveOverride(incrementOverride, increment);
    RaiseConfirmation(P_UNDO_STORE_CONFIRMATION_REQUEST, mBackupUndoScene);
}

void cSceneManagerIntermediate::TakeConfirmationReply(const cTVNetMessage& message)
{
    const int length = message.mMethod == P_STORE_CONFIRMATION_REPLY ? 3 : 1;
    if (!HasParameterData(message, length, GetName()))
    {
        return;
    }
    const bool confirmed = message.GetDataBufferUBYTE(0) != 0;
    switch (message.mMethod)
    {
    case P_RECALL_CONFIRMATION_REPLY:
        SceneRecallConfirmationReply(confirmed);
        break;
    case P_UNDO_RECALL_CONFIRMATION_REPLY:
        SceneUndoRecallConfirmationReply(confirmed);
        break;
    case P_STORE_CONFIRMATION_REPLY:
        SceneStroreAllConfirmationReply(confirmed, message.GetDataBufferUWORD(1));
        break;
    default:
        SceneUndoStoreConfirmationReply(confirmed);
        break;
    }
}

void cSceneManagerIntermediate::SceneRecallConfirmationReply(bool confirmed)
{
    mConfirmationPending = false;
    if (confirmed)
    {
        PerformGo(mSavedIncrementOverride, mSavedIncrementOnOverride);
    }
}

void cSceneManagerIntermediate::SceneUndoRecallConfirmationReply(bool confirmed)
{
    mConfirmationPending = false;
    if (confirmed)
    {
        UndoRecall();
    }
}

void cSceneManagerIntermediate::SceneStroreAllConfirmationReply(bool confirmed, UWORD scene)
{
    mConfirmationPending = false;
    if (confirmed)
    {
        SceneStoreAll(scene);
    }
}

void cSceneManagerIntermediate::SceneUndoStoreConfirmationReply(bool confirmed)
{
    mConfirmationPending = false;
    if (confirmed)
    {
        SceneUndoStore();
    }
}

void cSceneManagerIntermediate::RequestUndoBackupInfo()
{
    mRequestedUndoRole = GetRoleID();
    mSurfaceData->GetSurfaceUndoBackupInfo(mRequestedUndoRole);
}

void cSceneManagerIntermediate::GotSurfaceUndoBackupInfo(cTVNetMessage& message)
{
    if (message.GetLength() < UNDO_BACKUP_INFO_LENGTH)
    {
        TRACE_ERROR("GotSurfaceUndoBackupInfo - message too short: %d bytes", message.GetLength());
        return;
    }
    if (mRequestedUndoRole == NO_ROLE)
    {
        TRACE_ERROR("GotSurfaceUndoBackupInfo - Invalid RoleID.");
        ControlBlocked();
        mUndoStoreAvailable = false;
        return;
    }
    mBackupUndoRole = message.GetDataBufferUBYTE(0);
    mBackupUndoScene = message.GetDataBufferUWORD(1);
    mBackupUndoStatus = message.GetDataBufferUWORD(3);
    mUndoBackupHasData = message.GetDataBufferUBYTE(5) != 0 ? UNDO_BACKUP_WITH_DATA : UNDO_BACKUP_WITHOUT_DATA;
    if (mBackupUndoStatus == UNDO_BACKUP_STATUS_VALID && mBackupUndoScene == NO_SCENE)
    {
        mUndoStoreAvailable = false;
        return;
    }
    const sRoleProfile profile = GetRoleProfile();
    if (mBackupUndoStatus == UNDO_BACKUP_STATUS_VALID && mRequestedUndoRole == mBackupUndoRole &&
        mBackupUndoScene >= profile.mFirstAllowedScene && mBackupUndoScene <= profile.mLastAllowedScene &&
        !mReridOdoData->GetSceneLocked(mBackupUndoScene))
    {
        mUndoStoreAvailable = true;
        return;
    }
    mUndoStoreAvailable = false;
    mRequestedUndoRole = NO_ROLE;
}

bool cSceneManagerIntermediate::SceneUndoStore()
{
    if (!HasPermission(USER_PERMISSION_SCENE_STORE) || mRecallPending[RERIDODO_SCENE_DATA] ||
        mRecallPending[SURFACE_SCENE_DATA] || mReridOdoData->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
        mSurfaceData->GetState() != cSceneManagerIntermediateData::STATE_IDLE)
    {
        ControlBlocked();
        return false;
    }
    if (!mUndoStoreAvailable)
    {
        return false;
    }
    mStorePending[RERIDODO_SCENE_DATA] = true;
    mStorePending[SURFACE_SCENE_DATA] = true;
    mSurfaceData->SceneUndoStore(NO_SCENE, mRequestedUndoRole);
    mReridOdoData->SceneUndoStore(NO_SCENE, mRequestedUndoRole);
    AnnounceScene(P_UNDO_STORE_PERFORMED, mBackupUndoScene);
    return true;
}

void cSceneManagerIntermediate::UndoSceneStoreDone(cTVNetMessage&)
{
    ResetLocalUndoBackupInfo();
}

void cSceneManagerIntermediate::ResetLocalUndoBackupInfo()
{
    mRequestedUndoRole = NO_ROLE;
    mBackupUndoRole = NO_ROLE;
    mBackupUndoScene = NO_SCENE;
    mBackupUndoStatus = 0;
    mUndoBackupHasData = UNDO_BACKUP_UNKNOWN;
    mUndoStoreAvailable = false;
}

void cSceneManagerIntermediate::UndoRecall()
{
    if (!HasPermission(USER_PERMISSION_SCENE_RECALL))
    {
        PermissionBlocked();
        return;
    }
    mSuppressNextRecallAnnouncement = true;
    mReridOdoData->UndoRecall();
    mSurfaceData->UndoRecall();
    SetCurrentAndGoSceneIndex(mUndoCurrentIndex, mUndoGoIndex, false);
    AnnounceEmpty(P_UNDO_RECALL_PERFORMED);
}

void cSceneManagerIntermediate::ImportScene(UWORD scene, cReridOdoScene& reridOdoScene, cSurfaceScene& surfaceScene)
{
    if (mReridOdoData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene))
    {
        return;
    }
    mReridOdoData->SetReridOdoScene(scene, reridOdoScene);
    mSurfaceData->SetSurfaceScene(scene, surfaceScene);
}

void cSceneManagerIntermediate::PostGetReridOdoScene(UWORD scene)
{
    mReridOdoData->PostGetScene(scene);
}

void cSceneManagerIntermediate::PostGetSurfaceScene(UWORD scene)
{
    mSurfaceData->PostGetScene(scene);
}

void cSceneManagerIntermediate::SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer* restorer)
{
    if (target != RERIDODO_SCENE_DATA && target != SURFACE_SCENE_DATA)
    {
        TRACE_ERROR("Unhandled Unit Type");
        return;
    }
    mArchiverRestorers[target] = restorer;
}

cSceneArchiverRestorer* cSceneManagerIntermediate::GetSceneArchiverRestorer(eSceneDataTarget target) const
{
    return target == RERIDODO_SCENE_DATA || target == SURFACE_SCENE_DATA ? mArchiverRestorers[target] : nullptr;
}

void cSceneManagerIntermediate::SceneReceived(eSceneDataTarget target)
{
    if (IsTarget(target) && mArchiverRestorers[target])
    {
        mArchiverRestorers[target]->GetSceneSuccessful(GetData(target).GetDownloadedScene());
    }
}

void cSceneManagerIntermediate::GetSceneFailed(eSceneDataTarget target)
{
    if (IsTarget(target) && mArchiverRestorers[target])
    {
        mArchiverRestorers[target]->GetSceneFailed();
    }
}

void cSceneManagerIntermediate::SceneSet(eSceneDataTarget target)
{
    if (IsTarget(target) && mArchiverRestorers[target])
    {
        mArchiverRestorers[target]->SetSceneSuccessful();
    }
}

void cSceneManagerIntermediate::SetSceneFailed(eSceneDataTarget target)
{
    if (IsTarget(target) && mArchiverRestorers[target])
    {
        mArchiverRestorers[target]->SetSceneFailed();
    }
}

void cSceneManagerIntermediate::GotAllHeaders(eSceneDataTarget target)
{
    IsTarget(target);
}

QString cSceneManagerIntermediate::CueListFileName(const QString& name)
{
    return name == CUELIST_FILE_NAME ? name : name + CUELIST_EXTENSION;
}

bool cSceneManagerIntermediate::TakeRemoteName(const QString& name)
{
    if (IsValidCueListName(name))
    {
        return true;
    }
    TRACE_ERROR("Cue list name refused: \"%s\"", qPrintable(name));
    return false;
}

void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const QString& path, bool localIsMaster)
{
    if (path.isEmpty())
    {
        mRemotePath.clear();
        mRemoteConnection = NO_ADDRESS;
        mRemoteHandle = NO_ADDRESS;
        mSyncRunning = false;
        mSeekPending = false;
        mRemoteFound = false;
        mLocalIsMaster = false;
        return;
    }
    mRemotePath = path.toUtf8();
    mLocalIsMaster = localIsMaster;
    mSeekPending = true;
    SeekObject(mRemotePath.constData());
}

void cSceneManagerIntermediate::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (!mSeekPending)
    {
        TRACE_ERROR("FoundObject in Incorrect State");
        return;
    }
    mSeekPending = false;
    if (connectionId == NO_ADDRESS || handle == NO_ADDRESS)
    {
        TRACE_ERROR("Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    mRemoteFound = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    QueueLinkCommand(mRemotePath.constData(), P_CUE_FILE_STATUS, OBJECT_NAME, P_CUE_FILE_STATUS, false, false, true);
    if (mLocalIsMaster)
    {
        AddCueListToSyncQueue(CUELIST_FILE_NAME, SYNC_SEND);
        for (const QString& name : mCueFileNames)
        {
            AddCueListToSyncQueue(name, SYNC_SEND);
        }
        mSyncRunning = true;
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    AddCueListToSyncQueue(CUELIST_FILE_NAME, SYNC_FETCH);
    mSyncRunning = true;
    SyncRemoteCueFileLists(nullptr);
    // The names come back on 0x100B and queue behind the running fetch.
    cTVNetMessage request(0);
    SendToRemote(request, M_SYNC_CUE_FILE_LIST);
}

bool cSceneManagerIntermediate::IsRemoteReply(const cTVNetMessage& message) const
{
    return mRemoteFound && message.mConnectionId == mRemoteConnection && message.mSource == mRemoteHandle;
}

void cSceneManagerIntermediate::AddCueListToSyncQueue(const QString& name, eSyncDirection direction)
{
    if (mRemoteFound)
    {
        mSyncQueue.push_back({name, direction});
    }
}

void cSceneManagerIntermediate::StartSync()
{
    // Entries kept from an earlier binding wait for the next one.
    if (!mSyncRunning && mRemoteFound)
    {
        mSyncRunning = true;
        SyncRemoteCueFileLists(nullptr);
    }
}

void cSceneManagerIntermediate::SendToRemote(cTVNetMessage& message, UWORD method)
{
    message.mConnectionId = mRemoteConnection;
    message.mDestination = mRemoteHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSceneManagerIntermediate::SyncRemoteCueFileLists(const cTVNetMessage* reply)
{
    if (mSyncQueue.empty())
    {
        mSyncRunning = false;
        BuildCueFileList();
        return;
    }
    const sSyncEntry entry = mSyncQueue.front();
    const QByteArray name = entry.mName.toUtf8().left(NAME_LENGTH);
    if (!reply)
    {
        if (entry.mDirection == SYNC_FETCH)
        {
            cTVNetMessage request(NAME_FIELD);
            request.SetDataBufferString(name.constData(), 0);
            SendToRemote(request, M_FETCH_CUE_LIST);
            return;
        }
        UWORD list[CUE_LIST_SIZE];
        if (entry.mName == CUELIST_FILE_NAME)
        {
            std::copy(std::begin(mWorkingCueList), std::end(mWorkingCueList), list);
        }
        else
        {
            ReadCuelistFile(CueListFileName(entry.mName), list);
        }
        cTVNetMessage request(SEND_REQUEST_LENGTH);
        request.SetDataBufferString(name.constData(), 0);
        PutCueListInMessage(request, list, NAME_FIELD);
        SendToRemote(request, M_SEND_CUE_LIST);
        return;
    }
    if (entry.mDirection == SYNC_FETCH)
    {
        if (reply->mMethod == M_REPLY_OK && FetchedCueList(entry, *reply))
        {
            mSyncQueue.pop_front();
            if (mLoadAfterDownload)
            {
                mLoadAfterDownload = false;
                LoadCuelistFile(entry.mName);
            }
            SyncRemoteCueFileLists(nullptr);
            return;
        }
        TRACE_ERROR("Sync of Cue List %s failed", name.constData());
        mSyncRunning = false;
        return;
    }
    if (reply->mMethod == M_REPLY_OK)
    {
        mSyncQueue.pop_front();
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    TRACE_ERROR("Sync of Cue List %s Failed", name.constData());
    mSyncQueue.clear();
    mSyncRunning = false;
}

bool cSceneManagerIntermediate::FetchedCueList(const sSyncEntry& entry, const cTVNetMessage& reply)
{
    if (entry.mName == CUELIST_FILE_NAME)
    {
        if (!SetCueListData(reply, CUELIST_FILE_NAME, mWorkingCueList, 0))
        {
            return false;
        }
        CueListChanged();
        return true;
    }
    UWORD scratch[CUE_LIST_SIZE];
    return SetCueListData(reply, CueListFileName(entry.mName), scratch, 0);
}

void cSceneManagerIntermediate::RemoteAddCueFileToList(const cTVNetMessage& message)
{
    const QString name = ReadName(message, 0);
    if (!TakeRemoteName(name))
    {
        return;
    }
    AddCueListToSyncQueue(name, SYNC_FETCH);
    StartSync();
}

void cSceneManagerIntermediate::DownloadCueListFile(const cTVNetMessage& message)
{
    QString name;
    if (!TakeCueListName(message, name))
    {
        return;
    }
    UWORD list[CUE_LIST_SIZE];
    bool found = true;
    if (name == CUELIST_FILE_NAME)
    {
        std::copy(std::begin(mWorkingCueList), std::end(mWorkingCueList), list);
    }
    else
    {
        found = mCueFileNames.contains(name) && ReadCuelistFile(CueListFileName(name), list);
    }
    if (!found)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    PrepareSyncReply(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK, CUE_LIST_BYTES);
    PutCueListInMessage(mReplyMessage, list, 0);
    mReplyMessage.mSource = mHandle;
    SyscallSendMessage(mReplyMessage);
}

void cSceneManagerIntermediate::UploadCueListFile(const cTVNetMessage& message)
{
    if (message.GetLength() < SEND_REQUEST_LENGTH)
    {
        TRACE_ERROR("Cue list send too short: %d bytes", message.GetLength());
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    QString name;
    if (!TakeCueListName(message, name))
    {
        return;
    }
    bool written = false;
    if (name == CUELIST_FILE_NAME)
    {
        written = SetCueListData(message, CUELIST_FILE_NAME, mWorkingCueList, NAME_FIELD);
        CueListChanged();
    }
    else
    {
        UWORD scratch[CUE_LIST_SIZE];
        written = SetCueListData(message, CueListFileName(name), scratch, NAME_FIELD);
        BuildCueFileList();
        // A received named list becomes this unit's working list.
        if (written)
        {
            LoadCuelistFile(name);
        }
    }
    SendEmptyReply(message.mConnectionId, message.mSource, written ? M_REPLY_OK : M_REPLY_FAIL);
}

void cSceneManagerIntermediate::CueListFileStatusChanged(UBYTE action, const QString& name)
{
    if (!mRemoteFound)
    {
        InformOtherObjectsOfCueFileListStatusChanged(action, name);
        return;
    }
    switch (action)
    {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_SEND);
        StartSync();
        break;
    case CUE_FILE_DELETED:
    case CUE_FILE_LOADED:
        InformOtherObjectsOfCueFileListStatusChanged(action, name);
        break;
    default:
        TRACE_ERROR("Unhandled  eCueFileAction %d", int(action));
        break;
    }
}

void cSceneManagerIntermediate::CueListFileStatusChanged(const cTVNetMessage& message)
{
    if (message.GetLength() < CUE_FILE_STATUS_LENGTH)
    {
        TRACE_ERROR("Cue file status too short: %d bytes", message.GetLength());
        return;
    }
    const UBYTE action = message.GetDataBufferUBYTE(0);
    const QString name = ReadName(message, 1);
    if (!TakeRemoteName(name))
    {
        return;
    }
    switch (action)
    {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_FETCH);
        if (!mSyncRunning && mRemoteFound)
        {
            mLoadAfterDownload = name != CUELIST_FILE_NAME;
            StartSync();
        }
        break;
    case CUE_FILE_DELETED:
        DeleteCuelistFile(name);
        break;
    case CUE_FILE_LOADED:
        LoadCuelistFile(name);
        break;
    default:
        TRACE_ERROR("Unhandled  eCueFileAction %d", int(action));
        break;
    }
}

void cSceneManagerIntermediate::InformOtherObjectsOfCueFileListStatusChanged(UBYTE action, const QString& name)
{
    cTVNetMessage message;
    PrepareInformMessage(message, P_CUE_FILE_STATUS, CUE_FILE_STATUS_LENGTH);
    message.SetDataBufferUBYTE(action, 0);
    message.SetDataBufferString(name.toUtf8().left(NAME_LENGTH).constData(), 1);
    InformOtherObjects(message);
}
