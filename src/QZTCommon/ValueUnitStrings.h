#pragma once

#include <QObject>
#include <QString>

// The two texts of an interpreted parameter word: the value and its units.
// Passed around by value, so it copies its texts (never its parent).
class cValueUnitStrings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString value READ GetValue CONSTANT)
    Q_PROPERTY(QString units READ GetUnits CONSTANT)

public:
    explicit cValueUnitStrings(const QString& Value = QString(), const QString& Units = QString());
    cValueUnitStrings(const cValueUnitStrings& other);
    cValueUnitStrings& operator=(const cValueUnitStrings& other);

    const QString& GetValue() const { return mValue; }
    const QString& GetUnits() const { return mUnits; }

private:
    QString mValue;
    QString mUnits;
};
