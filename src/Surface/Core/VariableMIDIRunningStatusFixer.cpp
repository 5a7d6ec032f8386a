#include "Surface/Core/VariableMIDIRunningStatusFixer.h"

void cVariableMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    out.clear();
    for (UBYTE byte : in)
    {
        const bool data = byte < 0x80 || byte == VALUE_BYTE;
        if (!data && byte >= 0xF8)
        {
            // Real-time bytes leave the running status alone.
            out.push_back(byte);
        }
        else if (!data && byte >= 0xF0)
        {
            mRunningStatus = 0;
            out.push_back(byte);
        }
        else if (!data)
        {
            mRunningStatus = byte;
            mExpectedDataBytes = byte >= 0xC0 && byte <= 0xDF ? 1 : 2;
            mDataByteCount = 0;
            out.push_back(byte);
        }
        else
        {
            if (mRunningStatus != 0 && mDataByteCount == mExpectedDataBytes)
            {
                out.push_back(mRunningStatus);
                mDataByteCount = 0;
            }
            out.push_back(byte);
            ++mDataByteCount;
        }
    }
}
