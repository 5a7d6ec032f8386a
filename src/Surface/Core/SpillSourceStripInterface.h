#pragma once

// What the spill manager needs of the strip of the DCA it spills: the strip's
// mix LED flashes while its members are spread over the banks.
class cSpillSourceStripInterface
{
public:
    virtual ~cSpillSourceStripInterface() = default;
    virtual void SetMixFlashing(bool on) = 0;
};
