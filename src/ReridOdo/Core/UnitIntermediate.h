#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>

// A named proxy that views link to instead of a channel's unit: linked to the
// unit of a mono channel, or to both units of a stereo pair, so one change
// reaches both halves. The left unit's parameters come in two-way; the proxy's
// own parameters go out to the right unit.
//
// Not finished: the proxy passes its parameters through without keeping them,
// and each kind's own parameter count and value handling come with the channel
// processing engine.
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

    // Queues one link command with the system builder; nothing without one.
    // Not finished: links naming an object that is not registered here are
    // left out until every unit of the channel processing engine exists.
    static void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationMethod,
                          bool remove, bool twoWay, bool synchronise = true);

private:
    QByteArray mLeftUnit;
    QByteArray mRightUnit;
};
