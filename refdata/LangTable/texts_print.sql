-- Messages of File > Print (the print text file).
INSERT INTO lang_table (lang_id, english) VALUES (12400, 'No MMC is chosen. Tick the MMCs to write into the file.');
INSERT INTO lang_table (lang_id, english) VALUES (12402, 'The file was written, but these parts could not be written whole:');
