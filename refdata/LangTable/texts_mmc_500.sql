-- Texts of the MMC 500 to 515 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (11401, '"%1" is not a number from %2 to %3 (%4).');
INSERT INTO lang_table (lang_id, english) VALUES (11402, 'Only one number of a pair is given (%1). Type both or clear both.');
INSERT INTO lang_table (lang_id, english) VALUES (11403, '"%1" is not one of the numbers of the list (%2).');
INSERT INTO lang_table (lang_id, english) VALUES (11404, 'There is no station %1 in tenant %2. Choose a station that exists.');
INSERT INTO lang_table (lang_id, english) VALUES (11405, 'An entry needs all of its %1 numbers, or none. Complete it or clear it.');
INSERT INTO lang_table (lang_id, english) VALUES (11410, '%1, %2: "%3" is stored only while the list holds an entry. Fill in an entry, or choose "%4".');
