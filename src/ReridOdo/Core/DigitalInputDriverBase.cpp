#include "ReridOdo/Core/DigitalInputDriverBase.h"

#include "ReridOdo/Core/EX32DigitalInput.h"

void cDigitalInputDriverBase::SetRecallFilter(UWORD pair, bool filter)
{
    if (cEX32DigitalInput* input = GetEX32DigitalInput(pair))
    {
        input->SetRecallFilter(filter);
    }
}
