#pragma once

#include "TVNet/QT/ConnectionThreadControllerBase.h"

// An accepted connection; its thread runs at normal priority.
class cServerConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT

public:
    cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor);
};
