#pragma once

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

// The one metering source a meter driver is linked to, remembered so that a
// new link can first remove the old one.
struct sMeterSourceLink
{
    void Remember(const char* Name, UWORD Parameter, bool NoBallistics)
    {
        mName = QByteArray(Name).left(sParameterLinkingCommand::PATH_SIZE - 1);
        mParameter = Parameter;
        mLinked = true;
        mNoBallistics = NoBallistics;
    }
    void Forget()
    {
        mLinked = false;
        mParameter = 0;
    }

    QByteArray mName;
    UWORD mParameter = 0;
    bool mLinked = false;
    bool mNoBallistics = false;
};
