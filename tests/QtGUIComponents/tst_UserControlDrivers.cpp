#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlDelayedCCDeltaDriverQObject.h"
#include "QtGUIComponents/Widgets/UserControlNonLinearCCDriverQObject.h"
#include "TestMain.h"

#include <memory>

namespace
{
constexpr UWORD MINIMUM = 100;
constexpr UWORD MAXIMUM = 1000;

enum eDriverKind
{
    CC,
    NON_LINEAR_CC,
    CC_DELTA,
    DELAYED_CC_DELTA
};

// The interpreter and the driver side of one object, whichever kind it is.
struct sDriver
{
    std::unique_ptr<cTVCCValueInterpreterQObject> mInterpreter;
    cContinuousControllerDriver* mDriver = nullptr;
    cContinuousControllerWithDeltaDriver* mDeltaDriver = nullptr;
};

template <class tDriver> sDriver Make(bool LevelType, const cTVCCFormat* Format)
{
    auto driver = std::make_unique<tDriver>(nullptr, MINIMUM, MAXIMUM, LevelType, false, Format);
    sDriver result;
    result.mDriver = driver.get();
    if constexpr (std::is_base_of_v<cContinuousControllerWithDeltaDriver, tDriver>)
    {
        result.mDeltaDriver = driver.get();
    }
    result.mInterpreter = std::move(driver);
    return result;
}

sDriver MakeDriver(int Kind, bool LevelType, const cTVCCFormat* Format)
{
    switch (Kind)
    {
    case NON_LINEAR_CC:
        return Make<cUserControlNonLinearCCDriverQObject>(LevelType, Format);
    case CC_DELTA:
        return Make<cUserControlCCDeltaDriverQObject>(LevelType, Format);
    case DELAYED_CC_DELTA:
        return Make<cUserControlDelayedCCDeltaDriverQObject>(LevelType, Format);
    default:
        return Make<cUserControlCCDriverQObject>(LevelType, Format);
    }
}
} // namespace

class tst_UserControlDrivers : public QObject
{
    Q_OBJECT

private slots:
    void writtenWordsAreShownAsText_data();
    void writtenWordsAreShownAsText();
    void readWordsReachTheInterpreter_data();
    void readWordsReachTheInterpreter();
    void levelTypeMinimumTravelsAsZero_data();
    void levelTypeMinimumTravelsAsZero();
    void deltasStopAtTheEndsOfTheRange_data();
    void deltasStopAtTheEndsOfTheRange();

private:
    void AddKinds();
    void AddDeltaKinds();

    cTVCCFormat mNumberFormat{cTVCCFormat::NO_UNITS, cTVCCFormat::NO_DECIMAL_PLACES};
};

void tst_UserControlDrivers::AddDeltaKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("delta") << int(CC_DELTA);
    QTest::newRow("delayed delta") << int(DELAYED_CC_DELTA);
}

void tst_UserControlDrivers::AddKinds()
{
    AddDeltaKinds();
    QTest::newRow("absolute") << int(CC);
    QTest::newRow("non-linear") << int(NON_LINEAR_CC);
}

void tst_UserControlDrivers::writtenWordsAreShownAsText_data()
{
    AddKinds();
}

// Words outside the range are held at its ends before they are shown.
void tst_UserControlDrivers::writtenWordsAreShownAsText()
{
    QFETCH(int, kind);
    sDriver driver = MakeDriver(kind, false, &mNumberFormat);
    QSignalSpy texts(driver.mInterpreter.get(), &cValueInterpreterQObject::ValueTextChanged);
    driver.mDriver->WriteControllerValue(500);
    QTRY_COMPARE(texts.count(), 1);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("500"));
    driver.mDriver->WriteControllerValue(60000);
    QTRY_COMPARE(texts.count(), 2);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("1000"));
    QCOMPARE(driver.mDriver->ReadControllerValue(), MAXIMUM);
    QCOMPARE(driver.mInterpreter->GetValue(), MAXIMUM);
}

void tst_UserControlDrivers::readWordsReachTheInterpreter_data()
{
    AddKinds();
}

void tst_UserControlDrivers::readWordsReachTheInterpreter()
{
    QFETCH(int, kind);
    // Starts at 0 so that the control's first word (the minimum) is a change.
    sDriver driver = MakeDriver(kind, false, &mNumberFormat);
    driver.mInterpreter->EmitInterpretedValue(0);
    QCoreApplication::processEvents();
    QSignalSpy texts(driver.mInterpreter.get(), &cValueInterpreterQObject::ValueTextChanged);
    QCOMPARE(driver.mDriver->ReadControllerValue(), MINIMUM);
    QTRY_COMPARE(texts.count(), 1);
    QCOMPARE(texts.last().at(0).toString(), QStringLiteral("100"));
}

void tst_UserControlDrivers::levelTypeMinimumTravelsAsZero_data()
{
    AddKinds();
}

void tst_UserControlDrivers::levelTypeMinimumTravelsAsZero()
{
    QFETCH(int, kind);
    sDriver driver = MakeDriver(kind, true, &mNumberFormat);
    driver.mDriver->WriteControllerValue(400);
    QCOMPARE(driver.mDriver->ReadControllerValue(), UWORD(400));
    driver.mDriver->WriteControllerValue(0);
    QCOMPARE(driver.mDriver->ReadControllerValue(), UWORD(0));
    QTRY_COMPARE(driver.mInterpreter->GetValue(), UWORD(0));
}

void tst_UserControlDrivers::deltasStopAtTheEndsOfTheRange_data()
{
    AddDeltaKinds();
}

void tst_UserControlDrivers::deltasStopAtTheEndsOfTheRange()
{
    QFETCH(int, kind);
    sDriver driver = MakeDriver(kind, false, &mNumberFormat);
    QVERIFY(driver.mDeltaDriver != nullptr);
    driver.mDeltaDriver->WriteControllerDelta(250);
    QCOMPARE(driver.mDeltaDriver->ReadControllerValue(), UWORD(350));
    driver.mDeltaDriver->WriteControllerDelta(-32768);
    QCOMPARE(driver.mDeltaDriver->ReadControllerValue(), MINIMUM);
    driver.mDeltaDriver->WriteControllerDelta(32767);
    QCOMPARE(driver.mDeltaDriver->ReadControllerValue(), MAXIMUM);
    QTRY_COMPARE(driver.mInterpreter->GetValue(), MAXIMUM);
    QCOMPARE(driver.mDeltaDriver->ReadControllerDelta(), SWORD(0));
}

CZ_TEST_GUILESS_MAIN(tst_UserControlDrivers)
#include "tst_UserControlDrivers.moc"
