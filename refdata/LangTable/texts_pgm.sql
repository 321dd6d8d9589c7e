-- Messages of the program file dialog: the log-in to the file storage, the write not confirmed, the
-- program file refused before anything is sent.
INSERT INTO lang_table (lang_id, english) VALUES (9770, 'The passcode was wrong three times. The system''s file storage cannot be used.');
INSERT INTO lang_table (lang_id, english) VALUES (9771, 'The program file was sent, but the system did not report that it was written. Check the system before you rely on it.');
INSERT INTO lang_table (lang_id, english) VALUES (9772, 'The program file cannot be read. Nothing was sent to the system.');
INSERT INTO lang_table (lang_id, english) VALUES (9774, 'This system''s passcode can only be checked on line. Go on line first, then use its file storage.');
INSERT INTO lang_table (lang_id, english) VALUES (2639, 'Choose a program file in the folder Program of your own files (%1) or in the folder Program of the program (%2).');
INSERT INTO lang_table (lang_id, english) VALUES (2640, 'No file is ticked. Tick the files to delete in the column %1 of the list, then choose Delete.');
INSERT INTO lang_table (lang_id, english) VALUES (2895, 'The program file holds %1 bytes, more than the system''s storage holds in all (%2 bytes). Nothing was sent to the system.');
