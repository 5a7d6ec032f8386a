#pragma once

#include "TVNet/Core/NetObject.h"

class cDSPM5637x;

// Lets a diagnostic client read and write the FX DSPs' memories. Every
// request is answered: a read with its words, a write with an empty reply OK,
// a refused request with an empty reply fail, so a client never waits on a
// request that went nowhere.
class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr UWORD GET_DSP_INFO = 0x100;
    static constexpr UWORD SET_DSP_VALUE = 0x101;
    static constexpr UWORD READ_REQUEST_LENGTH = 6;
    static constexpr UWORD WRITE_REQUEST_LENGTH = 10;
    static constexpr UWORD REPLY_HEADER_LENGTH = 4;

    enum eDSPMemory : UBYTE
    {
        DSP_MEMORY_PROGRAM = 0,
        DSP_MEMORY_X = 1,
        DSP_MEMORY_Y = 2
    };

    // dsps: the DSP manager's table of eight, which outlives this object.
    explicit cDspDiagnosticManager(cDSPM5637x** dsps);
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void GetDSPInfo(cTVNetMessage& message);
    void SetDSPValue(cTVNetMessage& message);

private:
    struct sRequest
    {
        cDSPM5637x* mDSP = nullptr;
        ULONG mReadCommand = 0;
        ULONG mWriteCommand = 0;
        UWORD mStart = 0;
        UWORD mCount = 0;
    };

    // False, with a trace and a reply fail to the requester, when the request
    // names no DSP or memory, or its words do not fit the memory, the DSP's
    // ring or one reply.
    bool ParseRequest(const cTVNetMessage& message, UWORD minimumLength, sRequest& request);
    void Refuse(const cTVNetMessage& message);

    cDSPM5637x** mDSPs;
};
