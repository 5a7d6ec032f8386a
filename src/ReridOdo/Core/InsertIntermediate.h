#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The insert proxy of a channel or pair. A stereo pair's right insert follows
// the bypass and level set through the proxy; each side's patch comes from the
// channel mapper alone, so the assigned flag is not carried across.
class cInsertIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD M_ASSIGNED = 0x1000;
    static constexpr UWORD M_BYPASS = 0x1001;
    static constexpr UWORD M_LEVEL_MODE = 0x1002;

    cInsertIntermediate(const char* name, const char* insert, const char* secondInsert);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool IsAssigned() const { return mAssigned; }
    bool GetBypass() const { return mBypass; }
    ULONG GetLevelMode() const { return mLevelMode; }

private:
    void CreateAssignments(const char* insert, const char* secondInsert);

    bool mAssigned = false;
    bool mBypass = false;
    ULONG mLevelMode = 0;
};
