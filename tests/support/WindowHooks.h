#pragma once
// The hooks the main window and the change of mode call of their own accord, set to do nothing, for a
// test that registers none of their subsystems: the window's media stay apart from the link, there is
// no link or report window to close and no comm log to open, and going on line keeps the version the
// test gave. A test that watches one of them sets it after this.
#include "shell/common/Globals.h"
#include "shell/main/MainHooks.h"

inline void QuietWindowHooks()
{
    MainServices &s = Services();
    s.AttachLink = [](mdiOrvik &) {};
    s.CloseLink = [] {};
    s.CloseReports = [] {};
    s.OpenCommLog = [] {};
    s.MapSystemVersion = [] { return ActiveVersion; };
}
