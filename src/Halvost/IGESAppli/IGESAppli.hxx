// The package of the IGES application entities: finite-element nodes,
// elements, constraints and results (types 134, 136, 418, 148, 138, 146),
// flow and piping (402 forms 18 and 20, 406 form 14) and the properties of
// printed-circuit boards and drawings (406 forms 2, 3, 5 to 9 and 24 to 26).
//
// Init registers the definition package (IGESDefs::Init) and the drawing
// package (IGESDraw::Init) on every call, then this package once per
// process: its protocol, its general module in the general library, a
// read-write module in the reader library and another in the writer
// library, and its specific module, all for the package protocol.  Only
// the first call registers; it must be complete before any reading,
// writing or second call starts.
#ifndef IGESAppli_HeaderFile
#define IGESAppli_HeaderFile

#include <IGESAppli_Protocol.hxx>

class IGESAppli
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESAppli_Protocol) Protocol();
};

#endif
