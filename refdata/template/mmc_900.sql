-- The tables of the catch-all sheets MMC 902, 990 and 997. The template holds no rows.

-- System times: one record.
CREATE TABLE "902" (
  time0 DOUBLE, -- 0: time 1 in seconds
  time1 DOUBLE, -- 1: time 2 in seconds
  time2 DOUBLE, -- 2: time 3 in seconds
  time3 DOUBLE, -- 3: time 4 in seconds
  time4 DOUBLE, -- 4: time 5 in seconds
  time5 DOUBLE, -- 5: time 6 in seconds
  time6 DOUBLE, -- 6: time 7 in seconds
  time7 DOUBLE, -- 7: time 8 in seconds
  time8 DOUBLE -- 8: time 9 in seconds
);

-- Memory dump: an address and 64 characters per record.
CREATE TABLE "990" (
  address TEXT(6), -- 0: start address, hexadecimal digits
  c1 TEXT(1), -- 1: character 1
  c2 TEXT(1), -- 2: character 2
  c3 TEXT(1), -- 3: character 3
  c4 TEXT(1), -- 4: character 4
  c5 TEXT(1), -- 5: character 5
  c6 TEXT(1), -- 6: character 6
  c7 TEXT(1), -- 7: character 7
  c8 TEXT(1), -- 8: character 8
  c9 TEXT(1), -- 9: character 9
  c10 TEXT(1), -- 10: character 10
  c11 TEXT(1), -- 11: character 11
  c12 TEXT(1), -- 12: character 12
  c13 TEXT(1), -- 13: character 13
  c14 TEXT(1), -- 14: character 14
  c15 TEXT(1), -- 15: character 15
  c16 TEXT(1), -- 16: character 16
  c17 TEXT(1), -- 17: character 17
  c18 TEXT(1), -- 18: character 18
  c19 TEXT(1), -- 19: character 19
  c20 TEXT(1), -- 20: character 20
  c21 TEXT(1), -- 21: character 21
  c22 TEXT(1), -- 22: character 22
  c23 TEXT(1), -- 23: character 23
  c24 TEXT(1), -- 24: character 24
  c25 TEXT(1), -- 25: character 25
  c26 TEXT(1), -- 26: character 26
  c27 TEXT(1), -- 27: character 27
  c28 TEXT(1), -- 28: character 28
  c29 TEXT(1), -- 29: character 29
  c30 TEXT(1), -- 30: character 30
  c31 TEXT(1), -- 31: character 31
  c32 TEXT(1), -- 32: character 32
  c33 TEXT(1), -- 33: character 33
  c34 TEXT(1), -- 34: character 34
  c35 TEXT(1), -- 35: character 35
  c36 TEXT(1), -- 36: character 36
  c37 TEXT(1), -- 37: character 37
  c38 TEXT(1), -- 38: character 38
  c39 TEXT(1), -- 39: character 39
  c40 TEXT(1), -- 40: character 40
  c41 TEXT(1), -- 41: character 41
  c42 TEXT(1), -- 42: character 42
  c43 TEXT(1), -- 43: character 43
  c44 TEXT(1), -- 44: character 44
  c45 TEXT(1), -- 45: character 45
  c46 TEXT(1), -- 46: character 46
  c47 TEXT(1), -- 47: character 47
  c48 TEXT(1), -- 48: character 48
  c49 TEXT(1), -- 49: character 49
  c50 TEXT(1), -- 50: character 50
  c51 TEXT(1), -- 51: character 51
  c52 TEXT(1), -- 52: character 52
  c53 TEXT(1), -- 53: character 53
  c54 TEXT(1), -- 54: character 54
  c55 TEXT(1), -- 55: character 55
  c56 TEXT(1), -- 56: character 56
  c57 TEXT(1), -- 57: character 57
  c58 TEXT(1), -- 58: character 58
  c59 TEXT(1), -- 59: character 59
  c60 TEXT(1), -- 60: character 60
  c61 TEXT(1), -- 61: character 61
  c62 TEXT(1), -- 62: character 62
  c63 TEXT(1), -- 63: character 63
  c64 TEXT(1) -- 64: character 64
);

-- The system logs, one record per entry.
CREATE TABLE "997" (
  item BYTE, -- 0: the log: 0 restart, 1 software exception
  clear BYTE, -- 1: action: item code of MMC 997 (1 clear the entry)
  spare BYTE, -- 2: not used
  "index" BYTE, -- 3: entry from 0
  second BYTE, -- 4: 255 unknown
  minute BYTE, -- 5: 255 unknown
  hour BYTE, -- 6: 255 unknown
  day BYTE, -- 7: 255 unknown
  month BYTE, -- 8: 255 unknown
  year BYTE, -- 9: year - 2000; 255 unknown
  event SHORT, -- 10: event code; 32767 none
  number SHORT, -- 11: a number; 255 none
  data0 BYTE, -- 12: data byte 0
  data1 BYTE, -- 13: data byte 1
  data2 BYTE, -- 14: data byte 2
  data3 BYTE, -- 15: data byte 3
  data4 BYTE, -- 16: data byte 4
  data5 BYTE, -- 17: data byte 5
  data6 BYTE, -- 18: data byte 6
  data7 BYTE, -- 19: data byte 7
  data8 BYTE, -- 20: data byte 8
  data9 BYTE, -- 21: data byte 9
  data10 BYTE, -- 22: data byte 10
  data11 BYTE, -- 23: data byte 11
  data12 BYTE, -- 24: data byte 12
  data13 BYTE, -- 25: data byte 13
  data14 BYTE, -- 26: data byte 14
  data15 BYTE, -- 27: data byte 15
  data16 BYTE, -- 28: data byte 16
  data17 BYTE, -- 29: data byte 17
  data18 BYTE, -- 30: data byte 18
  data19 BYTE, -- 31: data byte 19
  data20 BYTE, -- 32: data byte 20
  data21 BYTE, -- 33: data byte 21
  data22 BYTE, -- 34: data byte 22
  data23 BYTE, -- 35: data byte 23
  data24 BYTE, -- 36: data byte 24
  data25 BYTE, -- 37: data byte 25
  data26 BYTE, -- 38: data byte 26
  data27 BYTE, -- 39: data byte 27
  data28 BYTE, -- 40: data byte 28
  data29 BYTE, -- 41: data byte 29
  data30 BYTE, -- 42: data byte 30
  data31 BYTE, -- 43: data byte 31
  data32 BYTE, -- 44: data byte 32
  data33 BYTE, -- 45: data byte 33
  data34 BYTE, -- 46: data byte 34
  data35 BYTE, -- 47: data byte 35
  data36 BYTE, -- 48: data byte 36
  data37 BYTE, -- 49: data byte 37
  data38 BYTE, -- 50: data byte 38
  data39 BYTE, -- 51: data byte 39
  data40 BYTE, -- 52: data byte 40
  data41 BYTE, -- 53: data byte 41
  data42 BYTE, -- 54: data byte 42
  data43 BYTE, -- 55: data byte 43
  data44 BYTE, -- 56: data byte 44
  data45 BYTE, -- 57: data byte 45
  data46 BYTE, -- 58: data byte 46
  data47 BYTE, -- 59: data byte 47
  data48 BYTE, -- 60: data byte 48
  data49 BYTE, -- 61: data byte 49
  data50 BYTE, -- 62: data byte 50
  data51 BYTE, -- 63: data byte 51
  data52 BYTE, -- 64: data byte 52
  data53 BYTE, -- 65: data byte 53
  data54 BYTE, -- 66: data byte 54
  data55 BYTE, -- 67: data byte 55
  data56 BYTE, -- 68: data byte 56
  data57 BYTE, -- 69: data byte 57
  data58 BYTE, -- 70: data byte 58
  data59 BYTE, -- 71: data byte 59
  data60 BYTE, -- 72: data byte 60
  data61 BYTE, -- 73: data byte 61
  data62 BYTE, -- 74: data byte 62
  data63 BYTE, -- 75: data byte 63
  data64 BYTE, -- 76: data byte 64
  data65 BYTE, -- 77: data byte 65
  data66 BYTE, -- 78: data byte 66
  data67 BYTE, -- 79: data byte 67
  data68 BYTE, -- 80: data byte 68
  data69 BYTE, -- 81: data byte 69
  data70 BYTE, -- 82: data byte 70
  data71 BYTE, -- 83: data byte 71
  data72 BYTE, -- 84: data byte 72
  data73 BYTE, -- 85: data byte 73
  data74 BYTE, -- 86: data byte 74
  data75 BYTE, -- 87: data byte 75
  data76 BYTE, -- 88: data byte 76
  data77 BYTE, -- 89: data byte 77
  data78 BYTE, -- 90: data byte 78
  data79 BYTE, -- 91: data byte 79
  data80 BYTE, -- 92: data byte 80
  data81 BYTE, -- 93: data byte 81
  data82 BYTE, -- 94: data byte 82
  data83 BYTE, -- 95: data byte 83
  data84 BYTE, -- 96: data byte 84
  data85 BYTE, -- 97: data byte 85
  data86 BYTE, -- 98: data byte 86
  data87 BYTE, -- 99: data byte 87
  data88 BYTE, -- 100: data byte 88
  data89 BYTE, -- 101: data byte 89
  data90 BYTE, -- 102: data byte 90
  data91 BYTE, -- 103: data byte 91
  data92 BYTE, -- 104: data byte 92
  data93 BYTE, -- 105: data byte 93
  data94 BYTE, -- 106: data byte 94
  data95 BYTE, -- 107: data byte 95
  data96 BYTE, -- 108: data byte 96
  data97 BYTE, -- 109: data byte 97
  data98 BYTE, -- 110: data byte 98
  data99 BYTE, -- 111: data byte 99
  data100 BYTE, -- 112: data byte 100
  data101 BYTE, -- 113: data byte 101
  data102 BYTE, -- 114: data byte 102
  data103 BYTE, -- 115: data byte 103
  data104 BYTE, -- 116: data byte 104
  data105 BYTE, -- 117: data byte 105
  data106 BYTE, -- 118: data byte 106
  data107 BYTE, -- 119: data byte 107
  data108 BYTE, -- 120: data byte 108
  data109 BYTE, -- 121: data byte 109
  data110 BYTE, -- 122: data byte 110
  data111 BYTE, -- 123: data byte 111
  data112 BYTE, -- 124: data byte 112
  data113 BYTE, -- 125: data byte 113
  data114 BYTE, -- 126: data byte 114
  data115 BYTE, -- 127: data byte 115
  data116 BYTE, -- 128: data byte 116
  data117 BYTE, -- 129: data byte 117
  data118 BYTE, -- 130: data byte 118
  data119 BYTE, -- 131: data byte 119
  data120 BYTE, -- 132: data byte 120
  data121 BYTE, -- 133: data byte 121
  data122 BYTE, -- 134: data byte 122
  data123 BYTE, -- 135: data byte 123
  data124 BYTE, -- 136: data byte 124
  data125 BYTE, -- 137: data byte 125
  data126 BYTE, -- 138: data byte 126
  data127 BYTE -- 139: data byte 127
);
