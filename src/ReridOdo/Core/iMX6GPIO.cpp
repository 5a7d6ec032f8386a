#include "ReridOdo/Core/iMX6GPIO.h"

bool ciMX6GPIO::GetJumper(int index) const
{
    return index >= 0 && index < NUMBER_OF_JUMPERS && mJumpers[index] != 0;
}
