-- Texts of the card configuration (MMC 999 and the card view) and of the MMC 850-997 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (2472, 'The card configuration was not read completely when the sheet opened, so it is not saved. Close the sheet and open it again.');
INSERT INTO lang_table (lang_id, english) VALUES (2473, 'This file has no card table (999 or 9991), so its card configuration cannot be shown.');
INSERT INTO lang_table (lang_id, english) VALUES (2474, 'Row %1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (2475, 'The log has more entries than the sheet can show; only the first %1 are shown.');
-- The names of the slots that a model's slot grid names (the card configuration sheet, its print, the
-- comparison before an upload, the reports). A name followed by a number ("Uni-Slot" 1 to 7, the option
-- slots "QVX-OP" 1 to 3, ...) is the text with the number added.
INSERT INTO lang_table (lang_id, english) VALUES (2700, 'BASE');
INSERT INTO lang_table (lang_id, english) VALUES (2701, 'O.NEK');
INSERT INTO lang_table (lang_id, english) VALUES (2702, 'MISC');
INSERT INTO lang_table (lang_id, english) VALUES (2703, 'Uni-Slot');
INSERT INTO lang_table (lang_id, english) VALUES (2704, 'QVX-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2705, 'QVX2-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2706, 'XQW-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2707, 'XQW2-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2708, 'JZW-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2709, 'JZW2-OP');
INSERT INTO lang_table (lang_id, english) VALUES (2710, 'BASE 0');
INSERT INTO lang_table (lang_id, english) VALUES (2711, 'BASE 1');
INSERT INTO lang_table (lang_id, english) VALUES (2712, 'BASE 2');
INSERT INTO lang_table (lang_id, english) VALUES (2713, 'Exp. Slot');
INSERT INTO lang_table (lang_id, english) VALUES (2714, 'Opt. Slot');
INSERT INTO lang_table (lang_id, english) VALUES (2638, '"%1" is not a start address: type 1 to 6 hexadecimal digits (0 to 9 and A to F), such as 12AF');
