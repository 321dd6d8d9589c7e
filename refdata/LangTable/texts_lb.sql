-- Messages of the table transfer (request, reply and upload of an MMC's table).
INSERT INTO lang_table (lang_id, english) VALUES (2311, 'The reply of the system could not be stored. The table was left as it was.');
INSERT INTO lang_table (lang_id, english) VALUES (2312, 'A value of the table cannot be sent to the system. Nothing was sent.');
INSERT INTO lang_table (lang_id, english) VALUES (2313, 'The table has no transfer layout for this system. Nothing was sent.');
