#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cContinuousControllerDriver;
class cExternalControllerManagerBase;
class cNetObject;
class cNonLinearContCntrDriver;
class cNonLinearLookup;
class cTVCCFormat;
class cTVCCValueInterpreterQObject;

// What a form creates for a rotary, fader or value box: the driver that suits
// the control's controller type, with its network object, and the calls to
// link it. The driver goes, under the dispatcher lock, as soon as the control
// announces its deletion.
class cUserControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // No driver yet; a subclass calls Init.
    cUserControlDriverWrapper(cUserControl* Control, cUserControl::eContinuousControllerType Type);
    cUserControlDriverWrapper(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum,
                              UWORD Maximum, bool LevelType, cExternalControllerManagerBase* Manager,
                              cUserControl::eContinuousControllerType Type);
    cUserControlDriverWrapper(const cTVCCFormat* Format, cUserControl* Control, const char* Name,
                              const cNonLinearLookup* Lookup, cExternalControllerManagerBase* Manager);
    ~cUserControlDriverWrapper() override;

    void Link(const char* Name, UWORD Parameter, UBYTE Remove, bool Bidirect);
    void ReverseLink(const char* Name, UWORD Parameter, UBYTE Remove, bool Bidirect);
    void LinkRange(const char* Name, UWORD Parameter, UBYTE Remove);
    void ReverseLinkRange(const char* Name, UWORD Parameter, UBYTE Remove);

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    void PostContinuousControllerValue(UWORD Value);
    void PostContinuousControllerRangeAndValue(UWORD Minimum, UWORD Maximum, UWORD Value);

    cNetObject* GetAudioObject() const;
    cTVCCValueInterpreterQObject* GetValueInterpreter() const { return mValueInterpreter; }
    cUserControl::eContinuousControllerType GetType() const { return mType; }

signals:
    void ValueChangedSignal();

public slots:
    virtual void ValueChanged();

private slots:
    void UserControlAboutToBeDeleted();

protected:
    void Init(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum,
              bool LevelType, const cNonLinearLookup* Lookup, cExternalControllerManagerBase* Manager);
    cContinuousControllerDriver* GetLinearDriver() const { return mLinearDriver; }

private:
    void DeleteDriver();

    cUserControl::eContinuousControllerType mType;
    cContinuousControllerDriver* mLinearDriver = nullptr;
    cNonLinearContCntrDriver* mNonLinearDriver = nullptr;
    // The driver itself, which owns its network object.
    cTVCCValueInterpreterQObject* mValueInterpreter = nullptr;
};
