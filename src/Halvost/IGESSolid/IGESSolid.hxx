// The package of the IGES solid entities: the constructive-solid primitives
// (block, wedge, cylinder, cone frustum, sphere, torus, ellipsoid) and
// constructions (solids of revolution and of linear extrusion, Boolean
// trees, selected components, solid assemblies and instances), the analytic
// surfaces (types 190 to 198) and the boundary-representation topology
// (vertex and edge lists, loops, faces, shells, manifold solids).
//
// Init registers the package once per process, after the curve and surface
// entities package (IGESGeom::Init, called on every Init): its protocol, its
// general module in the general library, a read-write module in the reader
// library and another in the writer library, and its specific module, all
// for the package protocol.  Only the first call registers; it must be
// complete before any reading, writing or second call starts.
#ifndef IGESSolid_HeaderFile
#define IGESSolid_HeaderFile

#include <IGESSolid_Protocol.hxx>

class IGESSolid
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void Init();
  // The package protocol, null before the first Init.
  Standard_EXPORT static Handle(IGESSolid_Protocol) Protocol();
};

#endif
