#include "QZTCommon/Users/Encryption.h"
#include "TestMain.h"

class tst_Encryption : public QObject
{
    Q_OBJECT
private slots:
    void disentangleUndoesEntangle_data();
    void disentangleUndoesEntangle();
    void spareBitOfInputIsOverwritten();
    void stageIsTheRemainderOfTheSextet_data();
    void stageIsTheRemainderOfTheSextet();
    void lowBytesCountAsSigned();
    void paddingMakesEqualPasswordsEqual();
    void differentPasswordsDiffer();
    void hashIsFixedForGood();
};

void tst_Encryption::disentangleUndoesEntangle_data()
{
    QTest::addColumn<quint32>("value");
    const quint32 spare = 1u << 14;
    for (quint32 value : {0u, 1u, 0x12345678u, 0xFFFFFFFFu, 0x80000001u, 0xDEADBEEFu, 0x0000BFFFu, 0xA5A5A5A5u})
    {
        QTest::addRow("0x%08X", value & ~spare) << (value & ~spare);
    }
}

void tst_Encryption::disentangleUndoesEntangle()
{
    QFETCH(quint32, value);
    QCOMPARE(cEncryption::Disentangle(cEncryption::Entangle(value)), value);
}

void tst_Encryption::spareBitOfInputIsOverwritten()
{
    for (ULONG value : {0x0u, 0x1u, 0x12345678u})
    {
        QCOMPARE(cEncryption::Entangle(value | (1u << 14)), cEncryption::Entangle(value));
    }
}

void tst_Encryption::stageIsTheRemainderOfTheSextet_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<quint32>("modulus");
    QTest::newRow("spaces") << 0x2020 << 0x2020 << 0 << 509u;
    QTest::newRow("all ones") << 0xFFFF << 0xFFFF << 0xFFFF << 251u;
    QTest::newRow("small modulus") << 0x1234 << 0xABCD << 0x0F0F << 3u;
}

void tst_Encryption::stageIsTheRemainderOfTheSextet()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(quint32, modulus);
    const quint64 number = (quint64(first) << 32) | (quint64(second) << 16) | quint64(third);
    const cEncryption::sSextet sextet = {{UWORD(first), UWORD(second), UWORD(third)}};
    QCOMPARE(cEncryption::SingleEncryptionStage(sextet, modulus), ULONG(number % modulus));
}

void tst_Encryption::lowBytesCountAsSigned()
{
    // Byte 0x80 before 0x41 reads as 0x4080 (0x4180 - 0x100).
    const char password[] = "\x80\x41              ";
    ULONG product = cEncryption::Encryption({{0x4080, 0x2020, 0}});
    for (int j = 1; j < 4; ++j)
    {
        product = cEncryption::Multiply(product, cEncryption::Encryption({{0x2020, 0x2020, 0}}));
    }
    QCOMPARE(cEncryption::EncryptPassword(password), cEncryption::Entangle(product));
}

void tst_Encryption::paddingMakesEqualPasswordsEqual()
{
    QCOMPARE(cEncryption::EncryptPassword("abc             "), cEncryption::EncryptPassword("abc             xyz"));
}

void tst_Encryption::differentPasswordsDiffer()
{
    QVERIFY(cEncryption::EncryptPassword("abc             ") != cEncryption::EncryptPassword("abd             "));
    QVERIFY(cEncryption::EncryptPassword("                ") != cEncryption::EncryptPassword("password        "));
}

void tst_Encryption::hashIsFixedForGood()
{
    // Stored profiles hold these values; the scrambler's constants may never change.
    static_assert(cEncryption::EncryptPassword("                ") == cEncryption::EncryptPassword("                "),
                  "the scrambler runs at compile time");
    QCOMPARE(cEncryption::EncryptPassword("                "), ULONG(0x447A2ACD));
    QCOMPARE(cEncryption::EncryptPassword("password        "), ULONG(0xA223C7FE));
}

CZ_TEST_GUILESS_MAIN(tst_Encryption)
#include "tst_Encryption.moc"
