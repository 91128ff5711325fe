// What a directory field that may be void, a value or a reference holds.
// Any and the two Bad kinds serve the directory rules and the fields that an
// undefined entity refused on reading.
#ifndef IGESData_DefType_HeaderFile
#define IGESData_DefType_HeaderFile

enum IGESData_DefType
{
  IGESData_DefTypeVoid         = 0,
  IGESData_DefTypeValue        = 1,
  IGESData_DefTypeReference    = 2,
  IGESData_DefTypeAny          = 3,
  IGESData_DefTypeBadValue     = 4,
  IGESData_DefTypeBadReference = 5
};

#endif
