// Which messages a check report prints.
#ifndef IFSelect_PrintFail_HeaderFile
#define IFSelect_PrintFail_HeaderFile

enum IFSelect_PrintFail
{
  IFSelect_FailOnly    = 0,
  IFSelect_FailAndWarn = 1
};

#endif
