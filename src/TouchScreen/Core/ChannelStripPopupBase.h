#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSwitchWidget;
class cUserControlDataRepresenter;
class cValueWidget;
struct sFontStyle;

// What the popups that pick a channel strip share: a type list and a number
// edit, each with its external control driver, and Apply and Cancel. Shown on
// its form's popup layer; a touch outside closes it. The owner reads the
// choice on ApplyPressed().
class cChannelStripPopupBase : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr int MOST_CHANNEL_TYPES = 255;

    ~cChannelStripPopupBase() override;

    void Close();
    bool IsShown() const { return mShown; }
    QRect GetLayerRect() const { return mLayerRect; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver.get(); }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }

signals:
    void ApplyPressed();

public slots:
    void ApplyChanges();
    void ExternalCloseRequest(QPoint Point);
    virtual void ChannelTypeChanged(int Index) = 0;
    virtual void ChannelNumberChanged() = 0;
    virtual void MixerConfigurationChanged() = 0;

protected:
    cChannelStripPopupBase(cFormBase* Form, QWidget* parent);

    static QString TrCommon(const char* text, const char* comment = nullptr);
    static const sFontStyle& Font(int style);

    // Apply and Cancel, centred in the row with Gap between them.
    void CreateApplyCancelButtons(QWidget* Row, const char* LayoutName, const char* ApplyName, const char* CancelName,
                                  int Gap);
    // The number edit, labelled "Channel Number" in its component.
    void CreateNumberEdit(cLabeledComponent* Component, const char* Name);
    void CreateDrivers(const QByteArray& Name);
    // Everything but Cancel, whose meaning is each popup's own.
    void ConnectSignalSlots();
    void FillTypeList(const QList<eChannelStripType>& Types);
    void AddToPopupLayer();

    cFormBase* mForm;
    QRect mLayerRect;
    bool mShown = false;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cValueWidget* mNumberEdit = nullptr;
    std::unique_ptr<cListboxControlDriverWrapper> mTypeDriver;
    std::unique_ptr<cUserControlDataRepresenter> mNumberDriver;
};
