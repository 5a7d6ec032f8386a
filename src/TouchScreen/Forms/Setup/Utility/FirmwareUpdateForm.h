#pragma once

#include "TouchScreen/Core/FormBase.h"

// The firmware page: the versions of the units and updating the mix rack.
// Not finished: it is an empty page; the versions, the update files and
// the update itself come with the utility set-up pages.
class cFirmwareUpdateForm : public cFormBase
{
    Q_OBJECT

public:
    // LargeScreen asks for full-screen popups, Unconnected for the page shown
    // before any connection exists.
    cFirmwareUpdateForm(const cControlData& ControlData, bool LargeScreen, bool Unconnected, QWidget* parent);

    bool IsUnconnected() const { return mUnconnected; }

private:
    static constexpr int FORM_WIDTH = 790;
    static constexpr int FORM_HEIGHT = 510;

    bool mUnconnected;
};
