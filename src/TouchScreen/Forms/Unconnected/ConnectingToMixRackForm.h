#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cConnectingToMixRackForm : public cSplashScreenBase
{
    Q_OBJECT

public:
    explicit cConnectingToMixRackForm(QWidget* parent);
};
