#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <array>

// One of the rack's 50 wireless-device slots, "External Device %03d": the
// device's identity and four channels, published as 72 parameters that the
// touch screens' device mirrors follow.
// Not finished: holds and publishes what it is sent, starting from an empty
// slot; the device registry that fills it, the stored assignment, the locate
// timer, the channel validity and clip rules and the gain and mute requests'
// way to the devices come with the wireless devices.
class cExternalDevice : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 72;

    explicit cExternalDevice(const char* name);
    ~cExternalDevice() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    const QByteArray& GetValue(UWORD parameter) const { return mValues[parameter]; }

private:
    static bool IsRequest(int parameter);
    static bool IsReadOnly(int parameter);

    std::array<QByteArray, NUMBER_OF_PARAMETERS> mValues;
};
