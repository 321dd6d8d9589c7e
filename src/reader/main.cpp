// The program's workbook reader: the program starts it, under a memory and a time limit, to read a
// workbook's worksheet names or the cells of a rectangle (see platform/excel/ReaderProcess.cpp).
#include "platform/excel/WorkbookReader.h"

int main(int argc, char *argv[]) { return excel::ReaderMain(argc, argv); }
