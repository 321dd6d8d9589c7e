-- The settings that a write of the settings file could not store: the line that names them (2880),
-- and the name of each setting in it (2881 to 2894, by the value the program stores it under).
INSERT INTO lang_table (lang_id, english) VALUES (2880, 'So these settings were not kept: %1.');
INSERT INTO lang_table (lang_id, english) VALUES (2881, 'the language');
INSERT INTO lang_table (lang_id, english) VALUES (2882, 'the user level');
INSERT INTO lang_table (lang_id, english) VALUES (2883, 'the view of the MMC tree');
INSERT INTO lang_table (lang_id, english) VALUES (2884, 'the workbook of the last import');
INSERT INTO lang_table (lang_id, english) VALUES (2885, 'the mark that the program has started before');
INSERT INTO lang_table (lang_id, english) VALUES (2886, 'the baud rate');
INSERT INTO lang_table (lang_id, english) VALUES (2887, 'the COM port');
INSERT INTO lang_table (lang_id, english) VALUES (2888, 'the kind of link');
INSERT INTO lang_table (lang_id, english) VALUES (2889, 'the telephone number of the current modem site');
INSERT INTO lang_table (lang_id, english) VALUES (2890, 'the modem model');
INSERT INTO lang_table (lang_id, english) VALUES (2891, 'the IP address of the current LAN site');
INSERT INTO lang_table (lang_id, english) VALUES (2892, 'the grid colours');
INSERT INTO lang_table (lang_id, english) VALUES (2893, 'the colouring of alternate rows');
INSERT INTO lang_table (lang_id, english) VALUES (2894, 'the margins of the key labels');
