#include "Surface/Core/MIDIRunningStatusFixer.h"

UBYTE cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    std::vector<UBYTE> system;
    return FixRunningStatus(in, out, system);
}

UBYTE cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out,
                                                std::vector<UBYTE>& system)
{
    out.clear();
    system.clear();
    UBYTE result = RESULT_NONE;
    bool sysexStart = false;
    bool systemStatus = false;
    for (UBYTE byte : in)
    {
        if (IsSystemRealTime(byte))
        {
            out.push_back(byte);
            result = RESULT_REALTIME;
        }
        else if (byte >= 0xF0)
        {
            mInSystem = byte == 0xF0;
            system.push_back(byte);
            mRunningStatus = 0;
            mExpectedDataBytes = UNLIMITED;
            mDataByteCount = 0;
            (byte == 0xF0 ? sysexStart : systemStatus) = true;
            out.push_back(byte);
        }
        else if (byte >= 0x80)
        {
            mInSystem = false;
            mRunningStatus = byte;
            mExpectedDataBytes = byte >= 0xC0 && byte <= 0xDF ? 1 : 2;
            mDataByteCount = 0;
            out.push_back(byte);
        }
        else if (!mInSystem && mRunningStatus != 0)
        {
            if (mDataByteCount == mExpectedDataBytes)
            {
                out.push_back(mRunningStatus);
                mDataByteCount = 0;
            }
            out.push_back(byte);
            ++mDataByteCount;
        }
        else
        {
            out.push_back(byte);
            system.push_back(byte);
        }
    }
    if (sysexStart && systemStatus)
    {
        return RESULT_SYSTEM;
    }
    system.clear();
    return result;
}
