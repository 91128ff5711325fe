// A scalar function m(U, V) built on a rational B-spline surface and a cubic
// flat knot vector in U (8, 9 or 10 values on [0, 1]: a cubic with no, one
// or two interior knots).  Along each V it is the cubic B-spline in U whose
// end coefficients make the product m . D of m with the surface's
// denominator D have a zero U-derivative on both U boundaries:
//   m(0) = D-, m'(0) = -D-u  and, scaled by L^2 with L = w(1, 1) / w(m, 1),
//   m(1) = L^2 D+, m'(1) = -L^2 D+u,
// where D- and D+ are the denominator on the first and last U boundary at V,
// and D-u, D+u its U-derivatives there.  Interior coefficients take the
// mean of the two end values.
//
// The surface is shared and read at every call.  A knot vector of another
// length raises Standard_ConstructionError; one not indexed from 1 raises
// Standard_OutOfRange.
#ifndef GeomLib_DenominatorMultiplier_HeaderFile
#define GeomLib_DenominatorMultiplier_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfReal.hxx>

class GeomLib_DenominatorMultiplier
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomLib_DenominatorMultiplier(const Handle(Geom_BSplineSurface)& Surface,
                                                const TColStd_Array1OfReal&        KnotVector);

  Standard_EXPORT Standard_Real Value(const Standard_Real UParameter, const Standard_Real VParameter) const;

private:
  Handle(Geom_BSplineSurface) mySurface;
  TColStd_Array1OfReal        myKnotVector;
  Standard_Real               myBeta0; // derivative of the second basis function at 0
  Standard_Real               myBeta1; // derivative of the third basis function at 1
};

#endif
