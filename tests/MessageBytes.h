#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

#include <initializer_list>

// Message data as the tests write and read it: words are big-endian, as on the wire.
inline QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int value : values)
    {
        data.append(char(value));
    }
    return data;
}

inline QByteArray Word(UWORD value)
{
    return QByteArray().append(char(value >> 8)).append(char(value & 0xFF));
}

inline UWORD WordAt(const QByteArray& data, int offset = 0)
{
    return UWORD((UBYTE(data[offset]) << 8) | UBYTE(data[offset + 1]));
}
