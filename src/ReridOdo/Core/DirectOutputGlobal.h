#pragma once

// The direct outputs' global settings.
// Not finished: its settings and storage come with the channel processing engine.
class cDirectOutputGlobal
{
};
