// Conversion of curves of the plane to B-spline form, splitting of B-spline
// curves, concatenation of chains of B-spline curves and the cutting of a
// curve at its C0 knots.
//
// Conversion: see GeomConvert_CurveConversion (a trimmed curve on an
// unsupported basis raises Standard_DomainError "No such curve", another
// untrimmed kind Standard_DomainError with an empty text).
//
// Splitting keeps the caller's curve; the piece is reversed when the curve
// is periodic and the same-orientation flag is false, or when it is not
// periodic and the bounds decrease.  Equal knot indices raise
// Standard_DomainError, indices outside the knot range Standard_OutOfRange.
//
// Concatenation (ConcatG1, ConcatC1): as GeomConvert's, with the junction
// test of the plane (end points farther apart than the distance tolerance
// raise Standard_Failure "Courbes non jointives"; opposite tangents count as
// tangent) and the text "Geom2dConvert Concatenation Error" for a refused
// join.
#ifndef Geom2dConvert_HeaderFile
#define Geom2dConvert_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TColGeom2d_Array1OfBSplineCurve.hxx>
#include <TColGeom2d_HArray1OfBSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>

class Geom2dConvert
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom2d_BSplineCurve) SplitBSplineCurve(
      const Handle(Geom2d_BSplineCurve)& C, const Standard_Integer FromK1, const Standard_Integer ToK2,
      const Standard_Boolean SameOrientation = Standard_True);

  // The tolerance has no influence on the piece.
  Standard_EXPORT static Handle(Geom2d_BSplineCurve) SplitBSplineCurve(
      const Handle(Geom2d_BSplineCurve)& C, const Standard_Real FromU1, const Standard_Real ToU2,
      const Standard_Real ParametricTolerance, const Standard_Boolean SameOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom2d_BSplineCurve) CurveToBSplineCurve(
      const Handle(Geom2d_Curve)& C, const Convert_ParameterisationType Parameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT static void ConcatG1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance);

  Standard_EXPORT static void ConcatC1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColStd_HArray1OfInteger)& ArrayOfIndices,
                                       Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance);

  Standard_EXPORT static void ConcatC1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColStd_HArray1OfInteger)& ArrayOfIndices,
                                       Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance,
                                       const Standard_Real AngularTolerance);

  // Leaves a curve without inner C0 knot unchanged.
  Standard_EXPORT static void C0BSplineToC1BSplineCurve(Handle(Geom2d_BSplineCurve)& BS,
                                                        const Standard_Real Tolerance);

  Standard_EXPORT static void C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom2d_BSplineCurve)& BS,
                                                               Handle(TColGeom2d_HArray1OfBSplineCurve)& tabBS,
                                                               const Standard_Real Tolerance);

  Standard_EXPORT static void C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom2d_BSplineCurve)& BS,
                                                               Handle(TColGeom2d_HArray1OfBSplineCurve)& tabBS,
                                                               const Standard_Real AngularTolerance,
                                                               const Standard_Real Tolerance);
};

#endif
