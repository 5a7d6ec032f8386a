#pragma once

#include "TVNet/Core/NetObject.h"

#include <vector>

class cMultiCCDriverChild;

// Parameter method of a multi-controller.
enum eMultiContinuousControllerMethod : UWORD
{
    M_MULTI_CC_ASSIGNED_CHILD = 0x1000
};

// One physical rotary encoder shared by several continuous controllers (its
// children); the assigned one takes the encoder's movement. The assigning
// object's parameter 0 chooses the child. The derived class creates the
// children and hands them over with AdoptChild; this base deletes them.
class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren, const char* assigningObject);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    // The encoder's movement since the last call, 0 when none.
    virtual SBYTE GetRotaryDelta() = 0;

    // Links the assigning object's parameter 0 to this object's.
    void CreateAssignments(const char* assigningObject);
    // Callers off the dispatcher thread hold the dispatcher lock.
    void SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType);
    void SetEnabled(UBYTE index, bool enabled);
    // The encoder step for that child, then its value, level-type encoded.
    UWORD ReadControllerValue(UBYTE index);

    UBYTE GetNumberOfChildren() const { return mNumberOfChildren; }
    UBYTE GetAssignedChild() const { return mAssignedChild; }
    bool IsEnabled(UBYTE index) const { return index < mNumberOfChildren && mEnabled[index]; }
    cMultiCCDriverChild* GetChild(UBYTE index) const { return index < mNumberOfChildren ? mChildren[index] : nullptr; }

protected:
    // Takes ownership and puts the child in the slot of its index; a child
    // already there is deleted.
    void AdoptChild(cMultiCCDriverChild* child);

private:
    bool CheckIndex(UBYTE index, const char* operation) const;

    UBYTE mNumberOfChildren;
    std::vector<cMultiCCDriverChild*> mChildren;
    UBYTE mAssignedChild = 0;
    std::vector<bool> mEnabled;
};
