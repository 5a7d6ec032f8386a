#pragma once

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QString>

// Gives a QML driver the network object of a name. A driver owns one object at
// most: a second name is traced, and the first object is deleted before the
// new one is made, so it cannot stay registered and bound to the driver.
// Objects are made and deleted with the dispatcher lock held. Returns whether
// an object was made.
template <typename tObject, typename tCreate> bool NameNetObject(tObject*& object, const QString& name, tCreate create)
{
    if (name.isEmpty())
    {
        return false;
    }
    const QByteArray encoded = name.toLocal8Bit();
    cSyscallLocker lock;
    if (object)
    {
        TRACE_ERROR("Driver already has a net object");
        delete object;
        object = nullptr;
    }
    object = create(encoded.constData());
    return true;
}

// The name of a driver's network object, empty without one.
template <typename tObject> QString NetObjectName(const tObject* object)
{
    return object ? QString::fromLocal8Bit(object->GetName()) : QString();
}

// Counts the network object's reads of a QML driver's value: true on every
// divider-th read, so QML hears of the reads about once a second.
template <typename tCount> bool CountRead(tCount& count, UBYTE divider)
{
    const UBYTE reads = UBYTE(count.load() + 1);
    if (reads >= divider)
    {
        count.store(0);
        return true;
    }
    count.store(reads);
    return false;
}
