#include "QZTCommon/TVCCExponentSwitcher.h"
#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "TestExternalControllerManager.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <memory>

using Manager = cExternalControllerManagerInterface;

namespace
{
// A preamp's pad switch as far as a linked read-out sees it.
class cPadSource : public cNetObject
{
public:
    cPadSource() : cNetObject("Preamp 1 Pad", 1) {}
    ~cPadSource() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override
    {
        if (sourceMethod != PARAMETER_BASE)
        {
            cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
            return;
        }
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mSource = mHandle;
        mReplyMessage.mMethod = method;
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(mPad, 0);
        SyscallSendMessage(mReplyMessage);
    }

    void SetPad(UBYTE pad)
    {
        mPad = pad;
        cTVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = mHandle;
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUBYTE(pad, 0);
        InformOtherObjects(message);
    }

private:
    UBYTE mPad = 1;
};
// The smallest concrete control: the hand-over needs no drawing or dragging.
class cPlainControl : public cUserControl
{
public:
    using cUserControl::cUserControl;
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float Position) override { StorePosition(Position); }
    void UpdateToPos(float Position) override { StorePosition(Position); }
};

} // namespace

class tst_TVCCValueInterpreterQObject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void repeatedWordsAreRequestedOnce();
    void constructorValueShowsNothingUntilSomethingChanges();
    void textsFollowExponentAndFormat();
    void uninterpretedFormatOnlySignalsTheChange();
    void requestsFromAnotherThreadRunOnTheInterpreterThread();
    void nullFormatsAreRefused();
    void switcherAppliesThePadExponent();
    void switcherPassesOtherMethodsToItsBase();
    void linkedSwitcherFollowsThePadSwitch();
    void linkWithoutBuilderIsRefused();
    void externalControllerHandOver();
    void connectionRequestsWithoutManagerDoNothing();
    void destroyedInterpreterReleasesItsControl();

private:
    struct sTexts
    {
        explicit sTexts(cTVCCValueInterpreterQObject* interpreter)
            : mValues(interpreter, &cValueInterpreterQObject::ValueTextChanged),
              mUnits(interpreter, &cValueInterpreterQObject::UnitsTextChanged),
              mChanges(interpreter, &cValueInterpreterQObject::ValueChanged)
        {
        }
        QString LastValue() const { return mValues.isEmpty() ? QString() : mValues.last().at(0).toString(); }
        QSignalSpy mValues;
        QSignalSpy mUnits;
        QSignalSpy mChanges;
    };

    std::unique_ptr<cRouterFixture> mRouter;
    cTVCCFormat mGainFormat{cTVCCFormat::GAIN_OFFSET_DB, cTVCCFormat::ONE_DECIMAL_PLACE};
    cTVCCFormat mPaddedFormat{cTVCCFormat::PADDED_GAIN_OFFSET_DB, cTVCCFormat::NO_DECIMAL_PLACES};
    cTVCCFormat mRawFormat{cTVCCFormat::DONT_INTERPRET, cTVCCFormat::NO_DECIMAL_PLACES};
};

void tst_TVCCValueInterpreterQObject::init()
{
    mRouter = std::make_unique<cRouterFixture>(true);
}

void tst_TVCCValueInterpreterQObject::cleanup()
{
    mRouter.reset();
}

void tst_TVCCValueInterpreterQObject::repeatedWordsAreRequestedOnce()
{
    cTVCCValueInterpreterQObject interpreter(0x8000, &mGainFormat);
    sTexts texts(&interpreter);
    QSignalSpy requests(&interpreter, &cTVCCValueInterpreterQObject::RequestInterpretedValue);
    interpreter.EmitInterpretedValue(0x8100);
    interpreter.EmitInterpretedValue(0x8100);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(texts.mValues.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(texts.mValues.count(), 1);
    QCOMPARE(texts.LastValue(), QStringLiteral("1.0"));
    QCOMPARE(texts.mUnits.last().at(0).toString(), QStringLiteral(" dB"));
    QCOMPARE(texts.mChanges.count(), 1);
    QCOMPARE(interpreter.GetValue(), UWORD(0x8100));
}

void tst_TVCCValueInterpreterQObject::constructorValueShowsNothingUntilSomethingChanges()
{
    cTVCCValueInterpreterQObject interpreter(0x8000, &mGainFormat);
    sTexts texts(&interpreter);
    interpreter.EmitInterpretedValue(0x8000);
    QCoreApplication::processEvents();
    QCOMPARE(texts.mChanges.count(), 0);
    interpreter.SetExponent(2.0);
    QCoreApplication::processEvents();
    QCOMPARE(texts.LastValue(), QStringLiteral("0.0"));
}

void tst_TVCCValueInterpreterQObject::textsFollowExponentAndFormat()
{
    cTVCCValueInterpreterQObject interpreter(0x8000 + 2560, &mPaddedFormat);
    sTexts texts(&interpreter);
    interpreter.SetExponent(-5120.0);
    interpreter.SetExponent(-5120.0);
    QCoreApplication::processEvents();
    QCOMPARE(texts.mValues.count(), 1);
    QCOMPARE(texts.LastValue(), QStringLiteral("-10"));

    // A NaN always counts as a new exponent.
    interpreter.SetExponent(qQNaN());
    interpreter.SetExponent(qQNaN());
    QCoreApplication::processEvents();
    QCOMPARE(texts.mChanges.count(), 3);

    interpreter.SetFormat(&mGainFormat);
    interpreter.SetFormat(&mGainFormat);
    QCoreApplication::processEvents();
    QCOMPARE(texts.mChanges.count(), 4);
    QCOMPARE(texts.LastValue(), QStringLiteral("10.0"));
}

void tst_TVCCValueInterpreterQObject::uninterpretedFormatOnlySignalsTheChange()
{
    cTVCCValueInterpreterQObject interpreter(1, &mRawFormat);
    sTexts texts(&interpreter);
    interpreter.Broadcast();
    QCOMPARE(texts.mValues.count(), 0);
    QCOMPARE(texts.mUnits.count(), 0);
    QCOMPARE(texts.mChanges.count(), 1);
}

void tst_TVCCValueInterpreterQObject::requestsFromAnotherThreadRunOnTheInterpreterThread()
{
    cTVCCValueInterpreterQObject interpreter(0x8000, &mGainFormat);
    QThread* textThread = nullptr;
    connect(
        &interpreter, &cValueInterpreterQObject::ValueTextChanged, &interpreter,
        [&textThread]() { textThread = QThread::currentThread(); }, Qt::DirectConnection);
    std::unique_ptr<QThread> driver(QThread::create([&interpreter]() { interpreter.EmitInterpretedValue(0x8200); }));
    driver->start();
    QVERIFY(driver->wait(5000));
    QTRY_COMPARE(textThread, QThread::currentThread());
}

void tst_TVCCValueInterpreterQObject::nullFormatsAreRefused()
{
    cTraceCapture traces;
    cTVCCValueInterpreterQObject interpreter(7, nullptr);
    QCOMPARE(traces.CountErrors("Null format"), 1);
    sTexts texts(&interpreter);
    interpreter.EmitInterpretedValue(8);
    QCoreApplication::processEvents();
    QCOMPARE(texts.LastValue(), QStringLiteral("8"));

    interpreter.SetFormat(&mGainFormat);
    interpreter.SetFormat(nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(interpreter.GetFormat(), &mGainFormat);
    QCOMPARE(traces.CountErrors("Null format"), 2);
}

void tst_TVCCValueInterpreterQObject::switcherAppliesThePadExponent()
{
    cTVCCValueInterpreterQObject interpreter(0x8000 + 2560, &mPaddedFormat);
    sTexts texts(&interpreter);
    cTVCCExponentSwitcher switcher("Preamp Pad Switcher", &interpreter, 0.0, -5120.0);
    QCoreApplication::processEvents();
    QCOMPARE(texts.LastValue(), QStringLiteral("10"));

    auto sendPad = [this, &switcher](UBYTE pad)
    {
        cTVNetMessage message(1);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = switcher.GetHandle();
        message.mMethod = PARAMETER_BASE;
        message.SetDataBufferUBYTE(pad, 0);
        gRegistryRouter->PostLocalMessage(message);
        mRouter->DeliverPending();
        QCoreApplication::processEvents();
    };
    sendPad(1);
    QCOMPARE(texts.LastValue(), QStringLiteral("-10"));
    const int shown = texts.mValues.count();
    sendPad(1);
    QCOMPARE(texts.mValues.count(), shown);
    sendPad(0);
    QCOMPARE(texts.LastValue(), QStringLiteral("10"));
}

void tst_TVCCValueInterpreterQObject::switcherPassesOtherMethodsToItsBase()
{
    cTVCCValueInterpreterQObject interpreter(0x8000, &mPaddedFormat);
    cTVCCExponentSwitcher switcher("Preamp Pad Switcher", &interpreter, 0.0, -5120.0);
    QCoreApplication::processEvents();
    QSignalSpy exponents(&interpreter, &cTVCCValueInterpreterQObject::RequestExponentChange);
    cTraceCapture traces;
    cTVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mMethod = PARAMETER_BASE + 1;
    message.SetDataBufferUBYTE(1, 0);
    switcher.EntrypointMessage(message);
    // The base knows no such method and says so.
    QCOMPARE(traces.CountErrors("Unknown Method"), 1);
    QCOMPARE(exponents.count(), 0);
    QCOMPARE(interpreter.GetExponent(), 0.0);
}

void tst_TVCCValueInterpreterQObject::linkedSwitcherFollowsThePadSwitch()
{
    cPadSource pad;
    cTVCCValueInterpreterQObject interpreter(0x8000 + 2560, &mPaddedFormat);
    sTexts texts(&interpreter);
    cTVCCExponentSwitcher switcher("Preamp 1 Gain Pad Switcher", &interpreter, 0.0, -5120.0);
    switcher.Link("Preamp 1 Pad", PARAMETER_BASE, 0);
    mRouter->DeliverPending();
    QCoreApplication::processEvents();
    // The pad is in when the link is made, and its value arrives at once.
    QCOMPARE(pad.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(1));
    QCOMPARE(texts.LastValue(), QStringLiteral("-10"));

    pad.SetPad(0);
    mRouter->DeliverPending();
    QCoreApplication::processEvents();
    QCOMPARE(texts.LastValue(), QStringLiteral("10"));

    switcher.Link("Preamp 1 Pad", PARAMETER_BASE, 1);
    mRouter->DeliverPending();
    QCOMPARE(pad.GetNumberOfInformListItems(PARAMETER_BASE), UWORD(0));
}

void tst_TVCCValueInterpreterQObject::linkWithoutBuilderIsRefused()
{
    mRouter.reset();
    mRouter = std::make_unique<cRouterFixture>(false);
    cTraceCapture traces;
    cTVCCValueInterpreterQObject interpreter(0x8000, &mPaddedFormat);
    cTVCCExponentSwitcher switcher("Preamp 1 Gain Pad Switcher", &interpreter, 0.0, -5120.0);
    switcher.Link("Preamp 1 Pad", PARAMETER_BASE, 0);
    QCOMPARE(traces.CountErrors("No system builder"), 1);
}

void tst_TVCCValueInterpreterQObject::externalControllerHandOver()
{
    cTestExternalControllerManager manager;
    cPlainControl control(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    auto* interpreter = new cTVCCValueInterpreterQObject(0x8000, &mGainFormat, &control);
    interpreter->SetExternalControllerParams(&control, "Input 1 Gain", &manager, 0x1000, 0x1001,
                                             Manager::CONTROL_DELTA);
    QVERIFY(control.IsMouseControlSuspended());

    emit control.ToggleConnection();
    QVERIFY(control.IsControlConnected());
    QCOMPARE(manager.GetCurrentWidget(), &control);
    QCOMPARE(manager.GetCurrentControllerParameter(), UWORD(0x1004));
    QCOMPARE(QByteArray(manager.GetCurrentObjectName()), QByteArray("Input 1 Gain"));

    // Already connected: a further request does nothing.
    QSignalSpy connects(&manager, &cExternalControllerManagerBase::ConnectedToExternalControlSignal);
    emit control.ConnectionRequested();
    QCOMPARE(connects.count(), 0);

    emit control.ToggleConnection();
    QVERIFY(!control.IsControlConnected());
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    emit control.DisconnectionRequested();
    QVERIFY(!control.IsControlConnected());
    emit control.ConnectionRequested();
    QVERIFY(control.IsControlConnected());
}

void tst_TVCCValueInterpreterQObject::connectionRequestsWithoutManagerDoNothing()
{
    cPlainControl control(0);
    auto* interpreter = new cTVCCValueInterpreterQObject(0x8000, &mGainFormat, &control);
    interpreter->SetExternalControllerParams(&control, "Input 1 Gain", nullptr, 0x1000, 0x1001,
                                             Manager::CONTROL_ABSOLUTE);
    QVERIFY(!control.IsMouseControlSuspended());
    emit control.ToggleConnection();
    emit control.ConnectionRequested();
    QVERIFY(!control.IsControlConnected());
}

void tst_TVCCValueInterpreterQObject::destroyedInterpreterReleasesItsControl()
{
    cTestExternalControllerManager manager;
    cPlainControl control(cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL);
    auto* interpreter = new cTVCCValueInterpreterQObject(0x8000, &mGainFormat, &control);
    interpreter->SetExternalControllerParams(&control, "Input 1 Gain", &manager, 0x1000, 0x1001,
                                             Manager::CONTROL_ABSOLUTE);
    emit control.ConnectionRequested();
    QCOMPARE(manager.GetCurrentWidget(), &control);
    delete interpreter;
    QCOMPARE(manager.GetCurrentWidget(), nullptr);
    QCOMPARE(manager.GetCurrentObjectName(), nullptr);
}

CZ_TEST_MAIN(tst_TVCCValueInterpreterQObject)
#include "tst_TVCCValueInterpreterQObject.moc"
