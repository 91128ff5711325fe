// A B-spline curve through given 3D points in their order, open or closed
// (periodic), optionally with imposed first derivatives (tangents) at the
// ends, at some points or at all points.  Every point and every imposed
// tangent is met exactly; the tolerance only serves the input tests.
//
// Parameters are given or the cumulated chord lengths (0 at the first
// point); a periodic curve takes one parameter more, at which it returns
// to the first point.  Without tangents two points give a segment, three
// points one parabolic arc, more points a cubic whose end derivatives
// (or seam derivative) are estimated from the neighbouring points; with
// tangents the curve is cubic, and an interior imposed tangent doubles its
// knot.  A periodic curve has a double knot at the seam.
//
// Standard_ConstructionError (empty message) at construction for fewer than
// two points, consecutive points (the last and the first too when periodic)
// closer than the tolerance, a parameter count other than the point count
// (one more when periodic) or parameters that do not increase; at Load for
// a tangent or flag array not as long as the points, or a flagged tangent
// shorter than the tolerance.  With the scale flag each flagged tangent
// keeps its direction and takes the size of the derivative estimated from
// the points around it.
//
// The points and the flag array of the array Load are shared with the
// caller; Perform marks the end (or seam) tangents it estimates in that
// array.  A Perform whose system cannot be solved changes nothing: IsDone
// keeps its value and an earlier curve stays readable.  Curve raises
// StdFail_NotDone " " before a success; the conversion to a handle gives a
// null handle then.
#ifndef GeomAPI_Interpolate_HeaderFile
#define GeomAPI_Interpolate_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <gp_Vec.hxx>

class GeomAPI_Interpolate
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_Interpolate(const Handle(TColgp_HArray1OfPnt)& Points, const Standard_Boolean PeriodicFlag,
                                      const Standard_Real Tolerance);

  Standard_EXPORT GeomAPI_Interpolate(const Handle(TColgp_HArray1OfPnt)& Points,
                                      const Handle(TColStd_HArray1OfReal)& Parameters,
                                      const Standard_Boolean PeriodicFlag, const Standard_Real Tolerance);

  // The tangents at the first and the last point.
  Standard_EXPORT void Load(const gp_Vec& InitialTangent, const gp_Vec& FinalTangent,
                            const Standard_Boolean Scale = Standard_True);

  // A tangent per point, imposed where its flag is true.
  Standard_EXPORT void Load(const TColgp_Array1OfVec& Tangents, const Handle(TColStd_HArray1OfBoolean)& TangentFlags,
                            const Standard_Boolean Scale = Standard_True);

  Standard_EXPORT void Perform();

  Standard_EXPORT const Handle(Geom_BSplineCurve)& Curve() const;
  operator Handle(Geom_BSplineCurve)() const { return myCurve; }

  Standard_Boolean IsDone() const noexcept { return myIsDone; }

private:
  void scaleTangents();
  void polygon();
  void performNonPeriodic();
  void performPeriodic();
  // The derivative at theU of the polynomial of degree theDegree through
  // the points theFirst .. theFirst + theDegree at their parameters.
  gp_Vec lagrangeDerivative(const Standard_Real theU, const Standard_Integer theDegree,
                            const Standard_Integer theFirst) const;
  // The tangent and flag arrays, made (no tangent imposed) when there are
  // none.
  void tangentArrays();
  // Whether the tangent at point k is free (no tangent imposed there).
  Standard_Boolean isFree(const Standard_Integer k) const;
  // theTangent, the estimate of a free tangent at point k, marked in the
  // flag array and kept when the tangents were loaded.
  gp_Vec estimated(const Standard_Integer k, const gp_Vec& theTangent);
  // The curve's result when the system solved.
  void solve(const Standard_Integer theDegree, const TColStd_Array1OfReal& theFlatKnots,
             const TColStd_Array1OfReal& theParams, const TColStd_Array1OfInteger& theOrders,
             TColgp_Array1OfPnt& theValues, const TColStd_Array1OfReal& theKnots,
             const TColStd_Array1OfInteger& theMults, const Standard_Integer theNbPoles);

  // Items numbered 1..N whatever the arrays' own bounds.
  const gp_Pnt&    point(const Standard_Integer k) const { return myPoints->Value(myPoints->Lower() + k - 1); }
  Standard_Real    param(const Standard_Integer k) const { return myParameters->Value(myParameters->Lower() + k - 1); }
  Standard_Boolean flag(const Standard_Integer k) const { return myFlags->Value(myFlags->Lower() + k - 1); }
  void setFlag(const Standard_Integer k) { myFlags->SetValue(myFlags->Lower() + k - 1, Standard_True); }

  Standard_Real                    myTolerance;
  Handle(TColgp_HArray1OfPnt)      myPoints;
  Standard_Boolean                 myIsDone;
  Handle(Geom_BSplineCurve)        myCurve;
  // The tangents and their flags, null until tangents are loaded.
  Handle(TColgp_HArray1OfVec)      myTangents;
  Handle(TColStd_HArray1OfBoolean) myFlags;
  Handle(TColStd_HArray1OfReal)    myParameters;
  Standard_Boolean                 myPeriodic;
  Standard_Boolean                 myTangentRequest;
  Standard_Integer                 myNb;
};

#endif
