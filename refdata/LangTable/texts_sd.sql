-- Texts of the sheet save report.
INSERT INTO lang_table (lang_id, english) VALUES (2460, 'The sheet could not be saved. Nothing was written, and your changes are still in the sheet:');
INSERT INTO lang_table (lang_id, english) VALUES (2461, 'Save Failed');
INSERT INTO lang_table (lang_id, english) VALUES (2462, 'This table cannot be sent to the system because it has no message code:');
