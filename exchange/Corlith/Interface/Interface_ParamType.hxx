// Kinds of parameters read from a file and of the values of editors.
//
// The file readers classify each parameter as miscellaneous (0), integer
// (1), real (2), entity reference (3), void (4) or text (5); the IGES reader
// also gives 6 to a real written without decimal point (1E5).  The editors'
// typed values use 6 for an enumeration.  Code 6 therefore has two
// meanings, told apart by who uses it.  The type is int underneath, so that
// a kind beyond these, kept as a reader gave it, is still a value.
#ifndef Interface_ParamType_HeaderFile
#define Interface_ParamType_HeaderFile

enum Interface_ParamType : int
{
  Interface_ParamMisc    = 0,
  Interface_ParamInteger = 1,
  Interface_ParamReal    = 2,
  Interface_ParamIdent   = 3,
  Interface_ParamVoid    = 4,
  Interface_ParamText    = 5,
  Interface_ParamEnum    = 6 // also: a real without decimal point, in files
};

#endif
