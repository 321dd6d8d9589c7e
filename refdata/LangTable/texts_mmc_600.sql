-- The texts of the MMC 600 to 616 sheets (save problems and their places).
INSERT INTO lang_table (lang_id, english) VALUES (11450, '%1: at most %2 members can be stored, %3 are filled. Remove the extra members.');
INSERT INTO lang_table (lang_id, english) VALUES (11451, 'The system''s speed-dial blocks (%1) cannot be stored: ten times the number must lie between 0 and 32767.');
INSERT INTO lang_table (lang_id, english) VALUES (11452, '"%1" is not a number from 1 to %2 (%3).');
INSERT INTO lang_table (lang_id, english) VALUES (11453, 'Group %1 is listed more than once (%2); a group has one row.');
INSERT INTO lang_table (lang_id, english) VALUES (11454, '"%1" is not a position from P01 to P99 (%2).');
INSERT INTO lang_table (lang_id, english) VALUES (11455, 'group %1');
INSERT INTO lang_table (lang_id, english) VALUES (11456, 'zone %1');
INSERT INTO lang_table (lang_id, english) VALUES (11457, 'entry %1');
INSERT INTO lang_table (lang_id, english) VALUES (11458, 'Station %1 is not a station group of the tenant (%2).');
INSERT INTO lang_table (lang_id, english) VALUES (11465, '%1: "%2" is stored only for a group with members. Enter a member in %3, or choose "%4".');
INSERT INTO lang_table (lang_id, english) VALUES (11466, '%1, column %2, %3: no group is shown in this column, so "%4" cannot be stored. A group has a column once it has a number in the tenant (MMC 724). Clear the cell.');
