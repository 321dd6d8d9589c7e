-- Texts of the sheet save report.
INSERT INTO lang_table (lang_id, english) VALUES (2460, 'The sheet could not be saved. Nothing was written, and your changes are still in the sheet:');
INSERT INTO lang_table (lang_id, english) VALUES (2461, 'Save Failed');
INSERT INTO lang_table (lang_id, english) VALUES (2463, 'The sheet could not be saved, and nothing was written. You had not changed it:');
INSERT INTO lang_table (lang_id, english) VALUES (2462, 'This table cannot be sent to the system because it has no message code:');
-- A sheet whose load failed part-way: told when it opens, and every Save of it refused with the same words.
INSERT INTO lang_table (lang_id, english) VALUES (2464, 'This sheet could not read table %1 of the file: it is missing or not as the program expects. The sheet shows what it could read, which may be defaults instead of what the file holds; it cannot be saved, so that nothing stored is lost.');
INSERT INTO lang_table (lang_id, english) VALUES (2465, 'This sheet could not be read completely. It shows what it could read, which may be defaults instead of what the file holds; it cannot be saved, so that nothing stored is lost.');
-- What an engine error during a save means for the user, and the rows a problem concerns.
INSERT INTO lang_table (lang_id, english) VALUES (2479, 'The disk is full: while a save writes, it keeps a copy of what it changes beside the file, which may take as much room as the file itself (%1) in the folder %2; the folder has only %3 free. Make room on the disk, then save again.');
INSERT INTO lang_table (lang_id, english) VALUES (2480, 'A value is too large for the place it is stored in.');
INSERT INTO lang_table (lang_id, english) VALUES (2481, 'A value is missing or is not of the kind the file stores there.');
INSERT INTO lang_table (lang_id, english) VALUES (2482, 'The same entry would be stored twice.');
INSERT INTO lang_table (lang_id, english) VALUES (2483, 'The file is read-only: nothing can be saved into it.');
INSERT INTO lang_table (lang_id, english) VALUES (2484, 'The file is in use by another program.');
INSERT INTO lang_table (lang_id, english) VALUES (2485, 'A table the sheet needs is missing from the file or is not as expected.');
INSERT INTO lang_table (lang_id, english) VALUES (2520, 'Table %1 of the file could not be read: it is missing or not as the program expects.');
INSERT INTO lang_table (lang_id, english) VALUES (2486, 'The data could not be written into the file.');
INSERT INTO lang_table (lang_id, english) VALUES (2487, '(rows: %1)');
INSERT INTO lang_table (lang_id, english) VALUES (2488, 'and %1 more');
INSERT INTO lang_table (lang_id, english) VALUES (2489, 'This file is read-only. You can look at its sheets, but no change can be saved into it. To change it, remove its read-only mark or copy it to a folder where you may write, and open it again.');
-- Why an upload after a save did not reach the system.
INSERT INTO lang_table (lang_id, english) VALUES (2490, 'The system did not answer. The upload has stopped.');
INSERT INTO lang_table (lang_id, english) VALUES (2491, 'The upload was cancelled.');
INSERT INTO lang_table (lang_id, english) VALUES (2492, 'The data stay in the file, but the system does not have them yet: send them again (save the sheet again, or upload again) once the system answers.');
INSERT INTO lang_table (lang_id, english) VALUES (2510, 'MMC %1: %2');
-- A value a saver refuses in a cell of the sheet, told with the cell's row and column (%3: why).
INSERT INTO lang_table (lang_id, english) VALUES (2530, 'Row %1, column %2: %3');
INSERT INTO lang_table (lang_id, english) VALUES (2531, '"%1" is not one of the cell''s choices.');
INSERT INTO lang_table (lang_id, english) VALUES (2532, 'There is no station %1 in tenant %2. Choose a station that exists.');
INSERT INTO lang_table (lang_id, english) VALUES (2533, '"%1" is not a number from %2 to %3.');
INSERT INTO lang_table (lang_id, english) VALUES (2534, '"%1" is longer than the %2 characters the cell can hold.');
-- A sheet whose records another sheet's Save changed since it was loaded.
INSERT INTO lang_table (lang_id, english) VALUES (2500, 'The Save of MMC %1 has changed records this sheet shows, and this sheet has changes that are not saved. Do you want to save your changes? Yes saves the cells you changed and keeps everything else as the file now holds it; No drops your changes and shows what the file holds; Cancel leaves the sheet as it is.');
INSERT INTO lang_table (lang_id, english) VALUES (2501, 'The Save of MMC %1 has changed records this sheet shows, and the changes on this sheet cannot be carried over to them. Nothing was written, and your changes are still in the sheet. Note them, choose Reload to see what the file holds, and make them again.');
INSERT INTO lang_table (lang_id, english) VALUES (2502, 'The Save of MMC %1 has changed records this sheet shows, and the rows you changed are no longer in it. Nothing was written; the sheet now shows what the file holds. Make your changes again.');
