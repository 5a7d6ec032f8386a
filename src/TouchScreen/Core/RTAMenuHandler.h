#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

class cPlaceholderPageForm;

// Serves RTA screen 1 or 2; the page is made on first use.
// Not finished: the page is an empty placeholder; the analyser itself comes
// with the meters screens.
class cRTAMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT

public:
    cRTAMenuHandler(cMenuHandlerParent* Parent, unsigned char Index);

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    unsigned char GetIndex() const { return mIndex; }

private:
    unsigned char mIndex;
};
