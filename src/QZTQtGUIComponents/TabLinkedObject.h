#pragma once

// What a tab shows: its content may refuse that the user leaves the tab.
class cTabLinkedObject
{
public:
    virtual ~cTabLinkedObject() = default;
    virtual bool TabCanClose() { return true; }
};
