/*
 * Places vertices on an intersection line wherever it crosses the boundary arcs of one surface's
 * domain. For each arc, the line's polygon in that surface's parameters is intersected with a
 * polygon sampled on the arc, once per whole-turn offset on the periodic surface types. Each
 * crossing or tangent stretch becomes one or two candidates, which are turned into a 3D point,
 * located on the line, and either merged with a vertex the line already has or added as a new one.
 * A single Placement object carries the state of one call, partly per call, partly per arc and
 * partly per offset pass. The line's periods and vertex parameters are computed last, once every
 * arc has been handled.
 */
#include <IntPatch_RstInt.hxx>

#include <IntPatch_CurvIntSurf.hxx>
#include <IntPatch_HInterTool.hxx>
#include <IntPatch_PolyArc.hxx>
#include <IntPatch_PolyLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf.hxx>
#include <Intf_InterferencePolygon2d.hxx>
#include <Intf_SectionPoint.hxx>
#include <Intf_TangentZone.hxx>
#include <Precision.hxx>
#include <Standard_DomainError.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <TColgp_SequenceOfPnt2d.hxx>

#include <cfloat>
#include <cmath>
#include <utility>

namespace
{
// Read once at load time.
const Standard_Real theConfusion = Precision::Confusion();

constexpr Standard_Real THE_2PI = 2.0 * M_PI;

// The integer part, toward zero.
Standard_Integer intPart(const Standard_Real theX) noexcept
{
  return static_cast<Standard_Integer>(theX);
}

Standard_Real ToleranceOfArc(const Handle(Adaptor2d_HCurve2d)& theArc, const Handle(Adaptor3d_TopolTool)& theD,
                             const Standard_Real theTol)
{
  // A domain with its own 3D tolerances decides alone and theTol is then ignored. Otherwise the
  // result is theTol, but never less than the confusion distance.
  if (theD->Has3d())
    return theD->Tol3d(theArc);
  return Max(theTol, theConfusion);
}

Standard_Real ToleranceOfVertex(const Handle(Adaptor3d_HVertex)& theV, const Handle(Adaptor3d_TopolTool)& theD)
{
  return theD->Has3d() ? theD->Tol3d(theV) : theConfusion;
}

// The point j and the fraction f of the segment [j, j + 1] at line
// parameter theX, the last segment ending at theN.
void locate(const Standard_Real theX, const Standard_Integer theN, Standard_Integer& j, Standard_Real& f) noexcept
{
  // Line parameters count from 1, so 3.25 gives j = 3 and f = 0.25. With theN = 5, the parameter
  // 5.0 is turned into j = 4 and f = 1, because callers read point j + 1 as well.
  j = intPart(theX);
  f = Abs(theX - j);
  if (j == theN)
  {
    j = theN - 1;
    f = 1.0;
  }
}

gp_XY blend(const gp_XY& theA, const gp_XY& theB, const Standard_Real f) noexcept
{
  return (1.0 - f) * theA + f * theB;
}

gp_Pnt2d InterpolateLineUV(const IntPatch_PointLine& theL, const Standard_Real theX, const Standard_Boolean theOnS1)
{
  Standard_Integer j;
  Standard_Real    f;
  locate(theX, theL.PointCount(), j, f);
  return gp_Pnt2d(blend(IntPatch_PolyLine::UV(theL.PointAt(j), theOnS1).XY(), IntPatch_PolyLine::UV(theL.PointAt(j + 1), theOnS1).XY(), f));
}

void InterpolateWalkingPoint(const IntPatch_WLine& theL, const Standard_Real theX, gp_Pnt& theP, gp_Pnt2d& theUV1,
                             gp_Pnt2d& theUV2)
{
  Standard_Integer j;
  Standard_Real    f;
  locate(theX, theL.PointCount(), j, f);
  const IntSurf_PntOn2S& aA = theL.PointAt(j);
  const IntSurf_PntOn2S& aB = theL.PointAt(j + 1);
  theP.SetXYZ((1.0 - f) * aA.Value().XYZ() + f * aB.Value().XYZ());
  theUV1.SetXY(blend(IntPatch_PolyLine::UV(aA, Standard_True).XY(), IntPatch_PolyLine::UV(aB, Standard_True).XY(), f));
  theUV2.SetXY(blend(IntPatch_PolyLine::UV(aA, Standard_False).XY(), IntPatch_PolyLine::UV(aB, Standard_False).XY(), f));
}

gp_Pnt2d PolygonPointAt(const IntPatch_Polygo& thePoly, const Standard_Real theP)
{
  // Polygon parameters count from 0 while points count from 1: theP = 2.25 lies a quarter of the
  // way from point 3 to point 4. At the last point the code steps back one segment, since point i
  // + 1 would not exist.
  Standard_Integer i = intPart(theP) + 1;
  Standard_Real    f = Abs(theP - intPart(theP));
  if (i == thePoly.NbPoints())
  {
    --i;
    f = 1.0;
  }
  return gp_Pnt2d(blend(thePoly.Point(i).XY(), thePoly.Point(i + 1).XY(), f));
}

Standard_Boolean IsNearInUV(const gp_Pnt2d& theP, const gp_Pnt2d& theQ, const Standard_Real tu,
                            const Standard_Real tv) noexcept
{
  // The comparison is strict, so a tolerance of 0 in either direction accepts nothing.
  return Abs(theP.X() - theQ.X()) < tu && Abs(theP.Y() - theQ.Y()) < tv;
}

// Whether the arc polygon between polygon parameters qa and qb moves by no
// more than tu in U and tv in V, summed segment by segment.
Standard_Boolean IsArcSpanSmall(const IntPatch_PolyArc& thePoly, const Standard_Real qa, const Standard_Real qb,
                                const Standard_Real tu, const Standard_Real tv)
{
  // Absolute steps are added up, so an arc that goes out and comes back is not taken for a short
  // one although its two ends are close.
  Standard_Real su = 0.0, sv = 0.0;
  gp_Pnt2d      P  = PolygonPointAt(thePoly, qa);
  auto          go = [&](const gp_Pnt2d& Q) {
    su += Abs(Q.X() - P.X());
    sv += Abs(Q.Y() - P.Y());
    P = Q;
  };
  // Visits the polygon points strictly after qa. For qa = 1.5 and qb = 3.25 these are points 3 and
  // 4, and the last partial step to qb is added afterwards. The loop stops as soon as one sum
  // passes its limit.
  for (Standard_Integer i = intPart(qa) + 2; i <= intPart(qb) + 1 && su <= tu && sv <= tv; ++i)
    go(thePoly.Point(i));
  if (su <= tu && sv <= tv)
    go(PolygonPointAt(thePoly, qb));
  return su <= tu && sv <= tv;
}

// The domain vertex of theArc nearest to theP within the tolerances, the
// later one on equal distances.
Standard_Boolean FindArcVertex(const gp_Pnt& theP, const Handle(Adaptor2d_HCurve2d)& theArc,
                               const Handle(Adaptor3d_HSurface)& theS, const Standard_Real theTol,
                               const Handle(Adaptor3d_TopolTool)& theD, Handle(Adaptor3d_HVertex)& theVertex)
{
  // Passing 0.0 makes the arc's tolerance fall back on the confusion distance when the domain has
  // no 3D tolerances; theTol can only enlarge the result.
  const Standard_Real tArc   = Max(theTol, ToleranceOfArc(theArc, theD, 0.0));
  Standard_Real       aBest  = RealLast();
  Standard_Boolean    aFound = Standard_False;
  theD->Initialize(theArc);
  for (theD->InitVertexIterator(); theD->MoreVertex(); theD->NextVertex())
  {
    const Handle(Adaptor3d_HVertex) aV  = theD->Vertex();
    const gp_Pnt2d                  aUV = theArc->Value(IntPatch_HInterTool::Parameter(aV, theArc));
    const Standard_Real             d   = theS->Value(aUV.X(), aUV.Y()).Distance(theP);
    // Each vertex is judged with its own tolerance if that is larger than the arc's. When no
    // vertex qualifies, theVertex is left as the caller passed it.
    if (Max(tArc, ToleranceOfVertex(aV, theD)) >= d && aBest >= d)
    {
      aBest     = d;
      theVertex = aV;
      aFound    = Standard_True;
    }
  }
  return aFound;
}

// Brings theA within 1.5 pi of theRef by whole turns: first up, then down.
void reframe(Standard_Real& theA, const Standard_Real theRef) noexcept
{
  // The window is 3 pi wide, more than one turn, so a value slightly across the seam from its
  // reference is left where it is. With theRef = 0, an angle of -5 is below -4.71 and moves up one
  // turn to about 1.28.
  const Standard_Real aLow = theRef - 1.5 * M_PI, aHigh = theRef + 1.5 * M_PI;
  if (theA < aLow)
  {
    theA += std::ceil((aLow - theA) / THE_2PI) * THE_2PI;
    // Rounding in the division can leave the value just short of the window, hence one more turn
    // if needed.
    if (theA < aLow)
      theA += THE_2PI;
  }
  if (theA > aHigh)
  {
    theA -= std::ceil((theA - aHigh) / THE_2PI) * THE_2PI;
    if (theA > aHigh)
      theA -= THE_2PI;
  }
}

Standard_Boolean isQuadricType(const GeomAbs_SurfaceType theT) noexcept
{
  return theT == GeomAbs_Cylinder || theT == GeomAbs_Cone || theT == GeomAbs_Sphere || theT == GeomAbs_Torus;
}

// The parameters (a1, b1) on the line's first surface and (a2, b2) on its
// second moved by whole turns near those of line point theI.
void ReframeOnPeriods(const GeomAbs_SurfaceType theT1, const GeomAbs_SurfaceType theT2, const IntPatch_WLine& theL,
                      const Standard_Integer theI, Standard_Real& a1, Standard_Real& b1, Standard_Real& a2,
                      Standard_Real& b2)
{
  // The index comes from a polygon parameter and is clamped so that a line point can be read for
  // any value of it.
  const Standard_Integer i = Max(1, Min(theI, theL.PointCount()));
  Standard_Real          r1, s1, r2, s2;
  theL.PointAt(i).Parameters(r1, s1, r2, s2);
  // The first parameter is an angle on all four quadric types, the second one only on a torus.
  // Elsewhere V is left alone, since adding a turn to it would give another point.
  if (isQuadricType(theT1))
  {
    reframe(a1, r1);
    if (theT1 == GeomAbs_Torus)
      reframe(b1, s1);
  }
  if (isQuadricType(theT2))
  {
    reframe(a2, r2);
    if (theT2 == GeomAbs_Torus)
      reframe(b2, s2);
  }
}

// The line parameter theX of theP on a walking line, searched near point
// theI0 first, with the chord of the two points around it as tangent.
Standard_Boolean walkingParameterOfPoint(const IntPatch_WLine& theL, const Standard_Real theTol, const gp_Pnt& theP,
                                         Standard_Real& theX, gp_Vec& theT, const Standard_Integer theI0)
{
  theT.SetCoord(0.0, 0.0, 0.0);
  const Standard_Integer n     = theL.PointCount();
  const Standard_Real    aTol2 = theTol * theTol;
  const Standard_Integer lo = Max(1, theI0 - 2), hi = Min(n, theI0 + 2);
  // The window around theI0 comes first, then the side with fewer points, then the longer side.
  // With 100 points and theI0 = 10 the ranges are 8 to 12, 1 to 8 and 12 to 100. The ranges share
  // their end points so that no segment is skipped between them.
  const Standard_Integer aRanges[3][2] = {{lo, hi},
                                          {lo - 1 < n - hi ? 1 : hi, lo - 1 < n - hi ? lo : n},
                                          {lo - 1 < n - hi ? hi : 1, lo - 1 < n - hi ? n : lo}};
  for (const auto& aRange : aRanges)
  {
    const Standard_Integer s = aRange[0], e = aRange[1];
    if (s > e || s < 1)
      continue;
    // Remembers the nearest point within theTol of the current range. It is used only if no
    // segment of that range brackets theP, and theTol plays no part in the bracketing test.
    Standard_Real    aBest = aTol2;
    Standard_Integer iBest = 0;
    gp_Pnt           P1    = theL.PointAt(s).Value();
    Standard_Real    d1    = P1.SquareDistance(theP);
    if (d1 <= aTol2)
    {
      aBest = d1;
      iBest = s;
    }
    for (Standard_Integer i = s + 1; i <= e; ++i)
    {
      const gp_Pnt        P2 = theL.PointAt(i).Value();
      const Standard_Real d2 = P2.SquareDistance(theP);
      // A negative product means that theP sees the two ends of the segment under an obtuse angle,
      // so its projection falls between them. Neither distance can be 0 in that case, which keeps
      // the division below valid.
      if (gp_Vec(theP, P1).Dot(gp_Vec(theP, P2)) < 0.0)
      {
        // Splits the segment in the ratio of the distances to its ends. With i = 5 and distances 1
        // and 3 the fraction is 1 / (1 + 3), so theX = 4.25.
        theX = (i - 1) + 1.0 / (1.0 + std::sqrt(d2 / d1));
        theT = gp_Vec(P1, P2);
        return Standard_True;
      }
      if (aBest > d2)
      {
        aBest = d2;
        iBest = i;
      }
      P1 = P2;
      d1 = d2;
    }
    if (iBest != 0)
    {
      // The parameter is a whole point number and theT stays null. The caller has to repair it
      // before using it as a direction.
      theX = iBest;
      return Standard_True;
    }
  }
  return Standard_False;
}

// The line parameter theX of theP (of parameters theUV on theO) on theL,
// with the line's tangent theT there.
Standard_Boolean LineParameterOfPoint(const IntPatch_Line& theL, const Handle(Adaptor3d_HSurface)& theO,
                                      const Standard_Real theTol, const gp_Pnt& theP, const gp_Pnt2d& theUV,
                                      Standard_Real& theX, gp_Vec& theT, const Standard_Integer theI0,
                                      const Standard_Boolean theOnFirst)
{
  if (theL.Kind() == IntPatch_KindWalking)
    return walkingParameterOfPoint(static_cast<const IntPatch_WLine&>(theL), theTol, theP, theX, theT, theI0);
  if (theL.Kind() != IntPatch_KindRestriction)
    Standard_DomainError::Raise("");

  // The restriction line runs along an arc of the other surface.
  const IntPatch_RLine& aR = static_cast<const IntPatch_RLine&>(theL);
  // theO is the surface that does not own the domain, so the arc is taken from S2 when theOnFirst
  // is true and from S1 otherwise. A line without an arc on that side gives no answer.
  Handle(Adaptor2d_HCurve2d) anArc;
  if (!theOnFirst && aR.HasArcOnS1())
    anArc = aR.GetArcOnS1();
  else if (theOnFirst && aR.HasArcOnS2())
    anArc = aR.GetArcOnS2();
  else
    return Standard_False;
  gp_Pnt2d aProj;
  // On a restriction line theX is the parameter on the arc itself, not a point number as on a
  // walking line.
  if (!IntPatch_HInterTool::Project(anArc, theUV, theX, aProj))
    return Standard_False;
  gp_Pnt2d aUV;
  gp_Vec2d aD;
  anArc->D1(theX, aUV, aD);
  gp_Pnt Q;
  gp_Vec Du, Dv;
  theO->D1(aUV.X(), aUV.Y(), Q, Du, Dv);
  // The projection was made in the parameter plane; the result counts only if the two points also
  // agree in space within theTol.
  if (Q.SquareDistance(theP) > theTol * theTol)
    return Standard_False;
  // Chain rule: the 2D derivative of the arc is carried into space by the surface's partial
  // derivatives.
  theT.SetXYZ(aD.X() * Du.XYZ() + aD.Y() * Dv.XYZ());
  return Standard_True;
}

// A null tangent becomes the first chord from point theI with a component
// of at least theTol, searched on the longer side first.
void RepairNullTangent(const IntPatch_WLine& theL, const Standard_Integer theI, const Standard_Real theTol,
                       gp_Vec& theT)
{
  // The test is made on each coordinate, not on the length: one coordinate that reaches theTol is
  // enough to accept the vector.
  auto isSmall = [theTol](const gp_Vec& V) {
    return Abs(V.X()) < theTol && Abs(V.Y()) < theTol && Abs(V.Z()) < theTol;
  };
  if (!isSmall(theT))
    return;
  const Standard_Integer n  = theL.PointCount();
  const gp_Pnt&          Pi = theL.PointAt(theI).Value();
  auto                   forwards = [&]() {
    for (Standard_Integer j = theI + 1; j <= n; ++j)
    {
      const gp_Vec aC(Pi, theL.PointAt(j).Value());
      if (!isSmall(aC))
      {
        theT = aC;
        return Standard_True;
      }
    }
    return Standard_False;
  };
  auto backwards = [&]() {
    for (Standard_Integer j = theI - 1; j >= 1; --j)
    {
      // The chord runs from the earlier point to Pi, so the tangent keeps the direction of
      // increasing line parameter on this side too.
      const gp_Vec aC(theL.PointAt(j).Value(), Pi);
      if (!isSmall(aC))
      {
        theT = aC;
        return Standard_True;
      }
    }
    return Standard_False;
  };
  // With 10 points and theI = 3 there are 7 points ahead and 2 behind, so the search goes forwards
  // first. If both sides fail, theT stays as it was.
  if (n - theI >= theI - 1)
  {
    if (!forwards())
      backwards();
  }
  else if (!backwards())
    forwards();
}

// How far apart two (u, v) pairs may be in the closed directions of a
// surface: 1 % of the range of each closed direction, 0 when not closed.
struct ClosedTol
{
  Standard_Boolean inU = Standard_False, inV = Standard_False;
  Standard_Real    tolU = 0.0, tolV = 0.0;

  explicit ClosedTol(const Handle(Adaptor3d_HSurface)& theS)
  {
    inU = theS->IsUClosed();
    inV = theS->IsVClosed();
    if (inU)
      tolU = 0.01 * (theS->LastUParameter() - theS->FirstUParameter());
    if (inV)
      tolV = 0.01 * (theS->LastVParameter() - theS->FirstVParameter());
  }
  Standard_Boolean any() const noexcept { return inU || inV; }
  Standard_Boolean near(const gp_Pnt2d& A, const gp_Pnt2d& B) const noexcept
  {
    // A direction that is not closed never separates two pairs. On a closed one, parameters on the
    // two sides of the seam differ by almost the whole range and are told apart, although the
    // points coincide in space. For a range of 2 pi the limit is about 0.063.
    return !(inU && Abs(A.X() - B.X()) > tolU) && !(inV && Abs(A.Y() - B.Y()) > tolV);
  }
};

void periodsOf(const Handle(Adaptor3d_HSurface)& theS, Standard_Real& theU, Standard_Real& theV)
{
  // A period of 0 means that the direction does not repeat. The elementary types get their turns
  // directly; on other surfaces a direction that is closed but not periodic uses its parameter
  // range as period.
  switch (theS->GetType())
  {
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
      theU = THE_2PI;
      theV = 0.0;
      return;
    case GeomAbs_Torus:
      theU = theV = THE_2PI;
      return;
    default:
      break;
  }
  theU = theS->IsUPeriodic() ? theS->UPeriod()
                             : (theS->IsUClosed() ? theS->LastUParameter() - theS->FirstUParameter() : 0.0);
  theV = theS->IsVPeriodic() ? theS->VPeriod()
                             : (theS->IsVClosed() ? theS->LastVParameter() - theS->FirstVParameter() : 0.0);
}

// The sample count of an arc polygon by the kind of the arc.
Standard_Integer arcSampleCount(const Handle(Adaptor2d_HCurve2d)& theArc, const Standard_Real a,
                                const Standard_Real b)
{
  Standard_Real n;
  switch (theArc->GetType())
  {
    case GeomAbs_Line:
      return 10;
    case GeomAbs_BezierCurve:
      n = theArc->NbPoles() + 3;
      break;
    case GeomAbs_BSplineCurve: {
      // A degenerate arc (no parameter length) has no share of its knots.
      const Standard_Real aLen = theArc->LastParameter() - theArc->FirstParameter();
      // Written as a negation so that a length that is not a number also ends here, before the
      // division.
      if (!(aLen > 0.0))
        return 10;
      // The share of knots times degree that falls on [a, b]. With 11 knots, degree 3 and half of
      // the arc's range this is 33 * 0.5, truncated to 16.
      n = Max(2.0, std::trunc(Standard_Real(theArc->NbKnots()) * theArc->Degree() * (b - a) / aLen));
      break;
    }
    default:
      return 25;
  }
  // The limits 10 and 50 are applied while the count is still a real number, so a huge value
  // cannot overflow the integer conversion.
  return static_cast<Standard_Integer>(Max(10.0, Min(50.0, n)));
}

// One candidate crossing of an interference item: its polygon parameters
// on the line polygon (p) and on the arc polygon (q).
struct Candidate
{
  // Both parameters count from 0. When refined is true the crossing is solved exactly from these
  // start values. Otherwise the point is read from the arc, and project chooses between projecting
  // the line's point on the arc and interpolating at q.
  Standard_Real    p = 0.0, q = 0.0;
  Standard_Boolean refined = Standard_True;
  Standard_Boolean project = Standard_False;
};

// The state of one call.
class Placement
{
public:
  // The surfaces and the domain are kept as references to the caller's handles, which must outlive
  // this object. Exactly one of myW and myR is set; a line of any other kind raises
  // Standard_DomainError.
  Placement(const Handle(IntPatch_Line)& theLine, const Handle(Adaptor3d_HSurface)& theS,
            const Handle(Adaptor3d_TopolTool)& theD, const Handle(Adaptor3d_HSurface)& theO,
            const Standard_Boolean theF, const Standard_Real theTol)
      : myS(theS), myD(theD), myO(theO), myF(theF), myTol(theTol), myClosedS(theS), myClosedO(theO),
        myPoly(initialDeflection(theS))
  {
    if (theLine->Kind() == IntPatch_KindWalking)
    {
      myW        = Handle(IntPatch_WLine)::DownCast(theLine);
      myL        = myW.get();
      myNbVertex = myW->VertexCount();
      myPoly.SetWLine(theF, myW);
    }
    else if (theLine->Kind() == IntPatch_KindRestriction)
    {
      myR        = Handle(IntPatch_RLine)::DownCast(theLine);
      myL        = myR.get();
      myNbVertex = myR->VertexCount();
      myPoly.SetRLine(theF, myR);
    }
    else
      Standard_DomainError::Raise("");
    myNbPoints = myL->PointCount();
    if (!theD->Has3d())
      myPoly.ResetError();

    myAnyClosed = myClosedS.any() || myClosedO.any();
    myTypeS     = theS->GetType();
    myPerU      = isQuadricType(myTypeS);
    myPerV      = myTypeS == GeomAbs_Torus;
    myType1     = theF ? myTypeS : theO->GetType();
    myType2     = theF ? theO->GetType() : myTypeS;
  }

  // All arcs come first, because the vertex parameters are computed from the vertices they add.
  // The periods are set on a walking line just before that step. theAdded has no effect on a
  // restriction line.
  void run(const Standard_Boolean theAdded)
  {
    for (myD->Init(); myD->More(); myD->Next())
      onArc(myD->Value());

    if (!myW.IsNull())
    {
      // The periods are given in the order of the line's own surfaces, whichever of the two owns
      // the domain.
      const Handle(Adaptor3d_HSurface)& aS1 = myF ? myS : myO;
      const Handle(Adaptor3d_HSurface)& aS2 = myF ? myO : myS;
      Standard_Real                     u1, v1, u2, v2;
      periodsOf(aS1, u1, v1);
      periodsOf(aS2, u2, v2);
      myW->SetPeriod(u1, v1, u2, v2);
      myW->ComputeVertexParameters(myTol, theAdded);
    }
    else
      myR->ComputeVertexParameters(myTol);
  }

private:
  static Standard_Real initialDeflection(const Handle(Adaptor3d_HSurface)& theS)
  {
    const Standard_Real c = Precision::Confusion();
    // The larger of the two parametric resolutions, capped by the confusion distance itself.
    return Min(Max(theS->UResolution(c), theS->VResolution(c)), c);
  }

  // An end of the arc that a domain vertex sits on, with its tolerances.
  struct ArcEnd
  {
    Standard_Boolean has = Standard_False;
    gp_Pnt2d         uv;
    Standard_Real    tu = 0.0, tv = 0.0;
  };

  void onArc(const Handle(Adaptor2d_HCurve2d)& theArc)
  {
    myArc    = theArc;
    myArcTol = ToleranceOfArc(theArc, myD, myTol);
    myURes   = myS->UResolution(myArcTol);
    myVRes   = myS->VResolution(myArcTol);
    Standard_Real a, b;
    IntPatch_HInterTool::Bounds(theArc, a, b);
    // An unbounded arc is cut at 1e15, so that it can be sampled at finite parameters.
    if (Precision::IsNegativeInfinite(a))
      a = -1e15;
    if (Precision::IsPositiveInfinite(b))
      b = 1e15;

    // The ends belong to one arc and must be reset, or the vertices of the previous arc would
    // widen the tolerances of this one.
    myFirst = myLast = ArcEnd();
    myD->Initialize(theArc);
    for (myD->InitVertexIterator(); myD->MoreVertex(); myD->NextVertex())
    {
      const Handle(Adaptor3d_HVertex) aV = myD->Vertex();
      const Standard_Real             w  = IntPatch_HInterTool::Parameter(aV, theArc);
      // Only vertices at an end of the arc matter here. One in the middle of the arc is skipped
      // and is looked up later by distance.
      ArcEnd*                         anEnd =
          Abs(w - a) < Precision::PConfusion() ? &myFirst : (Abs(w - b) < Precision::PConfusion() ? &myLast : nullptr);
      if (anEnd == nullptr)
        continue;
      theArc->D0(Abs(w - a) < Precision::PConfusion() ? a : b, anEnd->uv);
      // The larger of the vertex and arc tolerances is turned into steps in U and V, for
      // comparison with the ends of tangent zones.
      const Standard_Real t = Max(ToleranceOfVertex(aV, myD), myArcTol);
      anEnd->tu             = myS->UResolution(t);
      anEnd->tv             = myS->VResolution(t);
      anEnd->has            = Standard_True;
    }

    Bnd_Box2d aBox = myPoly.Bounding();
    // The arc is tried one turn to either side below, so the box has to reach that far in each
    // periodic direction.
    if (myPerU)
    {
      widen(aBox, THE_2PI, 0.0);
      if (myPerV)
        widen(aBox, 0.0, THE_2PI);
    }
    myN = arcSampleCount(theArc, a, b);
    IntPatch_PolyArc aPolyA(theArc, myN, a, b, aBox);

    // The line and the arc may be stored in different turns, and their polygons then meet only
    // after a shift. A torus needs 9 passes, a cylinder, cone or sphere 3, and other surfaces 1.
    constexpr Standard_Real aShifts[3] = {0.0, -THE_2PI, THE_2PI};
    const Standard_Integer     aNbU = myPerU ? 3 : 1, aNbV = myPerV ? 3 : 1;
    for (Standard_Integer iv = 0; iv < aNbV; ++iv)
      for (Standard_Integer iu = 0; iu < aNbU; ++iu)
      {
        aPolyA.SetOffset(aShifts[iu], aShifts[iv]);
        myInterference.Perform(myPoly, aPolyA);
        // Duplicates are looked for within a single offset pass, so the lists start empty each
        // time.
        myPlaced.Clear();
        myPlacedUV.Clear();
        onInterference(aPolyA);
      }
  }

  // The box widened by (du, dv) on both sides, its gap kept.
  static void widen(Bnd_Box2d& theBox, const Standard_Real du, const Standard_Real dv)
  {
    Standard_Real x1, y1, x2, y2;
    theBox.Get(x1, y1, x2, y2);
    const Standard_Real aGap = theBox.GetGap();
    theBox.SetVoid();
    theBox.Update(x1 - du, y1 - dv, x2 + du, y2 + dv);
    theBox.SetGap(aGap);
  }

  void onInterference(const IntPatch_PolyArc& thePolyA)
  {
    for (Standard_Integer k = 1; k <= myInterference.NbSectionPoints(); ++k)
    {
      const Intf_SectionPoint& aSP = myInterference.PntValue(k);
      Candidate                aC;
      aC.p = aSP.ParamOnFirst();
      aC.q = aSP.ParamOnSecond();
      onItem(&aC, 1, thePolyA);
    }
    for (Standard_Integer k = 1; k <= myInterference.NbTangentZones(); ++k)
    {
      const Intf_TangentZone& aZ = myInterference.ZoneValue(k);
      Standard_Real           pa, pb, qa, qb;
      aZ.ParamOnFirst(pa, pb);
      aZ.ParamOnSecond(qa, qb);
      const gp_Pnt2d A = PolygonPointAt(thePolyA, qa), B = PolygonPointAt(thePolyA, qb);
      // The limit is twice the arc's resolution. It grows to the tolerance of a domain vertex when
      // the zone ends on that vertex, so a zone lying inside a vertex's tolerance counts as small.
      Standard_Real  tu = 2.0 * myURes, tv = 2.0 * myVRes;
      for (const auto& anEnd : {std::make_pair(&myFirst, &A), std::make_pair(&myLast, &B)})
        if (anEnd.first->has && IsNearInUV(*anEnd.second, anEnd.first->uv, anEnd.first->tu, anEnd.first->tv))
        {
          tu = Max(tu, anEnd.first->tu);
          tv = Max(tv, anEnd.first->tv);
        }
      const Standard_Real    dl      = pb - pa;
      // Lengths are in line segments: with 500 points a zone under 5 segments is short, with 2000
      // points one under 10. Without 3D tolerances, any zone that does not span the whole line
      // counts as short.
      const Standard_Boolean isShort = (dl < 10.0 && dl < myNbPoints / 100.0)
                                    || (!myD->Has3d() && intPart(dl) + 1 < myNbPoints);
      if (isShort || IsArcSpanSmall(thePolyA, qa, qb, tu, tv))
      {
        Candidate aC;
        // A short zone is treated as one crossing, solved from the middle of both parameter
        // ranges.
        aC.p = (pa + pb) * 0.5;
        aC.q = (qa + qb) * 0.5;
        onItem(&aC, 1, thePolyA);
        continue;
      }
      // The two ends of the stretch along the arc, paired by nearness.
      Standard_Boolean atStart = intPart(qa) + 1 == 1 && qa - intPart(qa) < 1e-10;
      // The last sample has the polygon parameter myN - 1, so this holds only when the zone
      // reaches the very end of the arc.
      Standard_Boolean atEnd   = intPart(qb) + 1 == myN;
      const gp_Pnt2d   P       = PolygonPointAt(myPoly, pa);
      if (P.SquareDistance(B) <= P.SquareDistance(A))
      {
        // The line may run against the arc. The arc parameter nearest to the line point at pa has
        // to go with pa, and the end flags move along with their parameters.
        std::swap(qa, qb);
        std::swap(atStart, atEnd);
      }
      // An end of the zone that is also an end of the arc keeps the arc's own parameter; elsewhere
      // the line's point is projected on the arc.
      Candidate aC[2];
      aC[0].p       = pa;
      aC[0].q       = qa;
      aC[0].refined = Standard_False;
      aC[0].project = !atStart;
      aC[1].p       = pb;
      aC[1].q       = qb;
      aC[1].refined = Standard_False;
      aC[1].project = !atEnd;
      onItem(aC, 2, thePolyA);
    }
  }

  void onItem(const Candidate* theC, const Standard_Integer theNb, const IntPatch_PolyArc& thePolyA)
  {
    Standard_Integer aNbPlaced = 0;
    for (Standard_Integer k = 0; k < theNb; ++k)
      if (place(theC[k], thePolyA))
        ++aNbPlaced;
    // Only a tangent zone supplies two candidates. When both are placed the line follows the arc
    // between them, and a walking line records that arc for the surface.
    if (aNbPlaced == 2 && !myW.IsNull())
    {
      if (myF)
        myW->SetArcOnS1(myArc);
      else
        myW->SetArcOnS2(myArc);
    }
  }

  const IntPatch_Point& vertexAt(const Standard_Integer i) const
  {
    return myW.IsNull() ? myR->VertexAt(i) : myW->VertexAt(i);
  }

  // Whether theR lies on the current arc of S.
  Standard_Boolean isOnThisArc(const IntPatch_Point& theR) const
  {
    // Arcs are compared by handle, so two separate curves of equal shape count as different arcs.
    return myF ? (theR.IsOnBoundS1() && theR.GetArcOnS1() == myArc)
               : (theR.IsOnBoundS2() && theR.GetArcOnS2() == myArc);
  }

  Standard_Boolean isOnOtherArc(const IntPatch_Point& theR) const
  {
    return myF ? (theR.IsOnBoundS1() && theR.GetArcOnS1() != myArc)
               : (theR.IsOnBoundS2() && theR.GetArcOnS2() != myArc);
  }

  // Places one candidate; false when it is dropped.
  Standard_Boolean place(const Candidate& theC, const IntPatch_PolyArc& thePolyA)
  {
    // Start values.
    const gp_Pnt2d aUV = InterpolateLineUV(*myL, theC.p + 1.0, !myF);
    Standard_Real  W;
    if (!theC.refined && theC.project)
    {
      gp_Pnt2d aProj;
      // The polygon parameter p counts from 0 and line parameters from 1, hence the added 1.0: p =
      // 0.5 is the line parameter 1.5. The last argument selects the line's parameters on the
      // domain's surface, where the arc lives.
      if (!IntPatch_HInterTool::Project(myArc, InterpolateLineUV(*myL, theC.p + 1.0, myF), W, aProj))
        return Standard_False;
    }
    else
    {
      // Same rule as for polygon points: the last sample is reached as the end of the segment
      // before it, so that sample i + 1 exists.
      Standard_Integer i = intPart(theC.q) + 1;
      Standard_Real    f = Abs(theC.q - intPart(theC.q));
      if (i == myN)
      {
        --i;
        f = 1.0;
      }
      W = (1.0 - f) * thePolyA.Parameter(i) + f * thePolyA.Parameter(i + 1);
    }

    // The crossing point.
    gp_Pnt        P;
    // These are start values for the solver. Without refinement, U2 and V2 stay as interpolated
    // from the line and W2 stays equal to W.
    Standard_Real U2 = aUV.X(), V2 = aUV.Y(), W2 = W;
    if (theC.refined)
    {
      // Intersects the arc, seen as a curve lying on myS, with the other surface. A candidate for
      // which no solution is found is dropped.
      IntPatch_CSFunction  aF(myO, myArc, myS);
      IntPatch_CurvIntSurf aSol(U2, V2, W, aF, myArcTol, 0.004);
      if (!aSol.IsDone() || aSol.IsEmpty())
        return Standard_False;
      P = aSol.Point();
      aSol.ParameterOnSurface(U2, V2);
      W2 = aSol.ParameterOnCurve();
    }
    else
    {
      const gp_Pnt2d aP2 = myArc->Value(W2);
      myS->D0(aP2.X(), aP2.Y(), P);
    }

    // Duplicates in this pass.
    for (Standard_Integer j = 1; j <= myPlaced.Length(); ++j)
    {
      if (P.Distance(myPlaced.Value(j)) > myArcTol)
        continue;
      // A point at the same place in space is still a different one if its parameters on the other
      // surface lie across a seam. Without a closed surface, the distance alone decides.
      if (!(myAnyClosed && !myClosedO.near(myPlacedUV.Value(j), gp_Pnt2d(U2, V2))))
        return Standard_False;
    }

    // The point on the arc, put in the turns of the line.
    const Standard_Integer i0 = intPart(theC.p) + 1;
    gp_Pnt2d               anArcUV;
    gp_Vec2d               d2d;
    myArc->D1(W2, anArcUV, d2d);
    // Only these copies are moved by whole turns. W2 remains the parameter on the arc as it is
    // stored.
    Standard_Real Ua = anArcUV.X(), Va = anArcUV.Y();
    if (!myW.IsNull() && myPerU)
    {
      // The reframing takes the parameters in the order of the line's surfaces, so the domain's
      // pair goes first only when myF is true.
      if (myF)
        ReframeOnPeriods(myType1, myType2, *myW, i0, Ua, Va, U2, V2);
      else
        ReframeOnPeriods(myType1, myType2, *myW, i0, U2, V2, Ua, Va);
    }
    // Recorded before the point is located on the line. A point rejected further down therefore
    // still blocks its duplicates in this pass.
    myPlaced.Append(P);
    myPlacedUV.Append(gp_Pnt2d(U2, V2));

    // The place on the line.
    Standard_Real x;
    gp_Vec        T;
    if (!LineParameterOfPoint(*myL, myO, myArcTol, P, gp_Pnt2d(U2, V2), x, T, i0, myF))
      return Standard_False;
    // Compares the line's own parameters at x with those of the crossing. On a closed surface the
    // search in space may have stopped on the wrong side of a seam, and such a point is dropped.
    if (!myW.IsNull() && myAnyClosed)
    {
      if (myClosedS.any() && !myClosedS.near(InterpolateLineUV(*myL, x, myF), gp_Pnt2d(Ua, Va)))
        return Standard_False;
      if (myClosedO.any() && !myClosedO.near(InterpolateLineUV(*myL, x, !myF), gp_Pnt2d(U2, V2)))
        return Standard_False;
    }

    // The domain vertex and an existing vertex of the line at the point.
    Handle(Adaptor3d_HVertex) aVertex;
    Standard_Boolean          hasVertex = FindArcVertex(P, myArc, myS, myArcTol, myD, aVertex);
    Standard_Real             aPointTol = hasVertex ? Max(ToleranceOfVertex(aVertex, myD), myArcTol) : myArcTol;
    Standard_Integer          iMatch    = 0;
    IntPatch_Point            aMatched;
    Standard_Real             dMin = RealLast();
    // Only the nearest vertex can match. If one at distance 0.5 fits its tolerance of 1 and a
    // later one at 0.2 misses its tolerance of 0.1, the later one clears the match.
    for (Standard_Integer i = 1; i <= myNbVertex; ++i)
    {
      const IntPatch_Point& R = vertexAt(i);
      // A vertex already tied to this arc is not a partner for merging; the search is for vertices
      // that still lack it.
      if (isOnThisArc(R))
        continue;
      if (myAnyClosed)
      {
        Standard_Real ru1, rv1, ru2, rv2;
        R.UVOnS1(ru1, rv1);
        R.UVOnS2(ru2, rv2);
        const gp_Pnt2d aOnS = myF ? gp_Pnt2d(ru1, rv1) : gp_Pnt2d(ru2, rv2);
        const gp_Pnt2d aOnO = myF ? gp_Pnt2d(ru2, rv2) : gp_Pnt2d(ru1, rv1);
        if (!myClosedS.near(aOnS, gp_Pnt2d(Ua, Va)) || !myClosedO.near(aOnO, gp_Pnt2d(U2, V2)))
          continue;
      }
      const Standard_Real d = P.Distance(R.Point3d());
      if (dMin > d)
      {
        iMatch = 0;
        if (Max(aPointTol, R.PointTolerance()) >= d)
        {
          aMatched = R;
          // On a cone iMatch stays 0, so a crossing there gets a vertex of its own even when
          // another one is close.
          if (myTypeS != GeomAbs_Cone)
            iMatch = i;
        }
        dMin = d;
      }
    }
    // The merged point takes over the larger tolerance. That may bring a domain vertex within
    // reach that the first search missed, so the search is repeated.
    if (iMatch != 0 && aMatched.PointTolerance() > aPointTol)
    {
      aPointTol = aMatched.PointTolerance();
      if (!hasVertex)
      {
        hasVertex = FindArcVertex(P, myArc, myS, aPointTol, myD, aVertex);
        if (hasVertex)
          aPointTol = Max(aPointTol, ToleranceOfVertex(aVertex, myD));
      }
    }

    // Transitions.
    if (!myW.IsNull())
      RepairNullTangent(*myW, intPart(x), myArcTol, T);
    gp_Pnt aPS;
    gp_Vec Du, Dv;
    myS->D1(Ua, Va, aPS, Du, Dv);
    // The arc's tangent in space, by the same chain rule as for restriction lines, taken at the
    // reframed parameters.
    const gp_Vec Ta(d2d.X() * Du.XYZ() + d2d.Y() * Dv.XYZ());
    const gp_Vec Nm = Du.Crossed(Dv);
    // Where the partial derivatives vanish or are parallel there is no normal, and building a
    // gp_Dir from it would raise. Both transitions are then set as tangent and undecided.
    if (Nm.Magnitude() < DBL_MIN)
    {
      myLineTrans.SetValue(Standard_True, IntSurf_Undecided);
      myArcTrans.SetValue(Standard_True, IntSurf_Undecided);
    }
    else
      IntSurf::MakeTransition(T, Ta, gp_Dir(Nm), myLineTrans, myArcTrans);

    // Moves an end of a tangent stretch onto the walking line itself, in space and on both
    // surfaces. This comes after the transitions, which need the parameters on the arc.
    if (!theC.refined && !myW.IsNull())
    {
      gp_Pnt2d aUV1, aUV2;
      InterpolateWalkingPoint(*myW, x, P, aUV1, aUV2);
      const gp_Pnt2d& aOnS = myF ? aUV1 : aUV2;
      const gp_Pnt2d& aOnO = myF ? aUV2 : aUV1;
      Ua                   = aOnS.X();
      Va                   = aOnS.Y();
      U2                   = aOnO.X();
      V2                   = aOnO.Y();
    }

    if (iMatch == 0)
    {
      IntPatch_Point aNew;
      aNew.SetValue(P, aPointTol, Standard_False);
      // Parameters are stored in the order of the line's surfaces, so the pairs change places with
      // myF.
      if (myF)
        aNew.SetSurfaceParameters(Ua, Va, U2, V2);
      else
        aNew.SetSurfaceParameters(U2, V2, Ua, Va);
      if (hasVertex)
        aNew.SetVertex(myF, aVertex);
      aNew.SetLineParameter(x);
      aNew.SetArc(myF, myArc, W2, myLineTrans, myArcTrans);
      addVertex(aNew);
    }
    else
    {
      // Has to be read before SetArc, which replaces the arc that this test looks at.
      const Standard_Boolean wasOnOtherArc = isOnOtherArc(aMatched);
      aMatched.SetPointTolerance(aPointTol);
      aMatched.SetArc(myF, myArc, W2, myLineTrans, myArcTrans);
      if (hasVertex)
        aMatched.SetVertex(myF, aVertex);
      // At a corner where two arcs meet, the vertex of the first arc stays and a copy carrying the
      // current arc is added. A vertex with no arc on this surface yet is replaced in place.
      if (wasOnOtherArc)
        addVertex(aMatched);
      else if (myW.IsNull())
        myR->Replace(iMatch, aMatched);
      else
        myW->Replace(iMatch, aMatched);
    }
    return Standard_True;
  }

  void addVertex(const IntPatch_Point& theV)
  {
    if (myW.IsNull())
      myR->AddVertex(theV);
    else
      myW->AddVertex(theV);
    // Keeps the count in step with the line, so that later candidates and arcs can match the
    // vertex just added.
    ++myNbVertex;
  }

  const Handle(Adaptor3d_HSurface)&  myS;
  const Handle(Adaptor3d_TopolTool)& myD;
  const Handle(Adaptor3d_HSurface)&  myO;
  const Standard_Boolean             myF;
  const Standard_Real                myTol;
  const ClosedTol                    myClosedS;
  const ClosedTol                    myClosedO;
  Standard_Boolean                   myAnyClosed = Standard_False;
  GeomAbs_SurfaceType                myTypeS     = GeomAbs_OtherSurface;
  GeomAbs_SurfaceType                myType1     = GeomAbs_OtherSurface;
  GeomAbs_SurfaceType                myType2     = GeomAbs_OtherSurface;
  Standard_Boolean                   myPerU      = Standard_False;
  Standard_Boolean                   myPerV      = Standard_False;

  Handle(IntPatch_WLine)     myW;
  Handle(IntPatch_RLine)     myR;
  // Not owned: it points into the line held by myW or myR and gives both kinds the same access to
  // points.
  const IntPatch_PointLine*  myL          = nullptr;
  Standard_Integer           myNbVertex   = 0;
  Standard_Integer           myNbPoints   = 0;
  IntPatch_PolyLine          myPoly;
  Intf_InterferencePolygon2d myInterference;
  TColgp_SequenceOfPnt       myPlaced;
  TColgp_SequenceOfPnt2d     myPlacedUV;
  // Working storage for the candidate being placed; both are set again before each use.
  IntSurf_Transition         myLineTrans;
  IntSurf_Transition         myArcTrans;

  // The current arc.
  Handle(Adaptor2d_HCurve2d) myArc;
  // The tolerance in space and its equivalents in U and V, the sample count and the ends hold for
  // the current arc only. onArc sets them before any candidate is placed.
  Standard_Real              myArcTol = 0.0;
  Standard_Real              myURes   = 0.0;
  Standard_Real              myVRes   = 0.0;
  Standard_Integer           myN      = 0;
  ArcEnd                     myFirst;
  ArcEnd                     myLast;
};
} // namespace

// The line is changed in place. theDomain bounds theSurf, and theOnFirst tells whether theSurf is
// the line's first surface; a wrong value would swap the two parameter pairs. The line must be a
// walking or a restriction line, otherwise Standard_DomainError is raised before anything is
// added.
void IntPatch_RstInt::PutVertexOnLine(const Handle(IntPatch_Line)& theLine, const Handle(Adaptor3d_HSurface)& theSurf,
                                      const Handle(Adaptor3d_TopolTool)& theDomain,
                                      const Handle(Adaptor3d_HSurface)& theOther, const Standard_Boolean theOnFirst,
                                      const Standard_Real theTol, const Standard_Boolean theAdded)
{
  Placement aP(theLine, theSurf, theDomain, theOther, theOnFirst, theTol);
  aP.run(theAdded);
}
