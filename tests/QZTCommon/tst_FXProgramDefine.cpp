#include "QZTCommon/FXProgramDefine.h"
#include "QZTCommon/FXSoftRotaryUtility.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_FXProgramDefine : public QObject
{
    Q_OBJECT
private slots:
    void parametersComeFromRowAndExtension_data();
    void parametersComeFromRowAndExtension();
    void fixedParametersCarryTheirValue();
    void parameterTypeRowsHoldNamesAndRanges();
    void nullTypeClampsEverythingToZero();
    void rangeLimitTestsMaximumFirst_data();
    void rangeLimitTestsMaximumFirst();
    void precisionControlTypes_data();
    void precisionControlTypes();
    void offsetHalvedCutsTowardsZero_data();
    void offsetHalvedCutsTowardsZero();
    void parameterIndexMatchesTypeAndSubType();
    void missingParameterIsReportedByName();
    void muteRowStoresZeroType();
    void dspCodeAndConfigOfRows();
    void unknownProgramTypeReadsAsEmptyRack();
    void unknownParameterTypeReadsAsNull();
    void softRotariesOfFamilies_data();
    void softRotariesOfFamilies();
    void softRotaryOfReverbIsTheProgramsOwnRecord();
    void familyFunctionsKeepThePassedRecordWithoutAssignment();

private:
    static eIFXDSPProgType Program(int type) { return eIFXDSPProgType(type); }
    static eIFXDSPParamType Type(int type) { return eIFXDSPParamType(type); }
    static eIFXDSPParamSubType Sub(int subType) { return eIFXDSPParamSubType(subType); }
};

void tst_FXProgramDefine::parametersComeFromRowAndExtension_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    QTest::newRow("hall predelay carries its model") << 3 << 2 << 1 << 11;
    QTest::newRow("dynamic EQ extension") << 28 << 34 << 121 << 0;
    QTest::newRow("past the last index") << 28 << 48 << 0 << 0;
    QTest::newRow("test rack extension") << 18 << 47 << 90 << 0;
    QTest::newRow("tape delay extension") << 38 << 31 << 202 << 0;
    QTest::newRow("unlisted index is empty") << 3 << 8 << 0 << 0;
    QTest::newRow("program without extension") << 2 << 24 << 0 << 0;
}

void tst_FXProgramDefine::parametersComeFromRowAndExtension()
{
    QFETCH(int, program);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(int, subType);
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(Program(program), UWORD(index));
    QCOMPARE(int(parameter.mType), type);
    QCOMPARE(int(parameter.mSubType), subType);
}

void tst_FXProgramDefine::fixedParametersCarryTheirValue()
{
    const sIFXCCParameter fixed = cFXProgramDefine::GetIFXParameter(Program(6), 10);
    QCOMPARE(int(fixed.mType), 22);
    QCOMPARE(fixed.mMode, FX_PARAMETER_FIXED);
    QCOMPARE(fixed.mValue, 0xDFA7);
    QVERIFY(cFXProgramDefine::GetIFXParameter(Program(6), 0).mMode != FX_PARAMETER_FIXED);
    QCOMPARE(cFXProgramDefine::GetIFXParameter(Program(16), 16).mValue, 0x7D00);
}

void tst_FXProgramDefine::parameterTypeRowsHoldNamesAndRanges()
{
    const sIFXDSPParameterType bell = cFXProgramDefine::GetParameterType(Type(48));
    QCOMPARE(QByteArray(bell.mName), QByteArray("IP Bell  G"));
    QCOMPARE(bell.mMinimum, UWORD(0x7FA0));
    QCOMPARE(bell.mMaximum, UWORD(0x80C0));
    const sIFXDSPParameterType last = cFXProgramDefine::GetParameterType(Type(237));
    QCOMPARE(QByteArray(last.mName), QByteArray("Ins/SdRtn"));
    QCOMPARE(int(last.mType), 237);
    // Through a program's parameter: Delay's parameter 0 is type 216.
    QCOMPARE(int(cFXProgramDefine::GetParameterType(Program(35), 0).mFormat), 2);
}

void tst_FXProgramDefine::nullTypeClampsEverythingToZero()
{
    const sIFXDSPParameterType null = cFXProgramDefine::GetParameterType(Type(0));
    QCOMPARE(QByteArray(null.mName), QByteArray("Null"));
    QCOMPARE(cFXProgramDefine::RangeLimitValue(0x8000, null.mMinimum, null.mMaximum), UWORD(0));
}

void tst_FXProgramDefine::rangeLimitTestsMaximumFirst_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("result");
    QTest::newRow("above") << 70000 << 0x8000 << 0x8010 << 0x8010;
    QTest::newRow("below") << -5 << 0 << 0x100 << 0;
    QTest::newRow("inside") << 0x8008 << 0x8000 << 0x8010 << 0x8008;
    QTest::newRow("crossed limits, above maximum") << 50 << 40 << 20 << 20;
    QTest::newRow("crossed limits, below maximum") << 10 << 40 << 20 << 40;
}

void tst_FXProgramDefine::rangeLimitTestsMaximumFirst()
{
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, result);
    QCOMPARE(int(cFXProgramDefine::RangeLimitValue(value, UWORD(minimum), UWORD(maximum))), result);
}

void tst_FXProgramDefine::precisionControlTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("precision");
    for (int type : {71, 72, 73, 74, 90, 183, 184, 185, 203, 216})
    {
        QTest::addRow("%d", type) << type << true;
    }
    for (int type : {70, 75, 89, 91, 182, 186, 202, 204, 215, 217})
    {
        QTest::addRow("%d", type) << type << false;
    }
}

void tst_FXProgramDefine::precisionControlTypes()
{
    QFETCH(int, type);
    QFETCH(bool, precision);
    QCOMPARE(cFXProgramDefine::IsPrecisionControl(Type(type)), precision);
}

void tst_FXProgramDefine::offsetHalvedCutsTowardsZero_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<double>("value");
    QTest::newRow("0x8010") << 0x8010 << 0.5;
    QTest::newRow("0x8030") << 0x8030 << 1.5;
    QTest::newRow("0x7FF0") << 0x7FF0 << -0.5;
    QTest::newRow("0x7FF1") << 0x7FF1 << 0.0;
}

void tst_FXProgramDefine::offsetHalvedCutsTowardsZero()
{
    QFETCH(int, word);
    QFETCH(double, value);
    QCOMPARE(cFXProgramDefine::GetFromOffsetHalved(UWORD(word)), value);
}

void tst_FXProgramDefine::parameterIndexMatchesTypeAndSubType()
{
    QCOMPARE(int(cFXProgramDefine::GetParameterIndex(Program(35), Type(216), Sub(90))), 1);
    QVERIFY(cFXProgramDefine::HasParameterIndex(Program(2), Type(1), Sub(9)));
    // Parameter 2 has type 1, but with sub-type 9.
    QVERIFY(!cFXProgramDefine::HasParameterIndex(Program(2), Type(1), Sub(0)));
}

void tst_FXProgramDefine::missingParameterIsReportedByName()
{
    cTraceCapture traces;
    QVERIFY(!cFXProgramDefine::HasParameterIndex(Program(2), Type(23), Sub(0)));
    QCOMPARE(traces.Errors().size(), 0);
    QCOMPARE(int(cFXProgramDefine::GetParameterIndex(Program(2), Type(23), Sub(0))), 0);
    QCOMPARE(traces.CountErrors("ParameterType 23: Delay Left, SubType 0x0 not matched"), 1);
}

void tst_FXProgramDefine::muteRowStoresZeroType()
{
    const sIFXDSPProgramType mute = cFXProgramDefine::GetFXProgramType(Program(40));
    QCOMPARE(QByteArray(mute.mName), QByteArray("Mute"));
    QCOMPARE(int(mute.mType), 0);
    QCOMPARE(int(cFXProgramDefine::GetFXProgramType(Program(39)).mType), 39);
}

void tst_FXProgramDefine::dspCodeAndConfigOfRows()
{
    QCOMPARE(cFXProgramDefine::GetDSPCode(Program(12)), ULONG(7));
    QCOMPARE(cFXProgramDefine::GetDSPConfig(Program(12)), ULONG(4));
    QCOMPARE(cFXProgramDefine::GetDSPCode(Program(36)), ULONG(31));
    QCOMPARE(GetFXV3Params(Program(29)).mParameters[11].mType, Type(124));
}

void tst_FXProgramDefine::unknownProgramTypeReadsAsEmptyRack()
{
    // Program types arrive from the network; a bad one must not index past the table.
    cTraceCapture traces;
    const sIFXDSPProgramType row = cFXProgramDefine::GetFXProgramType(Program(41));
    QCOMPARE(QByteArray(row.mName), QByteArray("Empty Rack"));
    QCOMPARE(cFXProgramDefine::GetDSPCode(Program(-1)), ULONG(0));
    QCOMPARE(int(cFXProgramDefine::GetIFXParameter(Program(1000), 0).mType), 0);
    QCOMPARE(traces.CountErrors("Unhandled FX program type"), 3);
}

void tst_FXProgramDefine::unknownParameterTypeReadsAsNull()
{
    cTraceCapture traces;
    const sIFXDSPParameterType row = cFXProgramDefine::GetParameterType(Type(238));
    QCOMPARE(QByteArray(row.mName), QByteArray("Null"));
    QCOMPARE(row.mMaximum, UWORD(0));
    QCOMPARE(traces.CountErrors("Unhandled FX parameter type: 238"), 1);
}

void tst_FXProgramDefine::softRotariesOfFamilies_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("rotary");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("mode");
    QTest::newRow("flanger without rotary 0") << 7 << 0 << 0 << 0 << FX_PARAMETER_FIXED;
    QTest::newRow("flanger rotary 1") << 7 << 1 << 39 << 16 << FX_PARAMETER_UNSET;
    QTest::newRow("reverb rotary 6") << 2 << 6 << 0 << 0 << FX_PARAMETER_FIXED;
    QTest::newRow("delay rotary 4 is parameter 8") << 20 << 4 << 26 << 0 << FX_PARAMETER_FREE;
    QTest::newRow("phaser rotary 3") << 16 << 3 << 33 << 38 << FX_PARAMETER_UNSET;
    QTest::newRow("stereo beat delay rotary 4") << 35 << 4 << 218 << 0 << FX_PARAMETER_UNSET;
    QTest::newRow("bucket brigade rotary 5") << 34 << 5 << 204 << 0 << FX_PARAMETER_UNSET;
    QTest::newRow("echo rotary 1") << 36 << 1 << 232 << 0 << FX_PARAMETER_UNSET;
    QTest::newRow("program without rotaries") << 37 << 0 << 0 << 0 << FX_PARAMETER_FIXED;
}

void tst_FXProgramDefine::softRotariesOfFamilies()
{
    QFETCH(int, program);
    QFETCH(int, rotary);
    QFETCH(int, type);
    QFETCH(int, subType);
    QFETCH(int, mode);
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(Program(program), UBYTE(rotary));
    QCOMPARE(int(parameter.mType), type);
    QCOMPARE(int(parameter.mSubType), subType);
    QCOMPARE(parameter.mMode, mode);
}

void tst_FXProgramDefine::softRotaryOfReverbIsTheProgramsOwnRecord()
{
    const sIFXCCParameter rotary = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(Program(2), 0);
    const sIFXCCParameter own = cFXProgramDefine::GetIFXParameter(Program(2), 0);
    QCOMPARE(int(rotary.mType), int(own.mType));
    QCOMPARE(rotary.mMode, FX_PARAMETER_FREE);
}

void tst_FXProgramDefine::familyFunctionsKeepThePassedRecordWithoutAssignment()
{
    const sIFXCCParameter passed = {Type(5), Sub(7), 0, 0x1234};
    QCOMPARE(cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(0, passed).mValue, 0x1234);
    QCOMPARE(cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(6, passed).mValue, 0x1234);
    QCOMPARE(int(cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(0, passed).mType), 60);
    QCOMPARE(int(cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(Program(10), 5, passed).mType), 27);
}

CZ_TEST_GUILESS_MAIN(tst_FXProgramDefine)
#include "tst_FXProgramDefine.moc"
