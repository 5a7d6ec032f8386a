#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "TouchScreen/Core/ChannelStripPopupBase.h"

#include <QList>

class cFormBase;
class cImageWidget;
class cRotaryAssignWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// Chooses the channel strip whose send one custom rotary controls: a type
// from a drop-down, a number, a preview of the strip and a red cross when the
// strip does not exist in the current mixer configuration. Apply and Cancel
// are enabled only while the choice differs from the rotary's stored
// definition; the owner stores the choice on ApplyPressed().
class cCustomRotaryPopup : public cChannelStripPopupBase
{
    Q_OBJECT

public:
    cCustomRotaryPopup(int Id, cFormBase* Form, const QString& Name, QWidget* parent);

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

    QString GetTitle() const { return mTitle; }
    cRotaryAssignWidget* GetRotaryAssignWidget() const { return mRotaryAssign; }
    cSwitchWidget* GetResetButton() const { return mCancelButton; }
    bool IsCrossShown() const;

public slots:
    void ResetChanges();
    void ChannelTypeChanged(int Index) override;
    void ChannelNumberChanged() override;
    void MixerConfigurationChanged() override;

private:
    void CreateUI();

    int mId;
    bool mDirty = true;
    QList<eChannelStripType> mChannelTypes;
    sChannelStripKey mSelectedKey{MONO_AUX_CHANNEL, 0};
    QString mTitle;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cImageWidget* mValidImage = nullptr;
    cRotaryAssignWidget* mRotaryAssign = nullptr;
};
