#include "QtGUIComponents/Widgets/LEDWidgetDriver.h"

#include "QtGUIComponents/Widgets/LEDWidgetBase.h"
#include "TVNet/Core/LEDObject.h"
#include "TVNet/Core/LinkCommandQueue.h"

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase* Widget, const char* Name) : cLEDBaseDriver(Name), mWidget(Widget)
{
    mWidget->setObjectName(QString::fromLatin1(Name));
}

void cLEDWidgetDriver::Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove)
{
    QueueLinkCommand(SourceName, SourceParameter, GetAudioObject()->GetName(), M_LED_STATE, Remove != 0, true, false);
}

void cLEDWidgetDriver::WriteLed(UBYTE State)
{
    mWidget->SetLED(State);
}
