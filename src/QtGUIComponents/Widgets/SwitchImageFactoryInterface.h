#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QSize>
#include <QString>

class cSwitchImages;

// A source of switch image sets: the project's painter or the caching front.
class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() = default;

    virtual UBYTE GetDefaultNumberOfSwitchStates(QString Style) const = 0;
    virtual cSwitchImages* GetSwitchImages(QSize Size, QString Style) = 0;
};

// The project's painter, made at start-up before any switch.
extern cSwitchImageFactoryInterface* gProjectSwitchImageFactory;
