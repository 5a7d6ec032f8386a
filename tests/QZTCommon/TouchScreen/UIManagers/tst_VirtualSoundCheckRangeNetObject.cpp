#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"

#include "MixerModelTestObjects.h"
#include "RouterFixture.h"
#include "TVNet/Core/ControlProbe.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QSignalSpy>
#include <memory>

namespace
{
constexpr UWORD START_METHOD = 0x1000;
constexpr UWORD END_METHOD = 0x1001;
} // namespace

class tst_VirtualSoundCheckRangeNetObject : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>();
        mRange = std::make_unique<cVirtualSoundCheckRangeNetObject>();
        mMapper = std::make_unique<cFakeChannelMapper>();
        mListener = std::make_unique<cFakeChannelMapper>("Range Listener");
        mListener->Subscribe(*mRange, START_METHOD);
        mListener->Subscribe(*mRange, END_METHOD);
        mRouter->DeliverPending();
    }
    void cleanup()
    {
        mListener.reset();
        mMapper.reset();
        mRange.reset();
        mRouter.reset();
        mTraces.reset();
    }

    void theRackSetsTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("socket");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("from the first socket") << 1 << 128 << 0 << true;
        QTest::newRow("before the start") << 5 << 128 << 3 << false;
        QTest::newRow("at the start") << 5 << 128 << 4 << true;
        QTest::newRow("the last socket") << 1 << 8 << 7 << true;
        QTest::newRow("after the last") << 1 << 8 << 8 << false;
        QTest::newRow("empty") << 11 << 10 << 10 << false;
        QTest::newRow("start 0") << 0 << 4 << 0 << true;
    }
    void theRackSetsTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, socket);
        QFETCH(bool, inRange);
        mMapper->Send(*mRange, START_METHOD, Word(start));
        mMapper->Send(*mRange, END_METHOD, Word(end));
        mRouter->DeliverPending();
        QCOMPARE(mRange->GetStartFromOne(), start);
        QCOMPARE(mRange->GetEnd(), end);
        QCOMPARE(mRange->inRange(socket), inRange);
    }

    // A repeated value changes nothing but still reaches the subscribers.
    void aRepeatIsPassedOnWithoutASignal()
    {
        QSignalSpy range(mRange.get(), &cVirtualSoundCheckRangeNetObject::rangeChanged);
        QSignalSpy start(mRange.get(), &cVirtualSoundCheckRangeNetObject::startChanged);
        mMapper->Send(*mRange, START_METHOD, Word(5));
        mRouter->DeliverPending();
        QCOMPARE(range.count(), 1);
        QCOMPARE(start[0][0].toInt(), 5);
        mMapper->Send(*mRange, START_METHOD, Word(5));
        mRouter->DeliverPending();
        QCOMPARE(range.count(), 1);
        QCOMPARE(mListener->Received(START_METHOD).size(), 2);
    }

    void aShortMessageIsRefused()
    {
        QSignalSpy range(mRange.get(), &cVirtualSoundCheckRangeNetObject::rangeChanged);
        mMapper->Send(*mRange, END_METHOD, QByteArray(1, '\x08'));
        mRouter->DeliverPending();
        QCOMPARE(range.count(), 0);
        QCOMPARE(mRange->GetEnd(), 128);
        QVERIFY(mListener->Received(END_METHOD).isEmpty());
        QCOMPARE(mTraces->CountErrors("Short virtual sound check range message: method 0x1001, 1 bytes"), 1);
    }

    void theSettersCountTheStartFromOne()
    {
        QSignalSpy start(mRange.get(), &cVirtualSoundCheckRangeNetObject::startChanged);
        mRange->setStart(4);
        QCOMPARE(mRange->GetStartFromOne(), 5);
        QCOMPARE(start[0][0].toInt(), 5);
        mRange->setStartFromOne(2);
        QCOMPARE(mRange->GetStart(), 1);
        // The setters never reach the rack.
        mRouter->DeliverPending();
        QVERIFY(mListener->Received(START_METHOD).isEmpty());
    }

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cVirtualSoundCheckRangeNetObject> mRange;
    std::unique_ptr<cFakeChannelMapper> mMapper;
    std::unique_ptr<cFakeChannelMapper> mListener;
};

CZ_TEST_GUILESS_MAIN(tst_VirtualSoundCheckRangeNetObject)
#include "tst_VirtualSoundCheckRangeNetObject.moc"
