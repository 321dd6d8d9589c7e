#pragma once
// State shared by the transfer dialogs: the message codes of the run in progress, the "Verify After
// Uploading" choice and the table the difference viewer shows.
#include <QByteArray>

extern QByteArray TransferMsgIds; // message codes of one run, in sending order (bytes)
extern qint16 VerifyAfterUpload;  // -1 while "Verify After Uploading" is ticked
extern qint16 CompareTableNo;     // the table frmData shows
