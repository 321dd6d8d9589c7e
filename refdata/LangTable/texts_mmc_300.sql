-- Texts of the MMC 300 to 399 sheets (with 408, 433, 3041 and 3141).
INSERT INTO lang_table (lang_id, english) VALUES (11300, '%1: "%2" is not a number from %3 to %4.');
INSERT INTO lang_table (lang_id, english) VALUES (11301, '%1 has members but no key station. Type the key station in the first column, or empty the row.');
INSERT INTO lang_table (lang_id, english) VALUES (11302, 'MMC 303, row %1');
INSERT INTO lang_table (lang_id, english) VALUES (11303, 'There is no station %1 in tenant %2 any more (%3). Close the sheet and open it again.');
