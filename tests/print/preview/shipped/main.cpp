/*
 * Runs the tests through QtTestMain; the ShippedSheets fixture registers the MMC groups in SetUp.
 */
#include "support/QtApp.h"

int main(int argc, char **argv)
{
    return QtTestMain(argc, argv);
}
