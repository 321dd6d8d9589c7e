-- Texts of the MMC 830 to 839 sheets (save problems; %1 is the setting).
INSERT INTO lang_table (lang_id, english) VALUES (11750, '"%2" is not a choice of %1. Pick one from the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11751, '%1 must be an IP address such as 192.168.0.10.');
INSERT INTO lang_table (lang_id, english) VALUES (11752, '%1 must be a whole number from %2 to %3.');
INSERT INTO lang_table (lang_id, english) VALUES (11753, '%1 may hold at most %2 characters.');
INSERT INTO lang_table (lang_id, english) VALUES (11754, '%1 holds a character the system cannot store.');
INSERT INTO lang_table (lang_id, english) VALUES (11755, '%1 must be a version such as V2.1 (0 to 15 on each side of the point).');
INSERT INTO lang_table (lang_id, english) VALUES (11756, '%1 is empty and has no default value to store; enter a value.');
INSERT INTO lang_table (lang_id, english) VALUES (11757, '%1: no port has the station number %2 in this tenant.');
INSERT INTO lang_table (lang_id, english) VALUES (11758, '%1 must not be empty.');
