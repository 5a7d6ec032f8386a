#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// One object-network message: a header that says where it goes and what it
// means, and a byte buffer whose multi-byte values are big-endian.
//
// Data may come from a peer, so every accessor checks the byte index against
// mLength: a read past the end gives 0 (short requests read as zeros), a write
// past the end is refused with a trace.
class cTVNetMessage
{
public:
    cTVNetMessage() = default;
    explicit cTVNetMessage(UWORD length);
    cTVNetMessage(const cTVNetMessage& other);
    cTVNetMessage& operator=(const cTVNetMessage& other);
    ~cTVNetMessage();

    // Does not keep the data when the buffer has to grow.
    void SetLength(UWORD length);
    UWORD GetLength() const { return mLength; }
    UWORD GetBufferSize() const { return mBufferSize; }
    const unsigned char* GetData() const { return mData; }
    unsigned char* GetData() { return mData; }

    bool SetDataBufferUBYTE(UBYTE value, int index);
    bool SetDataBufferSBYTE(SBYTE value, int index);
    bool SetDataBufferUWORD(UWORD value, int index);
    bool SetDataBufferSWORD(SWORD value, int index);
    bool SetDataBufferULONG(ULONG value, int index);
    bool SetDataBufferSLONG(SLONG value, int index);
    bool SetDataBufferString(const char* text, int index);
    bool SetDataBufferQString(const QString& text, int index);

    UBYTE GetDataBufferUBYTE(int index) const;
    SBYTE GetDataBufferSBYTE(int index) const;
    UWORD GetDataBufferUWORD(int index) const;
    SWORD GetDataBufferSWORD(int index) const;
    ULONG GetDataBufferULONG(int index) const;
    SLONG GetDataBufferSLONG(int index) const;
    // The text at the index; "" when it does not end inside the message.
    const char* GetDataBufferString(int index) const;

    // Bytes a QString needs in a message: its UTF-8 and a NUL.
    static int GetQStringLength(const QString& text);

    UWORD mConnectionId = 0xFFFF;
    UWORD mDestination = 0xFFFF;
    UWORD mSource = 0;
    UWORD mMethod = 0;

private:
    bool Fits(int index, int size) const { return index >= 0 && index + size <= mLength; }
    bool CheckWrite(int index, int size) const;
    ULONG ReadBigEndian(int index, int size) const;
    bool WriteBigEndian(ULONG value, int index, int size);
    bool WriteBytes(const char* bytes, int size, int index);

    UWORD mLength = 0;
    UWORD mBufferSize = 0;
    unsigned char* mData = nullptr;
};
