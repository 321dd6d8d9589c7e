-- Messages of the whole-database transfer runs.
INSERT INTO lang_table (lang_id, english) VALUES (2350, 'The transfer has stopped before its end. The system refused the message of:');
INSERT INTO lang_table (lang_id, english) VALUES (2351, 'Transfer Stopped');
INSERT INTO lang_table (lang_id, english) VALUES (2352, 'The upload with verification has stopped before its end:');
INSERT INTO lang_table (lang_id, english) VALUES (2353, 'The upload has stopped before its end. Each table reached the system whole or not at all.');
INSERT INTO lang_table (lang_id, english) VALUES (2354, 'Sent; the system holds the file''s data for:');
INSERT INTO lang_table (lang_id, english) VALUES (2355, 'Cut off while being sent; the system holds either the file''s data or its own for:');
INSERT INTO lang_table (lang_id, english) VALUES (2356, 'Not sent; the system keeps its own data for:');
INSERT INTO lang_table (lang_id, english) VALUES (2357, 'No table was sent; the system keeps all its own data.');
INSERT INTO lang_table (lang_id, english) VALUES (2358, 'Before the Upload');
INSERT INTO lang_table (lang_id, english) VALUES (2371, 'The system did not give the data that was asked for. Nothing was changed.');
INSERT INTO lang_table (lang_id, english) VALUES (2372, 'Not Compared');
INSERT INTO lang_table (lang_id, english) VALUES (2376, 'These tables are empty in the file. An upload cannot empty a table in the system, so the system keeps its own data for them:');
INSERT INTO lang_table (lang_id, english) VALUES (2377, 'Upload the other tables?');
INSERT INTO lang_table (lang_id, english) VALUES (2378, 'The download did not end. The file was left as it was before the download.');
INSERT INTO lang_table (lang_id, english) VALUES (2379, 'The download cannot start: no working copy of the file could be made.');
INSERT INTO lang_table (lang_id, english) VALUES (2365, 'The upload ended whole: the system holds the file''s data for every table that was sent.');
INSERT INTO lang_table (lang_id, english) VALUES (2366, 'The check that reads the tables back from the system then stopped at %1, after %2 tables, so nothing was compared. What stopped it:');
INSERT INTO lang_table (lang_id, english) VALUES (2367, 'The system refused to send the table.');
