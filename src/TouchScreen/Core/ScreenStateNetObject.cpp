#include "TouchScreen/Core/ScreenStateNetObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/SurfaceLinks.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>

cScreenStateNetObject::cScreenStateNetObject(eTouchScreenType Type) : cNetObject(GetObjectName(Type), 1), mType(Type)
{
    if (CanLinkToSurface())
    {
        QueueSurfaceLink("Surface Screen State Echo", P_SCREEN_STATE, GetName(), P_SCREEN_STATE, true, false, true);
    }
}

cScreenStateNetObject::~cScreenStateNetObject()
{
    Unregister();
}

const char* cScreenStateNetObject::GetObjectName(eTouchScreenType Type)
{
    return Type == PROCESSING_SCREEN ? "Processing Screen State NetObject" : "Settings Screen State NetObject";
}

void cScreenStateNetObject::SetScreenState(eTFTSwitchStates TFTState, eScreenState ScreenState)
{
    if (gRegistryRouter == nullptr)
    {
        return;
    }
    cSyscallLocker lock;
    PrepareInformMessage(mSendMessage, P_SCREEN_STATE, 2);
    mSendMessage.mSource = GetHandle();
    mSendMessage.SetDataBufferUBYTE(UBYTE(TFTState), 0);
    mSendMessage.SetDataBufferUBYTE(UBYTE(ScreenState), 1);
    InformOtherObjects(mSendMessage);
}

void cScreenStateNetObject::EntrypointMessage(cTVNetMessage& Message)
{
    if (Message.mMethod != P_SCREEN_STATE)
    {
        cNetObject::EntrypointMessage(Message);
        return;
    }
    if (!HasParameterData(Message, 2, GetName()))
    {
        return;
    }
    const UBYTE tft = Message.GetDataBufferUBYTE(0);
    const UBYTE screen = Message.GetDataBufferUBYTE(1);
    if (tft >= NUMBER_OF_TFT_SWITCH_STATES || screen > SCREEN_STATE_LAST)
    {
        TRACE_ERROR("Screen state (%d, %d) out of range for \"%s\"", int(tft), int(screen), GetName());
        return;
    }
    // The dialog lives on the GUI thread; both steps go there in the order received.
    const eTouchScreenType type = mType;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [type, tft, screen]
        {
            cUserInterfaceDialog* dialog = cUserInterfaceDialog::GetDialogForScreen(type);
            if (dialog == nullptr)
            {
                return;
            }
            if (dialog->GetTFTState() != tft)
            {
                dialog->SetTFTState(eTFTSwitchStates(tft));
            }
            dialog->SetScreenState(eScreenState(screen));
        },
        Qt::QueuedConnection);
}
