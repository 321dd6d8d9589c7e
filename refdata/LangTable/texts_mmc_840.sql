-- Texts of the MMC 840 to 849 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (11650, '"%1" is not a choice of %2. Pick one from the list.');
INSERT INTO lang_table (lang_id, english) VALUES (11651, '%1 must be an IP address such as 192.168.0.10.');
INSERT INTO lang_table (lang_id, english) VALUES (11652, '%1 must be a MAC address of up to twelve hexadecimal digits (0-9, A-F).');
INSERT INTO lang_table (lang_id, english) VALUES (11653, '%1 must be at most %2 characters 0 or 1.');
INSERT INTO lang_table (lang_id, english) VALUES (11654, '%1 must be a version such as V1.23.');
INSERT INTO lang_table (lang_id, english) VALUES (11655, '%1 must be a whole number from %2 to %3.');
INSERT INTO lang_table (lang_id, english) VALUES (11656, '%1 holds a character the system cannot store.');
INSERT INTO lang_table (lang_id, english) VALUES (11657, 'The default IP passcode in the settings (NET_PASSCODE) is longer than 8 characters; the passcodes are left empty. Correct the setting.');
INSERT INTO lang_table (lang_id, english) VALUES (11658, 'The Mac Address list is only shown here; nothing was saved.');
INSERT INTO lang_table (lang_id, english) VALUES (11659, '%1 may hold at most %2 characters.');
