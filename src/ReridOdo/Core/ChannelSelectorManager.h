#pragma once

// Tells the views which channels exist on the expander links.
// Not finished: comes with patching and the expander links.
class cChannelSelectorManager
{
};
