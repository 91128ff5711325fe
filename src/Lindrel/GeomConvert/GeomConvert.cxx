/*
 * Splits, converts and joins B-spline curves and surfaces. The curve operations mostly forward to
 * two shared templates, while the surface operations are worked out here. SurfaceToBSplineSurface
 * replaces an offset surface by its equivalent when there is one, then picks a route by type: a
 * converter class for elementary surfaces, a pole grid built from a converted meridian or profile
 * for swept ones, a copy or direct rewrite for Bezier and B-spline ones, and approximation for the
 * rest. The split functions cut a copy of the input with Segment and then set its direction.
 * C0BSplineToC1BSplineCurve first cuts a curve into C1 pieces and then joins them again into one
 * curve.
 */
#include <GeomConvert.hxx>

#include <Convert_ConeToBSplineSurface.hxx>
#include <Convert_CylinderToBSplineSurface.hxx>
#include <Convert_SphereToBSplineSurface.hxx>
#include <Convert_TorusToBSplineSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomConvert_CurveConversion.hxx>
#include <GeomConvert_CurveTraits.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Trsf.hxx>

namespace
{
using Algo       = GeomConvert_CurveAlgo<GeomConvert_CurveTraits>;
using Conversion = GeomConvert_CurveConversion<GeomConvert_CurveTraits>;

// ------------------------------------------------------------------ surfaces

void orientSurface(const Handle(Geom_BSplineSurface)& theS, const Handle(Geom_BSplineSurface)& thePiece,
                   const Standard_Boolean theU, const Standard_Boolean theDecreasing,
                   const Standard_Boolean theSameOrientation)
{
  // On a periodic surface the order of the bounds does not decide the direction, only the flag
  // does; on any other surface the flag is ignored and decreasing bounds reverse the piece. Knots
  // 5 to 2 on a non-periodic surface thus give a reversed piece even with theSameOrientation true.
  // Periodicity is read from the uncut theS, because Segment can leave the piece non-periodic.
  const Standard_Boolean aPeriodic = theU ? theS->IsUPeriodic() : theS->IsVPeriodic();
  if (aPeriodic ? !theSameOrientation : theDecreasing)
  {
    if (theU)
      thePiece->UReverse();
    else
      thePiece->VReverse();
  }
}

Handle(Geom_BSplineSurface) copyOf(const Handle(Geom_BSplineSurface)& theS)
{
  // Segment, UReverse and VReverse change a surface in place, so the callers work on this copy and
  // leave the input as it was.
  return Handle(Geom_BSplineSurface)::DownCast(theS->Copy());
}

Handle(Geom_BSplineSurface) fromConverter(const Convert_ElementarySurfaceToBSplineSurface& theConv)
{
  const Standard_Integer nu = theConv.NbUPoles(), nv = theConv.NbVPoles();
  // The first index runs along U and the second along V, the layout the Geom_BSplineSurface
  // constructor expects.
  TColgp_Array2OfPnt     aP(1, nu, 1, nv);
  TColStd_Array2OfReal   aW(1, nu, 1, nv);
  for (Standard_Integer i = 1; i <= nu; ++i)
    for (Standard_Integer j = 1; j <= nv; ++j)
    {
      aP(i, j) = theConv.Pole(i, j);
      aW(i, j) = theConv.Weight(i, j);
    }
  // Knots are held as distinct values with a multiplicity for each, so both arrays of a direction
  // must have the same length.
  TColStd_Array1OfReal    aUK(1, theConv.NbUKnots()), aVK(1, theConv.NbVKnots());
  TColStd_Array1OfInteger aUM(1, theConv.NbUKnots()), aVM(1, theConv.NbVKnots());
  for (Standard_Integer i = 1; i <= theConv.NbUKnots(); ++i)
  {
    aUK(i) = theConv.UKnot(i);
    aUM(i) = theConv.UMultiplicity(i);
  }
  for (Standard_Integer i = 1; i <= theConv.NbVKnots(); ++i)
  {
    aVK(i) = theConv.VKnot(i);
    aVM(i) = theConv.VMultiplicity(i);
  }
  // Periodicity comes from the converter, so the constructor chosen in SurfaceToBSplineSurface
  // decides whether the result is periodic.
  return new Geom_BSplineSurface(aP, aW, aUK, aVK, aUM, aVM, theConv.UDegree(), theConv.VDegree(),
                                 theConv.IsUPeriodic(), theConv.IsVPeriodic());
}

// The surface swept by the meridian M turning about theAxis over [U1, U2]
// (one period when periodic): rational quadratic arcs in U of less than
// 5 pi / 6 each.
Handle(Geom_BSplineSurface) revolution(const Handle(Geom_BSplineCurve)& M, const gp_Ax1& theAxis,
                                       const Standard_Real U1, const Standard_Real U2,
                                       const Standard_Boolean thePeriodic)
{
  const Standard_Integer n = M->NbPoles();
  // The variable a is half the angle of one span. The periodic form has three spans of 2 pi / 3,
  // so a is pi / 3, and U2 is not read.
  Standard_Integer       aNbSpans = 3;
  Standard_Real          a        = M_PI / 3.0;
  if (!thePeriodic)
  {
    // Truncating and adding 1 keeps the span count above 1.2 * (U2 - U1) / pi, which gives the
    // limit of 5 pi / 6. Half a span then stays under 75 degrees and cos(a), a divisor below,
    // stays above 0.25. For a half turn, 1.2 truncates to 1, so there are 2 spans and a = pi / 4.
    aNbSpans = static_cast<Standard_Integer>(1.2 * (U2 - U1) / M_PI) + 1;
    a        = (U2 - U1) / (2.0 * aNbSpans);
  }
  // The counts must agree with the multiplicities below at degree 2. Two open spans have
  // multiplicities 3, 2, 3, and 8 - 2 - 1 = 5 = 2 * 2 + 1 poles. In the periodic form the last
  // knot repeats the first, so three double knots give 6 poles.
  const Standard_Integer aNbUPoles = thePeriodic ? 6 : 2 * aNbSpans + 1;
  const Standard_Integer aNbUKnots = thePeriodic ? 4 : aNbSpans + 1;
  TColStd_Array1OfReal    aUK(1, aNbUKnots);
  TColStd_Array1OfInteger aUM(1, aNbUKnots);
  for (Standard_Integer i = 1; i <= aNbUKnots; ++i)
  {
    // Knots lie one whole span, 2 a, apart, so the last open one falls on U2: for a half turn from
    // 0 they are 0, pi / 2 and pi.
    aUK(i) = U1 + (2 * i - 2) * a;
    aUM(i) = 2;
  }
  if (!thePeriodic)
    aUM(1) = aUM(aNbUKnots) = 3;
  TColgp_Array2OfPnt   aP(1, aNbUPoles, 1, n);
  TColStd_Array2OfReal aW(1, aNbUPoles, 1, n);
  const Standard_Real  aCos = std::cos(a);
  for (Standard_Integer i = 1; i <= aNbUPoles; ++i)
  {
    gp_Trsf aRot;
    // Rows advance by half a span. Odd rows are the meridian turned to the ends of the arcs, and
    // even rows are the middle control rows, where the tangents at the arc ends meet.
    aRot.SetRotation(theAxis, U1 + (i - 1) * a);
    for (Standard_Integer j = 1; j <= n; ++j)
    {
      gp_Pnt        aQ = M->Pole(j);
      Standard_Real w  = M->Weight(j);
      if (i % 2 == 0)
      {
        // the affinity of ratio 1 / cos(a) from the axis
        const gp_XYZ aO   = theAxis.Location().XYZ();
        const gp_XYZ aDir = theAxis.Direction().XYZ();
        const gp_XYZ aRel = aQ.XYZ() - aO;
        // Only the part of aRel perpendicular to the axis is stretched; aOn, the part along it, is
        // kept. With a = pi / 3 the cosine is 0.5, so a pole at distance 1 from the axis moves out
        // to 2 and its weight is halved. A pole on the axis does not move.
        const gp_XYZ aOn  = aDir * aRel.Dot(aDir);
        aQ.SetXYZ(aO + aOn + (aRel - aOn) / aCos);
        w *= aCos;
      }
      aP(i, j) = aQ.Transformed(aRot);
      aW(i, j) = w;
    }
  }
  // The meridian's knots, multiplicities, degree and periodicity become those of V unchanged, so V
  // on the surface is the parameter of M.
  return new Geom_BSplineSurface(aP, aW, aUK, M->Knots(), aUM, M->Multiplicities(), 2, M->Degree(), thePeriodic,
                                 M->IsPeriodic());
}

Handle(Geom_BSplineSurface) extrusion(const Handle(Geom_BSplineCurve)& P, const gp_Dir& theD, const Standard_Real V1,
                                      const Standard_Real V2)
{
  // A ruled surface: the profile's poles are laid out twice, shifted by V1 and by V2 along theD,
  // and joined at degree 1 in V. U keeps the knots, degree and periodicity of P.
  const Standard_Integer n = P->NbPoles();
  TColgp_Array2OfPnt     aP(1, n, 1, 2);
  TColStd_Array2OfReal   aW(1, n, 1, 2);
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    aP(i, 1) = P->Pole(i).Translated(gp_Vec(theD) * V1);
    aP(i, 2) = P->Pole(i).Translated(gp_Vec(theD) * V2);
    // Both rows carry the same weights, so the weights cancel along V and a point moves evenly
    // between the rows.
    aW(i, 1) = aW(i, 2) = P->Weight(i);
  }
  TColStd_Array1OfReal    aVK(1, 2);
  TColStd_Array1OfInteger aVM(1, 2);
  // With the knots at V1 and V2 and theD of unit length, V stays the distance along theD: for V1 =
  // 2 and V2 = 5, V = 3 lies 3 from the profile.
  aVK(1) = V1;
  aVK(2) = V2;
  aVM(1) = aVM(2) = 2;
  return new Geom_BSplineSurface(aP, aW, P->Knots(), aVK, P->Multiplicities(), aVM, P->Degree(), 1,
                                 P->IsPeriodic(), Standard_False);
}

Handle(Geom_BSplineSurface) fromBezier(const Handle(Geom_BezierSurface)& Z)
{
  // A Bezier patch is a B-spline with a single span over [0, 1] in each direction, so the poles
  // carry over unchanged and one knot array serves both U and V.
  TColStd_Array1OfReal    aK(1, 2);
  TColStd_Array1OfInteger aUM(1, 2), aVM(1, 2);
  aK(1) = 0.0;
  aK(2) = 1.0;
  // End multiplicities of degree + 1 match the Bezier pole count: at degree 3, 4 + 4 - 3 - 1 = 4
  // poles.
  aUM(1) = aUM(2) = Z->UDegree() + 1;
  aVM(1) = aVM(2) = Z->VDegree() + 1;
  // A surface may be rational in one direction only, so both flags are tested. Without weights the
  // polynomial constructor is used.
  if (Z->IsURational() || Z->IsVRational())
  {
    TColStd_Array2OfReal aW(1, Z->NbUPoles(), 1, Z->NbVPoles());
    Z->Weights(aW);
    return new Geom_BSplineSurface(Z->Poles(), aW, aK, aK, aUM, aVM, Z->UDegree(), Z->VDegree());
  }
  return new Geom_BSplineSurface(Z->Poles(), aK, aK, aUM, aVM, Z->UDegree(), Z->VDegree());
}

// Surfaces without an exact form go to the two-variable approximation,
// which this library does not hold yet.
// A surface with no exact B-spline form, approximated within 1e-4 with the
// continuities given; the budget of patches grows with the number of
// pieces of the surface.  The result may be null.
Handle(Geom_BSplineSurface) approximate(const Handle(Geom_Surface)& theS, const GeomAbs_Shape theUCont,
                                        const GeomAbs_Shape theVCont)
{
  const GeomAdaptor_Surface aS(theS);
  // The pieces are counted between breaks of full smoothness. A surface with one piece each way
  // gets 4 * 2 * 2 = 16 patches, and one with 3 by 2 pieces gets 4 * 4 * 3 = 48.
  const Standard_Integer    aNU = aS.NbUIntervals(GeomAbs_CN), aNV = aS.NbVIntervals(GeomAbs_CN);
  const GeomConvert_ApproxSurface anApprox(theS, 1.0e-4, theUCont, theVCont, 14, 14, 4 * (aNU + 1) * (aNV + 1), 1);
  // A null handle is passed on as it is through SurfaceToBSplineSurface, so its callers must be
  // ready for one.
  return anApprox.Surface();
}

// The continuity of a trimmed surface's approximation: C1 in both
// directions when the surface has a break of C2, else C2.
Handle(Geom_BSplineSurface) approximateTrimmed(const Handle(Geom_Surface)& theS)
{
  const GeomAdaptor_Surface aS(theS);
  const GeomAbs_Shape       aCont =
      (aS.NbUIntervals(GeomAbs_C2) > 1 || aS.NbVIntervals(GeomAbs_C2) > 1) ? GeomAbs_C1 : GeomAbs_C2;
  return approximate(theS, aCont, aCont);
}

// The continuity of an untrimmed surface's approximation: what the surface
// has, up to C2, in each direction.
GeomAbs_Shape approximationContinuity(const Handle(Geom_Surface)& theS, const Standard_Boolean theU)
{
  // The higher order is tried first, so a surface smoother than C2 stops at C2. C0 is the answer
  // when neither test holds.
  for (Standard_Integer n = 2; n >= 1; --n)
    if (theU ? theS->IsCNu(n) : theS->IsCNv(n))
      return n == 2 ? GeomAbs_C2 : GeomAbs_C1;
  return GeomAbs_C0;
}

Handle(Geom_Surface) equivalentOf(const Handle(Geom_Surface)& theS)
{
  // Only an offset surface can have an equivalent, such as the parallel plane for an offset plane.
  // A null handle means either that theS is of another type or that its offset has no simple form;
  // callers then go on with the surface they hold.
  const Handle(Geom_OffsetSurface) anOff = Handle(Geom_OffsetSurface)::DownCast(theS);
  if (anOff.IsNull())
    return Handle(Geom_Surface)();
  return anOff->Surface();
}
} // namespace

// ---------------------------------------------------------------- splitting

Handle(Geom_BSplineCurve) GeomConvert::SplitBSplineCurve(const Handle(Geom_BSplineCurve)& C,
                                                         const Standard_Integer FromK1, const Standard_Integer ToK2,
                                                         const Standard_Boolean SameOrientation)
{
  return Algo::SplitByKnots(C, FromK1, ToK2, SameOrientation);
}

Handle(Geom_BSplineCurve) GeomConvert::SplitBSplineCurve(const Handle(Geom_BSplineCurve)& C,
                                                         const Standard_Real FromU1, const Standard_Real ToU2,
                                                         const Standard_Real, const Standard_Boolean SameOrientation)
{
  // The tolerance argument is unnamed because it plays no part in the split.
  return Algo::SplitByParameters(C, FromU1, ToU2, SameOrientation);
}

Handle(Geom_BSplineSurface) GeomConvert::SplitBSplineSurface(const Handle(Geom_BSplineSurface)& S,
                                                             const Standard_Integer FromUK1,
                                                             const Standard_Integer ToUK2,
                                                             const Standard_Integer FromVK1,
                                                             const Standard_Integer ToVK2,
                                                             const Standard_Boolean SameUOrientation,
                                                             const Standard_Boolean SameVOrientation)
{
  // Equal indices would leave a piece of no width. The order of unequal ones is free: they are
  // sorted for the cut, and the original order is kept for orientSurface.
  if (FromUK1 == ToUK2 || FromVK1 == ToVK2)
    Standard_DomainError::Raise("");
  const Standard_Integer aU1 = std::min(FromUK1, ToUK2), aU2 = std::max(FromUK1, ToUK2);
  const Standard_Integer aV1 = std::min(FromVK1, ToVK2), aV2 = std::max(FromVK1, ToVK2);
  // The limits are the knots that bound the parameter range, which need not be the first and last
  // entries of the knot table.
  if (aU1 < S->FirstUKnotIndex() || aU2 > S->LastUKnotIndex() || aV1 < S->FirstVKnotIndex()
      || aV2 > S->LastVKnotIndex())
    Standard_DomainError::Raise("");
  const Handle(Geom_BSplineSurface) aPiece = copyOf(S);
  // Knot values are read from S, since the indices given by the caller refer to S and not to a
  // surface that has been cut.
  aPiece->Segment(S->UKnot(aU1), S->UKnot(aU2), S->VKnot(aV1), S->VKnot(aV2));
  orientSurface(S, aPiece, Standard_True, FromUK1 > ToUK2, SameUOrientation);
  orientSurface(S, aPiece, Standard_False, FromVK1 > ToVK2, SameVOrientation);
  return aPiece;
}

Handle(Geom_BSplineSurface) GeomConvert::SplitBSplineSurface(const Handle(Geom_BSplineSurface)& S,
                                                             const Standard_Integer FromK1, const Standard_Integer ToK2,
                                                             const Standard_Boolean USplit,
                                                             const Standard_Boolean SameOrientation)
{
  if (FromK1 == ToK2)
    Standard_DomainError::Raise("");
  const Handle(Geom_BSplineSurface) aPiece = copyOf(S);
  const Standard_Integer            a = std::min(FromK1, ToK2), b = std::max(FromK1, ToK2);
  if (USplit)
  {
    if (a < S->FirstUKnotIndex() || b > S->LastUKnotIndex())
      Standard_DomainError::Raise("");
    // Segment cuts both directions at once, so V is given its full range here to leave its extent
    // alone; the other branch does the same for U.
    aPiece->Segment(S->UKnot(a), S->UKnot(b), S->VKnot(S->FirstVKnotIndex()), S->VKnot(S->LastVKnotIndex()));
  }
  else
  {
    if (a < S->FirstVKnotIndex() || b > S->LastVKnotIndex())
      Standard_DomainError::Raise("");
    aPiece->Segment(S->UKnot(S->FirstUKnotIndex()), S->UKnot(S->LastUKnotIndex()), S->VKnot(a), S->VKnot(b));
  }
  orientSurface(S, aPiece, USplit, FromK1 > ToK2, SameOrientation);
  return aPiece;
}

Handle(Geom_BSplineSurface) GeomConvert::SplitBSplineSurface(const Handle(Geom_BSplineSurface)& S,
                                                             const Standard_Real FromU1, const Standard_Real ToU2,
                                                             const Standard_Real FromV1, const Standard_Real ToV2,
                                                             const Standard_Real,
                                                             const Standard_Boolean SameUOrientation,
                                                             const Standard_Boolean SameVOrientation)
{
  // Unlike the split by knot indices, this one tests no bounds itself and leaves that to Segment;
  // the tolerance is not used. Bounds are sorted on a periodic surface too, so going from 5 to 1
  // cuts [1, 5] and not the stretch across the origin.
  const Handle(Geom_BSplineSurface) aPiece = copyOf(S);
  aPiece->Segment(std::min(FromU1, ToU2), std::max(FromU1, ToU2), std::min(FromV1, ToV2), std::max(FromV1, ToV2));
  orientSurface(S, aPiece, Standard_True, FromU1 > ToU2, SameUOrientation);
  orientSurface(S, aPiece, Standard_False, FromV1 > ToV2, SameVOrientation);
  return aPiece;
}

Handle(Geom_BSplineSurface) GeomConvert::SplitBSplineSurface(const Handle(Geom_BSplineSurface)& S,
                                                             const Standard_Real FromParam1,
                                                             const Standard_Real ToParam2,
                                                             const Standard_Boolean USplit,
                                                             const Standard_Real ParametricTolerance,
                                                             const Standard_Boolean SameOrientation)
{
  // A range no wider than the tolerance is refused, whatever the sign of either. With a tolerance
  // of 0.01, going from 0.5 to 0.505 raises; equal parameters raise even with a tolerance of 0.
  if (std::abs(ParametricTolerance) >= std::abs(FromParam1 - ToParam2))
    Standard_DomainError::Raise("");
  const Standard_Real               a = std::min(FromParam1, ToParam2), b = std::max(FromParam1, ToParam2);
  const Handle(Geom_BSplineSurface) aPiece = copyOf(S);
  if (USplit)
    aPiece->Segment(a, b, S->VKnot(S->FirstVKnotIndex()), S->VKnot(S->LastVKnotIndex()));
  else
    aPiece->Segment(S->UKnot(S->FirstUKnotIndex()), S->UKnot(S->LastUKnotIndex()), a, b);
  orientSurface(S, aPiece, USplit, FromParam1 > ToParam2, SameOrientation);
  return aPiece;
}

// --------------------------------------------------------------- conversion

Handle(Geom_BSplineCurve) GeomConvert::CurveToBSplineCurve(const Handle(Geom_Curve)&          C,
                                                           const Convert_ParameterisationType Parameterisation)
{
  return Conversion::Convert(C, Parameterisation);
}

Handle(Geom_BSplineSurface) GeomConvert::SurfaceToBSplineSurface(const Handle(Geom_Surface)& Sr)
{
  Standard_Real U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;
  Sr->Bounds(U1, U2, V1, V2);
  Standard_Real UFirst = std::min(U1, U2), ULast = std::max(U1, U2);
  Standard_Real VFirst = std::min(V1, V2), VLast = std::max(V1, V2);
  // A B-spline needs finite knots, so an unbounded surface such as a whole plane, cylinder or cone
  // raises here and must be trimmed first.
  if (Precision::IsNegativeInfinite(UFirst) || Precision::IsPositiveInfinite(ULast)
      || Precision::IsNegativeInfinite(VFirst) || Precision::IsPositiveInfinite(VLast))
    Standard_DomainError::Raise("");

  // This comes after the bounds test, and the equivalent surface goes through the whole function
  // again. An offset surface without an equivalent falls through to the approximation at the end.
  const Handle(Geom_Surface) anEquivalent = equivalentOf(Sr);
  if (!anEquivalent.IsNull())
    return SurfaceToBSplineSurface(anEquivalent);

  const Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(Sr);
  if (!aT.IsNull())
  {
    // From here on the bounds are used in the order Bounds gave them, which undoes the sorting
    // above.
    UFirst                   = U1;
    ULast                    = U2;
    VFirst                   = V1;
    VLast                    = V2;
    Handle(Geom_Surface) aB  = aT->BasisSurface();
    // The basis may itself be an offset surface. Replacing it by its equivalent lets a trimmed
    // offset plane, for example, take the exact plane route below.
    const Handle(Geom_Surface) aBEq = equivalentOf(aB);
    if (!aBEq.IsNull())
      aB = aBEq;
    // Reached when the offset of a trimmed surface has a trimmed equivalent. The new surface
    // applies the outer bounds, and its constructor takes the basis of a trimmed basis, so the
    // recursion drops one level.
    if (aB->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)))
      return SurfaceToBSplineSurface(
          new Geom_RectangularTrimmedSurface(aB, UFirst, ULast, VFirst, VLast, Standard_True, Standard_True));
    if (aB->IsKind(STANDARD_TYPE(Geom_Plane)))
    {
      // The four corners define the patch exactly, as a plane is linear in U and V. Knots at the
      // trim bounds keep the parameters: the point at (U, V) is the same on both surfaces.
      TColgp_Array2OfPnt aP(1, 2, 1, 2);
      aP(1, 1) = aT->Value(U1, V1);
      aP(1, 2) = aT->Value(U1, V2);
      aP(2, 1) = aT->Value(U2, V1);
      aP(2, 2) = aT->Value(U2, V2);
      TColStd_Array1OfReal    aUK(1, 2), aVK(1, 2);
      TColStd_Array1OfInteger aM(1, 2);
      aUK(1) = U1;
      aUK(2) = U2;
      aVK(1) = V1;
      aVK(2) = V2;
      aM(1) = aM(2) = 2;
      return new Geom_BSplineSurface(aP, aUK, aVK, aM, aM, 1, 1);
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
    {
      const gp_Cylinder aCyl = Handle(Geom_CylindricalSurface)::DownCast(aB)->Cylinder();
      // A trim over the whole turn uses the constructor with V bounds alone, which gives a surface
      // periodic in U; UFirst and ULast then have no effect on the result. The cone, sphere and
      // torus branches follow the same rule.
      if (aT->IsUClosed())
        return fromConverter(Convert_CylinderToBSplineSurface(aCyl, VFirst, VLast));
      return fromConverter(Convert_CylinderToBSplineSurface(aCyl, UFirst, ULast, VFirst, VLast));
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_ConicalSurface)))
    {
      const gp_Cone aCone = Handle(Geom_ConicalSurface)::DownCast(aB)->Cone();
      if (aT->IsUClosed())
        return fromConverter(Convert_ConeToBSplineSurface(aCone, VFirst, VLast));
      return fromConverter(Convert_ConeToBSplineSurface(aCone, UFirst, ULast, VFirst, VLast));
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
    {
      const gp_Sphere aSph = Handle(Geom_SphericalSurface)::DownCast(aB)->Sphere();
      // The last argument tells which direction the two bounds limit: false for V, true for U. The
      // torus calls use it in the same way.
      if (aT->IsUClosed())
        return fromConverter(Convert_SphereToBSplineSurface(aSph, VFirst, VLast, Standard_False));
      return fromConverter(Convert_SphereToBSplineSurface(aSph, UFirst, ULast, VFirst, VLast));
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)))
    {
      const gp_Torus aTor = Handle(Geom_ToroidalSurface)::DownCast(aB)->Torus();
      // A torus trim closed in both directions takes this branch, with its full V range as bounds.
      // The order of the two tests therefore decides that U gets the periodic form.
      if (aT->IsUClosed())
        return fromConverter(Convert_TorusToBSplineSurface(aTor, VFirst, VLast, Standard_False));
      if (aT->IsVClosed())
        return fromConverter(Convert_TorusToBSplineSurface(aTor, UFirst, ULast, Standard_True));
      return fromConverter(Convert_TorusToBSplineSurface(aTor, UFirst, ULast, VFirst, VLast));
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
    {
      const Handle(Geom_SurfaceOfRevolution) aRev = Handle(Geom_SurfaceOfRevolution)::DownCast(aB);
      const Handle(Geom_Curve)               aMer = aRev->BasisCurve();
      // When the trim is closed in V the basis curve is converted whole, so a periodic meridian
      // can stay periodic and revolution can pass that on to V. Otherwise the meridian is cut to
      // the V range before conversion.
      const Handle(Geom_BSplineCurve)        aM =
          aT->IsVClosed() ? CurveToBSplineCurve(aMer, Convert_TgtThetaOver2)
                          : CurveToBSplineCurve(new Geom_TrimmedCurve(aMer, VFirst, VLast, Standard_True, Standard_True),
                                                Convert_TgtThetaOver2);
      // A trimmed surface reports its basis's periodicity: only a trim over
      // the whole turn gives the periodic form.
      return revolution(aM, aRev->Axis(), UFirst, ULast, aT->IsUPeriodic() && aT->IsUClosed());
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion)))
    {
      const Handle(Geom_SurfaceOfLinearExtrusion) anExt = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(aB);
      const Handle(Geom_Curve)                    aPro  = anExt->BasisCurve();
      // The same choice as for the meridian above, but in U, because the profile of an extrusion
      // runs along U.
      const Handle(Geom_BSplineCurve)             aP =
          aT->IsUClosed() ? CurveToBSplineCurve(aPro, Convert_TgtThetaOver2)
                          : CurveToBSplineCurve(new Geom_TrimmedCurve(aPro, UFirst, ULast, Standard_True, Standard_True),
                                                Convert_TgtThetaOver2);
      return extrusion(aP, anExt->Direction(), VFirst, VLast);
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_BezierSurface)))
    {
      // Segment works in place, so the basis is copied first. fromBezier then puts the piece on
      // [0, 1]: after a trim to [0.2, 0.6], U = 0.2 on the trimmed surface is U = 0 on the result.
      const Handle(Geom_BezierSurface) aCopy = Handle(Geom_BezierSurface)::DownCast(aB->Copy());
      aCopy->Segment(U1, U2, V1, V2);
      return fromBezier(aCopy);
    }
    if (aB->IsKind(STANDARD_TYPE(Geom_BSplineSurface)))
    {
      const Handle(Geom_BSplineSurface) aCopy = copyOf(Handle(Geom_BSplineSurface)::DownCast(aB));
      Standard_Real                     b1 = 0.0, b2 = 0.0, c1 = 0.0, c2 = 0.0;
      aCopy->Bounds(b1, b2, c1, c2);
      // A trim bound just outside the knot range, say -1e-9 against 0, is pulled back onto it. A
      // periodic direction is left alone, because a range there may rightly cross the end of the
      // period.
      if (!aCopy->IsUPeriodic())
      {
        U1 = std::max(U1, b1);
        U2 = std::min(U2, b2);
      }
      if (!aCopy->IsVPeriodic())
      {
        V1 = std::max(V1, c1);
        V2 = std::min(V2, c2);
      }
      // CheckAndSegment leaves a direction uncut when its bounds are unchanged, so a surface
      // trimmed in V alone can stay periodic in U, where Segment would open it.
      if (aCopy->IsUPeriodic() || aCopy->IsVPeriodic())
        aCopy->CheckAndSegment(U1, U2, V1, V2);
      else
        aCopy->Segment(U1, U2, V1, V2);
      return aCopy;
    }
    // The trimmed surface is passed, not its basis, so that the approximation covers only the
    // trimmed range.
    return approximateTrimmed(Sr);
  }

  // Untrimmed surfaces from here on; those with infinite bounds have already raised, so only types
  // that can be finite by themselves are tested.
  if (Sr->IsKind(STANDARD_TYPE(Geom_SphericalSurface)))
    return fromConverter(Convert_SphereToBSplineSurface(Handle(Geom_SphericalSurface)::DownCast(Sr)->Sphere()));
  if (Sr->IsKind(STANDARD_TYPE(Geom_ToroidalSurface)))
    return fromConverter(Convert_TorusToBSplineSurface(Handle(Geom_ToroidalSurface)::DownCast(Sr)->Torus()));
  if (Sr->IsKind(STANDARD_TYPE(Geom_SurfaceOfRevolution)))
  {
    const Handle(Geom_SurfaceOfRevolution) aRev = Handle(Geom_SurfaceOfRevolution)::DownCast(Sr);
    // The whole turn in periodic form, starting at UFirst. The meridian is converted without a
    // trim, since its own bounds are known to be finite here.
    return revolution(CurveToBSplineCurve(aRev->BasisCurve(), Convert_TgtThetaOver2), aRev->Axis(), UFirst,
                      UFirst + 2.0 * M_PI, Standard_True);
  }
  if (Sr->IsKind(STANDARD_TYPE(Geom_BezierSurface)))
    return fromBezier(Handle(Geom_BezierSurface)::DownCast(Sr));
  // A B-spline input comes back as a copy, so changing the result does not change the input.
  if (Sr->IsKind(STANDARD_TYPE(Geom_BSplineSurface)))
    return copyOf(Handle(Geom_BSplineSurface)::DownCast(Sr));
  return approximate(Sr, approximationContinuity(Sr, Standard_True), approximationContinuity(Sr, Standard_False));
}

// ------------------------------------------------------------ concatenation

void GeomConvert::ConcatG1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                           Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                           const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance)
{
  // The null pointer stands where ConcatC1 passes the address of its index array; both forms share
  // one algorithm, and this one returns no indices.
  Algo::Concat(ArrayOfCurves, ArrayOfToler, nullptr, ArrayOfConcatenated, ClosedG1Flag, ClosedTolerance,
               Precision::Angular());
}

void GeomConvert::ConcatC1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                           Handle(TColStd_HArray1OfInteger)&       ArrayOfIndices,
                           Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                           const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance)
{
  ConcatC1(ArrayOfCurves, ArrayOfToler, ArrayOfIndices, ArrayOfConcatenated, ClosedG1Flag, ClosedTolerance,
           Precision::Angular());
}

void GeomConvert::ConcatC1(TColGeom_Array1OfBSplineCurve& ArrayOfCurves, const TColStd_Array1OfReal& ArrayOfToler,
                           Handle(TColStd_HArray1OfInteger)&       ArrayOfIndices,
                           Handle(TColGeom_HArray1OfBSplineCurve)& ArrayOfConcatenated,
                           const Standard_Boolean ClosedG1Flag, const Standard_Real ClosedTolerance,
                           const Standard_Real AngularTolerance)
{
  Algo::Concat(ArrayOfCurves, ArrayOfToler, &ArrayOfIndices, ArrayOfConcatenated, ClosedG1Flag, ClosedTolerance,
               AngularTolerance);
}

// ------------------------------------------------------------------ C0 to C1

void GeomConvert::C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom_BSplineCurve)&        BS,
                                                   Handle(TColGeom_HArray1OfBSplineCurve)& tabBS,
                                                   const Standard_Real                     Tolerance)
{
  // The angular tolerance goes before the distance one here, while C0BSplineToC1BSplineCurve takes
  // them the other way round. Both are reals, so the compiler does not notice a swap.
  C0BSplineToArrayOfC1BSplineCurve(BS, tabBS, Precision::Angular(), Tolerance);
}

void GeomConvert::C0BSplineToArrayOfC1BSplineCurve(const Handle(Geom_BSplineCurve)&        BS,
                                                   Handle(TColGeom_HArray1OfBSplineCurve)& tabBS,
                                                   const Standard_Real                     AngularTolerance,
                                                   const Standard_Real                     Tolerance)
{
  // When this returns false, BS itself becomes the only entry of the array. The entry is the same
  // handle and not a copy, so a change made through it also shows in BS.
  if (Algo::RejoinC0Pieces(BS, Tolerance, AngularTolerance, AngularTolerance, tabBS))
    return;
  tabBS = new TColGeom_HArray1OfBSplineCurve(0, 0);
  tabBS->SetValue(0, BS);
}

void GeomConvert::C0BSplineToC1BSplineCurve(Handle(Geom_BSplineCurve)& BS, const Standard_Real Tolerance,
                                            const Standard_Real AngularTolerance)
{
  Handle(TColGeom_HArray1OfBSplineCurve) anArray;
  C0BSplineToArrayOfC1BSplineCurve(BS, anArray, AngularTolerance, Tolerance);
  // The pieces are numbered from 0: the builder starts on piece 0 and the loop adds the others in
  // order, so three pieces mean two calls of Add. A curve that was not split gives one piece, and
  // the loop does nothing.
  GeomConvert_CompCurveToBSplineCurve aComp(anArray->Value(0), Convert_TgtThetaOver2);
  for (Standard_Integer i = 1; i < anArray->Length(); ++i)
    if (!aComp.Add(anArray->Value(i), Tolerance, Standard_False, Standard_True, 0))
      Standard_ConstructionError::Raise("GeomConvert Concatenation Error");
  // BS is replaced only once every piece has been joined; if a join raises, the caller still holds
  // the curve it passed in.
  BS = aComp.BSplineCurve();
}
