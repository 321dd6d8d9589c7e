-- Texts of the MMC 834, 8341, 835, 8351, 8361, 837, 8370-8375, 838 and 839 sheets.
INSERT INTO lang_table (lang_id, english) VALUES (11775, '%1 must be %2 characters 0 or 1, the highest bit first.');
