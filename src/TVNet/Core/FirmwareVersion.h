#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The firmware version of this build. Identification objects report the text;
// discovery objects accept units whose version matches the numbers.
// The text is "V", the major digit, ".", the minor digit, the third place,
// " - Rev. " and the five-digit revision: 18 characters.
constexpr char FIRMWARE_VERSION_TEXT[] = "V1.20 - Rev. 00001";
constexpr UBYTE FIRMWARE_VERSION_MAJOR = 1;
constexpr UBYTE FIRMWARE_VERSION_MINOR = 2;
constexpr char FIRMWARE_VERSION_THIRD = '0';

static_assert(sizeof(FIRMWARE_VERSION_TEXT) == 19, "the version text is 18 characters");
static_assert(FIRMWARE_VERSION_TEXT[1] - '0' == FIRMWARE_VERSION_MAJOR, "major digit and text agree");
static_assert(FIRMWARE_VERSION_TEXT[3] - '0' == FIRMWARE_VERSION_MINOR, "minor digit and text agree");
static_assert(FIRMWARE_VERSION_TEXT[4] == FIRMWARE_VERSION_THIRD, "third place and text agree");

// "V" and the version number alone; it names the per-version data folder and
// the application name.
constexpr char FIRMWARE_SHORT_VERSION_TEXT[] = "V1.20";
static_assert(sizeof(FIRMWARE_SHORT_VERSION_TEXT) == 6 && FIRMWARE_SHORT_VERSION_TEXT[4] == FIRMWARE_VERSION_TEXT[4],
              "the short text is the start of the full one");
