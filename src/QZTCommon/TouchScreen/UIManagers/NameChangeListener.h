#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QString>

class cUINameColourManager;

// Told by the name and colour manager when the name of a strip it listens to
// changes: of the engine's changes on the dispatcher thread, of the user's on
// the thread that made them. So a listener is deleted under the dispatcher
// lock, never while the dispatcher may be telling it.
class cNameChangeListener
{
public:
    // Stops listening: the manager must not tell a listener that is gone.
    virtual ~cNameChangeListener();
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;

protected:
    // Listens to the UI-manager holder's name manager for the strip, and for
    // no other: the previous strip is let go. No strip listens to nothing.
    void ListenToStripName(sChannelStripKey key);

private:
    cUINameColourManager* mNameManager = nullptr;
    sChannelStripKey mListenedKey;
};
