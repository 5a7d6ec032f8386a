#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cMeterWidgetBase::cMeterWidgetBase(QWidget* parent) : cSquishableWidget(parent) {}

cMeterWidgetBase::~cMeterWidgetBase()
{
    emit AboutToBeDeleted();
}

void cMeterWidgetBase::NewMeterValueLog(GAIN Value, GAIN Peak)
{
    mValue.store(Value);
    mPeak.store(Peak);
    if (cBasicMeterWidget::mAllowUpdates)
    {
        cDrawingUtility::Update(this);
    }
}

void cMeterWidgetBase::SetDisplayStateToggle(bool Toggle)
{
    mDisplayStateToggle.store(Toggle);
    cDrawingUtility::Update(this);
}

void cMeterWidgetBase::SetName(const char* Name)
{
    setObjectName(QString::fromLatin1(Name));
}

void cMeterWidgetBase::SetConnected(bool Connected)
{
    mConnected = Connected;
    cDrawingUtility::Update(this);
}
