#pragma once
// A QApplication for tests that create widgets or run event loops: one per process, offscreen unless
// QT_QPA_PLATFORM says otherwise. Call EnsureQApplication() in SetUp (or in a test's main).

class QApplication;

// Creates the process's QApplication on the first call (with the offscreen platform when
// QT_QPA_PLATFORM is unset) and returns it; later calls return the same one.
QApplication &EnsureQApplication();

// A main for test folders with their own main.cpp: creates the QApplication, runs every test.
//   int main(int argc, char **argv) { return QtTestMain(argc, argv); }
int QtTestMain(int argc, char **argv);
