#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <memory>

class cTVNetMessage;

// The captured object states of one scene: records of {UWORD length, name and
// NUL, status}, in capture order, in a buffer of fixed size.
class cSceneData
{
public:
    static constexpr ULONG BUFFER_SIZE = 450000;
    // The largest scene the managers build; one byte short of the buffer.
    static constexpr ULONG MAX_LENGTH = BUFFER_SIZE - 1;
    static constexpr ULONG CHUNK_SIZE = 35000;
    static constexpr int MAX_NAME_LENGTH = 63;

    // One record found by a walk; the pointers point into the buffer.
    struct sRecord
    {
        const char* mName = nullptr;
        const UBYTE* mStatus = nullptr;
        ULONG mStatusLength = 0;
        ULONG mNext = 0;
    };

    cSceneData();
    cSceneData(const cSceneData& other);
    cSceneData& operator=(const cSceneData& other);
    virtual ~cSceneData();

    void Copy(const cSceneData& other);
    void Reset() { mLength = 0; }

    ULONG GetLength() const { return mLength; }
    // A length past the buffer is refused with a trace.
    bool SetLength(ULONG length);
    UBYTE* GetBuffer() { return mBuffer.get(); }
    const UBYTE* GetBuffer() const { return mBuffer.get(); }

    // Refused (false) when the name is too long or the scene would pass MAX_LENGTH.
    bool AppendRecord(const char* name, const UBYTE* status, ULONG statusLength);
    // The size a record of this name and status takes.
    static ULONG RecordSize(const char* name, ULONG statusLength);

    // False at the end of the data, and with a trace for a record that runs past
    // the data or has no name; a walk stops at either.
    bool GetRecord(ULONG position, sRecord& record) const;

    // Writes the chunk from position on and advances it; returns the chunk size.
    ULONG CreateTVNetMessage(cTVNetMessage& message, ULONG& position) const;
    // Appends the message data at position; a chunk that would pass the buffer
    // is refused with a trace.
    bool UnpackTVNetMessage(const cTVNetMessage& message, ULONG& position);

    bool operator==(const cSceneData& other) const;

private:
    ULONG mLength = 0;
    std::unique_ptr<UBYTE[]> mBuffer;
};
