#pragma once

#include "TVNet/Core/NetObject.h"

// "Surface Screen State Echo": relays the screen state between the surface's
// two touch screens, each linked two-way to its parameter.
class cScreenStateEcho : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Screen State Echo";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD SCREEN_STATE_PARAMETER = PARAMETER_BASE;

    cScreenStateEcho();
    ~cScreenStateEcho() override;

    void EntrypointMessage(cTVNetMessage& message) override;
};
