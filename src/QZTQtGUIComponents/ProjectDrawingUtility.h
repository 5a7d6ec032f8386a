#pragma once

// The program's drawing helpers for meters, graphs and strips.
// Not finished: draws nothing until the widgets that use it exist.
class cProjectDrawingUtility
{
};
