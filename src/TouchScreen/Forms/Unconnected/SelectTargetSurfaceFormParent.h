#pragma once

#include "TouchScreen/Core/FormBase.h"

class cSelectTargetSurfaceForm;

// Hosts the surface target form on the unconnected screens and receives its
// popup's result.
class cSelectTargetSurfaceFormParent : public cFormBase
{
    Q_OBJECT

public:
    cSelectTargetSurfaceFormParent(const cControlData& ControlData, QWidget* parent);

    cSelectTargetSurfaceForm* GetForm() const { return mForm; }

protected:
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;

private:
    static constexpr int HOLDER_WIDTH = 350;
    static constexpr int HOLDER_HEIGHT = 490;
    static constexpr int FORM_TOP = 100;

    cSelectTargetSurfaceForm* mForm;
};
