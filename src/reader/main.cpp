// The program's workbook reader: the program starts it, under a memory and a time limit, to read a
// workbook's worksheet names or the cells of a rectangle (see platform/excel/ReaderProcess.cpp).
//
// The .xls library answers an allocation the limit refuses with a failure of its own, or with a
// workbook missing what it could not hold; so every allocation of this process passes here, and one
// refused makes the reading end as out of memory, whatever the library made of it.
#include "platform/excel/WorkbookReader.h"

#include <cstddef>

extern "C" {
void *__libc_malloc(std::size_t size) noexcept;
void *__libc_calloc(std::size_t count, std::size_t size) noexcept;
void *__libc_realloc(void *pointer, std::size_t size) noexcept;

void *malloc(std::size_t size) noexcept
{
    void *p = __libc_malloc(size);
    if (!p && size > 0)
        excel::NoteAllocationRefused();
    return p;
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    void *p = __libc_calloc(count, size);
    if (!p && count > 0 && size > 0)
        excel::NoteAllocationRefused();
    return p;
}

void *realloc(void *pointer, std::size_t size) noexcept
{
    void *p = __libc_realloc(pointer, size);
    if (!p && size > 0)
        excel::NoteAllocationRefused();
    return p;
}
}

int main(int argc, char *argv[])
{
    return excel::ReaderMain(argc, argv);
}
