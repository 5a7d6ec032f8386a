#pragma once

// The external devices of the rack.
// Not finished: its devices and storage come with the external devices.
class cExternalDeviceManager
{
};
