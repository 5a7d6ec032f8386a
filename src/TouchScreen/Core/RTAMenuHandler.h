#pragma once

#include "TouchScreen/Core/MenuHandlerBase.h"

class cPlaceholderPageForm;

// Serves RTA screen 1 or 2; the page is made on first use. The page is the
// meters screens' to fill: until then it is an empty placeholder page.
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
