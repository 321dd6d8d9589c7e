#!/usr/bin/python3
# Makes the workbooks the import tests read, once; they are kept beside this script.
#   independent.xlsx  python3-openpyxl: formulas are kept without their results
#   independent.xls   python3-xlwt: likewise (an empty text in a result's place)
#   spreadsheet.xlsx, spreadsheet.xls  LibreOffice Calc (libreoffice-calc-nogui) opened
#                     independent.xlsx, calculated it and saved it in both formats
# Run from this folder: ./make-workbooks.py (LibreOffice is needed only here, never by the tests).
import datetime, os, subprocess, tempfile
import openpyxl, xlwt

F = "formula"
# Each sheet: rows of cells; a cell is a value, or (F, formula) for a formula.
SHEETS = {
    # The reader's cases: column A the cell, column B the text the spreadsheet shows for it.
    # Rows 2 to 12 hold values, rows 13 to 17 formulas.
    "Cells": [
        ["value", "shows"],
        [201, "201"],
        ["0201", "0201"],
        [1.5, "1.5"],
        [True, "TRUE"],
        [False, "FALSE"],
        [datetime.date(2026, 12, 15), "2026-12-15"],
        [datetime.datetime(2026, 12, 15, 10, 30), "2026-12-15 10:30:00"],
        [datetime.time(10, 30), "10:30:00"],
        [12345678901234, "12345678901234"],
        [0.00001, "1E-05"],
        [-7, "-7"],
        [(F, "200+2"), "202"],
        [(F, '"Kit"&"chen"'), "Kitchen"],
        [(F, "1=1"), "TRUE"],
        [(F, "DATE(2026,12,15)"), "2026-12-15"],
        [(F, "1/0"), "#DIV/0!"],
    ],
    # MMC 104: station, name; keys and names as formulas, a text number, a truth value, a date.
    "Stations": [
        ["Station", "Name"],
        [201, "Front desk"],
        [(F, "200+2"), (F, '"Kit"&"chen"')],
        ["203", (F, "12345")],
        [204, True],
        [205, datetime.date(2026, 12, 15)],
        [(F, "206"), "Lobby"],
    ],
    # MMC 105: station, entry, name, line, number (no formulas: every writer's file imports).
    "Speed": [
        ["Station", "Entry", "Name", "Line", "Number"],
        [201, 0, "Home", "", "0123456"],
        [201, 1, "Office", 701, 5551234],
        ["202", 9, "Doctor", "", "0099"],
        [202, 10, "Beyond", "", "1"],
        [999, 0, "Nobody", "", "2"],
    ],
    # MMC 404 and 405: trunk, name, number.
    "Trunks": [
        ["Trunk", "Name", "Number"],
        [701, "City line", "0201234567"],
        [702, "Backup", 5550000],
    ],
    # MMC 705 (entry, name, line, number), 714 (digits, destination) and 728 (number, name), each
    # with a key that is a formula.
    "Lists": [
        ["Entry", "Name", "Line", "Number", "", "Digits", "Destination", "", "CLIP", "Name"],
        [500, "Plain", "", "111", "", 101, 201, "", 41, "Forty-one"],
        [(F, "500+2"), (F, '"Sales"'), "", (F, "1000+1"), "", (F, "100+2"), (F, "201+1"), "", (F, '"4"&"2"'), "Answer"],
    ],
}


def write_openpyxl(path):
    book = openpyxl.Workbook()
    book.remove(book.active)
    for name, rows in SHEETS.items():
        sheet = book.create_sheet(name)
        for r, row in enumerate(rows, 1):
            for c, value in enumerate(row, 1):
                if value == "":
                    continue
                cell = sheet.cell(row=r, column=c)
                if isinstance(value, tuple):
                    cell.value = "=" + value[1]
                    if "DATE" in value[1]:
                        cell.number_format = "yyyy-mm-dd"
                else:
                    cell.value = value
                if isinstance(value, datetime.datetime):
                    cell.number_format = "yyyy-mm-dd hh:mm"
                elif isinstance(value, datetime.date):
                    cell.number_format = "dd/mm/yy"
                elif isinstance(value, datetime.time):
                    cell.number_format = "hh:mm"
    book.save(path)


def write_xlwt(path):
    book = xlwt.Workbook()
    styles = {
        datetime.datetime: xlwt.easyxf(num_format_str="yyyy-mm-dd hh:mm"),
        datetime.date: xlwt.easyxf(num_format_str="dd/mm/yy"),
        datetime.time: xlwt.easyxf(num_format_str="hh:mm"),
    }
    for name, rows in SHEETS.items():
        sheet = book.add_sheet(name)
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                if value == "":
                    continue
                if isinstance(value, tuple):
                    sheet.write(r, c, xlwt.Formula(value[1].replace('"', '"')))
                elif type(value) in styles:
                    sheet.write(r, c, value, styles[type(value)])
                else:
                    sheet.write(r, c, value)
    book.save(path)


here = os.path.dirname(os.path.abspath(__file__))
write_openpyxl(os.path.join(here, "independent.xlsx"))
write_xlwt(os.path.join(here, "independent.xls"))
with tempfile.TemporaryDirectory() as home:
    for kind, filt in (("xlsx", "xlsx:Calc MS Excel 2007 XML"), ("xls", "xls:MS Excel 97")):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run(["soffice", "-env:UserInstallation=file://" + home, "--headless", "--convert-to", filt,
                            "--outdir", out, os.path.join(here, "independent.xlsx")], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.replace(os.path.join(out, "independent." + kind), os.path.join(here, "spreadsheet." + kind))
