// The package of the IGES dimension and annotation entities: dimensions,
// notes, labels, symbols, leaders, centre lines, sections, sectioned areas,
// witness lines and the dimension attribute properties (types 202 to 230,
// type 106 forms 20, 21 and 31 to 40, type 402 forms 13 and 21, type 406
// forms 28 to 31).
//
// Init registers the package once per process, after the curve and surface
// package and the graphics package (IGESGeom::Init and IGESGraph::Init,
// called on every Init): its protocol, its general module in the general
// library, a read-write module in the reader library and another in the
// writer library, and its specific module, all for the package protocol.
// Only the first call registers; it must be complete before any reading,
// writing or second call starts.
#ifndef IGESDimen_HeaderFile
#define IGESDimen_HeaderFile

#include <IGESDimen_Protocol.hxx>

class IGESDimen
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESDimen_Protocol) Protocol();
};

#endif
