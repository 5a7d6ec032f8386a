#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TouchScreen/Core/ChannelStripPopupBase.h"

#include <QList>

class cFormBase;
class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// Picks one channel strip by type and number against a target strip that its
// owner sets: Apply and Cancel are enabled only while the choice differs from
// the target, and Cancel returns the choice to the target. On Apply the owner
// reads the current key; the popup never changes the mixer itself.
class cChannelSelectPopup : public cChannelStripPopupBase
{
    Q_OBJECT

public:
    cChannelSelectPopup(cFormBase* Form, const char* Name, QWidget* parent);

    void SetChannelTypes(const QList<sChannelStripKey>& Types);
    void SetTitle(const QString& Title);
    void SetTargetChannelStripKey(sChannelStripKey Key);
    sChannelStripKey GetCurrentChannelStripKey() const { return mCurrentKey; }
    sChannelStripKey GetTargetChannelStripKey() const { return mTargetKey; }
    void Display();
    void UpdateChannelName();

    // Owners that change several things at once: suspend, change, then
    // perform with what suspend returned.
    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool Perform);
    void TestForDirtyStatus();

    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    QString GetChannelNameText() const;
    bool IsNumberShown() const;

public slots:
    void CancelChanges();
    void ChannelTypeChanged(int Index) override;
    void ChannelNumberChanged() override;
    void MixerConfigurationChanged() override;

private:
    void CreateUI();

    QList<sChannelStripKey> mChannelTypes;
    sChannelStripKey mCurrentKey;
    sChannelStripKey mTargetKey;
    bool mDirtyTestSuspended = false;
    cStyledPanel* mPanel = nullptr;
    cLabeledComponent* mNumberComponent = nullptr;
    cTextDisplay* mChannelName = nullptr;
};
