#include "TVNet/Core/TVNetMessage.h"

#include <QtTest>

class tst_TVNetMessage : public QObject
{
    Q_OBJECT
private slots:
    void freshMessageHasDefaultHeader();
};

void tst_TVNetMessage::freshMessageHasDefaultHeader()
{
    const cTVNetMessage message;
    QCOMPARE(message.mConnectionId, UWORD(0xFFFF));
}

QTEST_GUILESS_MAIN(tst_TVNetMessage)
#include "tst_TVNetMessage.moc"
