#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// Follows the surface's talk assign switch and the rack's talkback groups.
// Not finished: only the object under its name; the links, the assignment
// form on the global layer and the activation notices come with the talkback
// objects.
class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    explicit cUITalkbackNetObject(const char* Name);
    ~cUITalkbackNetObject() override;
};
