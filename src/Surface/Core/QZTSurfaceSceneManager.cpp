#include "Surface/Core/QZTSurfaceSceneManager.h"

#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/SceneStorageManagerBase.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneRoot.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
using cFilter = cSurfaceSceneSafesOrRecallFilter;

constexpr UBYTE NUMBER_OF_IO_SLOTS = 2;
constexpr int IP_CONTROLLERS_PER_KIND = 16;
constexpr int NUMBER_OF_GPIO_UNITS = 8;
constexpr int GPIO_FLAGS_PER_UNIT = 16;
constexpr int INPUTS_PER_SLOT = 128;
constexpr char LOG_UNIT[] = "Surface";

// Rows of the system-object table that the update names again.
enum eRow
{
    ROW_LEFT_BANK = 0,
    ROW_LED_BRIGHTNESS = 3,
    ROW_NAME_COLOUR_MANAGER = 4,
    ROW_MIDI_STRIPS = 5,
    ROW_SOFT_CONTROLS = 6,
    ROW_SOFT_ROTARIES = 7,
    ROW_ANALOGUE_INPUTS = 8,
    ROW_QSNAKE_ANALOGUE_INPUTS = 10,
    ROW_QSNAKE_DIGITAL_INPUTS = 11,
    ROW_QSNAKE_DIGITAL_OUTPUTS = 12,
    ROW_OUTPUT_POLARITY = 13,
    ROW_RC6_MANAGERS = 14,
    ROW_GPIO_MANAGERS = 17,
    ROW_SLOT_4_ANALOGUE_INPUTS = 18,
    ROW_SLOT_4_DIGITAL_INPUTS = 19,
    ROW_SLOT_5_ANALOGUE_INPUTS = 21,
    ROW_SLOT_5_DIGITAL_INPUTS = 22,
    ROW_RTA_CONTROL = 24
};

} // namespace

// Row 21 has no comma before "Number": the objects are made under that name.
const cQZTSurfaceSceneManager::sSystemObjectRow cQZTSurfaceSceneManager::mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS] =
    {{1, "Channel Left Bank Switcher", false, false},
     {1, "Channel Middle Bank Switcher", false, false},
     {1, "Channel Right Bank Switcher", false, false},
     {1, "LED Brightness", false, false},
     {1, "MIDI Strip Name Colour Manager", true, false},
     {32, "Surface Strip, MIDI %02d", false, false},
     {1, "Surface Soft Controls", true, false},
     {1, "Soft Rotaries Control Manager", true, false},
     {8, "Surface Analogue Input, Number %02d", false, true},
     {2, "Surface Digital Input, Number %02d", false, false},
     {32, "Surface QSnake Analogue Input, Number %02d", false, true},
     {16, "Surface QSnake Digital Input, Number %02d", false, false},
     {16, "Surface QSnake Digital Output, Number %02d", false, false},
     {1, "Surface Output Socket Polarity", true, false},
     {16, "Surface RC6 Manager %02d", false, false},
     {16, "Surface RC8 Manager %02d", false, false},
     {16, "Surface RC1 Manager %02d", false, false},
     {8, "Surface RC GPIO Manager %02d", true, false},
     {128, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", false, true},
     {64, "Surface Port B QSnake Digital Input, Slot 4, Number %02d", false, false},
     {64, "Surface Port B QSnake Digital Output, Slot 4, Number %02d", false, false},
     {128, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", false, true},
     {64, "Surface Port B QSnake Digital Input, Slot 5, Number %02d", false, false},
     {64, "Surface Port B QSnake Digital Output, Slot 5, Number %02d", false, false},
     {1, "Surface RTA Control", false, false}};

cQZTSurfaceSceneManager::cQZTSurfaceSceneManager(const char* name, cSurfaceSceneRoot* surface,
                                                 cSceneStorageManagerBase* storageManager)
    : cSceneManager(name, storageManager, CACHE_SIZE), mSurface(surface)
{
}

cQZTSurfaceSceneManager::~cQZTSurfaceSceneManager()
{
    Unregister();
}

// ---- Messages

void cQZTSurfaceSceneManager::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= SURFACE_RECALL_ROLE_0 && method < SURFACE_RECALL_ROLE_0 + NUMBER_OF_ROLES)
    {
        SurfaceRecallRequest(message);
        return;
    }
    if (method >= DROP_UNDO_BACKUP_ROLE_0 && method < DROP_UNDO_BACKUP_ROLE_0 + NUMBER_OF_ROLES)
    {
        RemoveSurfaceUndoBackup(UBYTE(method - DROP_UNDO_BACKUP_ROLE_0));
        return;
    }
    if (method >= LAST_RECALLED_ROLE_0 && method < LAST_RECALLED_ROLE_0 + NUMBER_OF_ROLES)
    {
        StoreLastSceneNumberRecalled(message);
        return;
    }
    switch (method)
    {
    case RTA_SAFE:
        RTASafeAnswered(message);
        return;
    case COPY_FILTER_STARTED:
    case COPY_FILTER_PROGRESS:
    case COPY_FILTER_COMPLETE:
        InformOtherObjects(message);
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
        return;
    case SET_SCENE_NAME:
    case SET_SCENE_DESCRIPTION:
    case SET_SCENE_LOCKED:
    case SET_SCENE_CROSS_FADE_TIME:
        RefuseHeaderEdit(method);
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
        ResetUndoSceneNumber();
        return;
    case COPY_RECALL_FILTERS:
        CopyRecallFilters(message);
        return;
    case UNDO_BACKUP_INFORMATION:
        GetUndoBackupInfo(message);
        return;
    case UNDO_SCENE_STORE:
        UndoSceneStoreRequest(message);
        return;
    case RESET_UNDO_STORE_SCENE_NUMBER:
        ResetUndoBackup();
        return;
    case PREVIEW_MODE:
        SetPreviewModeStatus(&message);
        return;
    default:
        cSceneManager::EntrypointMessage(message);
        return;
    }
}

void cQZTSurfaceSceneManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    if (mRackSceneManagerHandle != NOBODY && connectionId == mRackSceneManagerConnection)
    {
        TRACE_NOTIFICATION("%s: the connection to %s ended", GetName(), mRackSceneManagerName.c_str());
        mRackSceneManagerConnection = NOBODY;
        mRackSceneManagerHandle = NOBODY;
        EndRTAWait();
    }
    if (IsPreviewActive() && connectionId == mPreviewConnection)
    {
        SetPreviewModeStatus(nullptr);
    }
    cSceneManager::ConnectionTerminated(connectionId, flag);
}

void cQZTSurfaceSceneManager::CreateAssignments()
{
    mRackSceneManagerName = std::string(GetRackUnitPrefix()) + RACK_SCENE_MANAGER_NAME;
    for (UWORD parameter = DROP_UNDO_BACKUP_ROLE_0; parameter < DROP_UNDO_BACKUP_ROLE_0 + NUMBER_OF_ROLES; ++parameter)
    {
        QueueLinkCommand(GetName(), parameter, mRackSceneManagerName.c_str(), parameter, false, false, true);
    }
    SeekRackSceneManager();
}

void cQZTSurfaceSceneManager::SeekRackSceneManager()
{
    if (!mRackSceneManagerName.empty())
    {
        StartOwnSeek(mRackSceneManagerName.c_str());
    }
}

void cQZTSurfaceSceneManager::OwnObjectFound(const char*, UWORD connectionId, UWORD handle)
{
    mRackSceneManagerConnection = handle == NOBODY ? NOBODY : connectionId;
    mRackSceneManagerHandle = handle;
}

// ---- Scene contents

void cQZTSurfaceSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& entry)
{
    AddAllOptionCardObject(entry);
    AddAllSystemObjects(entry);
}

const cNetObject* cQZTSurfaceSceneManager::GetOptionCardObject(UBYTE slot) const
{
    const cPortBPlusManager* ports = mSurface ? mSurface->GetPortBPlusManager() : nullptr;
    const cOptionCardDriverBase* driver = ports ? ports->GetOptionCardDriver(slot) : nullptr;
    return driver ? driver->GetNetObject() : nullptr;
}

void cQZTSurfaceSceneManager::AddAllOptionCardObject(sSceneObjectInfo& entry)
{
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_SLOTS; ++slot)
    {
        if (const cNetObject* object = GetOptionCardObject(slot))
        {
            sSceneObjectInfo card = entry;
            qstrncpy(card.mObjectName, object->GetName(), sizeof(card.mObjectName));
            AddObjectToScene(card);
        }
    }
}

void cQZTSurfaceSceneManager::AddAllSystemObjects(sSceneObjectInfo& entry)
{
    sSceneObjectInfo object = entry;
    for (const sSystemObjectRow& row : mSystemObjects)
    {
        object.mUpdateWithStoredStatus = row.mStoredStatus;
        object.mRelativeUpdate = row.mRelativeUpdate;
        for (int number = 1; number <= row.mCount; ++number)
        {
            std::snprintf(object.mObjectName, sizeof(object.mObjectName), row.mFormat, number);
            AddObjectToScene(object);
        }
    }
}

// ---- Scene slots

void cQZTSurfaceSceneManager::LoadMemoryScene(UWORD scene)
{
    switch (scene)
    {
    case UNDO_STORE_SCENE:
        if (IsUserScene(mUndoStore.mSceneNumber))
        {
            mScene.CopyFrom(mUndoStoreScene);
        }
        return;
    case PREVIEW_SCENE:
        mScene.CopyFrom(mPreviewScene);
        return;
    case UPDATE_SCENE:
        mScene.CopyFrom(mUpdateScene);
        return;
    case UNDO_SCENE:
        mScene.CopyFrom(mUndoScene);
        return;
    default:
        mScene.Reset();
        return;
    }
}

void cQZTSurfaceSceneManager::CopymSceneToUndoScene()
{
    mUndoScene.CopyFrom(mScene);
}

void cQZTSurfaceSceneManager::CopymSceneToUpdateScene()
{
    mUpdateScene.CopyFrom(mScene);
}

void cQZTSurfaceSceneManager::CopymSceneToPreviewScene()
{
    mPreviewScene.CopyFrom(mScene);
}

void cQZTSurfaceSceneManager::SendCurrentSettings()
{
    if (GetRequesterConnection() != NOBODY && GetRequesterHandle() != NOBODY)
    {
        SendWholeSceneTo(GetRequesterConnection(), GetRequesterHandle(), M_REPLY_OK, mScene);
    }
}

bool cQZTSurfaceSceneManager::LoadUserScene(UWORD scene, const char* action)
{
    if (!IsUserScene(scene))
    {
        TRACE_ERROR("%s of scene %d refused", action, int(scene));
        return false;
    }
    if (GetStorage()->LoadScene(scene, mWorkScene) == cSceneStorageManagerBase::SCENE_UNREADABLE)
    {
        TRACE_ERROR("%s: scene %d is left as it is, its file could not be read", action, int(scene) + 1);
        return false;
    }
    return true;
}

// ---- Transfers and copies

void cQZTSurfaceSceneManager::SceneDownload(const cTVNetMessage& message)
{
    UWORD scene = NO_SCENE;
    if (!TakeUserSceneRequest(message, scene) || message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    if (scene == GetCurrentSceneNumber() && IsCurrentSceneModified())
    {
        SavemScene();
    }
    GetStorage()->LoadScene(scene, mWorkScene);
    SendWholeSceneTo(message.mConnectionId, message.mSource, M_REPLY_OK, mWorkScene);
}

void cQZTSurfaceSceneManager::CopyScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Scene copy without a scene number");
        return;
    }
    if (LoadUserScene(message.GetDataBufferUWORD(0), "Scene copy"))
    {
        GetStorage()->SaveScene(CLIPBOARD_SCENE, mWorkScene);
    }
}

void cQZTSurfaceSceneManager::PasteScene(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Scene paste without a scene number");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!IsUserScene(scene))
    {
        TRACE_ERROR("Scene paste into scene %d refused", int(scene));
        return;
    }
    GetStorage()->LoadScene(CLIPBOARD_SCENE, mWorkScene);
    GetStorage()->SaveScene(scene, mWorkScene);
    if (scene == GetCurrentSceneNumber())
    {
        ForgetCurrentScene();
    }
    SceneHeaderChangedHere(scene);
    if (IsStatePassive())
    {
        ExamineSyncQueue();
    }
}

void cQZTSurfaceSceneManager::RefuseHeaderEdit(UWORD method)
{
    switch (method)
    {
    case SET_SCENE_NAME:
        TRACE_ERROR("Scene names are not set on surface");
        break;
    case SET_SCENE_DESCRIPTION:
        TRACE_ERROR("Scene descriptions are not set on surface");
        break;
    case SET_SCENE_LOCKED:
        TRACE_ERROR("Scene locks are not set on surface");
        break;
    default:
        TRACE_ERROR("Scene crossfades are not set on surface");
        break;
    }
}

// ---- Recall filters

void cQZTSurfaceSceneManager::SceneGetRecallFilters(const cTVNetMessage& message)
{
    if (!HasSceneNumber(message, "Recall filter request"))
    {
        return;
    }
    if (!LoadUserScene(message.GetDataBufferUWORD(0), "Recall filter request"))
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (message.mConnectionId == NOBODY || message.mSource == NOBODY)
    {
        return;
    }
    cTVNetMessage reply;
    mWorkScene.CreateRecallFilterPartMessage(0, reply);
    reply.mConnectionId = message.mConnectionId;
    reply.mDestination = message.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SyscallSendMessage(reply);
}

void cQZTSurfaceSceneManager::SceneSetRecallFilters(const cTVNetMessage& message)
{
    if (message.GetLength() < 2 + cFilter::GetMessageLength())
    {
        TRACE_ERROR("Recall filter set of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!LoadUserScene(scene, "Recall filter set"))
    {
        return;
    }
    int offset = 2;
    cFilter& filter = mWorkScene.GetRecallFilter();
    filter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    mWorkScene.GetHeader().mHasFilters = filter.AreAnyFiltersSet();
    if (scene == GetCurrentSceneNumber())
    {
        mScene.GetRecallFilter() = filter;
        mScene.GetHeader().mHasFilters = mWorkScene.GetHeader().mHasFilters;
    }
    GetStorage()->SaveScene(scene, mWorkScene);
    SceneHeaderChangedHere(scene);
    if (IsStatePassive())
    {
        ExamineSyncQueue();
    }
}

void cQZTSurfaceSceneManager::CopyRecallFilters(const cTVNetMessage& message)
{
    UWORD source = NO_SCENE;
    std::vector<UWORD> targets;
    if (UnpackCopyRecallFilters(message, source, targets))
    {
        CopyRecallFilters(source, targets);
    }
}

void cQZTSurfaceSceneManager::CopyRecallFilters(UWORD source, const std::vector<UWORD>& targets)
{
    if (!LoadUserScene(source, "Recall filter copy"))
    {
        return;
    }
    InformCopyFilter(COPY_FILTER_STARTED, nullptr);
    const cFilter filter = mWorkScene.GetRecallFilter();
    const size_t count = targets.size();
    for (size_t k = 0; k < count; ++k)
    {
        const UWORD target = targets[k];
        if (LoadUserScene(target, "Recall filter copy"))
        {
            mWorkScene.GetRecallFilter() = filter;
            mWorkScene.GetHeader().mHasFilters = filter.AreAnyFiltersSet();
            GetStorage()->SaveScene(target, mWorkScene);
            SceneHeaderChangedHere(target);
            if (target == GetCurrentSceneNumber())
            {
                ForgetCurrentScene();
            }
        }
        const UBYTE progress = UBYTE((k + 1) * 255 / count);
        InformCopyFilter(COPY_FILTER_PROGRESS, &progress);
    }
    InformCopyFilter(COPY_FILTER_COMPLETE, nullptr);
    if (IsStatePassive())
    {
        ExamineSyncQueue();
    }
}

void cQZTSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    if (mSurface)
    {
        mSurface->SetRecallFiltersAndRoleID(mScene.GetRecallFilter(), role, mRTASafe);
    }
}

// ---- Roles and recall

bool cQZTSurfaceSceneManager::RoleCanRecallScene(UBYTE role)
{
    if (role == 0)
    {
        return true;
    }
    const cSurfaceRoleManager* roles = mSurface ? mSurface->GetRoleManager() : nullptr;
    return roles && roles->GetCurrentRoleID() == role;
}

// A refused role makes no undo capture either: the undo scene keeps the state
// before the last recall that took place.
void cQZTSurfaceSceneManager::SurfaceRecallRequest(cTVNetMessage& message)
{
    const UBYTE role = UBYTE(message.mMethod - SURFACE_RECALL_ROLE_0);
    if (!RoleCanRecallScene(role))
    {
        TRACE_NOTIFICATION("Surface scene recall of role %d refused", int(role));
        return;
    }
    SceneRecall(message, role, false);
}

// Without the rack's scene manager, or while a recall is already pending, the
// recall goes on at once: a wait that nothing would end would block every
// later scene action.
bool cQZTSurfaceSceneManager::SurfaceWaitForRTASafe(UWORD scene, UBYTE role)
{
    if (mPendingRecallScene != NO_SCENE)
    {
        return false;
    }
    if (mRackSceneManagerHandle == NOBODY)
    {
        mRTASafe = false;
        SeekRackSceneManager();
        return false;
    }
    mPendingRecallScene = scene;
    mPendingRecallRole = role;
    cTVNetMessage request(2);
    request.SetDataBufferUWORD(scene, 0);
    request.mConnectionId = mRackSceneManagerConnection;
    request.mDestination = mRackSceneManagerHandle;
    request.mSource = GetHandle();
    request.mMethod = RTA_SAFE;
    SyscallSendMessage(request);
    return true;
}

void cQZTSurfaceSceneManager::RTASafeAnswered(const cTVNetMessage& message)
{
    if (GetState() != STATE_WAITING_TO_RECALL)
    {
        TRACE_ERROR("RTA safe answer without a recall waiting for it");
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("RTA safe answer without its flag");
        return;
    }
    mRTASafe = message.GetDataBufferUBYTE(0) != 0;
    ProcessEvent(EVENT_RECALL_WAIT_OVER, nullptr);
}

void cQZTSurfaceSceneManager::EndRTAWait()
{
    if (GetState() == STATE_WAITING_TO_RECALL)
    {
        mRTASafe = false;
        ProcessEvent(EVENT_RECALL_WAIT_OVER, nullptr);
    }
}

void cQZTSurfaceSceneManager::SurfacePendingSceneRecall()
{
    SceneRecall(mPendingRecallScene, mPendingRecallRole);
    mPendingRecallScene = NO_SCENE;
    mPendingRecallRole = 0xFF;
}

void cQZTSurfaceSceneManager::SendSceneRecallComplete()
{
    cSceneManager::SendSceneRecallComplete();
    if (mSurface)
    {
        mSurface->SceneRecalled();
    }
}

void cQZTSurfaceSceneManager::EditorSceneRecallInformOthers(UWORD scene, UBYTE role)
{
    cTVNetMessage report(3);
    report.SetDataBufferUWORD(scene, 0);
    report.SetDataBufferUBYTE(role, 2);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = EDITOR_RECALLED_SCENE;
    InformOtherObjects(report);
}

// ---- Event log

void cQZTSurfaceSceneManager::LogRecallScene(UWORD scene)
{
    LogUnitSceneRecall(LOG_UNIT, scene);
}

void cQZTSurfaceSceneManager::LogSceneDelete(UWORD scene)
{
    LogUnitSceneDelete(LOG_UNIT, scene);
}

// ---- Manual-scope update

void cQZTSurfaceSceneManager::ApplyManualScopeSceneUpdate(cTVNetMessage& message, int& offset)
{
    if (!mManualUpdateFilter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset) ||
        !mManualUpdateRackFilter.GetOtherSceneSafesOrRecallFilterFromTVNetMessage(message, offset))
    {
        TRACE_ERROR("Manual scene update of %d bytes without its filters", int(message.GetLength()));
        FailSceneUpdate();
        return;
    }
    offset += cReridOdoSceneSafesOrRecallFilter::GetOtherMessageLength();
    ManualScopeSceneUpdate();
    if (mSurface)
    {
        mSurface->SetUpdateFilters(mManualUpdateFilter);
    }
    if (IsSceneActionQueueEmpty())
    {
        EndSceneUpdate();
    }
}

void cQZTSurfaceSceneManager::ManualScopeSceneUpdate()
{
    UWORD scene = NO_SCENE;
    while (TakeSceneToUpdate(scene))
    {
        if (!GetSceneHeader(scene).mHasData)
        {
            continue;
        }
        sSceneObjectInfo entry;
        entry.mSceneNumber = scene;
        entry.mAction = MANUAL_SCENE_UPDATE_ACTION;
        UpdateScenesBankSwitchers(entry);
        UpdateSoftRotaryControls(entry);
        UpdateScenesSoftkeys(entry);
        UpdateScenesOthers(entry);
        UpdateScenesMicPres(entry);
        UpdateScenesMIDIStrips(entry);
        UpdateIPControllers(entry);
        UpdateGPIOUnitManagers(entry);
        UpdateOptionCardObjects(entry);
    }
}

void cQZTSurfaceSceneManager::QueueUpdate(sSceneObjectInfo& entry, const char* name, bool relative, bool storedStatus)
{
    qstrncpy(entry.mObjectName, name, sizeof(entry.mObjectName));
    UpdateObjectInScene(entry, relative, storedStatus);
}

void cQZTSurfaceSceneManager::QueueUpdate(sSceneObjectInfo& entry, const char* format, int number, bool relative,
                                          bool storedStatus)
{
    std::snprintf(entry.mObjectName, sizeof(entry.mObjectName), format, number);
    UpdateObjectInScene(entry, relative, storedStatus);
}

bool cQZTSurfaceSceneManager::AnyFlagSet(int first, int count) const
{
    for (int flag = first; flag < first + count; ++flag)
    {
        if (mManualUpdateFilter.GetFlag(flag))
        {
            return true;
        }
    }
    return false;
}

void cQZTSurfaceSceneManager::UpdateScenesBankSwitchers(sSceneObjectInfo& entry)
{
    for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        if (mManualUpdateFilter.GetFlag(cFilter::FADER_BANKS_FIRST + bank))
        {
            QueueUpdate(entry, mSystemObjects[ROW_LEFT_BANK + bank].mFormat, false, false);
        }
    }
}

void cQZTSurfaceSceneManager::UpdateSoftRotaryControls(sSceneObjectInfo& entry)
{
    if (AnyFlagSet(cFilter::SOFT_ROTARIES_FIRST, cFilter::NUMBER_OF_SOFT_ROTARY_FLAGS))
    {
        QueueUpdate(entry, mSystemObjects[ROW_SOFT_ROTARIES].mFormat, false, true);
    }
}

// The soft keys take what their scene holds whatever the filter selects.
void cQZTSurfaceSceneManager::UpdateScenesSoftkeys(sSceneObjectInfo& entry)
{
    QueueUpdate(entry, mSystemObjects[ROW_SOFT_CONTROLS].mFormat, false, true);
}

void cQZTSurfaceSceneManager::UpdateScenesOthers(sSceneObjectInfo& entry)
{
    if (mManualUpdateFilter.GetFlag(cFilter::LED_BRIGHTNESS))
    {
        QueueUpdate(entry, mSystemObjects[ROW_LED_BRIGHTNESS].mFormat, false, false);
    }
    if (mManualUpdateFilter.GetFlag(cFilter::DIGITAL_OUTPUTS))
    {
        const sSystemObjectRow& outputs = mSystemObjects[ROW_QSNAKE_DIGITAL_OUTPUTS];
        for (int number = 1; number <= outputs.mCount; ++number)
        {
            QueueUpdate(entry, outputs.mFormat, number, false, false);
        }
    }
    if (mManualUpdateFilter.GetFlag(cFilter::OUTPUT_POLARITY))
    {
        QueueUpdate(entry, mSystemObjects[ROW_OUTPUT_POLARITY].mFormat, false, false);
    }
    if (mManualUpdateRackFilter.mOther.mFlags[sReridOdoOtherSceneSafeRecallFilter::RTA_CONTROL])
    {
        QueueUpdate(entry, mSystemObjects[ROW_RTA_CONTROL].mFormat, false, false);
    }
}

// An even expander input also updates the digital input it shares.
void cQZTSurfaceSceneManager::UpdateInputPairs(sSceneObjectInfo& entry, int firstFlag, int count, int analogueRow,
                                               int digitalRow)
{
    for (int input = 0; input < count; ++input)
    {
        if (!mManualUpdateFilter.GetFlag(firstFlag + input))
        {
            continue;
        }
        QueueUpdate(entry, mSystemObjects[analogueRow].mFormat, input + 1, true, false);
        if (input % 2 == 0)
        {
            QueueUpdate(entry, mSystemObjects[digitalRow].mFormat, input / 2 + 1, false, false);
        }
    }
}

void cQZTSurfaceSceneManager::UpdateScenesMicPres(sSceneObjectInfo& entry)
{
    for (int input = 0; input < cFilter::NUMBER_OF_PREAMPS; ++input)
    {
        if (mManualUpdateFilter.GetFlag(cFilter::PREAMPS_FIRST + input))
        {
            QueueUpdate(entry, mSystemObjects[ROW_ANALOGUE_INPUTS].mFormat, input + 1, true, false);
        }
    }
    UpdateInputPairs(entry, cFilter::QSNAKE_PREAMPS_FIRST, cFilter::NUMBER_OF_QSNAKE_PREAMPS,
                     ROW_QSNAKE_ANALOGUE_INPUTS, ROW_QSNAKE_DIGITAL_INPUTS);
    UpdateInputPairs(entry, cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST, INPUTS_PER_SLOT, ROW_SLOT_4_ANALOGUE_INPUTS,
                     ROW_SLOT_4_DIGITAL_INPUTS);
    UpdateInputPairs(entry, cFilter::PORT_B_PLUS_QSNAKE_PREAMPS_FIRST + INPUTS_PER_SLOT, INPUTS_PER_SLOT,
                     ROW_SLOT_5_ANALOGUE_INPUTS, ROW_SLOT_5_DIGITAL_INPUTS);
}

// The name and colour manager is always updated: it takes its own per-strip
// flags from the surface root.
void cQZTSurfaceSceneManager::UpdateScenesMIDIStrips(sSceneObjectInfo& entry)
{
    for (int strip = 0; strip < cFilter::NUMBER_OF_MIDI_STRIPS; ++strip)
    {
        if (mManualUpdateFilter.GetFlag(cFilter::MIDI_STRIPS_FIRST + 2 * strip))
        {
            QueueUpdate(entry, mSystemObjects[ROW_MIDI_STRIPS].mFormat, strip + 1, false, false);
        }
    }
    QueueUpdate(entry, mSystemObjects[ROW_NAME_COLOUR_MANAGER].mFormat, false, true);
}

void cQZTSurfaceSceneManager::UpdateIPControllers(sSceneObjectInfo& entry)
{
    for (int flag = 0; flag < cFilter::NUMBER_OF_IP_CONTROLLER_FLAGS; ++flag)
    {
        if (mManualUpdateFilter.GetFlag(cFilter::IP_CONTROLLERS_FIRST + flag))
        {
            const int kind = flag / IP_CONTROLLERS_PER_KIND;
            QueueUpdate(entry, mSystemObjects[ROW_RC6_MANAGERS + kind].mFormat, flag % IP_CONTROLLERS_PER_KIND + 1,
                        false, false);
        }
    }
}

void cQZTSurfaceSceneManager::UpdateGPIOUnitManagers(sSceneObjectInfo& entry)
{
    for (int unit = 0; unit < NUMBER_OF_GPIO_UNITS; ++unit)
    {
        if (AnyFlagSet(cFilter::GPIO_CONTROLLERS_FIRST + unit * GPIO_FLAGS_PER_UNIT, GPIO_FLAGS_PER_UNIT))
        {
            QueueUpdate(entry, mSystemObjects[ROW_GPIO_MANAGERS].mFormat, unit + 1, false, true);
        }
    }
}

void cQZTSurfaceSceneManager::UpdateOptionCardObjects(sSceneObjectInfo& entry)
{
    for (UBYTE slot = 0; slot < NUMBER_OF_IO_SLOTS; ++slot)
    {
        const cNetObject* object = GetOptionCardObject(slot);
        if (object && mManualUpdateFilter.GetFlag(cFilter::PORT_B_PLUS_FIRST + slot))
        {
            QueueUpdate(entry, object->GetName(), false, false);
        }
    }
}

// ---- Last recalled scene and undo of a recall

cLastSceneInfo cQZTSurfaceSceneManager::GetLastSceneRecalledInfo(UBYTE) const
{
    return cLastSceneInfo(mLastRecalled, 0, false);
}

void cQZTSurfaceSceneManager::PublishLastScene(UBYTE kind)
{
    cTVNetMessage report(cLastSceneInfo::MESSAGE_SIZE);
    GetLastSceneRecalledInfo(0).AddToMessage(report, 0);
    report.mConnectionId = NOBODY;
    report.mSource = NOBODY;
    report.mMethod = UWORD(LAST_RECALLED_ROLE_0 + kind);
    InformOtherObjects(report);
}

void cQZTSurfaceSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool)
{
    if (!IsRole(role) || !RoleCanRecallScene(role))
    {
        return;
    }
    mUndoSceneNumber = mLastRecalled;
    mLastRecalled = scene;
    PublishLastScene(role);
}

void cQZTSurfaceSceneManager::StoreLastSceneNumberRecalled(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Last recalled scene of %d bytes refused", int(message.GetLength()));
        return;
    }
    mLastRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQZTSurfaceSceneManager::UndoSceneRecall(const cTVNetMessage& message)
{
    const UBYTE kind = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : NO_ROLE;
    if (!IsRole(kind))
    {
        TRACE_ERROR("Undo scene recall of kind %d refused", int(kind));
        return;
    }
    // The undo scene is read afresh from its slot.
    if (GetCurrentSceneNumber() == UNDO_SCENE)
    {
        ForgetCurrentScene();
    }
    SceneRecall(UNDO_SCENE, 0);
    mLastRecalled = mUndoSceneNumber;
    PublishLastScene(kind);
}

void cQZTSurfaceSceneManager::ResetUndoSceneNumber()
{
    mUndoSceneNumber = NO_SCENE;
}

// ---- Undo of a store

void cQZTSurfaceSceneManager::CreateUndoStoreScene(UBYTE role, UWORD scene)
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
    mUndoStore.mState = 1;
    mUndoStore.mRole = role;
    mUndoStore.mSceneNumber = scene;
    mUndoStoreScene.CopyFrom(mScene);
}

void cQZTSurfaceSceneManager::InformEmpty(UWORD parameter, UWORD connectionId, UWORD source)
{
    cTVNetMessage report(0);
    report.mConnectionId = connectionId;
    report.mSource = source;
    report.mDestination = NOBODY;
    report.mMethod = parameter;
    InformOtherObjects(report);
}

// Every other unit drops its backup of the role: only one unit can undo the
// last store of a role. The requester itself is not told.
void cQZTSurfaceSceneManager::SendRemoveSurfaceUndoBackup(UWORD source, UWORD connectionId, UBYTE role)
{
    if (source == 0 || connectionId == NOBODY)
    {
        TRACE_ERROR("SendRemoveSurfaceUndoBackup - invalid Originating Surface Source or ConnectionId");
        return;
    }
    if (!IsRole(role))
    {
        TRACE_ERROR("Invalid RoleID = %d", int(role));
        return;
    }
    if (source == NOBODY)
    {
        return;
    }
    InformEmpty(UWORD(DROP_UNDO_BACKUP_ROLE_0 + role), connectionId, source);
}

void cQZTSurfaceSceneManager::RemoveSurfaceUndoBackup(UBYTE role)
{
    if (role == NO_ROLE)
    {
        TRACE_ERROR("Invalid RoleID");
        return;
    }
    if (mUndoStore.mState == 1 && mUndoStore.mRole == role)
    {
        ResetUndoBackup();
    }
}

void cQZTSurfaceSceneManager::ResetUndoBackup()
{
    mUndoStore = sUndoStoreBackup();
    mUndoStoreScene.GetHeader().mHasData = false;
    InformEmpty(UNDO_BACKUP_CLEARED, NOBODY, NOBODY);
}

void cQZTSurfaceSceneManager::UndoSceneStoreRequest(const cTVNetMessage& message)
{
    if (!IsStatePassive())
    {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = UndoSceneStore(message);
    SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    if (scene != NO_SCENE)
    {
        SceneHeaderChangedHere(scene);
        ExamineSyncQueue();
    }
}

// The role of the request is only checked, not compared with the backup's: the
// backup is the surface's one undo of a store.
UWORD cQZTSurfaceSceneManager::UndoSceneStore(const cTVNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : NO_ROLE;
    bool allowed = true;
    if (!IsRole(role))
    {
        TRACE_ERROR("UndoSceneStore : Invalid Role ID:%d", int(role));
        allowed = false;
    }
    const UWORD scene = mUndoStore.mSceneNumber;
    const cSurfaceRoleManager* roles = mSurface ? mSurface->GetRoleManager() : nullptr;
    if (mUndoStore.mState != 1 || !IsUserScene(scene) ||
        (roles && (scene < roles->GetCurrentRoleProfile().mFirstAllowedScene ||
                   scene > roles->GetCurrentRoleProfile().mLastAllowedScene)))
    {
        allowed = false;
    }
    if (!allowed)
    {
        if (cPreferencesManager* preferences = mSurface ? mSurface->GetPreferencesManager() : nullptr)
        {
            preferences->ControlBlocked();
        }
        return NO_SCENE;
    }
    UpdatemScene(UNDO_STORE_SCENE, 0);
    GetStorage()->SaveScene(scene, mScene);
    // The working scene stood for the backup; the stored scene is read afresh.
    ForgetCurrentScene();
    ResetUndoBackup();
    return scene;
}

void cQZTSurfaceSceneManager::GetUndoBackupInfo(const cTVNetMessage& message)
{
    SendUndoBackupInfo(message.mConnectionId, message.mSource);
}

void cQZTSurfaceSceneManager::SendUndoBackupInfo(UWORD connectionId, UWORD handle)
{
    if (connectionId == NOBODY || handle == NOBODY)
    {
        return;
    }
    cTVNetMessage reply(UNDO_BACKUP_INFO_LENGTH);
    reply.SetDataBufferUBYTE(mUndoStore.mRole, 0);
    reply.SetDataBufferUWORD(mUndoStore.mSceneNumber, 1);
    reply.SetDataBufferUWORD(UWORD(mUndoStore.mState), 3);
    reply.SetDataBufferUBYTE(mUndoStoreScene.GetHeader().mHasData ? 1 : 0, 5);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SyscallSendMessage(reply);
}

// ---- Preview

// Entering captures the state of the moment while the hardware goes offline;
// leaving recalls the previewed state, or with a second byte set the state
// from before preview.
void cQZTSurfaceSceneManager::SetPreviewModeStatus(const cTVNetMessage* message)
{
    if (!IsStatePassive())
    {
        InformPreviewState();
        return;
    }
    if (message && message->GetLength() < 1)
    {
        TRACE_ERROR("Preview mode message without its switch");
        return;
    }
    const bool on = message && message->GetDataBufferUBYTE(0) != 0;
    if (on == IsPreviewActive())
    {
        return;
    }
    SetPreviewActive(on);
    if (on)
    {
        mPreviewConnection = message->mConnectionId;
        mPreviewSavedLastRecalled = mLastRecalled;
        mPreviewScene.Reset();
        AddAllObjectsToScene(PREVIEW_SCENE, 0, NOBODY, NOBODY);
        InformOtherObjects(*message);
        if (mSurface)
        {
            mSurface->SetScenePreviewMode(true);
        }
        return;
    }
    if (mSurface)
    {
        mSurface->SetScenePreviewMode(false);
    }
    CancelSceneUpdate(nullptr);
    mPreviewConnection = NOBODY;
    mLastRecalled = mPreviewSavedLastRecalled;
    mPreviewSavedLastRecalled = NO_SCENE;
    for (UBYTE kind = 0; kind < NUMBER_OF_ROLES; ++kind)
    {
        PublishLastScene(kind);
    }
    const bool restoreStart = message && message->GetLength() >= 2 && message->GetDataBufferUBYTE(1) != 0;
    if (!restoreStart)
    {
        AddAllObjectsToScene(PREVIEW_SCENE, 0, NOBODY, NOBODY);
    }
    SceneRecall(PREVIEW_SCENE, 0);
    if (message)
    {
        InformOtherObjects(*message);
    }
    else
    {
        InformPreviewState();
    }
}
