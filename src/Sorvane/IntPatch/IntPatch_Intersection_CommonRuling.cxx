#include <IntPatch_Intersection_CommonRuling.hxx>

#include <ElCLib.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <GeomAdaptor.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace
{
// A section over at most this length of an offset surface is taken as it
// is; a longer one is clamped to THE_OFFSET_CLAMP (to |t| <= 4 on a
// hyperbola).
const Standard_Real THE_OFFSET_SHORT_RANGE = 100000.0;
const Standard_Real THE_OFFSET_CLAMP       = 10000.0;
const Standard_Real THE_HYPERBOLA_CLAMP    = 4.0;

// One surface of the pair: its mid point and derivatives, its geometric
// surface and which of its isoline families are straight lines.
struct RuledSurface
{
  Standard_Real        MidU, MidV;
  gp_Pnt               P;
  gp_Vec               DU, DV;
  Handle(Geom_Surface) GS;
  Standard_Boolean     ULines; // the isolines of constant U are lines
  Standard_Boolean     VLines; // the isolines of constant V are lines
};

Standard_Boolean isLine(const Handle(Geom_Curve)& theC)
{
  return !theC.IsNull() && GeomAdaptor_Curve(theC).GetType() == GeomAbs_Line;
}

RuledSurface ruledSurfaceOf(const Handle(Adaptor3d_HSurface)& theS, const GeomAbs_SurfaceType theType)
{
  RuledSurface aR;
  aR.MidU = 0.5 * (theS->FirstUParameter() + theS->LastUParameter());
  aR.MidV = 0.5 * (theS->FirstVParameter() + theS->LastVParameter());
  aR.GS   = GeomAdaptor::MakeSurface(theS->Surface(), Standard_False);
  Handle(Geom_Surface) anIsoGS = aR.GS;
  if (theType == GeomAbs_OffsetSurface)
  {
    const Handle(Geom_OffsetSurface) anOff = Handle(Geom_OffsetSurface)::DownCast(aR.GS);
    if (!anOff.IsNull())
      anIsoGS = anOff->BasisSurface();
  }
  if (theType == GeomAbs_SurfaceOfExtrusion)
    aR.ULines = Standard_True;
  else
    aR.ULines = !theS->IsVPeriodic() && !theS->IsVClosed() && isLine(anIsoGS->UIso(aR.MidU));
  aR.VLines = !theS->IsUPeriodic() && !theS->IsUClosed() && isLine(anIsoGS->VIso(aR.MidV));
  theS->D1(aR.MidU, aR.MidV, aR.P, aR.DU, aR.DV);
  return aR;
}

// The section of S along its isoline of constant U (OnU) or constant V.
void sectionOf(const Handle(Adaptor3d_HSurface)& theS, const GeomAbs_SurfaceType theType, const RuledSurface& theR,
               const Standard_Boolean theOnU, Handle(Geom_Curve)& theC)
{
  if (theOnU)
    IntPatch_Intersection_CommonRuling::BuildUIsoSection(theR.GS, theType, theS->FirstVParameter(),
                                                         theS->LastVParameter(), theS->IsVClosed(),
                                                         theS->IsVPeriodic(), theR.MidU, theC);
  else
    IntPatch_Intersection_CommonRuling::BuildVIsoSection(theR.GS, theType, theS->FirstUParameter(),
                                                         theS->LastUParameter(), theS->IsUClosed(),
                                                         theS->IsUPeriodic(), theR.MidV, theC);
}

// The clamp of a long range of an offset section to the part near 0 (the
// part where a hyperbola stays of reasonable size); false when the range
// lies wholly beyond it on a hyperbola.
Standard_Boolean clampOffsetRange(const GeomAbs_CurveType theType, const Standard_Real theFirst,
                                  const Standard_Real theLast, Standard_Real& theA, Standard_Real& theB)
{
  theA = theFirst;
  theB = theLast;
  const Standard_Boolean isPositive = theFirst >= 0.0 && theLast >= 0.0;
  const Standard_Boolean isNegative = theFirst < 0.0 && theLast < 0.0;
  if (theType == GeomAbs_Hyperbola)
  {
    if (isPositive)
    {
      if (theFirst > THE_HYPERBOLA_CLAMP)
        return Standard_False;
      theB = std::min(theLast, THE_HYPERBOLA_CLAMP);
    }
    else if (isNegative)
    {
      if (theLast < -THE_HYPERBOLA_CLAMP)
        return Standard_False;
      theA = std::max(theFirst, -THE_HYPERBOLA_CLAMP);
    }
    else
    {
      theA = std::max(theFirst, -THE_HYPERBOLA_CLAMP);
      theB = std::min(theLast, THE_HYPERBOLA_CLAMP);
    }
    return Standard_True;
  }
  if (isPositive)
  {
    if (theLast - theFirst > THE_OFFSET_CLAMP)
      theB = theFirst + THE_OFFSET_CLAMP;
  }
  else if (isNegative)
  {
    if (theFirst - theLast < -THE_OFFSET_CLAMP)
      theA = theLast - THE_OFFSET_CLAMP;
  }
  else
  {
    theA = std::max(theFirst, -THE_OFFSET_CLAMP);
    theB = std::min(theLast, THE_OFFSET_CLAMP);
  }
  return Standard_True;
}

// The isoline of GS at Value (of constant U when OnU) limited to [First,
// Last] of the other parameter, in which GS is Closed and Periodic.
void buildIsoSection(const Handle(Geom_Surface)& theGS, const GeomAbs_SurfaceType theType,
                     const Standard_Real theFirst, const Standard_Real theLast, const Standard_Boolean theClosed,
                     const Standard_Boolean thePeriodic, const Standard_Real theValue, const Standard_Boolean theOnU,
                     Handle(Geom_Curve)& theC)
{
  Handle(Geom_Surface) anIsoGS = theGS;
  if (theType == GeomAbs_OffsetSurface)
  {
    const Handle(Geom_OffsetSurface) anOff = Handle(Geom_OffsetSurface)::DownCast(theGS);
    if (!anOff.IsNull())
    {
      const Handle(Geom_Surface) aBasis = anOff->BasisSurface();
      const GeomAbs_CurveType    aType =
          GeomAdaptor_Curve(theOnU ? aBasis->UIso(theValue) : aBasis->VIso(theValue)).GetType();
      if (!thePeriodic && !theClosed && aType != GeomAbs_BSplineCurve && aType != GeomAbs_BezierCurve
          && std::abs(theLast - theFirst) >= THE_OFFSET_SHORT_RANGE)
      {
        Standard_Real aA = 0.0, aB = 0.0;
        if (!clampOffsetRange(aType, theFirst, theLast, aA, aB))
          return;
        const Handle(Geom_RectangularTrimmedSurface) aTrimmed =
            new Geom_RectangularTrimmedSurface(theGS, aA, aB, !theOnU, Standard_True);
        theC = theOnU ? aTrimmed->UIso(theValue) : aTrimmed->VIso(theValue);
        return;
      }
    }
  }
  // A surface may have no isoline to give (an offset surface with no
  // elementary equivalent): no section then.
  const Handle(Geom_Curve) anIso = theOnU ? anIsoGS->UIso(theValue) : anIsoGS->VIso(theValue);
  if (anIso.IsNull())
    return;
  if (!thePeriodic || theFirst != 0.0 || theLast != 2.0 * M_PI)
    theC = new Geom_TrimmedCurve(anIso, theFirst, theLast, Standard_True, Standard_True);
  else
    theC = anIso;
}

} // namespace

Standard_Boolean IntPatch_Intersection_CommonRuling::IntersectByCommonRuling(
    const Handle(Adaptor3d_HSurface)& S1, const GeomAbs_SurfaceType T1, const Handle(Adaptor3d_HSurface)& S2,
    const GeomAbs_SurfaceType T2, Standard_Boolean& Found, TColgp_SequenceOfPnt& Points, gp_Vec& V)
{
  Found = Standard_False;
  V     = gp_Vec(0.0, 0.0, 1.0);
  Points.Clear();

  const RuledSurface aR1 = ruledSurfaceOf(S1, T1);
  const RuledSurface aR2 = ruledSurfaceOf(S2, T2);
  if ((!aR1.ULines && !aR1.VLines) || (!aR2.ULines && !aR2.VLines))
    return Standard_False;

  // Which isolines of each surface carry the ruling: a surface ruled along
  // its isolines of constant U (which run along DV) is cut by an isoline of
  // constant V, and the other way round.
  const Standard_Real aTolAng = Precision::Angular();
  Standard_Boolean    isAlongV1 = Standard_False, isAlongV2 = Standard_False;
  if (aR1.ULines && aR2.ULines && aR1.DV.IsParallel(aR2.DV, aTolAng))
    isAlongV1 = isAlongV2 = Standard_True;
  else if (aR1.ULines && aR2.VLines && aR1.DV.IsParallel(aR2.DU, aTolAng))
    isAlongV1 = Standard_True;
  else if (aR1.VLines && aR2.ULines && aR1.DU.IsParallel(aR2.DV, aTolAng))
    isAlongV2 = Standard_True;
  else if (!(aR1.VLines && aR2.VLines && aR1.DU.IsParallel(aR2.DU, aTolAng)))
    return Standard_False;
  Found = Standard_True;

  Handle(Geom_Curve) aC1, aC2;
  sectionOf(S1, T1, aR1, !isAlongV1, aC1);
  sectionOf(S2, T2, aR2, !isAlongV2, aC2);
  if (aC1.IsNull() || aC2.IsNull())
    return Standard_False;
  V = isAlongV1 ? aR1.DV : aR1.DU;

  const gp_Dir              aDir(V);
  const Handle(Geom_Plane)  aPlane = new Geom_Plane(gp_Pln(aR1.P, aDir));
  const Handle(Geom_Curve)  aProj1 = GeomProjLib::ProjectOnPlane(aC1, aPlane, aDir, Standard_True);
  const Handle(Geom_Curve)  aProj2 = GeomProjLib::ProjectOnPlane(aC2, aPlane, aDir, Standard_True);
  if (aProj1.IsNull() || aProj2.IsNull())
    return Standard_False;
  const Handle(Geom2d_Curve) aC2d1 = GeomProjLib::Curve2d(aProj1, aPlane);
  const Handle(Geom2d_Curve) aC2d2 = GeomProjLib::Curve2d(aProj2, aPlane);
  if (aC2d1.IsNull() || aC2d2.IsNull())
    return Standard_False;

  const Geom2dAPI_InterCurveCurve anInter(aC2d1, aC2d2, 1.0e-7);
  const gp_Ax2                    anAxes(aR1.P, aDir);
  for (Standard_Integer i = 1; i <= anInter.NbPoints(); ++i)
    Points.Append(ElCLib::To3d(anAxes, anInter.Point(i)));
  // Shared stretches are whole strips of both surfaces, which no set of
  // lines describes.
  return anInter.NbSegments() == 0;
}

void IntPatch_Intersection_CommonRuling::BuildUIsoSection(const Handle(Geom_Surface)& GS,
                                                          const GeomAbs_SurfaceType Type, const Standard_Real First,
                                                          const Standard_Real Last, const Standard_Boolean Closed,
                                                          const Standard_Boolean Periodic, const Standard_Real u,
                                                          Handle(Geom_Curve)& C)
{
  buildIsoSection(GS, Type, First, Last, Closed, Periodic, u, Standard_True, C);
}

void IntPatch_Intersection_CommonRuling::BuildVIsoSection(const Handle(Geom_Surface)& GS,
                                                          const GeomAbs_SurfaceType Type, const Standard_Real First,
                                                          const Standard_Real Last, const Standard_Boolean Closed,
                                                          const Standard_Boolean Periodic, const Standard_Real v,
                                                          Handle(Geom_Curve)& C)
{
  buildIsoSection(GS, Type, First, Last, Closed, Periodic, v, Standard_False, C);
}
