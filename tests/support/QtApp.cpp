#include "QtApp.h"

#include <QApplication>

#include <gtest/gtest.h>

QApplication &EnsureQApplication()
{
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvik_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: a QApplication torn down among the other statics at exit, after dialogs and
    // MDI windows have run, crashes the test process.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

int QtTestMain(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    EnsureQApplication();
    return RUN_ALL_TESTS();
}
