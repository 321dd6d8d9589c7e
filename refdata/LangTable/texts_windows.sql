-- Texts of the viewer and progress windows and of the file dialog that the design's table lacks.
INSERT INTO lang_table (lang_id, english) VALUES (12760, 'Close');
INSERT INTO lang_table (lang_id, english) VALUES (12761, 'The conversion is finished. This conversion needs no check list: there is nothing to check before you upload the file.');
INSERT INTO lang_table (lang_id, english) VALUES (12762, 'Upload with Verification');
INSERT INTO lang_table (lang_id, english) VALUES (12763, 'Create');
-- The names of the logs the viewers show, a language without texts of its own, and the conversion
-- window's passcode frame.
INSERT INTO lang_table (lang_id, english) VALUES (2633, 'Database Upgrade Log');
INSERT INTO lang_table (lang_id, english) VALUES (2635, 'Conversion Check List');
INSERT INTO lang_table (lang_id, english) VALUES (2636, 'The texts of %1 are not installed: after the change the program shows its texts in English.');
INSERT INTO lang_table (lang_id, english) VALUES (2637, 'Passcode of the Database File');
