#include "TouchScreen/Core/UITalkbackNetObject.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Pages/TalkbackAssignmentForm.h"

#include <cstdio>

namespace
{
const char* const TALK_ASSIGN_SWITCH = "Control Surface Talk Assign-Level Switch";
const char* const CHANNEL_MAPPER = "Channel Mapper";
constexpr UWORD P_ASSIGN_SWITCH = PARAMETER_BASE + 0;
constexpr UWORD P_ACTIVATION = PARAMETER_BASE + 1;
constexpr UWORD P_FIRST_GROUP_NAME = PARAMETER_BASE + 2;
constexpr UWORD MAPPER_ACTIVATION = PARAMETER_BASE + 384;
constexpr UWORD MAPPER_FIRST_GROUP_NAME = PARAMETER_BASE + 360;
constexpr int ACTIVATION_LENGTH = cUITalkbackNetObject::NUMBER_OF_GROUPS + 1;
constexpr int FORM_LAYER = 13;
} // namespace

cUITalkbackNetObject::cUITalkbackNetObject(QObject* parent, const char* name)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateStaticAssignments();
    connect(this, &cUITalkbackNetObject::AssignSwitchStateChangedSignal, this,
            &cUITalkbackNetObject::AssignSwitchStateChangedSlot);
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    if (mFormShown)
    {
        RemoveTalkbackAssignFormFromGlobalLayer();
    }
    Unregister();
}

void cUITalkbackNetObject::CreateStaticAssignments()
{
    char path[128];
    std::snprintf(path, sizeof(path), "%s%s", cSurfaceDiscovery::GetSurfacePrefix(), TALK_ASSIGN_SWITCH);
    QueueLinkCommand(path, PARAMETER_BASE, GetName(), P_ASSIGN_SWITCH, false, false, false);
    std::snprintf(path, sizeof(path), "%s%s", cDiscovery::GetRackPrefix(), CHANNEL_MAPPER);
    QueueLinkCommand(path, MAPPER_ACTIVATION, GetName(), P_ACTIVATION, false, false, false);
    for (UWORD group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        QueueLinkCommand(path, UWORD(MAPPER_FIRST_GROUP_NAME + group), GetName(), UWORD(P_FIRST_GROUP_NAME + group),
                         false, true, false);
    }
}

void cUITalkbackNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == P_ASSIGN_SWITCH)
    {
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Talk assign switch message too short");
            return;
        }
        emit AssignSwitchStateChangedSignal(message.GetDataBufferUBYTE(0));
        return;
    }
    if (message.mMethod == P_ACTIVATION)
    {
        Activated(message);
        return;
    }
    const int group = int(message.mMethod) - P_FIRST_GROUP_NAME;
    if (group >= 0 && group < NUMBER_OF_GROUPS)
    {
        const char* text = reinterpret_cast<const char*>(message.GetData());
        mGroupNames[size_t(group)] = QString::fromUtf8(text, int(qstrnlen(text, uint(message.GetLength()))));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

QString cUITalkbackNetObject::ActivationNotice(const QList<int>& groups, bool membersChanged) const
{
    if (groups.isEmpty())
    {
        return QString();
    }
    QString notice;
    if (groups.size() == 1)
    {
        const int group = groups.first();
        const QString& name = mGroupNames[size_t(group - 1)];
        notice = name == QString("Talkback Group %1").arg(group)
                     ? QString("Talkback activated on %1").arg(name)
                     : QString("Talkback activated on %1 (Group %2)").arg(name).arg(group);
    }
    else
    {
        QStringList numbers;
        for (int group : groups)
        {
            numbers << QString::number(group);
        }
        notice = "Talkback activated on Talkback Groups " + numbers.join(", ");
    }
    if (membersChanged)
    {
        notice += ", members have changed";
    }
    return notice;
}

void cUITalkbackNetObject::Activated(const cTVNetMessage& message)
{
    if (message.GetLength() < ACTIVATION_LENGTH)
    {
        TRACE_ERROR("Talkback activation message too short: %d", message.GetLength());
        return;
    }
    QList<int> groups;
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        if (message.GetDataBufferUBYTE(group) != 0)
        {
            groups << group + 1;
        }
    }
    const QString notice = ActivationNotice(groups, message.GetDataBufferUBYTE(NUMBER_OF_GROUPS) != 0);
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (!notice.isEmpty() && holder != nullptr && holder->GetNotificationPopupProxy() != nullptr)
    {
        emit holder->GetNotificationPopupProxy()->NewTimedPopup(notice, NOTICE_TIME_MS);
    }
}

void cUITalkbackNetObject::AssignSwitchStateChangedSlot(UBYTE state)
{
    if (state != 0)
    {
        AddTalkbackAssignFormToGlobalLayer();
    }
    else
    {
        RemoveTalkbackAssignFormFromGlobalLayer();
    }
}

namespace
{
// The settings screen's dialog and its form, or null after the trace.
cTalkbackAssignmentForm* SettingsScreenForm(cUserInterfaceDialog*& dialog)
{
    dialog = cUserInterfaceDialog::GetDialogForScreen(SETTINGS_SCREEN);
    if (dialog == nullptr)
    {
        TRACE_ERROR("UserInterfaceDialog is NULL");
        return nullptr;
    }
    if (dialog->GetTalkbackAssignmentForm() == nullptr)
    {
        TRACE_ERROR("TalkbackAssignmentForm is NULL");
    }
    return dialog->GetTalkbackAssignmentForm();
}
} // namespace

void cUITalkbackNetObject::AddTalkbackAssignFormToGlobalLayer()
{
    cUserInterfaceDialog* dialog = nullptr;
    cTalkbackAssignmentForm* form = SettingsScreenForm(dialog);
    if (form == nullptr)
    {
        return;
    }
    mFormShown = true;
    sLayeredWidgetDetail detail;
    detail.mWidget = form;
    detail.mGeometry = form->geometry();
    detail.mLayer = FORM_LAYER;
    detail.mBlocking = true;
    dialog->PublicAddToGlobalLayer(detail);
}

void cUITalkbackNetObject::RemoveTalkbackAssignFormFromGlobalLayer()
{
    cUserInterfaceDialog* dialog = nullptr;
    cTalkbackAssignmentForm* form = SettingsScreenForm(dialog);
    if (form == nullptr)
    {
        return;
    }
    mFormShown = false;
    form->AboutToBeRemovedFromGlobalLayer();
    dialog->PublicRemoveFromGlobalLayer(form);
}
