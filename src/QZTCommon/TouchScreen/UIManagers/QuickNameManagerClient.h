#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>

// Which quick-name list a grid shows.
enum eQuickNameType : int
{
    QUICK_NAME_TYPE_CHANNEL = 0,
    NUMBER_OF_QUICK_NAME_TYPES = 1
};
Q_DECLARE_METATYPE(eQuickNameType)

// The touch screen's copy of the quick names offered when naming: fifteen
// names of up to eight characters per list. GUI thread only.
// Not finished: the lists live here only; mirroring the surface's "Quick Name
// Manager" over the object network comes later.
class cQuickNameManagerClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_QUICK_NAMES = 15;
    static constexpr int MAX_QUICK_NAME_LENGTH = 8;

    explicit cQuickNameManagerClient(QObject* parent = nullptr);

    // Empty, with a trace, for an unknown type.
    QStringList GetQuickNames(eQuickNameType Type) const;
    // An unknown type or index is traced and dropped; the name is cut to eight characters.
    void SetQuickNameAtIndex(eQuickNameType Type, QString Name, UBYTE Index);

signals:
    void QuickNamesChanged(eQuickNameType Type);

private:
    static bool IsType(int Type) { return Type >= 0 && Type < NUMBER_OF_QUICK_NAME_TYPES; }

    QStringList mNames[NUMBER_OF_QUICK_NAME_TYPES];
};
