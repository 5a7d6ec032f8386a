#pragma once

#include <QApplication>
#include <QtTest>

// The test classes of one layer share one executable, so that a new test costs a
// compile and not another link of the whole program; ctest runs each class on its
// own by naming it: "<executable> tst_Class [Qt Test options]". A test file ends
// with CZ_TEST_MAIN (a QApplication, as QTEST_MAIN gives), CZ_TEST_GUILESS_MAIN
// (a QCoreApplication) or, for a class that needs its own start, CZ_TEST_MAIN_FUNCTION.
// Helper classes of a test file belong in an anonymous namespace: another file of
// the same executable may use the same name.

using tTestRunner = int (*)(int argc, char** argv);

bool RegisterTestClass(const char* name, tTestRunner runner);

template <class TestClass> int RunWidgetTest(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

template <class TestClass> int RunCoreTest(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}

#define CZ_TEST_MAIN_FUNCTION(TestClass, runner)                                                                       \
    [[maybe_unused]] static const bool TestClass##Registered = RegisterTestClass(#TestClass, runner);
#define CZ_TEST_MAIN(TestClass) CZ_TEST_MAIN_FUNCTION(TestClass, &RunWidgetTest<TestClass>)
#define CZ_TEST_GUILESS_MAIN(TestClass) CZ_TEST_MAIN_FUNCTION(TestClass, &RunCoreTest<TestClass>)
