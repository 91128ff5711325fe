// The package of the IGES graphics-attribute entities: colours, levels,
// highlight and pick flags, drawing sizes and units, nominal sizes,
// character spacing, line fonts, text templates and fonts, rectangular
// grids.
//
// Init registers the package once per process, after the structural
// entities package (IGESBasic::Init, which registers the IGES data package
// first): its protocol, its general module in the general library, a
// read-write module in the reader library and another in the writer
// library, and its specific module, all for the package protocol.  Init may
// be called any number of times; only the first call registers.  The first
// call must be complete before any reading, writing or second call starts.
#ifndef IGESGraph_HeaderFile
#define IGESGraph_HeaderFile

#include <IGESGraph_Protocol.hxx>

class IGESGraph
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESGraph_Protocol) Protocol();
};

#endif
