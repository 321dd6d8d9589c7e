-- Messages of the MMC 730 to 799 savers.
INSERT INTO lang_table (lang_id, english) VALUES (11550, '"%1" is not a number from %2 to %3 (%4).');
INSERT INTO lang_table (lang_id, english) VALUES (11551, 'There is no station %1 in tenant %2 (%3). Choose a station that exists.');
INSERT INTO lang_table (lang_id, english) VALUES (11552, '"%1" is no group of tenant %2 (%3). Choose the number of a group.');
INSERT INTO lang_table (lang_id, english) VALUES (11553, 'The number %1 has no name: give the entry a name or clear its number.');
INSERT INTO lang_table (lang_id, english) VALUES (11554, '"%1" is not a rate from 0.00 to 327.66 (%2).');
-- The hint of the MMC 761 sheet.
INSERT INTO lang_table (lang_id, english) VALUES (12485, ' In the [Percent] column type the percentage times 100 (11.11% -> 1111, 11% -> 1100) or with its point (11.11) ');
