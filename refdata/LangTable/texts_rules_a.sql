-- Texts of the value rules of the numbering, network, group and card sheets.
INSERT INTO lang_table (lang_id, english) VALUES (2396, 'The passcode may hold only letters, digits and signs, without blanks.');
