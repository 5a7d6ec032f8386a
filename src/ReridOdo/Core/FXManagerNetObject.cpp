#include "ReridOdo/Core/FXManagerNetObject.h"

#include "AES-Standards/Convert.h"
#include "QZTCommon/FXProgramDefine.h"

#include <cstring>

namespace
{
// Version 3 added the second parameter row, 4 the gains; a slot that never
// had a status applied reports version 2.
constexpr UBYTE OLDEST_STATUS_VERSION = 1;
constexpr UBYTE CURRENT_STATUS_VERSION = 4;
constexpr UBYTE DEFAULTS_STATUS_VERSION = 2;

constexpr int TYPE_OFFSET = 1;
constexpr int NAME_OFFSET = 3;
constexpr int NAME_SIZE = 19;
constexpr int WET_DRY_OFFSET = 70;
constexpr int WET_GAIN_OFFSET = 120;
constexpr int DRY_GAIN_OFFSET = 122;

// Position 22 of the wet/dry table: both gains at -4 dB.
constexpr UWORD DEFAULT_WET_DRY = 22;
constexpr SWORD DEFAULT_WET_DRY_GAIN = -1024;

void PutUWORD(QByteArray& record, int offset, UWORD value)
{
    record[offset] = char(value >> 8);
    record[offset + 1] = char(value & 0xFF);
}

// The empty rack. It has no parameters, so all 48 values stay at 0, the only
// value of the null parameter type.
QByteArray DefaultStatus()
{
    QByteArray record(cFXManagerNetObject::STATUS_LENGTH, '\0');
    record[0] = char(DEFAULTS_STATUS_VERSION);
    PutUWORD(record, TYPE_OFFSET, UWORD(IFX_PROG_EMPTY_RACK));
    const sIFXDSPProgramType program = cFXProgramDefine::GetFXProgramType(IFX_PROG_EMPTY_RACK);
    std::memcpy(record.data() + NAME_OFFSET, program.mName, strnlen(program.mName, NAME_SIZE - 1));
    PutUWORD(record, WET_DRY_OFFSET, DEFAULT_WET_DRY);
    PutUWORD(record, WET_GAIN_OFFSET, GainToUWORD(DEFAULT_WET_DRY_GAIN));
    PutUWORD(record, DRY_GAIN_OFFSET, GainToUWORD(DEFAULT_WET_DRY_GAIN));
    return record;
}
} // namespace

cFXManagerNetObject::cFXManagerNetObject(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mStatus(DefaultStatus(), OLDEST_STATUS_VERSION, CURRENT_STATUS_VERSION)
{
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    Unregister();
}

void cFXManagerNetObject::EntrypointMessage(cTVNetMessage& message)
{
    if (!mStatus.HandleMessage(*this, message))
    {
        cNetObject::EntrypointMessage(message);
    }
}
