/*
 * Cuts surfaces whose parameter ranges are infinite or very long down to workable ones, along two
 * independent routes. One route reduces a surface to its sampled points nearest to and farthest
 * from the origin, projects these and a cube around them onto the unbounded surface, and cuts each
 * infinite bound at a multiple of the largest parameter met. The other route looks at the curve
 * types of the mid isolines of both surfaces of a pair and clamps each direction accordingly. Both
 * trims of a pair are computed before either is applied, so a null isoline leaves both outputs as
 * they came.
 */
#include <IntPatch_Intersection_Trim.hxx>

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Precision.hxx>

#include <cmath>

namespace
{
// Tolerance of the adaptor trims and parameter tolerance of the extrema.
const Standard_Real THE_TRIM_TOL = 1.0e-7;

// Parameters first + i (last - first) / 4, i = 0..4, ending exactly at
// last; a single sample when the range has no width.
Standard_Integer gridCount(const Standard_Real theFirst, const Standard_Real theLast)
{
  return theLast - theFirst == 0.0 ? 1 : 5;
}

Standard_Real gridValue(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Integer theI,
                        const Standard_Integer theCount)
{
  // The last index returns the bound itself, so rounding cannot move that sample off it; with a
  // count of 1, index 0 is already the last. For [0, 2] the samples are 0, 0.5, 1, 1.5 and 2.
  if (theI == theCount - 1)
    return theLast;
  return theFirst + theI * (0.25 * (theLast - theFirst));
}

// The geometric surface whose isolines tell how the adaptor's surface is
// ruled: an offset surface answers by its basis.
Handle(Geom_Surface) isoSurface(const Handle(Adaptor3d_HSurface)& theS, const GeomAbs_SurfaceType theType)
{
  Handle(Geom_Surface) aGS = GeomAdaptor::MakeSurface(theS->Surface(), Standard_False);
  if (theType == GeomAbs_OffsetSurface)
  {
    Handle(Geom_OffsetSurface) anOff = Handle(Geom_OffsetSurface)::DownCast(aGS);
    if (!anOff.IsNull())
      aGS = anOff->BasisSurface();
  }
  return aGS;
}

// New ranges of one surface of a pair, from the types of its mid isolines.
struct PairTrim
{
  Standard_Real    U1, U2, V1, V2;
  Standard_Boolean TrimU, TrimV;
};

Standard_Boolean pairTrimOf(const Handle(Adaptor3d_HSurface)& theS, const GeomAbs_SurfaceType theType,
                            const Standard_Real theTV, PairTrim& theTrim)
{
  const Standard_Real aU1 = theS->FirstUParameter(), aU2 = theS->LastUParameter();
  const Standard_Real aV1 = theS->FirstVParameter(), aV2 = theS->LastVParameter();
  const Handle(Geom_Surface) aGS = isoSurface(theS, theType);
  // The isoline at constant V runs along U and therefore decides the U trim; the one at constant U
  // decides the V trim.
  const Handle(Geom_Curve)   anAlongU = aGS->VIso(0.5 * (aV1 + aV2));
  const Handle(Geom_Curve)   anAlongV = aGS->UIso(0.5 * (aU1 + aU2));
  // theTrim is still unset here, so a caller must not read it after a false return.
  if (anAlongU.IsNull() || anAlongV.IsNull())
    return Standard_False;
  IntPatch_Intersection_Trim::ClampIsoRange(GeomAdaptor_Curve(anAlongV).GetType(), aV1, aV2, theTV, theTrim.V1,
                                            theTrim.V2, theTrim.TrimV);
  IntPatch_Intersection_Trim::ClampIsoRange(GeomAdaptor_Curve(anAlongU).GetType(), aU1, aU2, theTV, theTrim.U1,
                                            theTrim.U2, theTrim.TrimU);
  return Standard_True;
}

void applyPairTrim(const Handle(Adaptor3d_HSurface)& theS, const PairTrim& theTrim,
                   Handle(Adaptor3d_HSurface)& theResult)
{
  if (theTrim.TrimV)
    theResult = theS->VTrim(theTrim.V1, theTrim.V2, THE_TRIM_TOL);
  // The U cut starts from the V-trimmed adaptor when there is one, otherwise the V cut would be
  // lost. With neither flag set, theResult keeps what the caller put in it.
  if (theTrim.TrimU)
    theResult = (theTrim.TrimV ? theResult : theS)->UTrim(theTrim.U1, theTrim.U2, THE_TRIM_TOL);
}

} // namespace

void IntPatch_Intersection_Trim::SampleExtremePoints(const Handle(Adaptor3d_HSurface)& S, gp_Pnt& Nearest,
                                                     gp_Pnt& Farthest)
{
  const Standard_Real    aU1 = S->FirstUParameter(), aU2 = S->LastUParameter();
  const Standard_Real    aV1 = S->FirstVParameter(), aV2 = S->LastVParameter();
  const Standard_Integer aNbU = gridCount(aU1, aU2), aNbV = gridCount(aV1, aV2);
  Standard_Real          aNearest = RealLast(), aFarthest = -RealLast();
  Nearest = Farthest = gp_Pnt(0.0, 0.0, 0.0);
  const gp_Pnt anOrigin(0.0, 0.0, 0.0);
  for (Standard_Integer i = 0; i < aNbU; ++i)
  {
    const Standard_Real aU = gridValue(aU1, aU2, i, aNbU);
    for (Standard_Integer j = 0; j < aNbV; ++j)
    {
      gp_Pnt aP;
      S->D0(aU, gridValue(aV1, aV2, j, aNbV), aP);
      const Standard_Real aD = aP.Distance(anOrigin);
      // Strict comparisons keep the first of several equally distant samples, in the order of U,
      // then V.
      if (aD > aFarthest)
      {
        aFarthest = aD;
        Farthest  = aP;
      }
      if (aD < aNearest)
      {
        aNearest = aD;
        Nearest  = aP;
      }
    }
  }
}

void IntPatch_Intersection_Trim::TrimUnboundedSurface(const gp_Pnt& Nearest, const gp_Pnt& Farthest,
                                                      const Handle(Adaptor3d_HSurface)& G, const Standard_Real AP,
                                                      Handle(Adaptor3d_HSurface)& GTrimmed)
{
  const Adaptor3d_Surface& aS  = G->Surface();
  const Standard_Real      aU1 = G->FirstUParameter(), aU2 = G->LastUParameter();
  const Standard_Real      aV1 = G->FirstVParameter(), aV2 = G->LastVParameter();

  // The points sampled between Nearest and Farthest lie in the cube
  // |x|, |y|, |z| <= |Farthest|: its corners bound their projections along
  // every parameter that is affine in space (the planar and axial ones).
  gp_Pnt              aSeeds[10];
  Standard_Integer    aNbSeeds = 0;
  const Standard_Real aR       = Farthest.Distance(gp_Pnt(0.0, 0.0, 0.0));
  aSeeds[aNbSeeds++]           = Nearest;
  aSeeds[aNbSeeds++]           = Farthest;
  // The bits of k pick the signs, so k = 5 gives (aR, -aR, aR). With aR = 0 the corners would all
  // repeat Farthest, which is then the origin.
  if (aR > 0.0)
    for (Standard_Integer k = 0; k < 8; ++k)
      aSeeds[aNbSeeds++] = gp_Pnt((k & 1) ? aR : -aR, (k & 2) ? aR : -aR, (k & 4) ? aR : -aR);

  Extrema_ExtPS anExt;
  anExt.SetFlag(Extrema_SeekBoth);
  anExt.SetAlgo(Extrema_SampleGrid);
  anExt.Initialize(aS, aU1, aU2, aV1, aV2, THE_TRIM_TOL, THE_TRIM_TOL);
  Standard_Real aTP = 0.0;
  for (Standard_Integer k = 0; k < aNbSeeds; ++k)
  {
    anExt.Perform(aSeeds[k]);
    if (!anExt.IsDone())
      continue;
    for (Standard_Integer i = 1; i <= anExt.NbExt(); ++i)
    {
      Standard_Real aU = 0.0, aV = 0.0;
      anExt.Point(i).Parameter(aU, aV);
      aTP = std::max(aTP, std::max(std::abs(aU), std::abs(aV)));
    }
  }
  // tp must end up positive, or [-tp, tp] would have no width; hence the second fallback to 1 when
  // AP is not positive either.
  if (aTP <= 0.0)
    aTP = AP;
  if (aTP <= 0.0)
    aTP = 1.0;

  const Standard_Real    tp      = 1000.0 * aTP;
  const Standard_Boolean anInfU1 = Precision::IsNegativeInfinite(aU1);
  const Standard_Boolean anInfU2 = Precision::IsPositiveInfinite(aU2);
  const Standard_Boolean anInfV1 = Precision::IsNegativeInfinite(aV1);
  const Standard_Boolean anInfV2 = Precision::IsPositiveInfinite(aV2);
  GTrimmed                       = G;
  // A finite bound is kept and only the infinite one replaced: with a largest parameter of 2.5, a
  // V range from 0 to infinity becomes [0, 2500].
  if (anInfV1 || anInfV2)
    GTrimmed = G->VTrim(anInfV1 ? -tp : aV1, anInfV2 ? tp : aV2, THE_TRIM_TOL);
  if (anInfU1 || anInfU2)
    GTrimmed = GTrimmed->UTrim(anInfU1 ? -tp : aU1, anInfU2 ? tp : aU2, THE_TRIM_TOL);
}

void IntPatch_Intersection_Trim::ClampIsoRange(const GeomAbs_CurveType Type, const Standard_Real First,
                                               const Standard_Real Last, const Standard_Real TV,
                                               Standard_Real& NewFirst, Standard_Real& NewLast,
                                               Standard_Boolean& Trim)
{
  NewFirst = First;
  NewLast  = Last;
  Trim     = Standard_False;
  const Standard_Real aLength = std::abs(Last - First);
  if (Type == GeomAbs_Line || Type == GeomAbs_Parabola)
  {
    if (aLength <= TV)
      return;
    Trim = Standard_True;
    // A range on one side of zero is cut from its end nearest zero: with TV = 10, [3, 100] becomes
    // [3, 13] and [-100, -3] becomes [-13, -3]. A range across zero keeps up to TV on each side,
    // so [-100, 50] becomes [-10, 10].
    if (First >= 0.0 && Last >= 0.0)
      NewLast = std::min(Last, First + TV);
    else if (First < 0.0 && Last < 0.0)
      NewFirst = std::max(First, Last - TV);
    else
    {
      NewFirst = std::max(First, -TV);
      NewLast  = std::min(Last, TV);
    }
  }
  else if (Type == GeomAbs_Hyperbola)
  {
    // TV plays no part for hyperbolas, whose points move away exponentially with the parameter.
    // [1, 100] becomes [1, 4], while [5, 100] lies wholly beyond 4 and is returned unchanged with
    // Trim false.
    if (aLength <= 10.0)
      return;
    if (First >= 0.0 && Last >= 0.0)
    {
      if (First > 4.0)
        return;
      NewLast = std::min(Last, 4.0);
    }
    else if (First < 0.0 && Last < 0.0)
    {
      if (Last < -4.0)
        return;
      NewFirst = std::max(First, -4.0);
    }
    else
    {
      NewFirst = std::max(First, -4.0);
      NewLast  = std::min(Last, 4.0);
    }
    Trim = Standard_True;
  }
}

void IntPatch_Intersection_Trim::TrimUnboundedPair(const Handle(Adaptor3d_HSurface)& S1, const GeomAbs_SurfaceType T1,
                                                   const Handle(Adaptor3d_HSurface)& S2, const GeomAbs_SurfaceType T2,
                                                   const Standard_Real TV, Handle(Adaptor3d_HSurface)& S1T,
                                                   Handle(Adaptor3d_HSurface)& S2T)
{
  PairTrim aTrim1, aTrim2;
  if (!pairTrimOf(S1, T1, TV, aTrim1) || !pairTrimOf(S2, T2, TV, aTrim2))
    return;
  applyPairTrim(S1, aTrim1, S1T);
  applyPairTrim(S2, aTrim2, S2T);
}
