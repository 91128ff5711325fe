// Outcome of reading an entity reference: read, an IGES null entity (type
// 0), a null reference, an entity of the wrong type.
#ifndef IGESData_Status_HeaderFile
#define IGESData_Status_HeaderFile

enum IGESData_Status
{
  IGESData_EntityOK    = 0,
  IGESData_EntityError = 1,
  IGESData_ReferenceError = 2,
  IGESData_TypeError   = 3
};

#endif
