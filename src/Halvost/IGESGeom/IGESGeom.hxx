// The package of the IGES curve and surface entities (types 100 to 144):
// lines, points, directions, arcs and conics, copious data, composite and
// offset curves, splines and B-splines, planes, ruled, revolved, tabulated
// and offset surfaces, curves on surfaces, boundaries, bounded and trimmed
// surfaces, flashes and transformation matrices.
//
// Init registers the package once per process, after the structural
// entities package (IGESBasic::Init, called on every Init): its protocol,
// its general module in the general library, a read-write module in the
// reader library and another in the writer library, and its specific
// module, all for the package protocol.  Only the first call registers; it
// must be complete before any reading, writing or second call starts.
#ifndef IGESGeom_HeaderFile
#define IGESGeom_HeaderFile

#include <IGESGeom_Protocol.hxx>

class IGESGeom
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESGeom_Protocol) Protocol();
};

#endif
