#include "mmc/common/MmcGroups.h"
#include "support/QtApp.h"

int main(int argc, char **argv)
{
    // What a sheet's Print does follows its group's registration: the groups are registered before
    // anything prints, as the program registers them at its start.
    RegisterMmcGroups();
    return QtTestMain(argc, argv);
}
