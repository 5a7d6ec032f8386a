#pragma once

// Talks to the external devices.
// Not finished: comes with the external devices.
class cExternalDeviceController
{
};
