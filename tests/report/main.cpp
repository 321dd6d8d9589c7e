#include "mmc/common/MmcGroups.h"
#include "support/QtApp.h"

int main(int argc, char **argv)
{
    // What a sheet shows, and so what its report and its section print, follows its group's registration:
    // the groups are registered before anything is built, as the program registers them at its start.
    RegisterMmcGroups();
    return QtTestMain(argc, argv);
}
