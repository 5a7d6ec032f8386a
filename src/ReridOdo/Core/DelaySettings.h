#pragma once

// The delay units' global settings.
// Not finished: its settings and storage come with the channel processing engine.
class cDelaySettings
{
};
