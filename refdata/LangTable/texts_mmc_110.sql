-- Messages of the MMC 110 to 125 sheets when a save cannot store what a sheet shows.
INSERT INTO lang_table (lang_id, english) VALUES (11170, '%1: "%2" is not one of the choices (station %3). Pick an entry of the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11171, '%1: "%2" is not a whole number from %3 to %4 (station %5).');
INSERT INTO lang_table (lang_id, english) VALUES (11173, 'Station %1 has no port in the numbering plan (MMC 724), so nothing was saved for it.');
INSERT INTO lang_table (lang_id, english) VALUES (11174, '%1 cannot be left empty (station %2). Pick an entry of the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11175, '%1: "%2" is longer than the %3 characters it can hold (station %4).');
INSERT INTO lang_table (lang_id, english) VALUES (11176, '%1: "%2" holds a character the system cannot store (station %3).');
INSERT INTO lang_table (lang_id, english) VALUES (11177, '%1: "%2" is not in the form this column takes (station %3).');
