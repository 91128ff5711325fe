// Services on shapes of the boundary representation.
//
// EncodeRegularity(S, angle) records, for each edge of S bounding two
// faces of S (or one face twice, a seam), that the edge is regular (G1)
// between them when their normals along the edge, taken with the faces'
// orientations, differ by at most angle (radians) at every probe point.
// Only regular edges are recorded (BRep_Tool::HasContinuity then answers
// true); an edge where the faces meet at an angle records nothing, and an
// edge whose regularity is already recorded is left as it is.  Edges
// without parameter curves on both faces are skipped.
#ifndef BRepLib_HeaderFile
#define BRepLib_HeaderFile

#include <TopoDS_Shape.hxx>

class BRepLib
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static void EncodeRegularity(const TopoDS_Shape& theS, const Standard_Real theAngle = 1.0e-10);
};

#endif
