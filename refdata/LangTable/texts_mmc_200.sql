-- Texts of the MMC 200 to 224 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (11800, '"%1" is not one of the choices (%2).');
INSERT INTO lang_table (lang_id, english) VALUES (11801, 'There is no station %1 in tenant %2 (%3). Choose a station that exists.');
INSERT INTO lang_table (lang_id, english) VALUES (11804, 'Tenant %1: the passcode cannot be emptied. Type a passcode of 1 to 4 digits.');
INSERT INTO lang_table (lang_id, english) VALUES (11805, 'Tenant %1: a passcode is 1 to %2 digits.');
INSERT INTO lang_table (lang_id, english) VALUES (11806, 'The default tenant passcode in the settings is not a passcode of 1 to 4 digits.');
INSERT INTO lang_table (lang_id, english) VALUES (11807, '%1:%2 (%3) is not a time of day: hours are 0 to 23, minutes 0 to 59.');
INSERT INTO lang_table (lang_id, english) VALUES (11808, '%1: the number must be 1 to 255 ("%2").');
INSERT INTO lang_table (lang_id, english) VALUES (11810, 'MMC %1');
INSERT INTO lang_table (lang_id, english) VALUES (11811, 'MMC %1, %2');
INSERT INTO lang_table (lang_id, english) VALUES (11812, 'station %1 (port %2)');
INSERT INTO lang_table (lang_id, english) VALUES (11813, 'There is no station %1 (%2). Choose a station that exists.');
INSERT INTO lang_table (lang_id, english) VALUES (11814, 'Station %1 is not a message station (MMC 221). Choose a station that MMC 221 marks as a message station.');
