// The status of a work-session operation or command.
#ifndef IFSelect_ReturnStatus_HeaderFile
#define IFSelect_ReturnStatus_HeaderFile

enum IFSelect_ReturnStatus
{
  IFSelect_RetVoid  = 0, // nothing done (or a listing printed)
  IFSelect_RetDone  = 1,
  IFSelect_RetError = 2,
  IFSelect_RetFail  = 3,
  IFSelect_RetStop  = 4
};

#endif
