#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ControlData.h"

#include <QSize>

class cDragAndDropFramework;
class cFormBase;
class cMenuHandlerBase;
class cUserInterfaceDialog;

// The fixed-size frame a form is shown in at a screen position. Its layered
// layout holds the form as the base layer and the form's popups above it.
// Deleting the holder deletes the form.
class cFormHolder : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cFormHolder(const cControlData& ControlData, cFormBase* Form, QSize Size, QWidget* parent = nullptr);
    ~cFormHolder() override;

    void Resize(QSize Size);
    cFormBase* GetForm() const { return mForm; }
    cLayeredWidgetLayout* GetLayeredWidgetLayout() const { return mLayout; }

    void FormCanClose(cMenuHandlerBase* Handler, int Index);
    void AboutToHideForm();
    void AboutToShowForm();
    void AboutToAnimateForm();
    void InstallDragAndDropFramework(cDragAndDropFramework* Framework) const;

    void PublicAddToLayer(sLayeredWidgetDetail Detail);
    void PublicRemoveFromLayer(QWidget* Widget);
    void PublicAddToGlobalLayer(sLayeredWidgetDetail Detail);
    void PublicRemoveFromGlobalLayer(QWidget* Widget);
    cUserInterfaceDialog* GetUserIntefraceDialog() const;

signals:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);

public:
    Q_INVOKABLE void AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    Q_INVOKABLE void RemoveingFromLayer(QWidget* Widget);

private:
    cFormBase* mForm;
    cLayeredWidgetLayout* mLayout;
};
