#pragma once

#include "TouchScreen/Forms/Pages/PlaceholderPageForm.h"

// Not finished: an empty page with its title; the page's content comes with its own screens.
class cProcessingForm : public cPlaceholderPageForm
{
    Q_OBJECT

public:
    cProcessingForm(const cControlData& ControlData, QWidget* parent);
    void ShowActiveTab() { ++mShowActiveTabCount; }
    int GetShowActiveTabCount() const { return mShowActiveTabCount; }
    void ChangeProccessingTab(int) {}
    void ForceMultiChannelTabForChannelType(class cChannel*) {}
    void TryToTFTConnectFilter(bool) {}

private:
    void CreateSetupMenuPopup();
    int mShowActiveTabCount = 0;
};
