-- Texts of a pasted or filled value a cell does not take: %1 the value, %2 the row (its station or
-- entry), %3 the column.
INSERT INTO lang_table (lang_id, english) VALUES (12520, 'Row %2, column %3: the cell does not take "%1" (a character it refuses, or more characters than it holds).');
INSERT INTO lang_table (lang_id, english) VALUES (12521, 'Row %2, column %3: "%1" is not one of the cell''s choices.');
-- MMC 219: %1 the column, %2 the text.
INSERT INTO lang_table (lang_id, english) VALUES (12523, '%1: "%2" is not a number of one or two digits.');
-- MMC 218, a door-phone number: %1 the column, %2 the number, %3 the port that has it already / the
-- door-phone port.
INSERT INTO lang_table (lang_id, english) VALUES (12611, '%1: the number %2 is already the number of port %3 in the numbering (MMC 724).');
INSERT INTO lang_table (lang_id, english) VALUES (12612, '%1: the number %2 cannot be stored: port %3 has no row in the numbering (MMC 724).');
-- MMC 724, a number about to be saved: %1 the other port, %2 its number.
INSERT INTO lang_table (lang_id, english) VALUES (12606, 'Port %1 has the number %2 in this tenant: a number may not be, begin or be begun by another port''s number.');
-- A changed value a Save refuses by the rules of its cell: %1 the value, %2 the row, %3 the column,
-- %4 the rule's reason.
INSERT INTO lang_table (lang_id, english) VALUES (12613, 'Row %2, column %3: "%1" cannot be stored. %4');
-- An address cell: the two forms it takes.
INSERT INTO lang_table (lang_id, english) VALUES (12614, 'Enter the address as four numbers from 0 to 255 with dots, for example 192.168.1.10, or as 12 digits, three for each part, for example 192168001010.');
