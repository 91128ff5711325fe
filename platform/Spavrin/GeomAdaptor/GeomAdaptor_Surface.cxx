/*
 * Adapts a geometric surface over a box of parameters. Load strips rectangular trims, records the
 * kind of what remains and drops cached data; the other methods then choose their road by that
 * kind. Evaluation tries a cached polynomial patch first, and otherwise goes through the B-spline
 * spans, the Bezier cache or the surface itself. Swept and offset surfaces answer for continuity
 * and intervals through temporary adaptors on their basis. Const methods fill the patch cache and
 * the kept resolutions, so threads sharing one adaptor need a lock of their own.
 */
#include <GeomAdaptor_Surface.hxx>

#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The angle step that moves a point at distance theR from the axis by at
// most R3d (a chord), a whole turn when the radius is too small for it.
Standard_Real angularResolution(const Standard_Real R3d, const Standard_Real theR)
{
  // A chord c at radius r spans the angle 2*asin(c / 2r): R3d = 1 and theR = 1 give about 1.047.
  // The test keeps the argument of asin below 1; at a radius of R3d / 2 or less the whole circle
  // is no wider than R3d.
  return theR > R3d / 2.0 ? 2.0 * std::asin(R3d / (2.0 * theR)) : 2.0 * M_PI;
}

// The shape asking one order more than S (C3 and above give CN).
GeomAbs_Shape oneMore(const GeomAbs_Shape S)
{
  // Used for offset surfaces: an offset point needs the normal, which takes first derivatives of
  // the basis, so the basis must be one order smoother than what is asked.
  const Standard_Integer anOrder = GeomAdaptor::Order(S);
  return anOrder + 1 >= 4 ? GeomAbs_CN : GeomAdaptor::Shape(anOrder + 1);
}

// The shape one order below S (C0 stays C0, CN stays CN).
GeomAbs_Shape oneLess(const GeomAbs_Shape S)
{
  const Standard_Integer anOrder = GeomAdaptor::Order(S);
  // CN is tested before the subtraction, which would otherwise turn it into a finite order. Below
  // that, order 2 gives 1, and max holds order 0 at 0.
  if (anOrder >= GeomAdaptor::OrderCN())
    return GeomAbs_CN;
  return GeomAdaptor::Shape(std::max(0, anOrder - 1));
}

// Interior values of an interval table.
void interiorOf(const Adaptor3d_Curve& theC, const GeomAbs_Shape S, std::vector<Standard_Real>& theBreaks)
{
  const Standard_Integer aNb = theC.NbIntervals(S);
  TColStd_Array1OfReal   aT(1, aNb + 1);
  theC.Intervals(aT, S);
  // The table holds aNb + 1 bounds, the first and last being the ends of the range. With 3
  // intervals, entries 2 and 3 are taken; with one interval, nothing is added.
  for (Standard_Integer i = 2; i <= aNb; ++i)
    theBreaks.push_back(aT(i));
}

// A finite stand-in for an unbounded end when sampling.
Standard_Real sampled(const Standard_Real theX, const Standard_Real theSide)
{
  // theSide is -1 for a lower end and 1 for an upper one, so an unbounded range is sampled over
  // [-100, 100]. Finite ends pass unchanged.
  return Precision::IsInfinite(theX) ? theSide * 100.0 : theX;
}
} // namespace

// Until Load is called the kind is GeomAbs_OtherSurface, so accessors such as Plane or BSpline
// raise Standard_NoSuchObject.
GeomAdaptor_Surface::GeomAdaptor_Surface()
    : myType(GeomAbs_OtherSurface), myU1(0.0), myU2(0.0), myV1(0.0), myV2(0.0), myTolU(0.0), myTolV(0.0)
{
}

GeomAdaptor_Surface::GeomAdaptor_Surface(const Handle(Geom_Surface)& theS)
    : myType(GeomAbs_OtherSurface), myU1(0.0), myU2(0.0), myV1(0.0), myV2(0.0), myTolU(0.0), myTolV(0.0)
{
  Load(theS);
}

GeomAdaptor_Surface::GeomAdaptor_Surface(const Handle(Geom_Surface)& theS, const Standard_Real U1,
                                         const Standard_Real U2, const Standard_Real V1, const Standard_Real V2,
                                         const Standard_Real TolU, const Standard_Real TolV)
    : myType(GeomAbs_OtherSurface), myU1(0.0), myU2(0.0), myV1(0.0), myV2(0.0), myTolU(0.0), myTolV(0.0)
{
  Load(theS, U1, U2, V1, V2, TolU, TolV);
}

void GeomAdaptor_Surface::Load(const Handle(Geom_Surface)& theS)
{
  // Needed here although the full Load repeats it, since Bounds is called through the handle
  // first.
  if (theS.IsNull())
    Standard_NullObject::Raise("GeomAdaptor_Surface::Load");
  Standard_Real U1, U2, V1, V2;
  // The natural bounds may be infinite, as for a plane, and are stored as they come.
  theS->Bounds(U1, U2, V1, V2);
  Load(theS, U1, U2, V1, V2, 0.0, 0.0);
}

void GeomAdaptor_Surface::Load(const Handle(Geom_Surface)& theS, const Standard_Real U1, const Standard_Real U2,
                               const Standard_Real V1, const Standard_Real V2, const Standard_Real TolU,
                               const Standard_Real TolV)
{
  if (theS.IsNull())
    Standard_NullObject::Raise("GeomAdaptor_Surface::Load");
  // Equal ends pass, so the box may shrink to a line or a point. Both tests stand before the first
  // assignment: a refused Load leaves the adaptor as it was.
  if (U1 > U2 || V1 > V2)
    Standard_ConstructionError::Raise("GeomAdaptor_Surface::Load");
  // mySurface keeps the surface as given, trims included, and answers for natural bounds,
  // closedness and periods. myBasis, set below, is what remains under the trims and decides the
  // kind.
  mySurface = theS;
  myU1      = U1;
  myU2      = U2;
  myV1      = V1;
  myV2      = V2;
  myTolU    = TolU;
  myTolV    = TolV;
  myBasis   = theS;
  // The patch and the resolutions belong to the surface and box loaded before; if kept, they would
  // answer for the new ones.
  myCache.Clear();
  clearResolutions();
  // Trims may be nested, so they are removed until another kind of surface appears. A trimmed
  // plane is thus reported as a plane.
  for (Handle(Geom_RectangularTrimmedSurface) aT = Handle(Geom_RectangularTrimmedSurface)::DownCast(myBasis);
       !aT.IsNull(); aT                          = Handle(Geom_RectangularTrimmedSurface)::DownCast(myBasis))
    myBasis = aT->BasisSurface();
  // Reset on each Load so that the handle is set exactly when the kind is GeomAbs_BSplineSurface;
  // breaks relies on this.
  myBSpline.Nullify();
  const Handle(Standard_Type)& aType = myBasis->DynamicType();
  // The exact type is compared, not its ancestry: an object of a class derived from Geom_Plane
  // falls through to GeomAbs_OtherSurface. The casts elsewhere in the code rest on this match.
  if (aType == STANDARD_TYPE(Geom_Plane))
    myType = GeomAbs_Plane;
  else if (aType == STANDARD_TYPE(Geom_CylindricalSurface))
    myType = GeomAbs_Cylinder;
  else if (aType == STANDARD_TYPE(Geom_ConicalSurface))
    myType = GeomAbs_Cone;
  else if (aType == STANDARD_TYPE(Geom_SphericalSurface))
    myType = GeomAbs_Sphere;
  else if (aType == STANDARD_TYPE(Geom_ToroidalSurface))
    myType = GeomAbs_Torus;
  else if (aType == STANDARD_TYPE(Geom_BezierSurface))
    myType = GeomAbs_BezierSurface;
  else if (aType == STANDARD_TYPE(Geom_BSplineSurface))
  {
    myType    = GeomAbs_BSplineSurface;
    // The same object as myBasis under its own type, which spares the evaluators a cast.
    myBSpline = Handle(Geom_BSplineSurface)::DownCast(myBasis);
  }
  else if (aType == STANDARD_TYPE(Geom_SurfaceOfRevolution))
    myType = GeomAbs_SurfaceOfRevolution;
  else if (aType == STANDARD_TYPE(Geom_SurfaceOfLinearExtrusion))
    myType = GeomAbs_SurfaceOfExtrusion;
  else if (aType == STANDARD_TYPE(Geom_OffsetSurface))
    myType = GeomAbs_OffsetSurface;
  else
    myType = GeomAbs_OtherSurface;
}

// ---------------------------------------------------------------------------
// Evaluation

// A call that the cached patch answers as the parameters stand costs its
// test and the patch's polynomial; every other one goes to the road of its
// kind (out of line, so that the entries stay a test and a jump).  On a
// B-spline surface that road finds the spans by the surface's own search
// (u and v brought into the periods), and the cache builds their patch
// when it pays (the patch then answers) or refuses it: the surface is then
// evaluated on those spans inline, by the body of its own evaluators, so
// that a refused call costs what the surface's D0 .. D2 cost with the
// bookkeeping of the cache alone.
#define GEOMADAPTOR_LOCATE(N)                                                                                       \
  const Geom_BSplineSurface& aS = *myBSpline;                                                                       \
  Standard_Real              u = U, v = V;                                                                          \
  Standard_Integer           aJu, aJv;                                                                              \
  aS.Spans(u, v, aJu, aJv);                                                                                         \
  BSplSLib_PatchCache::Road aRoad = myCache.Settle(                                                                 \
    u, v, aJu, aJv, BSplSLib_PatchCache::Weight(N),                                                                 \
    aS.UDegree() <= BSplSLib_PatchCache::MaxDegree() && aS.VDegree() <= BSplSLib_PatchCache::MaxDegree(),          \
    aS.Geom_BSplineSurface::IsUPeriodic() || aS.Geom_BSplineSurface::IsVPeriodic());                               \
  if (aRoad == BSplSLib_PatchCache::Earned)                                                                         \
  aRoad = admit(aJu, aJv)

void GeomAdaptor_Surface::D0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const
{
  // U and V are tested as given, before they are brought into a period. On a miss otherD0 does the
  // search and may build a patch that later calls can use.
  if (myCache.Serves(U, V, BSplSLib_PatchCache::Weight(0)))
    cachedD0(U, V, P);
  else
    otherD0(U, V, P);
}

void GeomAdaptor_Surface::D1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                             gp_Vec& D1V) const
{
  // The weight passed is that of a first-derivative call; otherD1 hands the same weight to the
  // cache when this test fails.
  if (myCache.Serves(U, V, BSplSLib_PatchCache::Weight(1)))
    cachedD1(U, V, P, D1U, D1V);
  else
    otherD1(U, V, P, D1U, D1V);
}

void GeomAdaptor_Surface::D2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U, gp_Vec& D1V,
                             gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const
{
  if (myCache.Serves(U, V, BSplSLib_PatchCache::Weight(2)))
    cachedD2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
  else
    otherD2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
}

void GeomAdaptor_Surface::cachedD0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const
{
  // Makes no test of its own: the caller must just have had Serves accept the same U and V.
  myCache.D0(U, V, P);
}

void GeomAdaptor_Surface::cachedD1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                   gp_Vec& D1V) const
{
  myCache.D1(U, V, P, D1U, D1V);
}

void GeomAdaptor_Surface::cachedD2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                   gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const
{
  myCache.D2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
}

// Called when the cache reports a patch as Earned. The answer is the road to take: Cached means
// that the patch now stands for these spans, and any other value sends the caller to the surface's
// own evaluation on them.
BSplSLib_PatchCache::Road GeomAdaptor_Surface::admit(const Standard_Integer theUSpan,
                                                     const Standard_Integer theVSpan) const
{
  // The class name in the periodicity calls below bypasses virtual dispatch.
  const Geom_BSplineSurface& aS = *myBSpline;
  // Weights are passed as soon as one direction is rational; a null pointer marks a surface
  // without weights.
  return myCache.Admit(theUSpan, theVSpan, aS.UDegree(), aS.VDegree(), aS.Geom_BSplineSurface::IsUPeriodic(),
                       aS.Geom_BSplineSurface::IsVPeriodic(), aS.UKnotSequence(), aS.VKnotSequence(), aS.Poles(),
                       aS.IsURational() || aS.IsVRational() ? aS.Weights() : nullptr);
}

void GeomAdaptor_Surface::otherD0(const Standard_Real U, const Standard_Real V, gp_Pnt& P) const
{
  if (myType == GeomAbs_BSplineSurface)
  {
    // The macro declares aS, u, v, aJu, aJv and aRoad, which the lines below use. The evaluation
    // must take u and v, not U and V: on a surface periodic over [0, 1], U = 2.25 becomes u =
    // 0.25, where the spans were found.
    GEOMADAPTOR_LOCATE(0);
    if (aRoad == BSplSLib_PatchCache::Cached)
      myCache.D0(u, v, P);
    else
      aS.D0OnSpans(u, v, aJu, aJv, P);
    // The B-spline case ends here; what follows serves the other kinds.
    return;
  }
  // False for kinds other than Bezier, which go straight to the surface. A Bezier surface has no
  // spans or periods, so U and V are used as they are.
  if (bezierReady())
    myCache.D0(U, V, P);
  else
    evaluated().D0(U, V, P);
}

void GeomAdaptor_Surface::otherD1(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V) const
{
  if (myType == GeomAbs_BSplineSurface)
  {
    // As in otherD0, with the weight of order 1. Both roads fill the point and the two first
    // derivatives, so the caller cannot tell which one answered.
    GEOMADAPTOR_LOCATE(1);
    if (aRoad == BSplSLib_PatchCache::Cached)
      myCache.D1(u, v, P, D1U, D1V);
    else
      aS.D1OnSpans(u, v, aJu, aJv, P, D1U, D1V);
    return;
  }
  if (bezierReady())
    myCache.D1(U, V, P, D1U, D1V);
  else
    evaluated().D1(U, V, P, D1U, D1V);
}

void GeomAdaptor_Surface::otherD2(const Standard_Real U, const Standard_Real V, gp_Pnt& P, gp_Vec& D1U,
                                  gp_Vec& D1V, gp_Vec& D2U, gp_Vec& D2V, gp_Vec& D2UV) const
{
  if (myType == GeomAbs_BSplineSurface)
  {
    // The argument becomes Weight(2), the weight with which D2 has just asked Serves, so that both
    // steps count the call alike.
    GEOMADAPTOR_LOCATE(2);
    if (aRoad == BSplSLib_PatchCache::Cached)
      myCache.D2(u, v, P, D1U, D1V, D2U, D2V, D2UV);
    else
      aS.D2OnSpans(u, v, aJu, aJv, P, D1U, D1V, D2U, D2V, D2UV);
    return;
  }
  // When the cache cannot take the Bezier surface, its own D2 gives the same set of derivatives.
  if (bezierReady())
    myCache.D2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
  else
    evaluated().D2(U, V, P, D1U, D1V, D2U, D2V, D2UV);
}

#undef GEOMADAPTOR_LOCATE

Standard_Boolean GeomAdaptor_Surface::bezierReady() const
{
  if (myType != GeomAbs_BezierSurface)
    return Standard_False;
  // The kind test above makes this cast valid, since Load sets the Bezier kind from the exact
  // type.
  const Geom_BezierSurface& aS   = static_cast<const Geom_BezierSurface&>(*myBasis);
  const Standard_Boolean    aRat = aS.IsURational() || aS.IsVRational();
  // Null weights stand for a polynomial surface. A false result sends the three callers to the
  // surface's own evaluators.
  return myCache.LocateBezier(aS.Poles(), aRat ? aS.Weights() : nullptr);
}

// ---------------------------------------------------------------------------
// Continuity and intervals

void GeomAdaptor_Surface::breaks(const Standard_Boolean theU, const Standard_Integer theOrder,
                                 std::vector<Standard_Real>& theBreaks) const
{
  // Old values of the caller's table are dropped first. An empty table stands for a single
  // interval.
  theBreaks.clear();
  if (!myBSpline.IsNull())
  {
    // Smoothness at a knot is the degree less the multiplicity: on degree 3 a double knot is C1,
    // so it breaks the range for order 2 but not for order 1. The box goes along so that the
    // analysis is bounded by it.
    if (theU)
      GeomAdaptor::KnotBreaks(myBSpline->UKnots(), myBSpline->UMultiplicities(), myBSpline->UDegree(),
                              myBSpline->IsUPeriodic(), myU1, myU2, theOrder, theBreaks);
    else
      GeomAdaptor::KnotBreaks(myBSpline->VKnots(), myBSpline->VMultiplicities(), myBSpline->VDegree(),
                              myBSpline->IsVPeriodic(), myV1, myV2, theOrder, theBreaks);
  }
}

GeomAbs_Shape GeomAdaptor_Surface::continuity(const Standard_Boolean theU) const
{
  const Geom_Surface& aS = evaluated();
  switch (myType)
  {
    case GeomAbs_BSplineSurface:
      return theU ? GeomAdaptor::KnotContinuity(myBSpline->UKnots(), myBSpline->UMultiplicities(),
                                                myBSpline->UDegree(), myBSpline->IsUPeriodic(), myU1, myU2)
                  : GeomAdaptor::KnotContinuity(myBSpline->VKnots(), myBSpline->VMultiplicities(),
                                                myBSpline->VDegree(), myBSpline->IsVPeriodic(), myV1, myV2);
    case GeomAbs_SurfaceOfExtrusion:
      // The surface moves along a straight line in V, hence CN there; in U it is as smooth as the
      // basis curve over the U range.
      if (!theU)
        return GeomAbs_CN;
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myU1, myU2).Continuity();
    case GeomAbs_SurfaceOfRevolution:
      // Here the roles are swapped: U is the angle of rotation, and V runs along the basis curve.
      if (theU)
        return GeomAbs_CN;
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myV1, myV2).Continuity();
    case GeomAbs_OffsetSurface: {
      // The basis shares the parameters of the offset surface, so the same box applies to it.
      const GeomAdaptor_Surface aBasis(static_cast<const Geom_OffsetSurface&>(aS).BasisSurface(), myU1, myU2,
                                       myV1, myV2);
      // The normal uses up one derivative: a C2 basis gives a C1 offset, and a CN basis stays CN.
      return oneLess(theU ? aBasis.UContinuity() : aBasis.VContinuity());
    }
    case GeomAbs_OtherSurface:
      // The surface gives one overall answer, which serves for both directions.
      return aS.Continuity();
    default:
      // Elementary and Bezier surfaces have no inner knots at which smoothness could drop.
      return GeomAbs_CN;
  }
}

Standard_Integer GeomAdaptor_Surface::nbIntervals(const Standard_Boolean theU, const GeomAbs_Shape S) const
{
  const Geom_Surface& aS = evaluated();
  switch (myType)
  {
    case GeomAbs_BSplineSurface: {
      std::vector<Standard_Real> aBreaks;
      breaks(theU, GeomAdaptor::Order(S), aBreaks);
      // Breaks at 1 and 2 within [0, 3] make 3 intervals, and no break makes one.
      return static_cast<Standard_Integer>(aBreaks.size()) + 1;
    }
    case GeomAbs_SurfaceOfExtrusion:
      if (!theU)
        return 1;
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myU1, myU2).NbIntervals(S);
    case GeomAbs_SurfaceOfRevolution:
      if (theU)
        return 1;
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myV1, myV2).NbIntervals(S);
    case GeomAbs_OffsetSurface: {
      const GeomAdaptor_Surface aBasis(static_cast<const Geom_OffsetSurface&>(aS).BasisSurface(), myU1, myU2,
                                       myV1, myV2);
      // C1 intervals of the offset are the C2 intervals of its basis, for the reason given by
      // oneLess in reverse.
      return theU ? aBasis.NbUIntervals(oneMore(S)) : aBasis.NbVIntervals(oneMore(S));
    }
    default:
      // Covers GeomAbs_OtherSurface too: its range is not divided, whatever its continuity.
      return 1;
  }
}

void GeomAdaptor_Surface::intervals(const Standard_Boolean theU, TColStd_Array1OfReal& T,
                                    const GeomAbs_Shape S) const
{
  // The cases below must stay in step with those of nbIntervals, because a caller sizes T from
  // that count.
  const Geom_Surface&        aS = evaluated();
  std::vector<Standard_Real> aBreaks;
  switch (myType)
  {
    case GeomAbs_BSplineSurface:
      breaks(theU, GeomAdaptor::Order(S), aBreaks);
      break;
    case GeomAbs_SurfaceOfExtrusion:
      // Along V an extrusion has no breaks, so the table stays empty and just the two ends are
      // written.
      if (theU)
        interiorOf(GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myU1, myU2), S,
                   aBreaks);
      break;
    case GeomAbs_SurfaceOfRevolution:
      if (!theU)
        interiorOf(GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myV1, myV2), S,
                   aBreaks);
      break;
    case GeomAbs_OffsetSurface: {
      const GeomAdaptor_Surface aBasis(static_cast<const Geom_OffsetSurface&>(aS).BasisSurface(), myU1, myU2,
                                       myV1, myV2);
      // One name for the raised order, since counting and filling must ask the basis for the same
      // continuity or aT would have the wrong length.
      const GeomAbs_Shape    aMore = oneMore(S);
      const Standard_Integer aNb   = theU ? aBasis.NbUIntervals(aMore) : aBasis.NbVIntervals(aMore);
      TColStd_Array1OfReal   aT(1, aNb + 1);
      if (theU)
        aBasis.UIntervals(aT, aMore);
      else
        aBasis.VIntervals(aT, aMore);
      // The ends of the basis table are skipped; they are written below from this adaptor's own
      // box.
      for (Standard_Integer i = 2; i <= aNb; ++i)
        aBreaks.push_back(aT(i));
      break;
    }
    default:
      break;
  }
  // Room is needed for the breaks and both ends. The test comes before the first write, so a short
  // array is left untouched; in a longer one the surplus entries keep their values.
  if (T.Length() < static_cast<Standard_Integer>(aBreaks.size()) + 2)
    Standard_OutOfRange::Raise("GeomAdaptor_Surface::Intervals: array too short");
  // T may start at any index. Breaks 1 and 2 on [0, 3] are written as 0, 1, 2, 3 from there on.
  Standard_Integer i = T.Lower();
  T(i++)             = theU ? myU1 : myV1;
  for (const Standard_Real aB : aBreaks)
    T(i++) = aB;
  T(i) = theU ? myU2 : myV2;
}

GeomAbs_Shape GeomAdaptor_Surface::UContinuity() const
{
  return continuity(Standard_True);
}

GeomAbs_Shape GeomAdaptor_Surface::VContinuity() const
{
  return continuity(Standard_False);
}

Standard_Integer GeomAdaptor_Surface::NbUIntervals(const GeomAbs_Shape S) const
{
  return nbIntervals(Standard_True, S);
}

Standard_Integer GeomAdaptor_Surface::NbVIntervals(const GeomAbs_Shape S) const
{
  return nbIntervals(Standard_False, S);
}

void GeomAdaptor_Surface::UIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  intervals(Standard_True, T, S);
}

void GeomAdaptor_Surface::VIntervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  intervals(Standard_False, T, S);
}

Handle(Adaptor3d_HSurface) GeomAdaptor_Surface::UTrim(const Standard_Real First, const Standard_Real Last,
                                                       const Standard_Real) const
{
  evaluated();
  // Built on mySurface, so the trims given at loading still count for natural bounds. The V range
  // and both tolerances carry over, First > Last raises Standard_ConstructionError in Load, and
  // the tolerance argument is unused.
  return new GeomAdaptor_HSurface(GeomAdaptor_Surface(mySurface, First, Last, myV1, myV2, myTolU, myTolV));
}

Handle(Adaptor3d_HSurface) GeomAdaptor_Surface::VTrim(const Standard_Real First, const Standard_Real Last,
                                                       const Standard_Real) const
{
  evaluated();
  // The mirror of UTrim: the U range is kept and V is replaced.
  return new GeomAdaptor_HSurface(GeomAdaptor_Surface(mySurface, myU1, myU2, First, Last, myTolU, myTolV));
}

// ---------------------------------------------------------------------------
// Closedness and periods

Standard_Boolean GeomAdaptor_Surface::isClosed(const Standard_Boolean theU) const
{
  evaluated();
  Standard_Real U1, U2, V1, V2;
  // These are the bounds of the surface as loaded, so a trimmed surface is compared with its own
  // trims and not with those of its basis.
  mySurface->Bounds(U1, U2, V1, V2);
  const Standard_Real aTol   = Precision::PConfusion();
  const Standard_Real aFirst = theU ? myU1 : myV1, aLast = theU ? myU2 : myV2;
  const Standard_Real aNat1 = theU ? U1 : V1, aNat2 = theU ? U2 : V2;
  // Over the full range the surface knows best, and this also covers surfaces that close without
  // being periodic.
  if (std::abs(aFirst - aNat1) <= aTol && std::abs(aLast - aNat2) <= aTol)
    return theU ? mySurface->IsUClosed() : mySurface->IsVClosed();
  const Standard_Boolean isPeriodic = theU ? mySurface->IsUPeriodic() : mySurface->IsVPeriodic();
  // A part of a direction without period is reported open, with no comparison of the points at its
  // ends.
  if (!isPeriodic)
    return Standard_False;
  const Standard_Real aPeriod = theU ? mySurface->UPeriod() : mySurface->VPeriod();
  // What counts is the length, not the start: on a cylinder U over [1, 1 + 2*PI] closes, while [0,
  // PI] does not.
  return std::abs(aLast - aFirst - aPeriod) <= aTol;
}

Standard_Boolean GeomAdaptor_Surface::IsUClosed() const
{
  return isClosed(Standard_True);
}

Standard_Boolean GeomAdaptor_Surface::IsVClosed() const
{
  return isClosed(Standard_False);
}

Standard_Boolean GeomAdaptor_Surface::IsUPeriodic() const
{
  evaluated();
  // Asked of the surface and not of the box, so an adaptor over half a cylinder can be periodic in
  // U and yet not closed.
  return mySurface->IsUPeriodic();
}

Standard_Real GeomAdaptor_Surface::UPeriod() const
{
  evaluated();
  return mySurface->UPeriod();
}

Standard_Boolean GeomAdaptor_Surface::IsVPeriodic() const
{
  evaluated();
  return mySurface->IsVPeriodic();
}

Standard_Real GeomAdaptor_Surface::VPeriod() const
{
  evaluated();
  return mySurface->VPeriod();
}

// ---------------------------------------------------------------------------
// Resolutions

void GeomAdaptor_Surface::clearResolutions() const noexcept
{
  // With the count at zero the old entries are out of reach and need no wiping.
  myNbKept = myNextKept = 0;
  // -1 means not yet computed. Zero cannot serve as the mark, because a degenerate surface may
  // truly have speed 0.
  myMaxSpeed[0] = myMaxSpeed[1] = -1.0;
}

void GeomAdaptor_Surface::poleResolutions(const Standard_Real theR3d, Standard_Real& theU, Standard_Real& theV) const
{
  // UResolution and VResolution each need one half of the same pair, so results are kept by
  // tolerance. The match is exact: signbit separates 0.0 from -0.0, which compare equal, and a NaN
  // matches nothing and is computed again.
  for (int i = 0; i < myNbKept; ++i)
    if (myKept[i].R3d == theR3d && std::signbit(myKept[i].R3d) == std::signbit(theR3d))
    {
      theU = myKept[i].U;
      theV = myKept[i].V;
      return;
    }
  theU = theV = 0.0;
  if (myType == GeomAbs_BSplineSurface)
    myBSpline->Resolution(theR3d, theU, theV);
  else
    static_cast<const Geom_BezierSurface&>(evaluated()).Resolution(theR3d, theU, theV);
  // The slots form a ring: once THE_NB_KEPT results are held, the count stays there and the next
  // index wraps to 0, so the oldest result is overwritten first.
  myKept[myNextKept] = {theR3d, theU, theV};
  myNextKept         = (myNextKept + 1) % THE_NB_KEPT;
  myNbKept           = std::min(myNbKept + 1, THE_NB_KEPT);
}

void GeomAdaptor_Surface::maxSpeeds(Standard_Real& theMaxU, Standard_Real& theMaxV) const
{
  // Load alone changes the surface and the box, and it resets the mark, so the values hold until
  // then.
  if (myMaxSpeed[0] >= 0.0)
  {
    theMaxU = myMaxSpeed[0];
    theMaxV = myMaxSpeed[1];
    return;
  }
  const Geom_Surface&    aS  = evaluated();
  const Standard_Real    aU1 = sampled(myU1, -1.0), aU2 = sampled(myU2, 1.0);
  const Standard_Real    aV1 = sampled(myV1, -1.0), aV2 = sampled(myV2, 1.0);
  // Gives 17 samples in each direction, both ends included, 289 in all. The result is the largest
  // speed among these points, not a proven bound.
  const Standard_Integer aNb = 16;
  theMaxU = theMaxV = 0.0;
  for (Standard_Integer i = 0; i <= aNb; ++i)
    for (Standard_Integer j = 0; j <= aNb; ++j)
    {
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      // The product is formed before the division and in reals, so i / aNb is not truncated: on
      // [0, 4], i = 8 gives 2.
      aS.D1(aU1 + (aU2 - aU1) * i / aNb, aV1 + (aV2 - aV1) * j / aNb, aP, aDU, aDV);
      theMaxU = std::max(theMaxU, aDU.Magnitude());
      theMaxV = std::max(theMaxV, aDV.Magnitude());
    }
  // Stored after the loop, so an exception raised by D1 leaves the mark at -1 and the next call
  // starts afresh.
  myMaxSpeed[0] = theMaxU;
  myMaxSpeed[1] = theMaxV;
}

Standard_Real GeomAdaptor_Surface::UResolution(const Standard_Real R3d) const
{
  const Geom_Surface& aS = evaluated();
  switch (myType)
  {
    case GeomAbs_Plane:
      // The parameters of a plane are lengths, so a step and the distance it covers are equal.
      return R3d;
    case GeomAbs_Cylinder:
      return angularResolution(R3d, static_cast<const Geom_CylindricalSurface&>(aS).Radius());
    case GeomAbs_Cone: {
      // The largest radius over the V range (the reference radius when the
      // range is unbounded).
      const Geom_ConicalSurface& aC = static_cast<const Geom_ConicalSurface&>(aS);
      // The radius at V is RefRadius + V * sin(SemiAngle). With radius 1, a half-angle of 30
      // degrees and V over [0, 4] it reaches 3, and that widest circle gives the smallest angle,
      // which then holds over the whole range.
      const Standard_Real        aR = aC.RefRadius(), aSin = std::sin(aC.SemiAngle());
      Standard_Real              aMax = aR;
      // The absolute value is needed past the apex, where the expression turns negative. An
      // infinite end is left out, and the other one still counts.
      if (!Precision::IsInfinite(myV1))
        aMax = std::max(aMax, std::abs(aR + myV1 * aSin));
      if (!Precision::IsInfinite(myV2))
        aMax = std::max(aMax, std::abs(aR + myV2 * aSin));
      return angularResolution(R3d, aMax);
    }
    case GeomAbs_Sphere:
      // The equator is the widest parallel, so its radius bounds the movement along the others.
      return angularResolution(R3d, static_cast<const Geom_SphericalSurface&>(aS).Radius());
    case GeomAbs_Torus: {
      const Geom_ToroidalSurface& aT = static_cast<const Geom_ToroidalSurface&>(aS);
      // The outer equator moves fastest: radii 3 and 1 give a circle of radius 4.
      return angularResolution(R3d, aT.MajorRadius() + aT.MinorRadius());
    }
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      poleResolutions(R3d, aU, aV);
      return aU;
    }
    case GeomAbs_SurfaceOfExtrusion:
      // Sliding the basis curve along the direction keeps its lengths, so its own resolution holds
      // at each V.
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myU1, myU2)
        .Resolution(R3d);
    default:
      break;
  }
  // Surfaces of revolution, offset surfaces and unknown kinds arrive here and are judged by
  // sampled speed.
  Standard_Real aMaxU, aMaxV;
  maxSpeeds(aMaxU, aMaxV);
  // To first order a step moves the point by step * speed: a speed of 4 and R3d = 0.1 give 0.025.
  // When the sampled speed is zero, the general parametric precision avoids the division.
  return aMaxU > 0.0 ? R3d / aMaxU : Precision::Parametric(R3d);
}

Standard_Real GeomAdaptor_Surface::VResolution(const Standard_Real R3d) const
{
  const Geom_Surface& aS = evaluated();
  switch (myType)
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_SurfaceOfExtrusion:
      // V measures length on these four: along a plane axis, a generating line or the unit
      // direction of extrusion.
      return R3d;
    case GeomAbs_Sphere:
      // V runs along meridians, which are arcs of the sphere's own radius.
      return angularResolution(R3d, static_cast<const Geom_SphericalSurface&>(aS).Radius());
    case GeomAbs_Torus:
      // V turns around the tube, so the minor radius alone counts.
      return angularResolution(R3d, static_cast<const Geom_ToroidalSurface&>(aS).MinorRadius());
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface: {
      Standard_Real aU = 0.0, aV = 0.0;
      poleResolutions(R3d, aU, aV);
      return aV;
    }
    case GeomAbs_SurfaceOfRevolution:
      // Rotation keeps lengths, so the resolution of the basis curve over the V range holds at
      // each angle.
      return GeomAdaptor_Curve(static_cast<const Geom_SweptSurface&>(aS).BasisCurve(), myV1, myV2)
        .Resolution(R3d);
    default:
      break;
  }
  Standard_Real aMaxU, aMaxV;
  maxSpeeds(aMaxU, aMaxV);
  // Reached by offset surfaces and unknown kinds, with the same fallback as in UResolution.
  return aMaxV > 0.0 ? R3d / aMaxV : Precision::Parametric(R3d);
}

// ---------------------------------------------------------------------------
// Kinds

gp_Pln GeomAdaptor_Surface::Plane() const
{
  // The test guards the cast below it, and the accessors that follow use the same pattern. It also
  // stops an adaptor that was not loaded, whose myBasis is null.
  if (myType != GeomAbs_Plane)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Plane");
  // The value describes the whole plane; neither the box nor the trims are part of it.
  return static_cast<const Geom_Plane&>(*myBasis).Pln();
}

gp_Cylinder GeomAdaptor_Surface::Cylinder() const
{
  if (myType != GeomAbs_Cylinder)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Cylinder");
  return static_cast<const Geom_CylindricalSurface&>(*myBasis).Cylinder();
}

gp_Cone GeomAdaptor_Surface::Cone() const
{
  if (myType != GeomAbs_Cone)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Cone");
  return static_cast<const Geom_ConicalSurface&>(*myBasis).Cone();
}

gp_Sphere GeomAdaptor_Surface::Sphere() const
{
  if (myType != GeomAbs_Sphere)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Sphere");
  return static_cast<const Geom_SphericalSurface&>(*myBasis).Sphere();
}

gp_Torus GeomAdaptor_Surface::Torus() const
{
  if (myType != GeomAbs_Torus)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Torus");
  return static_cast<const Geom_ToroidalSurface&>(*myBasis).Torus();
}

Standard_Integer GeomAdaptor_Surface::UDegree() const
{
  // Degrees and pole counts exist for the two pole-based kinds alone; the other kinds reach the
  // exception.
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->UDegree();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).UDegree();
  Standard_NoSuchObject::Raise("GeomAdaptor_Surface::UDegree");
}

Standard_Integer GeomAdaptor_Surface::NbUPoles() const
{
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->NbUPoles();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).NbUPoles();
  Standard_NoSuchObject::Raise("GeomAdaptor_Surface::NbUPoles");
}

Standard_Integer GeomAdaptor_Surface::VDegree() const
{
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->VDegree();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).VDegree();
  Standard_NoSuchObject::Raise("GeomAdaptor_Surface::VDegree");
}

Standard_Integer GeomAdaptor_Surface::NbVPoles() const
{
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->NbVPoles();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).NbVPoles();
  Standard_NoSuchObject::Raise("GeomAdaptor_Surface::NbVPoles");
}

Standard_Integer GeomAdaptor_Surface::NbUKnots() const
{
  // A Bezier surface is refused here although it answers for degrees and poles, since it has no
  // knot table.
  if (myType != GeomAbs_BSplineSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::NbUKnots");
  return myBSpline->NbUKnots();
}

Standard_Integer GeomAdaptor_Surface::NbVKnots() const
{
  if (myType != GeomAbs_BSplineSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::NbVKnots");
  return myBSpline->NbVKnots();
}

Standard_Boolean GeomAdaptor_Surface::IsURational() const
{
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->IsURational();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).IsURational();
  // Other kinds answer false instead of raising, so a caller may ask without testing the kind.
  return Standard_False;
}

Standard_Boolean GeomAdaptor_Surface::IsVRational() const
{
  if (myType == GeomAbs_BSplineSurface)
    return myBSpline->IsVRational();
  if (myType == GeomAbs_BezierSurface)
    return static_cast<const Geom_BezierSurface&>(*myBasis).IsVRational();
  return Standard_False;
}

Handle(Geom_BezierSurface) GeomAdaptor_Surface::Bezier() const
{
  if (myType != GeomAbs_BezierSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Bezier");
  // No copy is made here. Resolutions already kept are not refreshed if the surface is edited
  // through this handle, until Load is called again.
  return Handle(Geom_BezierSurface)::DownCast(myBasis);
}

Handle(Geom_BSplineSurface) GeomAdaptor_Surface::BSpline() const
{
  if (myType != GeomAbs_BSplineSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::BSpline");
  // Shared with the adaptor in the same way as the Bezier surface.
  return myBSpline;
}

gp_Ax1 GeomAdaptor_Surface::AxeOfRevolution() const
{
  if (myType != GeomAbs_SurfaceOfRevolution)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::AxeOfRevolution");
  return static_cast<const Geom_SurfaceOfRevolution&>(*myBasis).Axis();
}

gp_Dir GeomAdaptor_Surface::Direction() const
{
  if (myType != GeomAbs_SurfaceOfExtrusion)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::Direction");
  return static_cast<const Geom_SurfaceOfLinearExtrusion&>(*myBasis).Direction();
}

Handle(Adaptor3d_HCurve) GeomAdaptor_Surface::BasisCurve() const
{
  // The basis curve runs along U for an extrusion and along V for a revolution, so the matching
  // side of the box becomes its range, as in continuity and nbIntervals.
  if (myType == GeomAbs_SurfaceOfExtrusion)
    return new GeomAdaptor_HCurve(static_cast<const Geom_SweptSurface&>(*myBasis).BasisCurve(), myU1, myU2);
  if (myType == GeomAbs_SurfaceOfRevolution)
    return new GeomAdaptor_HCurve(static_cast<const Geom_SweptSurface&>(*myBasis).BasisCurve(), myV1, myV2);
  Standard_NoSuchObject::Raise("GeomAdaptor_Surface::BasisCurve");
}

Handle(Adaptor3d_HSurface) GeomAdaptor_Surface::BasisSurface() const
{
  if (myType != GeomAbs_OffsetSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::BasisSurface");
  // An offset keeps the parameters of its basis, so the box and the tolerances pass on unchanged.
  return new GeomAdaptor_HSurface(static_cast<const Geom_OffsetSurface&>(*myBasis).BasisSurface(), myU1, myU2,
                                  myV1, myV2, myTolU, myTolV);
}

Standard_Real GeomAdaptor_Surface::OffsetValue() const
{
  if (myType != GeomAbs_OffsetSurface)
    Standard_NoSuchObject::Raise("GeomAdaptor_Surface::OffsetValue");
  // Returned as the surface stores it, sign included.
  return static_cast<const Geom_OffsetSurface&>(*myBasis).Offset();
}
