#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>
#include <QStringList>

class QTextStream;
class cTVNetMessage;

// The configuration of one view of the touch screen's bottom screen area, as
// the south config managers keep, send and store it.
class cSouthConfigDataBase
{
public:
    enum eSouthViewType : int
    {
        SOUTH_SEPARATE_GRAPHS = 0,
        SOUTH_UNIFIED_GRAPH = 1,
        SOUTH_VALUES_ONLY = 2,
        SOUTH_METERS = 3,
        SOUTH_GENERAL_INFO = 4,
        SOUTH_RTA = 5,
        SOUTH_PEQ_WITH_RTA = 6,
        SOUTH_BIG_CLOCK = 7,
        NUMBER_OF_SOUTH_VIEW_TYPES = 8
    };

    explicit cSouthConfigDataBase(eSouthViewType type) : mViewType(type) {}
    virtual ~cSouthConfigDataBase() = default;

    virtual cSouthConfigDataBase* Clone() const = 0;
    // The view's own bytes, without the type byte.
    virtual UWORD CalculateConfigMessageLength() const = 0;
    virtual void FillMessageWithConfig(cTVNetMessage& message, int& index) const = 0;
    // The view's own fields, each followed by a comma.
    virtual void Serialise(QTextStream&) const {}

    eSouthViewType GetViewType() const { return mViewType; }
    UWORD CalculateMessageLength() const { return UWORD(1 + CalculateConfigMessageLength()); }
    void FillMessage(cTVNetMessage& message, int& index) const;

    // The factories' records belong to the caller; they give null for a type
    // outside the eight views, and for a message or text too short for its
    // view, each with an error trace (an unknown type in a text is not traced).
    static cSouthConfigDataBase* FactoryCreateConfigData(eSouthViewType type);
    static cSouthConfigDataBase* FactoryCreateConfigData(const cTVNetMessage& message, int& index, eSouthViewType type);
    static cSouthConfigDataBase* GetBaseConfigFromMessage(const cTVNetMessage& message, int& index);
    static cSouthConfigDataBase* DeserialiseConfig(QString text);

protected:
    // The first field as a decimal number, removed from the list; 0 when it
    // is no number.
    static int TakeField(QStringList& fields);

private:
    eSouthViewType mViewType;
};

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config);
