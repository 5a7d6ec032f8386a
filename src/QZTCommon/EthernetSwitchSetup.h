#pragma once

// Set-up driver of an I/O port's Ethernet switch.
//
// Not finished: nothing is set up yet; the switch driver comes with the
// option cards. The surface never makes one.
class cEthernetSwitchSetup
{
public:
    cEthernetSwitchSetup() = default;
    virtual ~cEthernetSwitchSetup() = default;
};
