-- Texts of the viewer and progress windows and of the file dialog that the design's table lacks.
INSERT INTO lang_table (lang_id, english) VALUES (12760, 'Close');
INSERT INTO lang_table (lang_id, english) VALUES (12761, 'The conversion is finished. This conversion needs no check list: there is nothing to check before you upload the file.');
INSERT INTO lang_table (lang_id, english) VALUES (12762, 'Upload with Verification');
INSERT INTO lang_table (lang_id, english) VALUES (12763, 'Create');
