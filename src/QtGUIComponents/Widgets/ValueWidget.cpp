#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cValueWidget::cValueWidget(ULONG Flags, QWidget* parent) : cValueWidgetBase(Flags, parent) {}

cValueWidget::cValueWidget(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle,
                           QWidget* parent)
    : cValueWidgetBase(Style, Size, Flags, DisplayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG Flags,
                           eDisplayStyle DisplayStyle, QWidget* parent)
    : cValueWidgetBase(ValueStyle, UnitsStyle, Flags, DisplayStyle, parent)
{
    UpdateSizes();
}

cValueWidget::cValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, sValueWidgetImages* Images,
                           ULONG Flags, QWidget* parent)
    : cValueWidgetBase(ValueStyle, UnitsStyle, Images, Flags, parent)
{
    UpdateSizes();
}

cValueWidget::~cValueWidget()
{
    emit AboutToBeDeleted();
}

void cValueWidget::Init(const sFontStyle& Style, eDisplayStyle DisplayStyle)
{
    InitBase(Style, Style, DisplayStyle, nullptr);
    UpdateSizes();
}

void cValueWidget::Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, eDisplayStyle DisplayStyle,
                        sValueWidgetImages* Images)
{
    InitBase(ValueStyle, UnitsStyle, DisplayStyle, Images);
    UpdateSizes();
}

cWidthValueWidget::cWidthValueWidget(ULONG Flags, QWidget* parent) : cValueWidgetBase(Flags, parent)
{
    SetCustomStyle(QStringLiteral("WIDTH"));
}

void cWidthValueWidget::Init(const sFontStyle& Style, eDisplayStyle DisplayStyle)
{
    InitBase(Style, Style, DisplayStyle, nullptr);
    UpdateSizes();
}

void cWidthValueWidget::UpdateSliderPixmap()
{
    SetSliderImage(cProjectGraphicsFactory::Instance()->GetCachedPixmap<cProjectGraphicsFactory::ValueWidgetSlider>(
        size(), SliderKey(double(GetPosition()), "WIDTH")));
    cDrawingUtility::Update(this);
}
