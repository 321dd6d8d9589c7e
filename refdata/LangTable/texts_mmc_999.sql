-- Texts of the card configuration (MMC 999 and the card view) and of the MMC 850-997 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (2472, 'The card configuration was not read completely when the sheet opened, so it is not saved. Close the sheet and open it again.');
INSERT INTO lang_table (lang_id, english) VALUES (2473, 'This file has no card table (999 or 9991), so its card configuration cannot be shown.');
INSERT INTO lang_table (lang_id, english) VALUES (2474, 'Row %1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (2475, 'The log has more entries than the sheet can show; only the first %1 are shown.');
INSERT INTO lang_table (lang_id, english) VALUES (2638, '"%1" is not a start address: type 1 to 6 hexadecimal digits (0 to 9 and A to F), such as 12AF');
