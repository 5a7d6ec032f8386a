#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToSurfaceForm(QWidget* parent);
};
