-- Save problems of the MMC 800-829 sheets. The save report adds the rows each problem concerns.
INSERT INTO lang_table (lang_id, english) VALUES (11600, '%1: "%2" is not one of the choices.');
INSERT INTO lang_table (lang_id, english) VALUES (11601, 'The system passcode must be %1 characters without blanks.');
INSERT INTO lang_table (lang_id, english) VALUES (11602, 'The default system passcode in the settings is not %1 characters. Correct the setting (OPTION SYS_PASSCODE) or type a system passcode.');
INSERT INTO lang_table (lang_id, english) VALUES (11603, '%1: "%2" is not a number from %3 to %4.');
INSERT INTO lang_table (lang_id, english) VALUES (11604, '%1: "%2" is not an address of four numbers from 0 to 255 separated by dots.');
INSERT INTO lang_table (lang_id, english) VALUES (11606, 'The system passcode cannot be removed: type a new passcode of %1 characters.');
INSERT INTO lang_table (lang_id, english) VALUES (11607, '"%1" is not an MMC number.');
INSERT INTO lang_table (lang_id, english) VALUES (11608, 'MMC %1 is shown in more than one row with different choices: give its rows the same choice.');
-- The captions of the MMC 810 views (System Halt, Rack Halt, Card Halt).
INSERT INTO lang_table (lang_id, english) VALUES (12480, 'System Halt');
INSERT INTO lang_table (lang_id, english) VALUES (12481, 'Cabinet');
INSERT INTO lang_table (lang_id, english) VALUES (12482, 'Status');
INSERT INTO lang_table (lang_id, english) VALUES (12483, 'Slot');
INSERT INTO lang_table (lang_id, english) VALUES (12484, 'Card Name');
