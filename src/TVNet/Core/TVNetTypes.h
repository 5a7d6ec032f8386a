#pragma once

#include <cstdint>

// Widths of the values carried in object-network messages.
using UBYTE = std::uint8_t;
using SBYTE = std::int8_t;
using UWORD = std::uint16_t;
using SWORD = std::int16_t;
using ULONG = std::uint32_t;
using SLONG = std::int32_t;
// A gain or level in 1/256 dB: 0 is unity, -32767 the floor (off).
using GAIN = std::int16_t;

constexpr UWORD INVALID_HANDLE = 0xFFFF;
constexpr UWORD INVALID_CONNECTION_ID = 0xFFFF;
constexpr UWORD LOCAL_CONNECTION_ID = 0;
constexpr UWORD REGISTRY_HANDLE = 0;
constexpr UWORD MAX_HANDLE = 60000;

constexpr UWORD NON_PARAMETER_BASE = 0x100;
constexpr UWORD PARAMETER_BASE = 0x1000;
constexpr UWORD MAX_NUMBER_OF_PARAMETERS = 0xF000;
constexpr int MAX_OBJECT_NAME_LENGTH = 63;
