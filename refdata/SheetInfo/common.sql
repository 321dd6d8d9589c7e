-- Device types: what table 724 stores in `device` and table 9991 in `device_id`. Field 5 (port) is
-- the number of programmable keys of the device; kind 1 marks the devices offered in the port list of
-- the card configuration sheet. Stations are 0, 5, 19, 26, 30, 39, 49, 50 and 53; 7, 24 and 32 are
-- lines to the public network; 101 to 108 are the numbering entries of groups, features and internal
-- services. 53 is the keyset of model 21 (its sheets read it as 39). The key label page is made for
-- the telephones of 8 keys (Keyset 8 Button) and of 44 keys (Executive Keyset: 36 and 8 strips).
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (0, 'Digital Keyset', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 24, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (5, 'Single Line Phone', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (7, 'Analog Trunk', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (12, 'Door Phone', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (15, 'External Music', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (19, 'Single Line Port', 1, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (24, 'ISDN Line', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (26, 'Keyset 12 Button', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 12, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (30, 'Wireless Handset', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (32, 'ISDN Network Line', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (39, 'Keyset 8 Button', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 8, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (40, 'Paging Port', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (49, 'Executive Keyset', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 44, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (50, 'Operator Console', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 64, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (53, 'Keyset 8 Button', 1, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 8, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (101, 'Group', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (102, 'Station Group', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (103, 'Trunk Group', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (104, 'Feature Code', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (105, 'Line Access Code', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (107, 'Internal MOH', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (108, 'Internal MODEM', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
-- The VoIP trunk ports of the 500M, 500L and 500MP and the DOB ports they become on the 500LP (model
-- conversion), as the card configuration names them; on models 9 to 16 the ports of the internet trunk
-- cards VOIP4 and VOIP8.
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (43, 'VOIP Trunk', 0, '11111111111111111111111111111111111111111111111', '1111111111111111000000000000011111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (72, 'DOB', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (255, 'None', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 0, '0000099999');
