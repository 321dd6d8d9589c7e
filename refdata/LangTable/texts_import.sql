-- The Excel import. %1 stands for the workbook's path the program gives.
INSERT INTO lang_table (lang_id, english) VALUES (12790, 'Reading the workbook %1 ...');
