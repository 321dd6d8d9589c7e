/*
 * Holds the single MainServices table that all callers of Services share.
 */
#include "shell/main/MainHooks.h"

MainServices &Services()
{
    static MainServices services;
    return services;
}

void OpenMmcSheet()
{
    Services().OpenMmcSheet();
}
