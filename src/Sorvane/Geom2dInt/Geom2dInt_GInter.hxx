// Intersection of two 2D curves, or of a curve with itself, by the method
// their types call for: two conics in closed form or on the implicit
// equation of one of them, a conic and another curve on the conic's
// implicit equation, two other curves by polygons.  Curves made of several
// C1 pieces are intersected piece by piece and the results merged.
//
// Every intersecting operation takes, after the curves and domains, the
// confusion tolerance then the intersection tolerance.  Results are read
// through IntRes2d_Intersection, the parameters and transitions of the
// first curve always first.
#ifndef Geom2dInt_GInter_HeaderFile
#define Geom2dInt_GInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>
#include <Geom2dInt_TheIntPCurvePCurveOfGInter.hxx>
#include <IntCurve_IntConicConic.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>
#include <TColStd_Array1OfReal.hxx>

class Geom2dInt_GInter : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dInt_GInter();

  Standard_EXPORT Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                   const Standard_Real TolConf, const Standard_Real Tol);

  Standard_EXPORT Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                                   const Adaptor2d_Curve2d& C2, const IntRes2d_Domain& D2,
                                   const Standard_Real TolConf, const Standard_Real Tol);

  Standard_EXPORT Geom2dInt_GInter(const Adaptor2d_Curve2d& C1, const Standard_Real TolConf,
                                   const Standard_Real Tol);

  // The two curves on their whole parameter ranges.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                               const Standard_Real TolConf, const Standard_Real Tol);

  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                               const Adaptor2d_Curve2d& C2, const IntRes2d_Domain& D2,
                               const Standard_Real TolConf, const Standard_Real Tol);

  // Self-intersection on D1 (a conic gives an empty result).
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                               const Standard_Real TolConf, const Standard_Real Tol);

  // Self-intersection on the whole parameter range.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& C1, const Standard_Real TolConf,
                               const Standard_Real Tol);

  // The domain of the whole curve: bounded at its finite ends, closed with
  // period 2 pi for a circle or an ellipse.
  Standard_EXPORT IntRes2d_Domain ComputeDomain(const Adaptor2d_Curve2d& C1, const Standard_Real TolDomain) const;

private:
  // Dispatch by the pair of types; with theComposite the inner result is
  // appended to this one, else it replaces it.
  void InternalPerform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& C2,
                       const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol,
                       const Standard_Boolean theComposite);

  // Every pair of C1 intervals, the intervals of C2 outside, from the pair
  // (NumInter1, NumInter2) on.
  void InternalCompositePerform(const Adaptor2d_Curve2d& C1, const IntRes2d_Domain& D1,
                                const Standard_Integer NumInter1, const Standard_Integer NbInter1,
                                const TColStd_Array1OfReal& Tab1, const Adaptor2d_Curve2d& C2,
                                const IntRes2d_Domain& D2, const Standard_Integer NumInter2,
                                const Standard_Integer NbInter2, const TColStd_Array1OfReal& Tab2,
                                const Standard_Real TolConf, const Standard_Real Tol,
                                const Standard_Boolean RecursOnNewInter);

  // One pair of intervals.
  void InternalCompositePerform_noRecurs(const Standard_Integer NbInterC1, const Adaptor2d_Curve2d& C1,
                                         const Standard_Integer NumInterC1, const TColStd_Array1OfReal& Tab1,
                                         const IntRes2d_Domain& D1, const Standard_Integer NbInterC2,
                                         const Adaptor2d_Curve2d& C2, const Standard_Integer NumInterC2,
                                         const TColStd_Array1OfReal& Tab2, const IntRes2d_Domain& D2,
                                         const Standard_Real TolConf, const Standard_Real Tol);

  Standard_Real                        param1inf;
  Standard_Real                        param1sup;
  Standard_Real                        param2inf;
  Standard_Real                        param2sup;
  IntCurve_IntConicConic               intconiconi;
  Geom2dInt_TheIntConicCurveOfGInter   intconicurv;
  Geom2dInt_TheIntPCurvePCurveOfGInter intcurvcurv;
  Standard_Boolean                     myPieceFailed;
};

#endif
