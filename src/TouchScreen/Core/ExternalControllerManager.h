#pragma once

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "TouchScreen/Core/ControlData.h"

// The encoder manager of one touch screen; the encoder's object name depends
// on the screen and on the surface it is on.
class cExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    explicit cExternalControllerManager(eTouchScreenType Type, QObject* parent = nullptr);

    const char* GetExternalControlNetObjectName() const override { return mExternalControlName.constData(); }
    // Takes the surface's name prefix, known once its enquiry is done.
    void InitialEnquiryComplete() override;

public slots:
    void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                       cExternalControllerManagerInterface::eControlType ControlType) override;
    void DisconnectWidget(QObject* Object) override;

private:
    // The external screen has no encoder.
    bool HasController() const { return mType != EXTERNAL_SCREEN; }

    eTouchScreenType mType;
    QByteArray mExternalControlName;
};
