-- Messages of the MMC 720 to 729 savers.
INSERT INTO lang_table (lang_id, english) VALUES (11150, 'Key %1 of %2: there is no feature "%3". Choose a feature from the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11151, 'Key %1 of %2: "%3" is not a value the feature %4 can take.');
INSERT INTO lang_table (lang_id, english) VALUES (11152, '%1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (11153, '%1: "%2" is not a number from -32768 to 32767.');
INSERT INTO lang_table (lang_id, english) VALUES (2503, 'Saving key set %1 gives its keys to every station of its telephone type and replaces the keys these stations hold of their own: %2. Do you want to replace them? No saves nothing, and your change stays in the sheet.');
INSERT INTO lang_table (lang_id, english) VALUES (2504, 'Replace Station Keys');
INSERT INTO lang_table (lang_id, english) VALUES (2505, 'port %1');
INSERT INTO lang_table (lang_id, english) VALUES (2560, 'The feature %1 takes a station or a number in column %2, and that cell is empty.');
