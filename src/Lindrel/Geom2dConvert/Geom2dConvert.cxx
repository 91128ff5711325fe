/*
 * Offers the plane-curve conversions as static functions without state, most of them thin calls
 * into the GeomConvert templates, instantiated with Geom2dConvert_CurveTraits. Splitting,
 * concatenation and cutting at C0 knots go through Algo, conversion of other curve kinds through
 * Conversion. C0BSplineToC1BSplineCurve does more: it cuts the curve with Algo and then joins the
 * pieces again with Geom2dConvert_CompCurveToBSplineCurve.
 */
#include <Geom2dConvert.hxx>

#include <Geom2dConvert_ApproxCurve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2dConvert_CurveTraits.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomConvert_CurveConversion.hxx>

namespace
{
using Algo       = GeomConvert_CurveAlgo<Geom2dConvert_CurveTraits>;
using Conversion = GeomConvert_CurveConversion<Geom2dConvert_CurveTraits>;

} // namespace

// The bounds are knot indices here and parameters in the next overload. Integer or real arguments
// choose between the two, so a parameter written as an integer literal can select the wrong
// meaning.
Handle(Geom2d_BSplineCurve) Geom2dConvert::SplitBSplineCurve(const Handle(Geom2d_BSplineCurve)& C,
                                                             const Standard_Integer FromK1,
                                                             const Standard_Integer ToK2,
                                                             const Standard_Boolean SameOrientation)
{
  return Algo::SplitByKnots(C, FromK1, ToK2, SameOrientation);
}

Handle(Geom2d_BSplineCurve) Geom2dConvert::SplitBSplineCurve(const Handle(Geom2d_BSplineCurve)& C,
                                                             const Standard_Real FromU1, const Standard_Real ToU2,
                                                             const Standard_Real,
                                                             const Standard_Boolean SameOrientation)
{
  return Algo::SplitByParameters(C, FromU1, ToU2, SameOrientation);
}

Handle(Geom2d_BSplineCurve) Geom2dConvert::CurveToBSplineCurve(const Handle(Geom2d_Curve)&        C,
                                                               const Convert_ParameterisationType Parameterisation)
{
  return Conversion::Convert(C, Parameterisation);
}

// Passes a null pointer where ConcatC1 passes its index array, so this form reports no indices.
// The angular tolerance is fixed at Precision::Angular().
void Geom2dConvert::ConcatG1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                             Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                             const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance)
{
  Algo::Concat(ArrayOfCurves, ArrayOfToler, nullptr, ArrayOfConcatenated, ClosedFlag, ClosedTolerance,
               Precision::Angular());
}

// Same as the overload below, with the angular tolerance set to Precision::Angular().
void Geom2dConvert::ConcatC1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                             Handle(TColStd_HArray1OfInteger)&         ArrayOfIndices,
                             Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                             const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance)
{
  ConcatC1(ArrayOfCurves, ArrayOfToler, ArrayOfIndices, ArrayOfConcatenated, ClosedFlag, ClosedTolerance,
           Precision::Angular());
}

void Geom2dConvert::ConcatC1(TColGeom2d_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                             Handle(TColStd_HArray1OfInteger)&         ArrayOfIndices,
                             Handle(TColGeom2d_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                             const Standard_Boolean ClosedFlag, const Standard_Real ClosedTolerance,
                             const Standard_Real AngularTolerance)
{
  Algo::Concat(ArrayOfCurves, ArrayOfToler, &ArrayOfIndices, ArrayOfConcatenated, ClosedFlag, ClosedTolerance,
               AngularTolerance);
}

// The four-argument overload takes the angular tolerance before the distance tolerance. Both are
// reals, so swapping them would still compile.
void Geom2dConvert::C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom2d_BSplineCurve)&        BS,
                                                     Handle(TColGeom2d_HArray1OfBSplineCurve)& tabBS,
                                                     const Standard_Real                       Tolerance)
{
  C0BSplineToArrayOfC1BSplineCurve(BS, tabBS, Precision::Angular(), Tolerance);
}

void Geom2dConvert::C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom2d_BSplineCurve)&        BS,
                                                     Handle(TColGeom2d_HArray1OfBSplineCurve)& tabBS,
                                                     const Standard_Real                       AngularTolerance,
                                                     const Standard_Real                       Tolerance)
{
  // The one angular tolerance fills both of the last two tolerance arguments, whereas
  // C0BSplineToC1BSplineCurve passes Precision::Confusion() and Precision::Angular() there.
  if (Algo::RejoinC0Pieces(BS, Tolerance, AngularTolerance, AngularTolerance, tabBS))
    return;
  // Without pieces the result is still an array, with the single index 0. It holds the caller's
  // own handle, so a change to that curve shows in both places.
  tabBS = new TColGeom2d_HArray1OfBSplineCurve(0, 0);
  tabBS->SetValue(0, BS);
}

void Geom2dConvert::C0BSplineToC1BSplineCurve(Handle(Geom2d_BSplineCurve)& BS, const Standard_Real Tolerance)
{
  Handle(TColGeom2d_HArray1OfBSplineCurve) anArray;
  if (!Algo::RejoinC0Pieces(BS, Tolerance, Precision::Confusion(), Precision::Angular(), anArray))
    return;
  // The pieces are B-splines, which the joiner copies instead of converting, so the
  // parameterisation given here has no effect on the result.
  Geom2dConvert_CompCurveToBSplineCurve aComp(anArray->Value(0), Convert_TgtThetaOver2);
  // Piece 0 is already in the composite, so joining starts at 1. The indices run from 0 to
  // Length() - 1, which relies on an array that starts at 0.
  for (Standard_Integer i = 1; i < anArray->Length(); ++i)
    if (!aComp.Add(anArray->Value(i), Tolerance, Standard_False))
      Standard_ConstructionError::Raise("Geom2dConvert Concatenation Error");
  // BS is replaced only after every join has succeeded; a refused join raises before this and
  // leaves the caller's handle as it was.
  BS = aComp.BSplineCurve();
}
