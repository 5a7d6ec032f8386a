#pragma once

#include <QObject>
#include <QString>

class cPEQNetObject;

// Lets a QML PEQ graph own its network object: the object is made once both
// the name and the band count are known, and neither changes after that.
class cPEQQmlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBands READ numberOfBands WRITE setNumberOfBands NOTIFY numberOfBandsChanged)
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(cPEQNetObject* driver READ driver NOTIFY driverChanged)

public:
    explicit cPEQQmlDriverWrapper(QObject* parent = nullptr, int numberOfBands = 0, const char* name = nullptr);
    ~cPEQQmlDriverWrapper() override;

    int numberOfBands() const { return mNumberOfBands; }
    void setNumberOfBands(int numberOfBands);
    QString netObjectName() const { return mNetObjectName; }
    void setNetObjectName(const QString& name);
    cPEQNetObject* driver() const { return mDriver; }

signals:
    void numberOfBandsChanged();
    void netObjectNameChanged();
    void driverChanged();

private:
    void CreateDriver();

    int mNumberOfBands = 0;
    QString mNetObjectName;
    cPEQNetObject* mDriver = nullptr;
};
