// Started with "--as-user" the executable is one program of TwoUsersTest (see TwoUsersTest.cpp);
// otherwise it runs its tests.
#include "support/QtApp.h"

#include <QString>

#include <gtest/gtest.h>

int RunAsUser(int argc, char **argv);

int main(int argc, char **argv)
{
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--as-user"))
        return RunAsUser(argc, argv);
    return QtTestMain(argc, argv);
}
