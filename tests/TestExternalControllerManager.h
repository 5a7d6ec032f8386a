#pragma once

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"

// An encoder manager whose encoder has a fixed name.
class cTestExternalControllerManager : public cExternalControllerManagerBase
{
public:
    static constexpr const char* ENCODER_NAME = "Control Surface Processing TFT Rotary";

    const char* GetExternalControlNetObjectName() const override { return ENCODER_NAME; }
    void InitialEnquiryComplete() override {}
};
