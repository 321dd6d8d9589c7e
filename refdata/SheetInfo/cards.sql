-- The card configuration's reference rows: the cards of every card kind (card_define), the device
-- types that the card and port loaders and the card rules write and that no other file names
-- (device_define), and the port range of every slot of every system kind (port_info).
--
-- This file runs before common.sql: where a device type has a name of its own on one model (model 21
-- calls device 39 "KADU"), its row here is found before the general row there.
--
-- card_define: card kind (syskind) 1 for models 1-8 and 30-37, 2 for 9-16, 3 for 17-18, 4 for 19-20,
-- 5 for 21. port_cnt is the number of ports the card brings, device the device its ports get when the
-- card is put into a slot. kind and kind1 say in which slot rows of the card configuration sheet the
-- card is offered: models 1-8 and 30-37 by kind (1 the 32-port line cards, 2 the line cards, 3 the
-- option modules, 4 the memory module of the third option slot, 5 and 6 the modules of one option slot
-- only); models 9-16 by kind1 (1 the trunk slot, 2 the MISC slot, 3 the universal slots, 4 the last
-- universal slot, 5 the two large universal slots); model 21 by kind1 5 and 6 (its two option slots).
-- Card kind 1: models 1-8 and 30-37.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (0, 'DLI16', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 0, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (1, 'DLI32', 32, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 0, '0000099999', 1, 1, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (2, 'TRK16', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 7, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (3, 'SLI32', 32, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 5, '0000099999', 1, 1, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (5, 'AAMOH8', 8, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 15, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (23, 'SLI16', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 5, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (24, 'MOLDU8', 8, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 62, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (26, 'SLI16M', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 5, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (29, 'MOLDU16', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 62, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (52, 'MOLDU4', 4, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 62, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (40, 'MISC', 8, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 15, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (41, 'YUX', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (45, 'MODEM', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (46, 'MEM4', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 4, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (43, 'ZOJ', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 5, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (44, 'LANM', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 6, Null);
-- The modules of the second processor card (R2, CID) and the LAN module of the main one, which the
-- model conversion places anew; the RUF3 cards of the 500M and 500L and the DOB3 cards that replace
-- them on the 500MP and 500LP.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (37, 'R2', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (38, 'CID', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (39, 'LAN', 0, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000011111111', 255, '0000099999', 1, 3, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (31, 'RUF3', 16, '11111111111111111111111111111111111111111111111', '1111111100000000000000000000000000000', 5, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (56, 'DOB3', 16, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', 72, '0000099999', 1, 2, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (57, 'DOB3-8', 8, '11111111111111111111111111111111111111111111111', '0000000000000000000000000000011111111', 72, '0000099999', 1, 2, Null);
-- Card kind 2: models 9-16. Slot 0 always holds the base card 0.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (0, 'BASE', 18, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 0, '0000099999', 2, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (1, 'TRK4', 4, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 7, '0000099999', 2, Null, 1);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (2, 'BRI2', 4, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 24, '0000099999', 2, Null, 1);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (3, 'MISC', 10, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 18, '0000099999', 2, Null, 2);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (42, 'MISC2', 10, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 18, '0000099999', 2, Null, 2);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (4, 'DLI8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 0, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (5, 'SLI8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 5, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (6, 'TRK8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 7, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (13, 'HYB6', 6, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 0, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (14, 'CMB6', 6, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 7, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (15, 'DID6', 6, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 9, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (23, 'MOLDU8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 62, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (29, 'MOLDU4', 4, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 62, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (7, 'DLI16', 16, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 0, '0000099999', 2, Null, 5);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (8, 'SLI30', 30, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 5, '0000099999', 2, Null, 4);
-- The cards whose settings sheets of their own list them (by card_id): the networking cards, whose
-- line polarity and clock source MMC 751 sets; the internet trunk cards, whose addresses, codecs and
-- gatekeeper settings MMC 831, 8311 and 836 set; the large MOLDU card of two units, whose units MMC
-- 850 shows.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (24, 'NET4', 4, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 32, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (25, 'NET8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 32, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (31, 'VOIP4', 4, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 43, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (32, 'VOIP8', 8, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 43, '0000099999', 2, Null, 3);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (41, 'MOLDU16', 16, '11111111111111111111111111111111111111111111111', '0000000011111111000000000000000000000', 62, '0000099999', 2, Null, 5);
-- Card kind 3: models 17-18, one fixed card per slot.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (0, 'TRK4', 4, '11111111111111111111111111111111111111111111111', '0000000000000000110000000000000000000', 7, '0000099999', 3, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (1, 'KEY4', 4, '11111111111111111111111111111111111111111111111', '0000000000000000110000000000000000000', 26, '0000099999', 3, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (2, 'SLI4', 4, '11111111111111111111111111111111111111111111111', '0000000000000000110000000000000000000', 5, '0000099999', 3, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (3, 'MISC4', 4, '11111111111111111111111111111111111111111111111', '0000000000000000110000000000000000000', 15, '0000099999', 3, Null, Null);
-- Card kind 4: models 19-20 (no card configuration of their own).
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (0, 'BASE', 8, '11111111111111111111111111111111111111111111111', '0000000000000000001100000000000000000', 0, '0000099999', 4, Null, Null);
-- Card kind 5: model 21. Slots 0 to 3 hold the base cards; slot 4 takes kind1 5, slot 5 kind1 6.
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (0, 'BASE0', 8, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 39, '0000099999', 5, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (32, 'BASE1', 4, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 39, '0000099999', 5, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (33, 'BASE2', 4, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 5, '0000099999', 5, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (47, 'MISC', 6, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 255, '0000099999', 5, Null, Null);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (48, 'EXP8', 8, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 39, '0000099999', 5, Null, 5);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (49, 'EXP4S', 4, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 5, '0000099999', 5, Null, 5);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (38, 'OPT4', 4, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 15, '0000099999', 5, Null, 6);
INSERT INTO card_define (card_id, name, port_cnt, country, System, device, Version, syskind, kind, kind1) VALUES (50, 'VMAIL', 4, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 255, '0000099999', 5, Null, 6);

-- Device types the card configuration writes that common.sql does not name. kind 1: offered in the
-- device list of a port; the fixed lists of some cards (AA/MOH, MOLDU/MOH and model 21's sets) are
-- found by name.
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (39, 'KADU', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 8, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (54, 'Vusk-400', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (55, 'Plover-36K', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (56, 'Vemo 28D', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 28, '0021199999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (57, 'Vemo 18D', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 18, '0021199999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (59, 'Vemo 8D', 0, '11111111111111111111111111111111111111111111111', '0000000000000000000010000000000000000', 8, '0021199999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (9, 'DID Trunk', 1, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (13, 'Loud Bell', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (14, 'Common Bell', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (16, 'Alarm Sensor', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (18, 'Paging Zone', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (19, 'Virtual Station', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111101111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (34, 'System Modem', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (58, 'IP Phone', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (60, 'AA', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (61, 'MOH', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (62, 'MOLDU', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');
INSERT INTO device_define (device_id, name, kind, country, System, port, Version) VALUES (65, 'Virtual Port', 0, '11111111111111111111111111111111111111111111111', '1111111111111111111111111111111111111', 0, '0000099999');

-- Port ranges of the card slots (cabinet below 200) by system kind: the ports a card in that slot
-- owns, first and last. type 255: no device of its own for a port of the range.
-- System kind 1 (models 1-4) and 7 (30-33): slots 0-2 32 ports, 3-8 16 ports, the option slots 9-11 the MISC ports.
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 0, 255, 0, 31, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 1, 255, 32, 63, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 2, 255, 64, 95, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 3, 255, 96, 111, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 4, 255, 112, 127, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 5, 255, 128, 143, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 6, 255, 144, 159, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 7, 255, 160, 175, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 8, 255, 176, 191, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 9, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 10, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (1, 0, 11, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 0, 255, 0, 31, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 1, 255, 32, 63, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 2, 255, 64, 95, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 3, 255, 96, 111, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 4, 255, 112, 127, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 5, 255, 128, 143, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 6, 255, 144, 159, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 7, 255, 160, 175, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 8, 255, 176, 191, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 9, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 10, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (7, 0, 11, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
-- System kind 2 (models 5-8) and 8 (34-37): three cabinets of 200 ports; cabinet 0 keeps its options in slots 8-11.
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 0, 255, 0, 31, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 1, 255, 32, 63, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 2, 255, 64, 95, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 3, 255, 96, 111, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 4, 255, 112, 127, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 5, 255, 128, 143, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 6, 255, 144, 159, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 7, 255, 160, 175, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 8, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 9, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 10, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 0, 11, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 0, 255, 200, 231, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 1, 255, 232, 263, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 2, 255, 264, 295, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 3, 255, 296, 311, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 4, 255, 312, 327, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 5, 255, 328, 343, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 6, 255, 344, 359, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 7, 255, 360, 375, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 8, 255, 376, 391, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 9, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 10, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 1, 11, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 0, 255, 400, 431, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 1, 255, 432, 463, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 2, 255, 464, 495, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 3, 255, 496, 511, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 4, 255, 512, 527, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 5, 255, 528, 543, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 6, 255, 544, 559, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 7, 255, 560, 575, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 8, 255, 576, 591, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 9, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 10, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (2, 2, 11, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 0, 255, 0, 31, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 1, 255, 32, 63, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 2, 255, 64, 95, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 3, 255, 96, 111, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 4, 255, 112, 127, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 5, 255, 128, 143, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 6, 255, 144, 159, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 7, 255, 160, 175, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 8, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 9, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 10, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 0, 11, 255, 192, 199, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 0, 255, 200, 231, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 1, 255, 232, 263, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 2, 255, 264, 295, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 3, 255, 296, 311, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 4, 255, 312, 327, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 5, 255, 328, 343, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 6, 255, 344, 359, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 7, 255, 360, 375, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 8, 255, 376, 391, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 9, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 10, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 1, 11, 255, 392, 399, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 0, 255, 400, 431, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 1, 255, 432, 463, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 2, 255, 464, 495, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 3, 255, 496, 511, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 4, 255, 512, 527, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 5, 255, 528, 543, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 6, 255, 544, 559, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 7, 255, 560, 575, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 8, 255, 576, 591, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 9, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 10, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (8, 2, 11, 255, 592, 599, '11111111111111111111111111111111111111111111111', Null);
-- System kind 3 (models 9-16).
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 0, 255, 0, 17, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 1, 255, 18, 21, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 2, 255, 22, 31, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 3, 255, 32, 39, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 4, 255, 40, 47, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 5, 255, 48, 55, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 6, 255, 56, 63, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 7, 255, 64, 71, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 8, 255, 72, 87, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (3, 0, 9, 255, 88, 117, '11111111111111111111111111111111111111111111111', Null);
-- System kind 4 (models 17-18): four ports per slot.
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (4, 0, 0, 255, 0, 3, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (4, 0, 1, 255, 4, 7, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (4, 0, 2, 255, 8, 11, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (4, 0, 3, 255, 12, 15, '11111111111111111111111111111111111111111111111', Null);
-- System kind 6 (model 21).
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 0, 255, 0, 7, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 1, 255, 8, 11, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 2, 255, 12, 15, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 3, 255, 16, 21, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 4, 255, 22, 29, '11111111111111111111111111111111111111111111111', Null);
INSERT INTO port_info (syskind, cabinet, slot, "type", start, "end", country, system) VALUES (6, 0, 5, 255, 30, 33, '11111111111111111111111111111111111111111111111', Null);
