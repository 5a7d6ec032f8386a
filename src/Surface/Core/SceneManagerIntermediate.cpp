#include "Surface/Core/SceneManagerIntermediate.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QZTCommon/SyncFS.h"
#include "QZTCommon/Users/UserIdentification.h"
#include "Surface/Core/PreferencesManager.h"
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
constexpr UWORD SENTINEL_BEGINNING = 9890;
constexpr UWORD SENTINEL_END = 50456;
constexpr int NAME_FIELD = cSceneManagerIntermediate::NAME_LENGTH + 1;
constexpr int CUE_LIST_BYTES = 2 * cSceneManagerIntermediate::CUE_LIST_SIZE;
constexpr UWORD HIGHEST_FILE_ENTRY = 500;
constexpr UWORD SEEK_CACHE_SIZE = 4;

template <typename T> T* Allocate(cNonVolatileStorageManager& storage, unsigned long size = sizeof(T))
{
    return static_cast<T*>(storage.AllocateBBSRAM(size));
}
} // namespace

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage)
    : cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, SEEK_CACHE_SIZE)
{
    mSentinelBeginning = Allocate<UWORD>(storage);
    mLoadedName = Allocate<char>(storage, NAME_FIELD);
    mCueListDirty = Allocate<UBYTE>(storage);
    mCurrentIndex = Allocate<UWORD>(storage);
    mGoIndex = Allocate<UWORD>(storage);
    mSentinelEnd = Allocate<UWORD>(storage);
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
        this, "ReridOdo Scene Manager Intermediate Data", "", "ReridOdo Scene Manager");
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
            CueListFileStatusChanged(3, name);
        }
        else
        {
            DeleteCuelistFile(name);
            CueListFileStatusChanged(2, name);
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
        for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
        {
            mReplyMessage.SetDataBufferUWORD(mFilteredCueList[entry], 2 * entry);
        }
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

void cSceneManagerIntermediate::SceneStoreAll(UWORD scene)
{
    if (scene == NO_SCENE || !HasPermission(USER_PERMISSION_SCENE_STORE) || mRecallPending[RERIDODO_SCENE_DATA] ||
        mRecallPending[SURFACE_SCENE_DATA] || mReridOdoData->GetSceneLocked(scene) ||
        mReridOdoData->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
        mSurfaceData->GetState() != cSceneManagerIntermediateData::STATE_IDLE)
    {
        return;
    }
    if (scene < CUE_LIST_SIZE && mRoleManager &&
        (scene < mRoleManager->GetCurrentRoleProfile().mFirstAllowedScene ||
         scene > mRoleManager->GetCurrentRoleProfile().mLastAllowedScene))
    {
        if (mPreferencesManager)
        {
            mPreferencesManager->ControlBlocked();
        }
        return;
    }
    const UBYTE role = mRoleManager ? UBYTE(mRoleManager->GetCurrentRoleID()) : 0;
    mStorePending[RERIDODO_SCENE_DATA] = true;
    mStorePending[SURFACE_SCENE_DATA] = true;
    mReridOdoData->SceneStoreAll(scene, role);
    mSurfaceData->SceneStoreAll(scene, role);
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
    for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
    {
        message.SetDataBufferUWORD(mFilteredCueList[entry], 2 * entry);
    }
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
    if (message.GetLength() < CUE_LIST_BYTES)
    {
        TRACE_ERROR("Cue list message too short: %d bytes", message.GetLength());
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    UWORD list[CUE_LIST_SIZE];
    for (int entry = 0; entry < CUE_LIST_SIZE; ++entry)
    {
        list[entry] = message.GetDataBufferUWORD(2 * entry);
    }
    std::copy(std::begin(list), std::end(list), std::begin(mWorkingCueList));
    WriteCuelistFile(CUELIST_FILE_NAME, mWorkingCueList);
    CueListChanged();
    CueListFileStatusChanged(1, CUELIST_FILE_NAME);
    if (!IsCueListDirty())
    {
        SetDirty(true);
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
        CueListFileStatusChanged(1, name);
        return;
    }
    mCueFileNames.append(name);
    AnnounceName(P_CUE_FILE_NAME, name);
    CueListFileStatusChanged(0, name);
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
    CueListFileStatusChanged(1, GetLoadedCueListName());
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
    CueListFileStatusChanged(1, CUELIST_FILE_NAME);
    BuildCueFileList();
    for (const QString& file : mCueFileNames)
    {
        CueListFileStatusChanged(1, file);
    }
    SetLoadedName(name.left(NAME_LENGTH));
    SetDirty(dirty);
}
