-- The hint lines shown above the grid of some sheets.
INSERT INTO lang_table (lang_id, english) VALUES (12580, 'To see a list of features, type [?] in a key cell and press Enter');
INSERT INTO lang_table (lang_id, english) VALUES (12581, 'To set a text message, first assign the station in MMC 611');
INSERT INTO lang_table (lang_id, english) VALUES (12582, 'To set a conference group, first assign the station in MMC 612');
INSERT INTO lang_table (lang_id, english) VALUES (12583, '[AOM Cursor] 0 : Previous Position');
INSERT INTO lang_table (lang_id, english) VALUES (12584, 'This MMC is available when [MOH] is set on the [AA Card] in the [Card Configuration].');
INSERT INTO lang_table (lang_id, english) VALUES (12585, 'In an [IP Address] field type the address with dots (111.11.1.111) or as digits, three per part (111011001111)');
