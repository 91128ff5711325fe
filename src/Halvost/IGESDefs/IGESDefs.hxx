// The package of the IGES definition entities: associativity definitions
// (type 302), attribute definitions (322), attribute tables (422), generic
// data (406 form 27), macro definitions (306), tabular data (406 form 11)
// and units data (316).
//
// Init registers the package once per process, after the graphics package
// (IGESGraph::Init, called on every Init): its protocol, its general
// module in the general library, a read-write module in the reader library
// and another in the writer library, and its specific module, all for the
// package protocol.  Only the first call registers; it must be complete
// before any reading, writing or second call starts.
#ifndef IGESDefs_HeaderFile
#define IGESDefs_HeaderFile

#include <IGESDefs_Protocol.hxx>

class IGESDefs
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESDefs_Protocol) Protocol();
};

#endif
