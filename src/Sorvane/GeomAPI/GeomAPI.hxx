// Curves moved between 3D space and the parameter plane of a plane.
#ifndef GeomAPI_HeaderFile
#define GeomAPI_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pln.hxx>

class GeomAPI
{
public:
  DEFINE_STANDARD_ALLOC

  // The 2D curve of C in the parameters of P: lines and conics keep their
  // kind (exact for a curve lying in the plane), other curves are
  // approximated through their points projected on the plane.  A null
  // handle when the projection gives no curve; a null C raises
  // Standard_NullObject.
  Standard_EXPORT static Handle(Geom2d_Curve) To2d(const Handle(Geom_Curve)& C, const gp_Pln& P);

  // The 3D curve traced on P by C taken as parameters of P.
  Standard_EXPORT static Handle(Geom_Curve) To3d(const Handle(Geom2d_Curve)& C, const gp_Pln& P);
};

#endif
