-- Messages of the MMC 720 to 729 savers.
INSERT INTO lang_table (lang_id, english) VALUES (11150, 'Key %1 of %2: there is no feature "%3". Choose a feature from the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11151, 'Key %1 of %2: "%3" is not a value the feature %4 can take.');
INSERT INTO lang_table (lang_id, english) VALUES (11152, '%1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (11153, '%1: "%2" is not a number from -32768 to 32767.');
