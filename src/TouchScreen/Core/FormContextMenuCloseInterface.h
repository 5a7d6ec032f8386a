#pragma once

// Asked before a form's context menu closes on a press outside it, by a form
// whose menu may hold unfinished edits.
class cFormContextMenuCloseInterface
{
public:
    virtual ~cFormContextMenuCloseInterface() = default;
    // True: the menu may close.
    virtual bool CheckClose() = 0;
};
