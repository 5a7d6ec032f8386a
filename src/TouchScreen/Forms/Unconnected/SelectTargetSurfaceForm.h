#pragma once

#include "TouchScreen/Forms/Unconnected/SelectTargetFormBase.h"

// Chooses the surface the touch screen connects to, from the surfaces found
// or by a typed address; applying restarts the program for the new surface.
class cSelectTargetSurfaceForm : public cSelectTargetFormBase
{
    Q_OBJECT

public:
    static constexpr const char* FIND_NAME = "QZT Surface Find";

    explicit cSelectTargetSurfaceForm(cFormBase* Holder);

protected:
    QString GetTargetText() const override;
    bool MatchesChoice(const sUnit& Unit) override { return Unit.mAddress == mChosenAddress; }
    void ApplyTarget(const char* HostName) override;

private:
    static constexpr int FORM_WIDTH = 350;
    static constexpr int FORM_HEIGHT = 390;
};
