#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

// Picks one channel strip by type and number against a target strip that its
// owner sets: Apply and Cancel are enabled only while the choice differs from
// the target, and Cancel returns the choice to the target. On Apply the owner
// reads the current key; the popup never changes the mixer itself.
class cChannelSelectPopup : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr int MOST_CHANNEL_TYPES = 255;

    cChannelSelectPopup(cFormBase* Form, const char* Name, QWidget* parent);
    ~cChannelSelectPopup() override;

    void SetChannelTypes(const QList<sChannelStripKey>& Types);
    void SetTitle(const QString& Title);
    void SetTargetChannelStripKey(sChannelStripKey Key);
    sChannelStripKey GetCurrentChannelStripKey() const { return mCurrentKey; }
    sChannelStripKey GetTargetChannelStripKey() const { return mTargetKey; }
    void Display();
    void Close();
    void UpdateChannelName();
    bool IsShown() const { return mShown; }
    QRect GetLayerRect() const { return mLayerRect; }

    // Owners that change several things at once: suspend, change, then
    // perform with what suspend returned.
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool Perform);
    void TestForDirtyStatus();

    cListSelectionWidget* GetTypeList() const { return mTypeList; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver.get(); }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    QString GetChannelNameText() const;
    bool IsNumberShown() const;

signals:
    void ApplyPressed();

public slots:
    void ApplyChanges();
    void CancelChanges();
    void ChannelTypeChanged(int Index);
    void ChannelNumberChanged();
    void ExternalCloseRequest(QPoint Point);
    void MixerConfigurationChanged();

private:
    void CreateUI();
    void CreateDrivers(const char* Name);
    void ConnectSignalSlots();

    cFormBase* mForm;
    QRect mLayerRect;
    QList<sChannelStripKey> mChannelTypes;
    sChannelStripKey mCurrentKey;
    sChannelStripKey mTargetKey;
    bool mDirtyTestSuspended = false;
    bool mShown = false;
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cListSelectionWidget* mTypeList = nullptr;
    cLabeledComponent* mNumberComponent = nullptr;
    cValueWidget* mNumberEdit = nullptr;
    cTextDisplay* mChannelName = nullptr;
    std::unique_ptr<cListboxControlDriverWrapper> mTypeDriver;
    std::unique_ptr<cUserControlDataRepresenter> mNumberDriver;
};
