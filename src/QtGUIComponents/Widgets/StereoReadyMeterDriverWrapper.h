#pragma once

#include "QtGUIComponents/Widgets/MeterSourceLink.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cMeterWidget;
class cMeterWidgetDisplayDriver;
class cStereoReadyMeterContainer;

// What a form creates for a meter pair that shows one meter for a mono source
// and two for a stereo one: a meter object per meter and their links.
class cStereoReadyMeterDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* Container, const char* Name);
    ~cStereoReadyMeterDriverWrapper() override;

    // A right parameter of 0 links the left meter only.
    void Link(const char* Name, UWORD LeftParameter, UWORD RightParameter, UBYTE Remove, bool KeepLinks);
    void LinkLeft(const char* Name, UWORD Parameter, UBYTE Remove);
    void LinkRight(const char* Name, UWORD Parameter, UBYTE Remove);
    void SetStereo(bool Stereo);
    bool IsStereo() const { return mStereo; }
    void UnlinkMeters();
    const char* GetLeftAudioObjectName() const;
    const char* GetRightAudioObjectName() const;

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    static const char* ObjectName(const cMeterWidgetDisplayDriver* Driver);
    void LinkMeter(cMeterWidget* Meter, cMeterWidgetDisplayDriver* Driver, sMeterSourceLink& Remembered,
                   const char* Name, UWORD Parameter, UBYTE Remove);
    void DeleteDrivers();

    cStereoReadyMeterContainer* mContainer;
    cMeterWidgetDisplayDriver* mLeft = nullptr;
    cMeterWidgetDisplayDriver* mRight = nullptr;
    sMeterSourceLink mLeftLink;
    sMeterSourceLink mRightLink;
    bool mStereo;
    bool mKeepLinks = false;
};
