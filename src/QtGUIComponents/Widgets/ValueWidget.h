#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// The value widget forms create.
class cValueWidget : public cValueWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText)

public:
    cValueWidget(ULONG Flags, QWidget* parent);
    cValueWidget(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle, QWidget* parent);
    cValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG Flags, eDisplayStyle DisplayStyle,
                 QWidget* parent);
    cValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, sValueWidgetImages* Images, ULONG Flags,
                 QWidget* parent);
    ~cValueWidget() override;

    void Init(const sFontStyle& Style, eDisplayStyle DisplayStyle);
    void Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, eDisplayStyle DisplayStyle,
              sValueWidgetImages* Images);
};

// A value widget for filter widths: its own slider image, the unquantised position.
class cWidthValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cWidthValueWidget(ULONG Flags, QWidget* parent);

    void Init(const sFontStyle& Style, eDisplayStyle DisplayStyle);

private slots:
    void UpdateSliderPixmap() override;
};
