-- Save problems of the trunk sheets MMC 400 to 419.
INSERT INTO lang_table (lang_id, english) VALUES (11350, '"%1" is not a number from %2 to %3 (%4).');
