// Conversion of curves and surfaces of space to B-spline form, splitting of
// B-spline curves and surfaces, concatenation of chains of B-spline curves
// and the cutting of a curve at its C0 knots.
//
// Curve conversion: see GeomConvert_CurveConversion (unsupported kinds
// raise Standard_DomainError "No such curve").  Surface conversion: exact
// for planes, elementary, swept, Bezier and B-spline surfaces (restricted to
// a rectangular trim), offset surfaces through their equivalent basic
// surface; any other surface is approximated by GeomConvert_ApproxSurface
// within 1e-4 (maximum degrees 14), C1 for a trimmed surface with a break
// of C2 and C2 otherwise, up to the surface's own continuity when it is not
// trimmed.  That result is not checked and may be null; infinite bounds
// raise Standard_DomainError.
//
// Splitting keeps the caller's object; the piece is reversed, in each
// direction, when that direction is periodic and the same-orientation flag
// is false, or when it is not periodic and the bounds decrease.  Equal
// knot indices, indices outside the knot range and (one-direction
// parameter form) bounds within the tolerance of each other raise
// Standard_DomainError.
//
// Concatenation (ConcatG1, ConcatC1): the curves (indexed from 0) meet end
// to end; each junction is classified tangent or not (ConcatG1 with the
// default precisions, ConcatC1 with the caller's tolerances), end points
// farther apart than the junction tolerance raise Standard_ConstructionError
// "GeomConvert curves not C0".  Every run of tangent junctions becomes one
// curve; a run of one curve is that curve itself.  With closedG1 the last
// and first runs are merged across the closing junction (tolerance
// closingTolerance), the caller's array being rotated in place; a loop whose
// junctions are all tangent becomes one periodic curve, C1 at its seam (its
// last curve reparameterised when the speeds differ).  Rational curves whose
// two first and two last weights are equal have their weights divided by
// the first, in place.  ConcatC1 also brings the end weights of rational
// curves to 1 (weight law from Hermit::Solution) and gives, in indices,
// where each result curve starts in the caller's order, the last entry
// repeating the first.  A refused join raises Standard_ConstructionError
// "GeomConvert Concatenation Error"; fewer than two curves raise
// Standard_RangeError.
//
// C0 to C1: the curve is cut at its knots of multiplicity degree (or more)
// and the pieces rejoined by ConcatC1; a closed curve whose end tangents
// point the same way is handed over as a closed chain.
#ifndef GeomConvert_HeaderFile
#define GeomConvert_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TColGeom_Array1OfBSplineCurve.hxx>
#include <TColGeom_HArray1OfBSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>

class GeomConvert
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Handle(Geom_BSplineCurve) SplitBSplineCurve(const Handle(Geom_BSplineCurve)& C,
                                                                     const Standard_Integer FromK1,
                                                                     const Standard_Integer ToK2,
                                                                     const Standard_Boolean SameOrientation = Standard_True);

  // The tolerance has no influence on the piece.
  Standard_EXPORT static Handle(Geom_BSplineCurve) SplitBSplineCurve(const Handle(Geom_BSplineCurve)& C,
                                                                     const Standard_Real FromU1,
                                                                     const Standard_Real ToU2,
                                                                     const Standard_Real ParametricTolerance,
                                                                     const Standard_Boolean SameOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom_BSplineSurface) SplitBSplineSurface(
      const Handle(Geom_BSplineSurface)& S, const Standard_Integer FromUK1, const Standard_Integer ToUK2,
      const Standard_Integer FromVK1, const Standard_Integer ToVK2,
      const Standard_Boolean SameUOrientation = Standard_True,
      const Standard_Boolean SameVOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom_BSplineSurface) SplitBSplineSurface(
      const Handle(Geom_BSplineSurface)& S, const Standard_Integer FromK1, const Standard_Integer ToK2,
      const Standard_Boolean USplit, const Standard_Boolean SameOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom_BSplineSurface) SplitBSplineSurface(
      const Handle(Geom_BSplineSurface)& S, const Standard_Real FromU1, const Standard_Real ToU2,
      const Standard_Real FromV1, const Standard_Real ToV2, const Standard_Real ParametricTolerance,
      const Standard_Boolean SameUOrientation = Standard_True,
      const Standard_Boolean SameVOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom_BSplineSurface) SplitBSplineSurface(
      const Handle(Geom_BSplineSurface)& S, const Standard_Real FromParam1, const Standard_Real ToParam2,
      const Standard_Boolean USplit, const Standard_Real ParametricTolerance,
      const Standard_Boolean SameOrientation = Standard_True);

  Standard_EXPORT static Handle(Geom_BSplineCurve) CurveToBSplineCurve(
      const Handle(Geom_Curve)& C, const Convert_ParameterisationType Parameterisation = Convert_TgtThetaOver2);

  Standard_EXPORT static Handle(Geom_BSplineSurface) SurfaceToBSplineSurface(const Handle(Geom_Surface)& S);

  Standard_EXPORT static void ConcatG1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance);

  Standard_EXPORT static void ConcatC1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColStd_HArray1OfInteger)& ArrayOfIndices,
                                       Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance);

  Standard_EXPORT static void ConcatC1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves,
                                       const TColStd_Array1OfReal& ArrayOfToler,
                                       Handle(TColStd_HArray1OfInteger)& ArrayOfIndices,
                                       Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                                       const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance,
                                       const Standard_Real AngularTolerance);

  Standard_EXPORT static void C0BSplineToC1BSplineCurve(Handle(Geom_BSplineCurve)& BS, const Standard_Real Tolerance,
                                                        const Standard_Real AngularTolerance);

  Standard_EXPORT static void C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom_BSplineCurve)& BS,
                                                               Handle(TColGeom_HArray1OfBSplineCurve)& tabBS,
                                                               const Standard_Real Tolerance);

  Standard_EXPORT static void C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom_BSplineCurve)& BS,
                                                               Handle(TColGeom_HArray1OfBSplineCurve)& tabBS,
                                                               const Standard_Real AngularTolerance,
                                                               const Standard_Real Tolerance);
};

#endif
