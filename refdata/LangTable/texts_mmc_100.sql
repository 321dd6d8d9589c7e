-- Save problems of the MMC 100-109 sheets. The save report adds the rows each problem concerns.
INSERT INTO lang_table (lang_id, english) VALUES (2493, '%1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (2494, 'The default station passcode in the settings is not %1 digits. Correct the setting (OPTION STN_PASSCODE) or type a passcode for each station.');
INSERT INTO lang_table (lang_id, english) VALUES (2495, 'A passcode must be %1 digits.');
INSERT INTO lang_table (lang_id, english) VALUES (2496, 'Speed-dial entry %1 of station %2: number %3 is not in the numbering plan (MMC 724).');
INSERT INTO lang_table (lang_id, english) VALUES (2497, 'No station is chosen; no speed-dial entries were saved.');
INSERT INTO lang_table (lang_id, english) VALUES (2498, 'Station %1 is no longer in the numbering plan (MMC 724); its speed-dial entries were not saved.');
