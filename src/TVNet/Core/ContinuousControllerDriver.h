#pragma once

#include "TVNet/Core/AudioDriver.h"
#include "TVNet/Core/TVNetTypes.h"

class cContinuousController;

// The driver side of every fader, rotary and value control: a 16-bit value
// within a range. For a level-type controller the minimum means off and
// travels as 0 on the object network.
class cContinuousControllerDriver : public cAudioDriver
{
public:
    // Creates a cContinuousController of four parameters when named and asked to.
    cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType, bool create);
    ~cContinuousControllerDriver() override;

    // Makes this controller's range follow another object's parameter.
    virtual void LinkRange(const char* name, UWORD parameter, UBYTE remove);
    // Makes this controller's value follow another object's parameter.
    virtual void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirect);
    // Makes another object's parameter follow this controller's range.
    virtual void ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove);
    // Makes another object's parameter follow this controller's value.
    virtual void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirect);
    // 1 while the control is being touched.
    virtual UBYTE ReadControllerTouched() = 0;
    // The control's value, level-type encoded.
    virtual UWORD ReadControllerValue() = 0;
    // Moves the control to a level-type encoded value.
    virtual void WriteControllerValue(UWORD value) = 0;
    virtual void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull);

    UWORD ClampValue(int value) const;
    UWORD EncodeLevelTypeValue(const UWORD& value) const;
    UWORD DecodeLevelTypeValue(const UWORD& value) const;
    // The value's place in the range, 0.0 to 1.0.
    float GetFloatForUWORD(UWORD value) const;
    UWORD GetUWORDForFloat(float fraction) const;

    // Report a change that started on the driver's side; any thread.
    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    UWORD GetRange() const { return mRange; }
    bool IsLevelType() const { return mLevelType; }
    bool GetFaderNULL() const { return mFaderNULL; }

protected:
    // The audio object as a controller; null (traced) without one.
    cContinuousController* GetController() const;
    // Queues a link between this controller's parameter and a named object's.
    void LinkController(UWORD ownParameter, const char* name, UWORD parameter, UBYTE remove, bool sync, bool bidirect,
                        bool reverse);
    void StoreRange(UWORD minimum, UWORD maximum, bool levelType);

    UWORD mMinimum = 0;
    UWORD mMaximum = 0;
    UWORD mRange = 0;
    bool mLevelType = false;
    bool mFaderNULL = false;
};
