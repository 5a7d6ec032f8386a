#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <memory>

class cFormBase;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sFontStyle;

// Chooses the channel strip whose send one custom rotary controls: a type
// from a drop-down, a number, a preview of the strip and a red cross when the
// strip does not exist in the current mixer configuration. Apply and Cancel
// are enabled only while the choice differs from the rotary's stored
// definition; the owner stores the choice on ApplyPressed().
class cCustomRotaryPopup : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr int MOST_CHANNEL_TYPES = 255;

    cCustomRotaryPopup(int Id, cFormBase* Form, const QString& Name, QWidget* parent);
    ~cCustomRotaryPopup() override;

    void SetChannelTypes(const QList<eChannelStripType>& Types);
    void SetSelectedChannelStripKey(sChannelStripKey Key);
    sChannelStripKey GetSelectedChannelStripKey() const { return mSelectedKey; }
    sCustomRotaryDefinition GetCustomRotaryUISetting() const;
    bool IsSelectionValid() const;
    bool IsFormDirty() const;
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void UpdateIsValidState();
    void Display();
    void Close();
    bool IsShown() const { return mShown; }
    QRect GetLayerRect() const { return mLayerRect; }

    QString GetTitle() const { return mTitle; }
    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver.get(); }
    cRotaryAssignWidget* GetRotaryAssignWidget() const { return mRotaryAssign; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    bool IsCrossShown() const;

signals:
    void ApplyPressed();

public slots:
    void ApplyChanges();
    void ResetChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    static QString TrCommon(const char* text, const char* comment = nullptr);
    static const sFontStyle& Font(int style);
    static cSwitchWidget* NewButton(QWidget* parent, const char* name, const char* style, const QString& label);

    void CreateUI();
    void CreateDrivers(const QString& Name);
    void ConnectSignalSlots();

    int mId;
    cFormBase* mForm;
    QRect mLayerRect;
    bool mShown = false;
    bool mDirty = true;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mSelectedKey{MONO_AUX_CHANNEL, 0};
    QString mTitle;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cValueWidget* mNumberEdit = nullptr;
    cImageWidget* mValidImage = nullptr;
    cRotaryAssignWidget* mRotaryAssign = nullptr;
    std::unique_ptr<cListboxControlDriverWrapper> mTypeDriver;
    std::unique_ptr<cUserControlDataRepresenter> mNumberDriver;
};
