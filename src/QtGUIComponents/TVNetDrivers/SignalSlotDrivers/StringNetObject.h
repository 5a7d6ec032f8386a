#pragma once

#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/TVNetMessage.h"

#include <QMutex>
#include <QObject>
#include <QString>

// One text on the object network. Texts travel as UTF-8 with a closing zero
// both ways, so a text survives any number of round trips.
class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD M_STRING = 0x1000;

    explicit cStringNetObject(const char* name);
    ~cStringNetObject() override;

    // Any thread: tells the subscribers a text that differs from the last one.
    void SendStringMessage(const QString& text);
    QString GetText() const;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

signals:
    void StringChanged(const QString& text);

private:
    // The text as it goes on the network; false when it does not fit a message.
    static bool FillMessage(cTVNetMessage& message, const QString& text);

    mutable QMutex mTextLock;
    QString mText;
};
