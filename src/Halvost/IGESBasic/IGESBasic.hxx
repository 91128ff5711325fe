// The package of the IGES structural entities: groups, single parent, name,
// hierarchy, associativity group type, subfigures and external references.
//
// Init registers the package once per process, after the IGES data package:
// its protocol, its general module in the general library, a read-write
// module in the reader library and another in the writer library, and its
// specific module, all for the package protocol.  Init may be called any
// number of times; only the first call registers.  The first call must be
// complete before any reading, writing or second call starts.
#ifndef IGESBasic_HeaderFile
#define IGESBasic_HeaderFile

#include <IGESBasic_Protocol.hxx>

class IGESBasic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESBasic_Protocol) Protocol();
};

#endif
