// The basis curve of a swept surface (linear extrusion, revolution) as the
// point / swept-surface extrema use it on their closed-form road: a line or
// a conic, whose point/curve extrema have a closed form.
#ifndef Extrema_SweptBasisCurve_HeaderFile
#define Extrema_SweptBasisCurve_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Ax2.hxx>

class Adaptor3d_HCurve;
class Extrema_ExtPElC;
class gp_Pnt;

class Extrema_SweptBasisCurve
{
public:
  DEFINE_STANDARD_ALLOC

  // Lines and conics.
  static Standard_Boolean IsElementary(const GeomAbs_CurveType theType) noexcept
  {
    return theType == GeomAbs_Line || theType == GeomAbs_Circle || theType == GeomAbs_Ellipse
           || theType == GeomAbs_Hyperbola || theType == GeomAbs_Parabola;
  }

  // The frame of a conic's plane; gp_Ax2() for any other curve, a line
  // included.
  static gp_Ax2 ConicFrame(const Adaptor3d_HCurve& theC);

  // The point/curve extrema of P on the whole line or conic theC (a circle
  // or an ellipse over [0, 2 pi], the others unbounded) with the parameter
  // tolerance theTol.  False, theExt untouched, for any other curve.
  static Standard_Boolean Perform(Extrema_ExtPElC& theExt, const gp_Pnt& P, const Adaptor3d_HCurve& theC,
                                  const Standard_Real theTol);
};

#endif
