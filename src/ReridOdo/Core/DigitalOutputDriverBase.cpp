#include "ReridOdo/Core/DigitalOutputDriverBase.h"

#include "ReridOdo/Core/EX32DigitalOutput.h"

void cDigitalOutputDriverBase::SetRecallFilter(UWORD pair, bool filter)
{
    if (cEX32DigitalOutput* output = GetEX32DigitalOutput(pair))
    {
        output->SetRecallFilter(filter);
    }
}
