#include "TouchScreen/Core/TFTSoftRotaryManager.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/SurfaceLinks.h"

#include <cstdio>

namespace
{
constexpr UWORD CONTROLLER_VALUE = 0x1000;
constexpr UWORD CONTROLLER_RANGE = 0x1002;
constexpr UWORD CONTROLLER_DELTA = 0x1004;
constexpr UWORD SWITCH_OR_LED = 0x1000;

const char* RowWord(bool Upper)
{
    return Upper ? "Upper" : "Lower";
}
} // namespace

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType Type)
    : QObject(nullptr), cNetObject(GetObjectName(Type), NUMBER_OF_PARAMETERS), mType(Type)
{
    for (auto& row : mRingColours)
    {
        for (auto& colour : row)
        {
            colour = RGB_LED_OFF;
        }
    }
    CreateAssignments();
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager()
{
    Unregister();
}

const char* cTFTSoftRotaryManager::GetObjectName(eTouchScreenType Type)
{
    return Type == PROCESSING_SCREEN ? "TFT Processing Soft Rotary Manager Name"
                                     : "TFT Settings Soft Rotary Manager Name";
}

const char* cTFTSoftRotaryManager::GetScreenWord() const
{
    switch (mType)
    {
    case PROCESSING_SCREEN:
        return "Processing";
    case SETTINGS_SCREEN:
    case UNIFIED_SCREEN:
        return "Settings";
    default:
        TRACE_ERROR("Unknown touchscreen type: %d", int(mType));
        return nullptr;
    }
}

void cTFTSoftRotaryManager::FillPath(char* Buffer, const char* Format, bool Upper, int Number) const
{
    if (const char* screen = GetScreenWord())
    {
        char name[PATH_SIZE];
        std::snprintf(name, sizeof(name), Format, screen, RowWord(Upper), Number);
        std::snprintf(Buffer, PATH_SIZE, "%s%s", GetSurfacePrefix(), name);
    }
}

void cTFTSoftRotaryManager::FillRotaryPath(char* Buffer, bool Upper, UBYTE Index) const
{
    if (Index < ROTARIES_PER_ROW)
    {
        FillPath(Buffer, "Control Surface %s Soft %s %d Rotary", Upper, Index + 1);
    }
}

void cTFTSoftRotaryManager::FillRotaryLEDPath(char* Buffer, bool Upper, UBYTE Index) const
{
    if (Index < ROTARIES_PER_ROW)
    {
        FillPath(Buffer, "Control Surface %s Soft %s %d Rotary LED", Upper, Index + 1);
    }
}

void cTFTSoftRotaryManager::FillInSwitchPath(char* Buffer, bool Upper) const
{
    FillPath(Buffer, "Control Surface %s Soft %s In Switch", Upper);
}

void cTFTSoftRotaryManager::FillInSwitchLEDPath(char* Buffer, bool Upper) const
{
    FillPath(Buffer, "Control Surface %s Soft %s In LED", Upper);
}

void cTFTSoftRotaryManager::FillPeakLEDPath(char* Buffer, bool Upper) const
{
    FillPath(Buffer, "Control Surface %s Soft %s Peak LED", Upper);
}

void cTFTSoftRotaryManager::CreateAssignments()
{
    if (GetScreenWord() == nullptr || !CanLinkToSurface())
    {
        return;
    }
    const char* self = GetName();
    char path[PATH_SIZE];
    std::snprintf(path, sizeof(path), "%sSoft Rotaries Control Manager", GetSurfacePrefix());
    QueueLinkCommand(path, mType == PROCESSING_SCREEN ? PROCESSING_PAGE_METHOD : SETTINGS_PAGE_METHOD, self, P_PAGE,
                     false, true, true);
    for (const bool upper : {true, false})
    {
        for (UBYTE index = 0; index < ROTARIES_PER_ROW; ++index)
        {
            FillRotaryPath(path, upper, index);
            QueueLinkCommand(self, RowMethod(P_UPPER_RANGE, upper) + index, path, CONTROLLER_RANGE, false, false,
                             false);
            QueueLinkCommand(path, CONTROLLER_VALUE, self, RowMethod(P_UPPER_VALUE, upper) + index, false, false, true);
            QueueLinkCommand(path, CONTROLLER_DELTA, self, RowMethod(P_UPPER_DELTA, upper) + index, false, false,
                             false);
            FillRotaryLEDPath(path, upper, index);
            QueueLinkCommand(self, RowMethod(P_UPPER_RING, upper) + index, path, SWITCH_OR_LED, false, true, false);
        }
        FillPeakLEDPath(path, upper);
        QueueLinkCommand(self, RowMethod(P_UPPER_PEAK_LED, upper), path, SWITCH_OR_LED, false, false, false);
        FillInSwitchPath(path, upper);
        QueueLinkCommand(path, SWITCH_OR_LED, self, RowMethod(P_UPPER_IN_SWITCH, upper), false, false, false);
        FillInSwitchLEDPath(path, upper);
        QueueLinkCommand(self, RowMethod(P_UPPER_IN_LED, upper), path, SWITCH_OR_LED, false, false, false);
    }
}

eRGBLEDColours cTFTSoftRotaryManager::GetRotaryLEDColour(bool Upper, UBYTE Index) const
{
    return Index < ROTARIES_PER_ROW ? mRingColours[Upper ? 0 : 1][Index].load() : RGB_LED_OFF;
}

void cTFTSoftRotaryManager::PostToSelf(UWORD Method, UBYTE Value)
{
    cTVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = Method;
    message.SetDataBufferUBYTE(Value, 0);
    SyscallSendMessage(message);
}

void cTFTSoftRotaryManager::SetCurrentPage(UBYTE Page)
{
    if (Page != mCurrentPage)
    {
        PostToSelf(P_PAGE, Page);
    }
}

void cTFTSoftRotaryManager::SetRotaryLEDColour(bool Upper, UBYTE Index, eRGBLEDColours Colour)
{
    if (Index >= ROTARIES_PER_ROW)
    {
        TRACE_ERROR("Soft rotary %d out of range", int(Index));
        return;
    }
    if (mRingColours[Upper ? 0 : 1][Index].exchange(Colour) != Colour)
    {
        SendRotaryLEDState(Upper, Index);
    }
}

void cTFTSoftRotaryManager::SendRotaryLEDState(bool Upper, UBYTE Index)
{
    if (Index < ROTARIES_PER_ROW)
    {
        PostToSelf(RowMethod(P_UPPER_RING, Upper) + Index, UBYTE(GetRotaryLEDColour(Upper, Index)));
    }
}

void cTFTSoftRotaryManager::TurnOffInSwitchLED(bool Upper)
{
    PostToSelf(RowMethod(P_UPPER_IN_LED, Upper), 0);
}

void cTFTSoftRotaryManager::TurnOffPeakLED(bool Upper)
{
    PostToSelf(RowMethod(P_UPPER_PEAK_LED, Upper), 0);
}

void cTFTSoftRotaryManager::EntrypointMessage(cTVNetMessage& Message)
{
    if (Message.mMethod == P_PAGE)
    {
        if (HasParameterData(Message, 1, GetName()))
        {
            mCurrentPage = Message.GetDataBufferUBYTE(0);
            emit SoftRotaryPage(mCurrentPage);
            InformOtherObjects(Message);
        }
        return;
    }
    if (Message.mMethod >= P_UPPER_RANGE && Message.mMethod <= P_LAST)
    {
        InformOtherObjects(Message);
        return;
    }
    cNetObject::EntrypointMessage(Message);
}

void cTFTSoftRotaryManager::UpdateNewObject(UWORD ConnectionId, UWORD Handle, UWORD Method, UWORD SourceMethod)
{
    for (const bool upper : {true, false})
    {
        const UWORD first = RowMethod(P_UPPER_RING, upper);
        if (SourceMethod >= first && SourceMethod < first + ROTARIES_PER_ROW)
        {
            PrepareSyncReply(mReplyMessage, ConnectionId, Handle, Method, 1);
            mReplyMessage.mSource = GetHandle();
            mReplyMessage.SetDataBufferUBYTE(UBYTE(GetRotaryLEDColour(upper, UBYTE(SourceMethod - first))), 0);
            SyscallSendMessage(mReplyMessage);
            return;
        }
    }
    TRACE_ERROR("Method undefined at this level");
}
