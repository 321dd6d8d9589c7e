-- Why a file the user chose may not be replaced or written, what a new file in its place could not
-- keep, and a disk without room. %1, %2 and %3 stand for names, folders and sizes the program gives.
INSERT INTO lang_table (lang_id, english, korea) VALUES (12770, 'This file belongs to another user (%1), so it was left as it is. Only that user may change it.', '이 파일은 다른 사용자(%1)의 파일이므로 그대로 두었습니다. 그 사용자만 이 파일을 바꿀 수 있습니다.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12771, 'You may not write in the folder %1, so no file can be made or replaced there. Choose a folder where you may write.', '폴더 %1에 쓸 권한이 없으므로 그곳에서는 파일을 만들거나 바꿀 수 없습니다. 쓸 수 있는 폴더를 고르십시오.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12772, 'This file is in a folder where you may not write. You can look at its sheets, but no change can be saved into it. To change it, copy it to a folder where you may write, and open it again.', '이 파일은 쓸 권한이 없는 폴더에 있습니다. 시트를 볼 수는 있지만 변경 내용은 저장할 수 없습니다. 바꾸려면 쓸 수 있는 폴더로 복사한 뒤 다시 여십시오.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12773, 'This file belongs to another user (%1). You can look at its sheets, but no change can be saved into it. To change it, copy it to a folder of your own, and open it again.', '이 파일은 다른 사용자(%1)의 파일입니다. 시트를 볼 수는 있지만 변경 내용은 저장할 수 없습니다. 바꾸려면 자신의 폴더로 복사한 뒤 다시 여십시오.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12774, 'You may not write in the folder %1, so nothing can be saved into the file.', '폴더 %1에 쓸 권한이 없으므로 파일에 아무것도 저장할 수 없습니다.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12775, 'The new file cannot keep all that this file has: only its owner or the administrator could give it that. After the change:', '새 파일은 이 파일이 가진 것을 모두 유지할 수 없습니다. 파일의 소유자나 관리자만 그렇게 할 수 있습니다. 바꾸면:');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12776, '- it belongs to %1 instead of %2;', '- 소유자가 %2에서 %1(으)로 바뀝니다.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12777, '- its group is %1 instead of %2;', '- 그룹이 %2에서 %1(으)로 바뀝니다.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12778, '- it does not have these extended attributes: %1.', '- 다음 확장 속성이 없어집니다: %1.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12779, 'Do you want to replace it all the same?', '그래도 바꾸시겠습니까?');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12780, 'The disk is full: the file needs %1 in the folder %2, which has only %3 free. Nothing was changed. Make room on the disk, or choose another folder.', '디스크가 가득 찼습니다. 폴더 %2에 %1이(가) 필요하지만 %3만 남아 있습니다. 아무것도 바뀌지 않았습니다. 디스크 공간을 확보하거나 다른 폴더를 고르십시오.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (12781, 'the access list (ACL)', '접근 제어 목록(ACL)');
-- A name the user gave that stands for no file of data: %1 is what it stands for (one of the texts
-- after it); the program adds the name on a line of its own.
INSERT INTO lang_table (lang_id, english, korea) VALUES (2590, 'This is not a file but %1, so it was not opened. Choose a file.', '이것은 파일이 아니라 %1이므로 열지 않았습니다. 파일을 고르십시오.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2591, 'a folder', '폴더');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2592, 'a named pipe', '명명된 파이프');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2593, 'a device', '장치');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2594, 'a socket', '소켓');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2570, 'The name %1, which the working copy of the file (or its journal) takes beside it, is held by a file the program did not make. That file was left as it is and nothing was changed: move or rename it, and try again.', '이 파일의 작업 사본(또는 그 저널)이 그 옆에서 쓰는 이름 %1을(를) 프로그램이 만들지 않은 파일이 쓰고 있습니다. 그 파일은 그대로 두었고 아무것도 바뀌지 않았습니다. 그 파일을 옮기거나 이름을 바꾼 뒤 다시 시도하십시오.');
-- A file the program writes for the user (a log, the verification's or the conversion's list) that
-- could not be written: %1 the file, %2 why.
INSERT INTO lang_table (lang_id, english) VALUES (2630, 'The file %1 could not be written: %2');
INSERT INTO lang_table (lang_id, english) VALUES (2634, 'The file written before stays as it was.');
INSERT INTO lang_table (lang_id, english) VALUES (2631, 'the disk %1 is full: the file needs %3 in the folder %2, which has only %4 free.');
INSERT INTO lang_table (lang_id, english) VALUES (2632, 'you may not write in the folder %1.');
INSERT INTO lang_table (lang_id, english, korea) VALUES (2900, 'The name %1, which the working copy of the file (or a file the database engine keeps beside it) takes, is held by a file the program cannot tell whether it made: its record of the working copies it makes, %2, is damaged. That file was left as it is and nothing was changed: move or rename it, and try again.', '이 파일의 작업 사본(또는 데이터베이스 엔진이 그 옆에 두는 파일)이 쓰는 이름 %1을(를) 어떤 파일이 쓰고 있는데, 프로그램이 만드는 작업 사본의 기록 %2이(가) 손상되어 그 파일을 프로그램이 만들었는지 알 수 없습니다. 그 파일은 그대로 두었고 아무것도 바뀌지 않았습니다. 그 파일을 옮기거나 이름을 바꾼 뒤 다시 시도하십시오.');
