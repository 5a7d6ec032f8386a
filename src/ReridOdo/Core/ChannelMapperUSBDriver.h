#pragma once

// The channel mapper of the rack's patching.
// Not finished: the patch, its storage and the insert assignments come with patching.
class cChannelMapperUSBDriver
{
};
