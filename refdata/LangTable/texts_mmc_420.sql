-- Save problems of the sheets MMC 420 to 437.
INSERT INTO lang_table (lang_id, english) VALUES (11700, 'cabinet %1, slot %2');
INSERT INTO lang_table (lang_id, english) VALUES (11701, 'Station %1 is not a station of the group numbering and cannot be a member of this kind (%2).');
