#pragma once

#include "TouchScreen/Core/FormBase.h"

class cSelectTargetMixRackForm;

// Hosts the mix-rack target form, on the unconnected screens or in set-up,
// and receives its popups' results.
class cSelectTargetMixRackFormParent : public cFormBase
{
    Q_OBJECT

public:
    cSelectTargetMixRackFormParent(bool InSetup, const cControlData& ControlData, QWidget* parent);

    cSelectTargetMixRackForm* GetForm() const { return mForm; }

protected:
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;

private:
    static constexpr int HOLDER_WIDTH = 790;
    static constexpr int HOLDER_HEIGHT = 520;
    static constexpr int UNCONNECTED_FORM_TOP = 100;

    cSelectTargetMixRackForm* mForm;
};
