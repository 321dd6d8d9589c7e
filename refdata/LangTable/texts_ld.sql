-- Texts of the link set-up dialog's stored sites that the design's table lacks.
INSERT INTO lang_table (lang_id, english) VALUES (9740, 'The site list could not be stored. The stored sites are kept as they were.');
INSERT INTO lang_table (lang_id, english) VALUES (9741, 'A site name may hold at most 255 characters, and a number at most 21 characters: digits, dots and, for a modem site, commas.');
INSERT INTO lang_table (lang_id, english) VALUES (9742, 'The stored link sites could not be read or changed.');
