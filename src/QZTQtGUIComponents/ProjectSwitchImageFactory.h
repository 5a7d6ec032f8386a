#pragma once

// The program's own switch images.
// Not finished: makes no images until the switches draw their own.
class cProjectSwitchImageFactory
{
};
