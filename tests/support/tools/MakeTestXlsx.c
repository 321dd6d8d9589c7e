/* Writes an .xlsx workbook for the tests with libxlsxwriter, as a process of its own that knows
 * nothing of the program: the workbooks the reader is tested on are not made by the program's code.
 *
 * Usage: orvik-test-xlsx <path>, the cells on standard input, one per line, fields separated by tabs:
 *   sheet <name>                      starts a worksheet
 *   n <row> <col> <number>            a number (row and column 1-based)
 *   s <row> <col> <text>              a text (UTF-8)
 *   b <row> <col> <0 or 1>            a truth value
 *   f <row> <col> <formula> <cached>  a formula with its cached result
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xlsxwriter.h>

static char *next_field(char **cursor)
{
    char *start = *cursor;
    if (!start)
        return "";
    char *tab = strchr(start, '\t');
    if (tab) {
        *tab = '\0';
        *cursor = tab + 1;
    } else {
        *cursor = NULL;
    }
    return start;
}

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    lxw_workbook *book = workbook_new(argv[1]);
    lxw_worksheet *sheet = NULL;
    char line[4096];
    while (book && fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        char *cursor = line;
        const char *kind = next_field(&cursor);
        if (strcmp(kind, "sheet") == 0) {
            sheet = workbook_add_worksheet(book, next_field(&cursor));
            continue;
        }
        if (!sheet)
            return 3;
        const lxw_row_t row = (lxw_row_t)(atoi(next_field(&cursor)) - 1);
        const lxw_col_t col = (lxw_col_t)(atoi(next_field(&cursor)) - 1);
        const char *value = next_field(&cursor);
        if (strcmp(kind, "n") == 0)
            worksheet_write_number(sheet, row, col, strtod(value, NULL), NULL);
        else if (strcmp(kind, "s") == 0)
            worksheet_write_string(sheet, row, col, value, NULL);
        else if (strcmp(kind, "b") == 0)
            worksheet_write_boolean(sheet, row, col, atoi(value), NULL);
        else if (strcmp(kind, "f") == 0)
            worksheet_write_formula_num(sheet, row, col, value, NULL, strtod(next_field(&cursor), NULL));
    }
    return book && workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
