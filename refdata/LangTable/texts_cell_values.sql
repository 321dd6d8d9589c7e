-- Texts of a pasted or filled value a cell does not take: %1 the value, %2 the row (its station or
-- entry), %3 the column.
INSERT INTO lang_table (lang_id, english) VALUES (12520, 'Row %2, column %3: the cell does not take "%1" (a character it refuses, or more characters than it holds).');
INSERT INTO lang_table (lang_id, english) VALUES (12521, 'Row %2, column %3: "%1" is not one of the cell''s choices.');
-- MMC 219: %1 the column, %2 the text.
INSERT INTO lang_table (lang_id, english) VALUES (12523, '%1: "%2" is not a number of one or two digits.');
