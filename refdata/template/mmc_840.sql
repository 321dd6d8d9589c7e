-- The tables of the MMC 840-849 sheets and of 8450, 8451 and 8480. The template holds no rows: a
-- download or the sheets fill them. Byte fields: 255 or Null is not set; 16-bit fields: 32767 or Null.
-- The first fields keep their order: the link carries 840, 841 and 845 by field position, and the
-- version upgrade carries 840, 841 and 8480 over by position.

-- Network settings of the IP ports, one row per port (fields 16 to 24 from version 2.06).
CREATE TABLE "840" (
  port_no SHORT, -- 0: the port
  ip1 BYTE, -- 1: IP address, part 1
  ip2 BYTE, -- 2: IP address, part 2
  ip3 BYTE, -- 3: IP address, part 3
  ip4 BYTE, -- 4: IP address, part 4
  mac1 BYTE, -- 5: MAC address, byte 1
  mac2 BYTE, -- 6: MAC address, byte 2
  mac3 BYTE, -- 7: MAC address, byte 3
  mac4 BYTE, -- 8: MAC address, byte 4
  mac5 BYTE, -- 9: MAC address, byte 5
  mac6 BYTE, -- 10: MAC address, byte 6
  device_name TEXT(16), -- 11: text of column 4
  user_id TEXT(8), -- 12: text of column 5
  f13 BYTE, -- 13: address mode (item code)
  f14 BYTE, -- 14: LAN speed (item code - 10)
  f15 BYTE, -- 15: DSP type (item code - 20)
  f16 BYTE, -- 16: voice codec (item code - 30)
  f17 BYTE, -- 17: fax codec (item code - 30)
  f18 BYTE, -- 18: eight option flags, bit 7 first on the sheet
  f19 BYTE, -- 19: signal port, high byte
  f20 BYTE, -- 20: signal port, low byte
  f21 BYTE, -- 21: voice port, high byte
  f22 BYTE, -- 22: voice port, low byte
  f23 BYTE, -- 23: software version, high byte (255: not connected)
  f24 BYTE, -- 24: software version, low byte (255: not connected)
  f25 BYTE, -- 25: reserved
  f26 BYTE, -- 26: reserved
  f27 BYTE, -- 27: reserved
  f28 BYTE, -- 28: reserved
  f29 BYTE, -- 29: reserved
  f30 BYTE, -- 30: reserved
  f31 BYTE, -- 31: reserved
  f32 BYTE, -- 32: reserved
  f33 BYTE, -- 33: reserved
  f34 BYTE, -- 34: reserved
  f35 BYTE, -- 35: reserved
  f36 BYTE, -- 36: reserved
  f37 BYTE, -- 37: reserved
  f38 BYTE, -- 38: reserved
  f39 BYTE, -- 39: reserved
  f40 BYTE -- 40: reserved
);

-- The system's IP settings, one row.
CREATE TABLE "841" (
  version0 SHORT, -- 0: version or number 0
  version1 SHORT, -- 1: version or number 1
  version2 SHORT, -- 2: version or number 2
  version3 SHORT, -- 3: version or number 3
  version4 SHORT, -- 4: version or number 4
  version5 SHORT, -- 5: version or number 5
  version6 SHORT, -- 6: version or number 6
  version7 SHORT, -- 7: version or number 7
  version8 SHORT, -- 8: version or number 8
  version9 SHORT, -- 9: version or number 9
  ip1 BYTE, -- 10: system IP address, part 1
  ip2 BYTE, -- 11: system IP address, part 2
  ip3 BYTE, -- 12: system IP address, part 3
  ip4 BYTE, -- 13: system IP address, part 4
  f14 BYTE, -- 14: IP assignment (item code - 10)
  f15 BYTE, -- 15: maximum IP phones
  passcode1 TEXT(8), -- 16: administrator passcode, as the system reads it
  passcode2 TEXT(8), -- 17: maintenance passcode, as the system reads it
  f18 BYTE, -- 18: setting 18
  f19 BYTE, -- 19: setting 19
  f20 BYTE, -- 20: setting 20
  f21 BYTE, -- 21: setting 21
  f22 BYTE, -- 22: setting 22
  f23 BYTE, -- 23: setting 23
  f24 BYTE, -- 24: setting 24
  f25 BYTE, -- 25: setting 25
  f26 BYTE, -- 26: setting 26
  f27 BYTE, -- 27: setting 27
  f28 BYTE, -- 28: setting 28
  f29 BYTE, -- 29: setting 29
  f30 BYTE, -- 30: setting 30
  f31 BYTE, -- 31: setting 31
  f32 BYTE, -- 32: setting 32
  f33 BYTE, -- 33: setting 33
  f34 BYTE, -- 34: setting 34
  f35 BYTE, -- 35: setting 35
  f36 BYTE, -- 36: setting 36
  f37 BYTE, -- 37: setting 37
  f38 BYTE, -- 38: setting 38
  f39 BYTE, -- 39: setting 39
  f40 BYTE, -- 40: setting 40
  f41 BYTE, -- 41: setting 41
  f42 BYTE, -- 42: setting 42
  f43 BYTE, -- 43: setting 43
  f44 BYTE, -- 44: setting 44
  f45 BYTE, -- 45: setting 45
  f46 BYTE, -- 46: setting 46
  f47 BYTE, -- 47: setting 47
  f48 BYTE, -- 48: setting 48
  f49 BYTE, -- 49: setting 49
  f50 BYTE, -- 50: setting 50
  f51 BYTE, -- 51: setting 51
  f52 BYTE, -- 52: setting 52
  f53 BYTE, -- 53: setting 53
  f54 BYTE, -- 54: setting 54
  f55 BYTE, -- 55: setting 55
  f56 BYTE, -- 56: setting 56
  f57 BYTE, -- 57: setting 57
  f58 BYTE, -- 58: setting 58
  f59 BYTE, -- 59: setting 59
  f60 BYTE, -- 60: setting 60
  f61 BYTE, -- 61: setting 61
  f62 BYTE, -- 62: setting 62
  f63 BYTE, -- 63: setting 63
  f64 BYTE, -- 64: setting 64
  f65 BYTE, -- 65: setting 65
  f66 BYTE, -- 66: setting 66
  f67 BYTE, -- 67: setting 67
  f68 BYTE, -- 68: setting 68
  f69 BYTE, -- 69: setting 69
  f70 BYTE, -- 70: setting 70
  f71 BYTE -- 71: setting 71
);

-- The ZUB card and the base stations, one row per unit; every field one byte.
CREATE TABLE "845" (
  qof_no BYTE, -- 0: 0 the ZUB card, 1 to 8 base station QOF 1 to 8
  f1 BYTE, -- 1: byte 1
  f2 BYTE, -- 2: byte 2
  f3 BYTE, -- 3: byte 3
  f4 BYTE, -- 4: byte 4
  f5 BYTE, -- 5: byte 5
  f6 BYTE, -- 6: byte 6
  f7 BYTE, -- 7: byte 7
  f8 BYTE, -- 8: byte 8
  f9 BYTE, -- 9: byte 9
  f10 BYTE, -- 10: byte 10
  f11 BYTE, -- 11: byte 11
  f12 BYTE, -- 12: byte 12
  f13 BYTE, -- 13: byte 13
  f14 BYTE, -- 14: byte 14
  f15 BYTE, -- 15: byte 15
  f16 BYTE, -- 16: byte 16
  f17 BYTE, -- 17: byte 17
  f18 BYTE, -- 18: byte 18
  f19 BYTE, -- 19: byte 19
  f20 BYTE, -- 20: byte 20
  f21 BYTE, -- 21: byte 21
  f22 BYTE, -- 22: byte 22
  f23 BYTE, -- 23: byte 23
  f24 BYTE, -- 24: byte 24
  f25 BYTE, -- 25: byte 25
  f26 BYTE, -- 26: byte 26
  f27 BYTE, -- 27: byte 27
  f28 BYTE, -- 28: byte 28
  f29 BYTE, -- 29: byte 29
  f30 BYTE, -- 30: byte 30
  f31 BYTE, -- 31: byte 31
  f32 BYTE, -- 32: byte 32
  f33 BYTE, -- 33: byte 33
  f34 BYTE, -- 34: byte 34
  f35 BYTE, -- 35: byte 35
  f36 BYTE, -- 36: byte 36
  f37 BYTE, -- 37: byte 37
  f38 BYTE, -- 38: byte 38
  f39 BYTE, -- 39: byte 39
  f40 BYTE, -- 40: byte 40
  f41 BYTE, -- 41: byte 41
  f42 BYTE, -- 42: byte 42
  f43 BYTE, -- 43: byte 43
  f44 BYTE, -- 44: byte 44
  f45 BYTE, -- 45: byte 45
  f46 BYTE, -- 46: byte 46
  f47 BYTE, -- 47: byte 47
  f48 BYTE, -- 48: byte 48
  f49 BYTE, -- 49: byte 49
  f50 BYTE, -- 50: byte 50
  f51 BYTE, -- 51: byte 51
  f52 BYTE, -- 52: byte 52
  f53 BYTE, -- 53: byte 53
  f54 BYTE, -- 54: byte 54
  f55 BYTE -- 55: byte 55
);

-- Further network settings of the ports, one row per port.
CREATE TABLE "846" (
  port_no SHORT, -- 0: the port
  f1 BYTE, -- 1: setting 1
  f2 BYTE, -- 2: setting 2
  f3 BYTE, -- 3: setting 3
  f4 BYTE, -- 4: setting 4
  f5 BYTE, -- 5: setting 5
  f6 BYTE, -- 6: setting 6
  ip1 BYTE, -- 7: proxy address, part 1
  ip2 BYTE, -- 8: proxy address, part 2
  ip3 BYTE, -- 9: proxy address, part 3
  ip4 BYTE, -- 10: proxy address, part 4
  mac1 BYTE, -- 11: proxy MAC address, byte 1
  mac2 BYTE, -- 12: proxy MAC address, byte 2
  mac3 BYTE, -- 13: proxy MAC address, byte 3
  mac4 BYTE, -- 14: proxy MAC address, byte 4
  mac5 BYTE, -- 15: proxy MAC address, byte 5
  mac6 BYTE, -- 16: proxy MAC address, byte 6
  host_name TEXT(16), -- 17: text of column 10
  domain TEXT(16), -- 18: text of column 11
  registrar TEXT(16), -- 19: text of column 12
  timer1 BYTE, -- 20: session timer, byte 1 (most significant first)
  timer2 BYTE, -- 21: session timer, byte 2 (most significant first)
  timer3 BYTE, -- 22: session timer, byte 3 (most significant first)
  timer4 BYTE, -- 23: session timer, byte 4 (most significant first)
  registration BYTE -- 24: 0 or 1; 255 or Null: not set
);

-- Eight network list entries and the list mode, one row.
CREATE TABLE "847" (
  list_mode BYTE, -- 0: entry of the group selector
  f1 BYTE, -- 1: not written by the sheet
  use1 BYTE, -- 2: use of entry 1 (item code)
  use2 BYTE, -- 3: use of entry 2 (item code)
  use3 BYTE, -- 4: use of entry 3 (item code)
  use4 BYTE, -- 5: use of entry 4 (item code)
  use5 BYTE, -- 6: use of entry 5 (item code)
  use6 BYTE, -- 7: use of entry 6 (item code)
  use7 BYTE, -- 8: use of entry 7 (item code)
  use8 BYTE, -- 9: use of entry 8 (item code)
  state1 BYTE, -- 10: state of entry 1 (0, 255 or Null: not set)
  state2 BYTE, -- 11: state of entry 2 (0, 255 or Null: not set)
  state3 BYTE, -- 12: state of entry 3 (0, 255 or Null: not set)
  state4 BYTE, -- 13: state of entry 4 (0, 255 or Null: not set)
  state5 BYTE, -- 14: state of entry 5 (0, 255 or Null: not set)
  state6 BYTE, -- 15: state of entry 6 (0, 255 or Null: not set)
  state7 BYTE, -- 16: state of entry 7 (0, 255 or Null: not set)
  state8 BYTE -- 17: state of entry 8 (0, 255 or Null: not set)
);

-- The address list, one row per entry.
CREATE TABLE "848" (
  "index" SHORT, -- 0: entry from 0
  access BYTE, -- 1: item code
  ip1 BYTE, -- 2: IP address, part 1
  ip2 BYTE, -- 3: IP address, part 2
  ip3 BYTE, -- 4: IP address, part 3
  ip4 BYTE -- 5: IP address, part 4
);

-- Wireless access of the ZUB card and the ports.
CREATE TABLE "849" (
  port_no SHORT, -- 0: the port; 0 the ZUB card
  access BYTE, -- 1: item code of column 3
  wlan BYTE -- 2: 0, Null or 255 disabled; otherwise enabled
);

-- The IP and MAC address lists.
CREATE TABLE "8480" (
  item BYTE, -- 0: 0 the IP address list, 1 the MAC address list
  "index" SHORT, -- 1: entry from 0
  access BYTE, -- 2: item code
  f3 BYTE, -- 3: not written by the sheet
  addr1 BYTE, -- 4: address byte 1 (IP: 1 to 4, MAC: 1 to 6)
  addr2 BYTE, -- 5: address byte 2 (IP: 1 to 4, MAC: 1 to 6)
  addr3 BYTE, -- 6: address byte 3 (IP: 1 to 4, MAC: 1 to 6)
  addr4 BYTE, -- 7: address byte 4 (IP: 1 to 4, MAC: 1 to 6)
  addr5 BYTE, -- 8: address byte 5 (IP: 1 to 4, MAC: 1 to 6)
  addr6 BYTE -- 9: address byte 6 (IP: 1 to 4, MAC: 1 to 6)
);
