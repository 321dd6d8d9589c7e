-- The tables of the MMC 834, 8341, 835, 8351, 8361, 837, 8370-8375, 838 and 839 sheets. The template
-- holds no rows: a download or the sheets fill them. Byte fields: 255 or Null is not set; 16-bit fields:
-- 32767 or Null. Fields keep their order: the link and the version upgrade carry them by position.

-- Call settings of the IP network, one row (fields 18 to 22 from 1.20, 23 and 24 from 1.23, 25 from 2.06).
CREATE TABLE "834" (
  f0 BYTE, -- 0: gatekeeper use (item code)
  f1 BYTE, -- 1: DTMF relay (item code - 2)
  prefix TEXT(4), -- 2: gateway prefix
  f3 BYTE, -- 3: codec priority (item code - 4)
  f4 BYTE, -- 4: jitter buffer (item code - 6)
  f5 BYTE, -- 5: silence suppression (item code - 9)
  f6 BYTE, -- 6: packet size (item code - 11)
  f7 BYTE, -- 7: registration mode (item code - 15)
  f8 BYTE, -- 8: fast start (item code - 2)
  gk_id TEXT(16), -- 9: gatekeeper ID
  ip1 BYTE, -- 10: gatekeeper IP address, part 1
  ip2 BYTE, -- 11: gatekeeper IP address, part 2
  ip3 BYTE, -- 12: gatekeeper IP address, part 3
  ip4 BYTE, -- 13: gatekeeper IP address, part 4
  port1 SHORT, -- 14: signal port
  port2 SHORT, -- 15: RTP port start
  port3 SHORT, -- 16: RTP port end
  port4 SHORT, -- 17: RAS port
  EARLY_H245 BYTE, -- 18: early H.245 (item code - 20)
  VIRTUAL_RBT BYTE, -- 19: virtual ringback (item code - 25)
  NOANS_TIME BYTE, -- 20: no answer time, seconds
  ISP_TYPE BYTE, -- 21: ISP type (item code - 30)
  FACILITY BYTE, -- 22: facility message, 0 or 1
  "RELAY RINGBACK" BYTE, -- 23: relay ringback (item code - 20)
  "WARNING DEST" SHORT, -- 24: warning destination: a port of table 724
  "H.245 TUNNELING" BYTE, -- 25: H.245 tunneling (item code - 2)
  f26 BYTE, -- 26: kept by the sheet, carried by the link
  f27 BYTE, -- 27: kept by the sheet, carried by the link
  f28 BYTE, -- 28: kept by the sheet, carried by the link
  f29 BYTE, -- 29: kept by the sheet, carried by the link
  f30 BYTE, -- 30: kept by the sheet, carried by the link
  f31 BYTE, -- 31: kept by the sheet, carried by the link
  f32 BYTE, -- 32: kept by the sheet, carried by the link
  f33 BYTE, -- 33: kept by the sheet, carried by the link
  f34 BYTE, -- 34: kept by the sheet, carried by the link
  f35 BYTE, -- 35: kept by the sheet, carried by the link
  f36 BYTE, -- 36: kept by the sheet, carried by the link
  f37 BYTE, -- 37: kept by the sheet, carried by the link
  f38 BYTE, -- 38: kept by the sheet, carried by the link
  f39 BYTE, -- 39: kept by the sheet, carried by the link
  f40 BYTE, -- 40: kept by the sheet, carried by the link
  f41 BYTE, -- 41: kept by the sheet, carried by the link
  f42 BYTE, -- 42: kept by the sheet, carried by the link
  f43 BYTE, -- 43: kept by the sheet, carried by the link
  f44 BYTE, -- 44: kept by the sheet, carried by the link
  f45 BYTE, -- 45: kept by the sheet, carried by the link
  f46 BYTE, -- 46: kept by the sheet, carried by the link
  f47 BYTE, -- 47: kept by the sheet, carried by the link
  f48 BYTE -- 48: kept by the sheet, carried by the link
);

-- Further call settings of the IP network, one row.
CREATE TABLE "8341" (
  domain TEXT(32), -- 0: SIP domain
  f1 BYTE, -- 1: SIP use (item code)
  f2 BYTE, -- 2: transport (item code - 5)
  f3 BYTE, -- 3: DTMF mode (item code - 10)
  f4 BYTE, -- 4: reserved (item code - 20)
  f5 BYTE, -- 5: reserved (item code - 25)
  f6 BYTE, -- 6: session timer (item code)
  proxy TEXT(32), -- 7: SIP proxy name
  f8 BYTE, -- 8: registration, 0 or 1
  f9 BYTE, -- 9: registration expiry, minutes
  f10 BYTE, -- 10: reserved (item code - 40)
  f11 BYTE, -- 11: early media (item code - 30)
  f12 BYTE, -- 12: reserved (item code - 30)
  f13 BYTE, -- 13: PRACK support (item code - 30)
  port_hi BYTE, -- 14: SIP port, high byte
  port_lo BYTE, -- 15: SIP port, low byte
  f16 BYTE, -- 16: reserved port, high byte
  f17 BYTE, -- 17: reserved port, low byte
  f18 BYTE, -- 18: reserved number
  f19 BYTE, -- 19: maximum calls less 1
  f20 BYTE, -- 20: caller ID source (item code - 45)
  "Allow GateWay IP Check" BYTE -- 21: allow gateway IP check (item code - 30), from 2.01
);

-- Voice and fax settings, one row.
CREATE TABLE "835" (
  f0 BYTE, -- 0: voice codec (item code)
  f1 BYTE, -- 1: voice activity detection (item code - 10)
  f2 BYTE, -- 2: echo canceller (item code - 10)
  f3 BYTE, -- 3: comfort noise (item code - 10)
  f4 BYTE, -- 4: fax relay (item code - 10)
  f5 BYTE, -- 5: voice gain
  f6 BYTE, -- 6: listen gain
  f7 BYTE, -- 7: jitter buffer
  f8 BYTE, -- 8: packet count
  f9 BYTE, -- 9: reserved (item code - 10)
  f10 BYTE, -- 10: DTMF gain
  f11 BYTE, -- 11: fax gain
  f12 BYTE, -- 12: fax rate
  f13 BYTE, -- 13: minimum jitter
  f14 BYTE, -- 14: maximum jitter
  f15 BYTE, -- 15: idle noise level
  ECM_MODE BYTE, -- 16: ECM mode (item code - 10), from 1.20
  DTMF_TYPE BYTE, -- 17: DTMF type (item code - 10), from 1.20
  "TOS FIELD" BYTE, -- 18: TOS field, eight bits, from 2.06
  "FAX RETRY COUNT" BYTE -- 19: fax retry count, from 2.06
);

-- Media settings of the DOB cards, one row (41 fields from 2.03, 30 before; the sheet adds the row when it saves).
CREATE TABLE "8351" (
  f0 BYTE, -- 0: page setting 0
  f1 BYTE, -- 1: page setting 1
  f2 BYTE, -- 2: page setting 2
  f3 BYTE, -- 3: page setting 3
  f4 BYTE, -- 4: page setting 4
  f5 BYTE, -- 5: page setting 5
  f6 BYTE, -- 6: page setting 6
  f7 BYTE, -- 7: page setting 7
  f8 BYTE, -- 8: page setting 8
  f9 BYTE, -- 9: page setting 9
  f10 SHORT, -- 10: page setting 10
  f11 SHORT, -- 11: page setting 11
  f12 SHORT, -- 12: page setting 12
  f13 BYTE, -- 13: page setting 13
  f14 BYTE, -- 14: page setting 14
  f15 BYTE, -- 15: page setting 15
  f16 BYTE, -- 16: page setting 16
  f17 BYTE, -- 17: page setting 17
  f18 BYTE DEFAULT 1, -- 18: page setting 18
  f19 BYTE, -- 19: page setting 19
  f20 BYTE DEFAULT 2, -- 20: page setting 20
  f21 BYTE DEFAULT 2, -- 21: page setting 21
  f22 BYTE DEFAULT 0, -- 22: page setting 22
  f23 BYTE DEFAULT 0, -- 23: page setting 23
  f24 BYTE, -- 24: page setting 24
  f25 BYTE DEFAULT 0, -- 25: page setting 25
  f26 BYTE DEFAULT 0, -- 26: page setting 26
  f27 SHORT DEFAULT 32767, -- 27: page setting 27
  f28 SHORT DEFAULT 32767, -- 28: page setting 28
  f29 SHORT DEFAULT 32767, -- 29: page setting 29
  f30 SHORT DEFAULT 32767, -- 30: page setting 30
  f31 BYTE, -- 31: page setting 31
  f32 BYTE DEFAULT 1, -- 32: page setting 32
  f33 BYTE DEFAULT 1, -- 33: page setting 33
  f34 BYTE DEFAULT 1, -- 34: page setting 34
  f35 BYTE DEFAULT 1, -- 35: page setting 35
  f36 BYTE, -- 36: page setting 36
  f37 BYTE, -- 37: page setting 37
  f38 BYTE, -- 38: page setting 38
  f39 BYTE, -- 39: page setting 39
  f40 BYTE -- 40: page setting 40
);

-- SIP server settings, one row.
CREATE TABLE "8361" (
  f0 BYTE, -- 0: setting 0 (item code)
  f1 BYTE, -- 1: setting 1 (item code)
  f2 BYTE, -- 2: setting 2 (item code)
  f3 BYTE, -- 3: setting 3 (item code)
  ip1 BYTE, -- 4: SIP server IP address, part 1
  ip2 BYTE, -- 5: SIP server IP address, part 2
  ip3 BYTE, -- 6: SIP server IP address, part 3
  ip4 BYTE, -- 7: SIP server IP address, part 4
  domain TEXT(34), -- 8: SIP server domain
  proxy1 BYTE, -- 9: outbound proxy IP address, part 1
  proxy2 BYTE, -- 10: outbound proxy IP address, part 2
  proxy3 BYTE, -- 11: outbound proxy IP address, part 3
  proxy4 BYTE, -- 12: outbound proxy IP address, part 4
  proxy_domain TEXT(34), -- 13: outbound proxy domain
  auth_name TEXT(18), -- 14: authentication name
  expiry SHORT, -- 15: registration expiry, seconds
  f16 BYTE, -- 16: setting 16 (item code)
  f17 BYTE, -- 17: setting 17 (item code)
  f18 BYTE, -- 18: setting 18 (item code)
  f19 BYTE, -- 19: setting 19 (item code)
  f20 BYTE, -- 20: session timer interval, minutes
  f21 BYTE, -- 21: PRACK support (item code - 30)
  f22 BYTE, -- 22: carried by the link
  f23 BYTE, -- 23: carried by the link
  f24 BYTE, -- 24: carried by the link
  f25 BYTE, -- 25: carried by the link
  f26 BYTE, -- 26: carried by the link
  f27 BYTE, -- 27: carried by the link
  f28 BYTE, -- 28: carried by the link
  f29 BYTE, -- 29: carried by the link
  f30 BYTE, -- 30: carried by the link
  f31 BYTE, -- 31: carried by the link
  f32 BYTE, -- 32: carried by the link
  f33 BYTE, -- 33: carried by the link
  f34 BYTE, -- 34: carried by the link
  f35 BYTE, -- 35: carried by the link
  f36 BYTE, -- 36: carried by the link
  f37 BYTE, -- 37: carried by the link
  f38 BYTE, -- 38: carried by the link
  f39 BYTE, -- 39: carried by the link
  f40 BYTE, -- 40: carried by the link
  f41 BYTE, -- 41: carried by the link
  f42 BYTE, -- 42: carried by the link
  f43 BYTE -- 43: carried by the link
);

-- SIP settings, one row per item; every field one byte (texts one character code per field).
CREATE TABLE "837" (
  item BYTE, -- 0: 0 SIP options, 1 SIP URI, 2 server options, 3 server URI 1, 4 server URI 2
  f1 BYTE, -- 1: kept from the system
  f2 BYTE, -- 2: byte 2 of the item
  f3 BYTE, -- 3: byte 3 of the item
  f4 BYTE, -- 4: byte 4 of the item
  f5 BYTE, -- 5: byte 5 of the item
  f6 BYTE, -- 6: byte 6 of the item
  f7 BYTE, -- 7: byte 7 of the item
  f8 BYTE, -- 8: byte 8 of the item
  f9 BYTE, -- 9: byte 9 of the item
  f10 BYTE, -- 10: byte 10 of the item
  f11 BYTE, -- 11: byte 11 of the item
  f12 BYTE, -- 12: byte 12 of the item
  f13 BYTE, -- 13: byte 13 of the item
  f14 BYTE, -- 14: byte 14 of the item
  f15 BYTE, -- 15: byte 15 of the item
  f16 BYTE, -- 16: byte 16 of the item
  f17 BYTE, -- 17: byte 17 of the item
  f18 BYTE, -- 18: byte 18 of the item
  f19 BYTE, -- 19: byte 19 of the item
  f20 BYTE, -- 20: byte 20 of the item
  f21 BYTE, -- 21: byte 21 of the item
  f22 BYTE, -- 22: byte 22 of the item
  f23 BYTE, -- 23: byte 23 of the item
  f24 BYTE, -- 24: byte 24 of the item
  f25 BYTE, -- 25: byte 25 of the item
  f26 BYTE, -- 26: byte 26 of the item
  f27 BYTE, -- 27: byte 27 of the item
  f28 BYTE, -- 28: byte 28 of the item
  f29 BYTE, -- 29: byte 29 of the item
  f30 BYTE, -- 30: byte 30 of the item
  f31 BYTE, -- 31: byte 31 of the item
  f32 BYTE, -- 32: byte 32 of the item
  f33 BYTE, -- 33: byte 33 of the item
  f34 BYTE, -- 34: byte 34 of the item
  f35 BYTE, -- 35: byte 35 of the item
  f36 BYTE, -- 36: byte 36 of the item
  f37 BYTE, -- 37: byte 37 of the item
  f38 BYTE, -- 38: byte 38 of the item
  f39 BYTE, -- 39: byte 39 of the item
  f40 BYTE, -- 40: byte 40 of the item
  f41 BYTE, -- 41: byte 41 of the item
  f42 BYTE, -- 42: byte 42 of the item
  f43 BYTE, -- 43: byte 43 of the item
  f44 BYTE, -- 44: byte 44 of the item
  f45 BYTE, -- 45: byte 45 of the item
  f46 BYTE, -- 46: byte 46 of the item
  f47 BYTE, -- 47: byte 47 of the item
  f48 BYTE, -- 48: byte 48 of the item
  f49 BYTE, -- 49: byte 49 of the item
  f50 BYTE, -- 50: byte 50 of the item
  f51 BYTE, -- 51: byte 51 of the item
  f52 BYTE, -- 52: byte 52 of the item
  f53 BYTE, -- 53: byte 53 of the item
  f54 BYTE, -- 54: byte 54 of the item
  f55 BYTE, -- 55: byte 55 of the item
  f56 BYTE, -- 56: byte 56 of the item
  f57 BYTE, -- 57: byte 57 of the item
  f58 BYTE, -- 58: byte 58 of the item
  f59 BYTE, -- 59: byte 59 of the item
  f60 BYTE, -- 60: byte 60 of the item
  f61 BYTE, -- 61: byte 61 of the item
  f62 BYTE, -- 62: byte 62 of the item
  f63 BYTE, -- 63: byte 63 of the item
  f64 BYTE, -- 64: byte 64 of the item
  f65 BYTE -- 65: byte 65 of the item
);

-- IP address list, one row per entry.
CREATE TABLE "838" (
  entry_no BYTE, -- 0: entry from 0
  f1 BYTE, -- 1: not shown
  ip1 BYTE, -- 2: IP address, part 1
  ip2 BYTE, -- 3: IP address, part 2
  ip3 BYTE, -- 4: IP address, part 3
  ip4 BYTE -- 5: IP address, part 4
);

-- Numbered records, one row per record.
CREATE TABLE "839" (
  "table" BYTE, -- 0: record from 0
  f1 BYTE, -- 1: not shown
  name1 TEXT(16), -- 2: name
  name2 TEXT(16), -- 3: number
  seconds SHORT, -- 4: time, seconds (32767: empty)
  f5 BYTE, -- 5: direction (item code)
  f6 BYTE -- 6: state (item code - 10)
);
