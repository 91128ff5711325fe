// Shared steps of the section laws built on one fixed section curve.
#ifndef GeomFill_SectionTools_HeaderFile
#define GeomFill_SectionTools_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Pnt.hxx>

class GeomFill_SectionTools
{
public:
  //! C itself when it is a B-spline curve (shared), else its quasi-angular
  //! conversion, whose first knot's multiplicity is lowered to
  //! Degree / 2 + 1 when periodic and the removal is exact within 1e-7.
  Standard_EXPORT static Handle(Geom_BSplineCurve) SectionCurve(const Handle(Geom_Curve)& C);

  //! SurfTol on every pole; BoundTol on the two ends when it is smaller.
  Standard_EXPORT static void PoleTolerances(const Standard_Real BoundTol, const Standard_Real SurfTol,
                                             TColStd_Array1OfReal& Tol3d);

  //! The weights of a rational curve, else all 1.
  Standard_EXPORT static void Weights(const Geom_BSplineCurve& B, TColStd_Array1OfReal& W);

  //! The sum of the 21 points of B at equal steps from U0 to its last
  //! parameter.
  Standard_EXPORT static gp_XYZ SamplesSum(const Geom_BSplineCurve& B, const Standard_Real U0);

  //! The arc length of C over its whole range.
  Standard_EXPORT static Standard_Real Length(const Handle(Geom_Curve)& C);
};

#endif
