// How serious a message is; printers may use it to select or decorate output.
#ifndef Message_Gravity_HeaderFile
#define Message_Gravity_HeaderFile

enum Message_Gravity
{
  Message_Trace   = 0,
  Message_Info    = 1, // information, the gravity of dumps and reports
  Message_Warning = 2,
  Message_Alarm   = 3,
  Message_Fail    = 4
};

#endif
