-- Texts of the rules after the rule table that the language table lacked.
INSERT INTO lang_table (lang_id, english) VALUES (2398, 'Type the rate as digits in hundredths (1250 for 12.50, 5 for 0.05) or with its point and at most two decimals (12.5), from 0.00 to 327.66.');
