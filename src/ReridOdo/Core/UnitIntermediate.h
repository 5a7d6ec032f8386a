#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>

// A named proxy that views link to instead of a channel's unit: linked to the
// unit of a mono channel, or to both units of a stereo pair, so one change
// reaches both halves. The left unit's parameters come in two-way; the proxy's
// own parameters go out to the right unit. Kinds that keep their values
// override the message handling.
class cUnitIntermediate : public cNetObject
{
public:
    // rightUnit is none for a mono channel; leftUnit none links nothing.
    cUnitIntermediate(const char* name, UWORD numberOfParameters, UWORD numberOfLinkedParameters, const char* leftUnit,
                      const char* rightUnit);
    ~cUnitIntermediate() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    const QByteArray& GetLeftUnitName() const { return mLeftUnit; }
    const QByteArray& GetRightUnitName() const { return mRightUnit; }

    // Queues one link command with the system builder; nothing without one. A
    // name that is not registered shows as the builder's own trace; a link
    // whose end has gone by the time it is made (a proxy rebuilt by a
    // configuration change) is given up.
    static void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationMethod,
                          bool remove, bool twoWay, bool synchronise = true);

private:
    QByteArray mLeftUnit;
    QByteArray mRightUnit;
};
