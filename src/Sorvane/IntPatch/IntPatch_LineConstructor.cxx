/*
 * Cuts one intersection line at its vertices and keeps the pieces that lie in the domains of both
 * surfaces. A routine chosen by the line's kind walks over consecutive vertices, takes a test
 * point between them, and classifies its parameters on the domains. A piece that passes is rebuilt
 * by addLine as a new line of the same kind, together with the vertices coincident with its ends.
 * Except for restriction lines, pieces mark the vertices they use, so that unmarked vertices on
 * both boundaries can become single-point pieces at the end. A walking piece that runs along a
 * domain arc is turned into restriction lines right after it is added.
 */
#include <IntPatch_LineConstructor.hxx>

#include <ElCLib.hxx>
#include <Geom2dInt_TheProjPCurOfGInter.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_Quadric.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
const Standard_Real THE_PI  = 3.14159265358979323846;
const Standard_Real THE_2PI = 2.0 * THE_PI;

// Line parameters of walking line vertices count the points from 1, so dropping the fraction gives
// the point at or before the vertex: 3.9 gives point 3.
Standard_Integer trunc(const Standard_Real theX)
{
  return Standard_Integer(theX);
}

// ---------------------------------------------------------------------------
// Walking lines along domain arcs.
// ---------------------------------------------------------------------------

// The parametric tolerance of a surface point for the 3D tolerance theT: the
// larger of the tolerances in U and in V (0.1 where a derivative vanishes).
Standard_Real parametricTolerance(const Standard_Real theT, const gp_Vec& theDU, const gp_Vec& theDV)
{
  const Standard_Real aDU = theDU.Magnitude(), aDV = theDV.Magnitude();
  // A 3D length divided by the speed of the surface point gives a parameter length. For theT =
  // 0.001 with derivatives of length 10 and 0.5, tU is 0.0001 and tV is 0.002, and 0.002 is
  // returned. The 1e-12 guard keeps a pole or other degenerate point from dividing by zero.
  const Standard_Real tU = aDU > 1e-12 ? theT / aDU : 0.1;
  const Standard_Real tV = aDV > 1e-12 ? theT / aDV : 0.1;
  return std::max(tU, tV);
}

Standard_Real parametricTolerance(const Adaptor3d_HSurface& theS, const Standard_Real theU, const Standard_Real theV,
                                  const Standard_Real theT)
{
  gp_Pnt aP;
  gp_Vec aDU, aDV;
  theS.D1(theU, theV, aP, aDU, aDV);
  return parametricTolerance(theT, aDU, aDV);
}

// The parameter of the projection of (U, V) on the arc and its 2D distance.
Standard_Real projectOnArc(const Adaptor2d_HCurve2d& theArc, const gp_Pnt2d& theP, Standard_Real& theDist)
{
  const Standard_Real aPar = Geom2dInt_TheProjPCurOfGInter::FindParameter(theArc.Curve2d(), theP, 1e-7);
  theDist                  = theArc.Value(aPar).Distance(theP);
  return aPar;
}

// (U, V) lies within the parametric tolerance of the arc.
Standard_Boolean pointNearArc(const Standard_Real theU, const Standard_Real theV, const Adaptor2d_HCurve2d& theArc,
                              const Adaptor3d_HSurface& theS, const Standard_Real theTolArc, Standard_Real& thePar,
                              Standard_Real& theDist)
{
  // The distance to the arc is measured in the parameter plane, so the 3D tolerance has to be
  // converted at this very point. thePar and theDist are set even when the answer is false.
  const Standard_Real t = parametricTolerance(theS, theU, theV, theTolArc);
  thePar                = projectOnArc(theArc, gp_Pnt2d(theU, theV), theDist);
  return theDist <= t;
}

gp_Pnt2d uvOn(const IntSurf_PntOn2S& theP, const Standard_Boolean theOnFirst)
{
  Standard_Real u, v;
  if (theOnFirst)
    theP.ParametersOnS1(u, v);
  else
    theP.ParametersOnS2(u, v);
  return gp_Pnt2d(u, v);
}

// The middle of the walking line lies within theTol of the arc of a
// restriction line of the reference sequence.
Standard_Boolean midPointOnRestriction(const IntPatch_SequenceOfLine& theRef, const IntPatch_WLine& theW,
                                       const Standard_Real theTol)
{
  // Points are numbered from 1, so a line of 10 points is tested at point 5. A line of fewer than
  // two points gives m = 0 and has no middle to test.
  const Standard_Integer m = theW.PointCount() / 2;
  if (m < 1)
    return Standard_False;
  const IntSurf_PntOn2S& aP1 = theW.PointAt(m);
  const IntSurf_PntOn2S& aP2 = theW.PointAt(m + 1);
  for (Standard_Integer i = 1; i <= theRef.Length(); ++i)
  {
    const Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(theRef.Value(i));
    if (aR.IsNull() || aR->Kind() != IntPatch_KindRestriction)
      continue;
    for (const Standard_Boolean anOn : {Standard_True, Standard_False})
    {
      if (!(anOn ? aR->HasArcOnS1() : aR->HasArcOnS2()))
        continue;
      gp_Pnt2d aUV = uvOn(aP1, anOn);
      // With two or three points, m is the first point, which is an end of the line and says
      // nothing about its course; halfway to the second point is used instead.
      if (m == 1)
        aUV = gp_Pnt2d(0.5 * (aUV.XY() + uvOn(aP2, anOn).XY()));
      Standard_Real aDist;
      projectOnArc(*(anOn ? aR->GetArcOnS1() : aR->GetArcOnS2()), aUV, aDist);
      if (theTol > aDist)
        return Standard_True;
    }
  }
  return Standard_False;
}

// Every point of the walking line lies on the boundary of one domain, and
// its middle on a restriction line of the reference sequence.
Standard_Boolean walkingLineOnBoundary(const IntPatch_SequenceOfLine& theRef, const IntPatch_WLine& theW,
                                       const Handle(Adaptor3d_HSurface)& theS1,
                                       const Handle(Adaptor3d_TopolTool)& theD1,
                                       const Handle(Adaptor3d_HSurface)& theS2,
                                       const Handle(Adaptor3d_TopolTool)& theD2, const Standard_Real theTolArc)
{
  const Standard_Integer N  = theW.PointCount();
  Standard_Integer       c1 = 0, c2 = 0;
  Standard_Real          m1 = 0.0, m2 = 0.0;
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    Standard_Real u1, v1, u2, v2;
    theW.PointAt(i).Parameters(u1, v1, u2, v2);
    const Standard_Real t1 = parametricTolerance(*theS1, u1, v1, theTolArc);
    m1                     = std::max(m1, t1);
    // c1 and c2 count the unbroken run of points on each boundary from the start: a point adds to
    // a count only if all points before it did. If point 3 is on neither boundary, both counts are
    // at most 2 and the loop ends, since neither can reach N any more.
    if (c1 + 1 == i && theD1->IsThePointOn(gp_Pnt2d(u1, v1), t1, Standard_True))
      ++c1;
    const Standard_Real t2 = parametricTolerance(*theS2, u2, v2, theTolArc);
    m2                     = std::max(m2, t2);
    if (c2 + 1 == i && theD2->IsThePointOn(gp_Pnt2d(u2, v2), t2, Standard_True))
      ++c2;
    if (i != c1 && i != c2)
      break;
  }
  // The tolerance is the largest one met on either surface. It is complete when it matters,
  // because an early exit from the loop leaves both counts below N.
  return (N == c1 || N == c2) && midPointOnRestriction(theRef, theW, std::max(m1, m2));
}

// The walking line last in theResult, when it runs along an arc of a domain
// from end to end, is replaced by restriction lines on the arcs that both of
// its ends lie on, or dropped when it repeats a restriction line of theRef.
void convertWalkingLineOnArc(const IntPatch_SequenceOfLine& theRef, IntPatch_SequenceOfLine& theResult,
                             const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_TopolTool)& theD1,
                             const Handle(Adaptor3d_HSurface)& theS2, const Handle(Adaptor3d_TopolTool)& theD2,
                             const Standard_Real theTolArc)
{
  const Standard_Integer       k = theResult.Length();
  const Handle(IntPatch_WLine) W = Handle(IntPatch_WLine)::DownCast(theResult.Value(k));
  const Standard_Integer       n = W->VertexCount();
  if (n < 2)
    return;
  // The first and last vertices are taken as the ends of the line. If they fall on the same point,
  // or in decreasing order, there is no stretch to convert.
  const Standard_Integer a = trunc(W->VertexAt(1).LineParameter());
  const Standard_Integer b = trunc(W->VertexAt(n).LineParameter());
  if (a >= b)
    return;
  const Standard_Integer mid = (a + b) / 2;

  // The vertices at the first and at the last point of the line.
  std::vector<Standard_Integer> aStart, anEnd;
  for (Standard_Integer iv = 1; iv <= n; ++iv)
  {
    const Standard_Integer p = trunc(W->VertexAt(iv).LineParameter());
    // Several vertices may sit at the same end point, for instance one for each arc met there, so
    // both ends are kept as groups. As a < b, no vertex is in both.
    if (p == a)
      aStart.push_back(iv);
    if (p == b)
      anEnd.push_back(iv);
  }

  Standard_Boolean aConverted = Standard_False;
  for (const Standard_Boolean anOn : {Standard_True, Standard_False})
  {
    if (!(anOn ? W->HasArcOnS1() : W->HasArcOnS2()))
      continue;
    const Handle(Adaptor3d_HSurface)&  aS = anOn ? theS1 : theS2;
    const Handle(Adaptor3d_TopolTool)& aD = anOn ? theD1 : theD2;

    // The arc each free vertex lies nearest to, within tolerance.
    std::vector<Handle(Adaptor2d_HCurve2d)> aResolved(n + 1);
    // Indexed by vertex number, so slot 0 is unused. A null entry in aResolved means that the
    // vertex either already carries an arc on this surface or has none within tolerance.
    std::vector<Standard_Real>              aResolvedPar(n + 1, 0.0);
    for (Standard_Integer iv = 1; iv <= n; ++iv)
    {
      const IntPatch_Point& aV = W->VertexAt(iv);
      if (IntPatch_LineVertices::IsOn(aV, anOn))
        continue;
      const gp_Pnt2d aUV  = uvOn(W->PointAt(trunc(aV.LineParameter())), anOn);
      Standard_Real  best = std::numeric_limits<Standard_Real>::max();
      for (aD->Init(); aD->More(); aD->Next())
      {
        const Handle(Adaptor2d_HCurve2d) anArc = aD->Value();
        Standard_Real                    aPar, aDist;
        // pointNearArc sets aDist before the comparison reads it. Among equally near arcs the
        // first in the domain's order is kept.
        if (pointNearArc(aUV.X(), aUV.Y(), *anArc, *aS, theTolArc, aPar, aDist) && aDist < best)
        {
          aResolved[iv]    = anArc;
          aResolvedPar[iv] = aPar;
          best             = aDist;
        }
      }
    }
    // A vertex's own arc takes precedence over one found by projection; the result is null for a
    // free vertex with no arc nearby.
    auto arcOf = [&](const Standard_Integer iv) -> Handle(Adaptor2d_HCurve2d) {
      const IntPatch_Point& aV = W->VertexAt(iv);
      return IntPatch_LineVertices::IsOn(aV, anOn) ? IntPatch_LineVertices::Arc(aV, anOn) : aResolved[iv];
    };
    // Meant for vertices whose arcOf is not null: there a null entry in aResolved can only mean
    // that the vertex holds its own arc parameter.
    auto arcParameterOf = [&](const Standard_Integer iv) {
      return aResolved[iv].IsNull() ? IntPatch_LineVertices::ArcParameter(W->VertexAt(iv), anOn) : aResolvedPar[iv];
    };

    // The arcs met at both ends.
    TColStd_IndexedMapOfTransient aStartArcs, aCommon;
    // Arcs are matched as objects, by handle, not by shape. The map also keeps an arc shared by
    // several vertices of an end from being converted twice.
    for (const Standard_Integer iv : aStart)
    {
      const Handle(Adaptor2d_HCurve2d) anArc = arcOf(iv);
      if (!anArc.IsNull())
        aStartArcs.Add(anArc);
    }
    for (const Standard_Integer iv : anEnd)
    {
      const Handle(Adaptor2d_HCurve2d) anArc = arcOf(iv);
      if (!anArc.IsNull() && aStartArcs.Contains(anArc))
        aCommon.Add(anArc);
    }

    for (Standard_Integer ia = 1; ia <= aCommon.Extent(); ++ia)
    {
      const Handle(Adaptor2d_HCurve2d) anArc = Handle(Adaptor2d_HCurve2d)::DownCast(aCommon.FindKey(ia));
      // Vertex numbers start at 1, so 0 can stand for no vertex of the group on this arc.
      auto firstOn = [&](const std::vector<Standard_Integer>& theGroup) {
        for (const Standard_Integer iv : theGroup)
        {
          if (arcOf(iv) == anArc)
            return iv;
        }
        return 0;
      };
      const Standard_Integer iv1 = firstOn(aStart), iv2 = firstOn(anEnd);
      if (iv1 == 0 || iv2 == 0)
        continue;
      const Standard_Real p1 = arcParameterOf(iv1), p2 = arcParameterOf(iv2);

      // The middle of the line must be on the arc too.
      gp_Pnt2d aUV = uvOn(W->PointAt(mid), anOn);
      // mid equals a when the line has just two points, as for a = 1 and b = 2; the test point is
      // then halfway between them, because point a is already known to be on the arc.
      if (mid == a)
        aUV = gp_Pnt2d(0.5 * (aUV.XY() + uvOn(W->PointAt(mid + 1), anOn).XY()));
      Standard_Real aPar, aDist;
      // Both ends on one arc are not enough, since a line may leave the arc and come back to it,
      // as a chord does.
      if (!pointNearArc(aUV.X(), aUV.Y(), *anArc, *aS, theTolArc, aPar, aDist))
        continue;

      Handle(IntPatch_RLine) aR = new IntPatch_RLine(Standard_True, IntSurf_Unknown, IntSurf_Unknown);
      if (anOn)
        aR->SetArcOnS1(anArc);
      else
        aR->SetArcOnS2(anArc);

      // The points run along the arc in increasing arc parameter.
      const Standard_Boolean   aReversed = !(p1 < p2);
      Handle(IntSurf_LineOn2S) aCurve    = new IntSurf_LineOn2S();
      // Reversal only changes the reading order: for a = 1 and b = 4 the index a + b - ip gives 4,
      // 3, 2, 1.
      for (Standard_Integer ip = a; ip <= b; ++ip)
        aCurve->Add(W->Curve()->Value(aReversed ? a + b - ip : ip));
      aR->SetCurve(aCurve);

      const Standard_Integer               aLow = aReversed ? iv2 : iv1, aHigh = aReversed ? iv1 : iv2;
      const Standard_Real                  aLowPar = aReversed ? p2 : p1, aHighPar = aReversed ? p1 : p2;
      const std::vector<Standard_Integer>& aLowGroup  = aReversed ? anEnd : aStart;
      const std::vector<Standard_Integer>& aHighGroup = aReversed ? aStart : anEnd;
      // Works on a copy, so the vertices of W stay as they are for the other arcs and the other
      // surface. The line parameter becomes the arc parameter, a free vertex is attached to the
      // arc, and transitions are turned round when the point order was.
      auto                                 addVertex  = [&](const Standard_Integer iv, const Standard_Real thePar) {
        IntPatch_Point aC = W->VertexAt(iv);
        aC.SetLineParameter(thePar);
        if (!aResolved[iv].IsNull())
          aC.SetArc(anOn, anArc, thePar, IntSurf_Transition(), IntSurf_Transition());
        if (aReversed)
          aC.ReverseTransition();
        aR->AddVertex(aC);
      };
      // aLow goes in first and aHigh last, with the other vertices of each end between them, so
      // that vertex 1 and the vertex numbered by the total count are the true ends. Two start
      // vertices and one end vertex give a last vertex of 3.
      addVertex(aLow, aLowPar);
      for (const Standard_Integer iv : aLowGroup)
      {
        if (iv != aLow)
          addVertex(iv, aLowPar);
      }
      for (const Standard_Integer iv : aHighGroup)
      {
        if (iv != aHigh)
          addVertex(iv, aHighPar);
      }
      addVertex(aHigh, aHighPar);
      aR->SetFirstVertex(1);
      aR->SetLastVertex(Standard_Integer(aStart.size() + anEnd.size()));
      theResult.Append(aR);
      aConverted = Standard_True;
    }
  }

  // The restriction lines were appended behind position k, so removing k takes out just the
  // walking line. The boundary test is run only when nothing was converted.
  if (aConverted || walkingLineOnBoundary(theRef, *W, theS1, theD1, theS2, theD2, theTolArc))
    theResult.Remove(k);
}

// ---------------------------------------------------------------------------
// Line construction.
// ---------------------------------------------------------------------------

// x brought by whole turns above f, then not above l.
void fitPeriodic(Standard_Real& theX, const Standard_Real theF, const Standard_Real theL)
{
  // For the range [0, 2 pi], -1 becomes about 5.28 and 7 becomes about 0.72. If the range is
  // shorter than a turn, the second loop has the last word and the result may lie below theF: for
  // [0, 3], -1 goes up to 5.28 and back to -1. Callers that need a value inside the range must
  // test for it.
  while (theF > theX)
    theX += THE_2PI;
  while (theX > theL)
    theX -= THE_2PI;
}

void fitPeriodicParameters(const Adaptor3d_HSurface& theS1, const Adaptor3d_HSurface& theS2, Standard_Real& theU1,
                           Standard_Real& theV1, Standard_Real& theU2, Standard_Real& theV2)
{
  const Adaptor3d_HSurface* aS[2] = {&theS1, &theS2};
  Standard_Real*            aU[2] = {&theU1, &theU2};
  Standard_Real*            aV[2] = {&theV1, &theV2};
  for (int i = 0; i < 2; ++i)
  {
    const GeomAbs_SurfaceType aType = aS[i]->GetType();
    // Cylinders, cones and spheres are periodic in U alone, a torus in V as well; parameters on
    // other surface types are left untouched.
    if (aType == GeomAbs_Cylinder || aType == GeomAbs_Cone || aType == GeomAbs_Sphere || aType == GeomAbs_Torus)
      fitPeriodic(*aU[i], aS[i]->FirstUParameter(), aS[i]->LastUParameter());
    if (aType == GeomAbs_Torus)
      fitPeriodic(*aV[i], aS[i]->FirstVParameter(), aS[i]->LastVParameter());
  }
}

IntSurf_Quadric quadricOf(const Adaptor3d_HSurface& theS)
{
  switch (theS.GetType())
  {
    case GeomAbs_Plane:
      return IntSurf_Quadric(theS.Plane());
    case GeomAbs_Cylinder:
      return IntSurf_Quadric(theS.Cylinder());
    case GeomAbs_Cone:
      return IntSurf_Quadric(theS.Cone());
    case GeomAbs_Sphere:
      return IntSurf_Quadric(theS.Sphere());
    case GeomAbs_Torus:
      return IntSurf_Quadric(theS.Torus());
    // Only these five surface types can be inverted as quadrics, so an analytic or conic line on
    // another type ends in this exception.
    default:
      Standard_ConstructionError::Raise("IntPatch_IntSS::MakeCurve");
  }
  return IntSurf_Quadric();
}

// The parameters of P on both surfaces seen as quadrics, fitted into their
// periodic ranges.
void quadricParameters(const Adaptor3d_HSurface& theS1, const Adaptor3d_HSurface& theS2, const gp_Pnt& theP,
                       Standard_Real& theU1, Standard_Real& theV1, Standard_Real& theU2, Standard_Real& theV2)
{
  const IntSurf_Quadric aQ1 = quadricOf(theS1);
  const IntSurf_Quadric aQ2 = quadricOf(theS2);
  aQ1.Parameters(theP, theU1, theV1);
  aQ2.Parameters(theP, theU2, theV2);
  fitPeriodicParameters(theS1, theS2, theU1, theV1, theU2, theV2);
}

gp_Pnt conicValue(const IntPatch_GLine& theL, const Standard_Real theT)
{
  switch (theL.Kind())
  {
    case IntPatch_KindLine:
      return ElCLib::Value(theT, theL.AsLine());
    case IntPatch_KindCircle: {
      const gp_Circ aC = theL.AsCircle();
      return ElCLib::CircleValue(theT, aC.Position(), aC.Radius());
    }
    case IntPatch_KindEllipse: {
      const gp_Elips aE = theL.AsEllipse();
      return ElCLib::EllipseValue(theT, aE.Position(), aE.MajorRadius(), aE.MinorRadius());
    }
    case IntPatch_KindParabola: {
      const gp_Parab aP = theL.AsParabola();
      return ElCLib::ParabolaValue(theT, aP.Position(), aP.Focal());
    }
    // Every kind not listed above is read as a hyperbola, so this must be called with a conic or a
    // straight line.
    default: {
      const gp_Hypr aH = theL.AsHyperbola();
      return ElCLib::HyperbolaValue(theT, aH.Position(), aH.MajorRadius(), aH.MinorRadius());
    }
  }
}

Standard_Real lineStartParameter(const IntPatch_GLine& theL)
{
  // A line without end vertices is given the full turn [0, 2 pi], this function supplying the
  // lower bound and lineEndParameter the upper one.
  return theL.HasFirstVertex() ? theL.FirstVertex().LineParameter() : 0.0;
}

Standard_Real lineEndParameter(const IntPatch_GLine& theL)
{
  return theL.HasLastVertex() ? theL.LastVertex().LineParameter() : THE_2PI;
}

// The polyline between vertices i and j is no longer than their tolerance.
Standard_Boolean isShortSegment(const IntPatch_WLine& theW, const Standard_Integer theI, const Standard_Integer theJ)
{
  const Standard_Integer a = trunc(theW.VertexAt(theI).LineParameter());
  const Standard_Integer b = trunc(theW.VertexAt(theJ).LineParameter());
  // Both vertices fall on the same point, or are out of order, so there is no polyline between
  // them to measure.
  if (a >= b)
    return Standard_True;
  const Standard_Real t   = std::max(theW.VertexAt(theI).PointTolerance(), theW.VertexAt(theJ).PointTolerance());
  Standard_Real       sum = 0.0;
  // The sum stops as soon as it exceeds the tolerance, so long segments are settled quickly. With
  // t = 0.01 and steps of 0.004 it ends after the third step, at 0.012, and the answer is false.
  for (Standard_Integer k = a; k < b && sum <= t; ++k)
    sum += theW.PointAt(k).Value().Distance(theW.PointAt(k + 1).Value());
  return t >= sum;
}

// A new line of L's kind with L's tangency and transitions, for a handle to
// take.
template <class LineT, class... Geometry>
LineT* newLineLike(const IntPatch_Line& theL, const Geometry&... theGeometry)
{
  const Standard_Boolean aTang = theL.IsTangentLine();
  // The three cases match the three ways an IntPatch_Line can be constructed. Situations are read
  // only in the touching case, because for other transitions SituationOnS1 and SituationOnS2 raise
  // Standard_DomainError.
  switch (theL.TransitionTypeOnS1())
  {
    case IntSurf_Undecided:
      return new LineT(theGeometry..., aTang);
    case IntSurf_Touch:
      return new LineT(theGeometry..., aTang, theL.SituationOnS1(), theL.SituationOnS2());
    default:
      return new LineT(theGeometry..., aTang, theL.TransitionTypeOnS1(), theL.TransitionTypeOnS2());
  }
}

// The work of one Perform: the pieces of one line.
class Construction
{
public:
  Construction(const IntPatch_SequenceOfLine& theRef, const Handle(IntPatch_Line)& theL,
               const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_TopolTool)& theD1,
               const Handle(Adaptor3d_HSurface)& theS2, const Handle(Adaptor3d_TopolTool)& theD2,
               const Standard_Real theTolArc, IntPatch_SequenceOfLine& theResult)
      : myRef(theRef), myL(theL), myS1(theS1), myD1(theD1), myS2(theS2), myD2(theD2), myTolArc(theTolArc),
        myResult(theResult)
  {
  }

  void Perform()
  {
    // The casts are not checked for null, so a line's kind must agree with its concrete class. All
    // kinds not named here are handled as IntPatch_GLine.
    switch (myL->Kind())
    {
      case IntPatch_KindAnalytic:
        analytic(*Handle(IntPatch_ALine)::DownCast(myL));
        break;
      case IntPatch_KindWalking:
        walking(*Handle(IntPatch_WLine)::DownCast(myL));
        break;
      case IntPatch_KindRestriction:
        restriction(*Handle(IntPatch_RLine)::DownCast(myL));
        break;
      default:
        conic(*Handle(IntPatch_GLine)::DownCast(myL));
        break;
    }
  }

private:
  TopAbs_State classify(const Handle(Adaptor3d_TopolTool)& theD, const Standard_Real theU,
                        const Standard_Real theV) const
  {
    // Uses whatever tolerance myTol holds at the moment; routines that need one fitted to the
    // point must set it just before the call.
    return theD->Classify(gp_Pnt2d(theU, theV), myTol, Standard_False);
  }

  // Classifies the parameters of a point on both domains: the second is
  // not asked when the first says outside.
  void classifyBoth(const Standard_Real theU1, const Standard_Real theV1, const Standard_Real theU2,
                    const Standard_Real theV2, TopAbs_State& theS1, TopAbs_State& theS2) const
  {
    theS1 = classify(myD1, theU1, theV1);
    theS2 = theS1 == TopAbs_OUT ? TopAbs_OUT : classify(myD2, theU2, theV2);
  }

  // The running tolerance from a domain's first arc, at (U, V) of its surface.
  void arcTolerance(const Handle(Adaptor3d_TopolTool)& theD, const Adaptor3d_HSurface& theS, const Standard_Real theU,
                    const Standard_Real theV)
  {
    // Init restarts the domain's arc iteration, which is shared with every other user of that
    // tool. A domain without arcs leaves myTol at its previous value.
    theD->Init();
    if (theD->More())
      myTol = parametricTolerance(theS, theU, theV, theD->Tol3d(theD->Value()));
  }

  template <class LineT>
  void startMarks(const LineT& theL)
  {
    // One more entry than there are vertices, since vertex numbers start at 1.
    myMarks.assign(theL.VertexCount() + 1, 0);
  }

  void makePiece(const Standard_Integer theI, const Standard_Integer theJ)
  {
    ++myPieces;
    // The marks must be set before addLine, which copies them to the vertices coincident with
    // either end.
    myMarks[theI] = myMarks[theJ] = myPieces;
    addLine(theI, theJ);
  }

  // The vertices on both domain boundaries that no piece has taken.
  template <class LineT>
  void isolatedVertices(const LineT& theL)
  {
    for (Standard_Integer i = 1; i <= theL.VertexCount(); ++i)
    {
      const IntPatch_Point& aV = theL.VertexAt(i);
      // A single-point piece also marks the vertices coincident with it, so later turns of this
      // loop skip them and several vertices at one place yield one piece.
      if (myMarks[i] == 0 && aV.IsOnBoundS1() && aV.IsOnBoundS2())
        makePiece(i, i);
    }
  }

  void analytic(IntPatch_ALine& theL)
  {
    startMarks(theL);
    const Standard_Integer n = theL.VertexCount();
    for (Standard_Integer i = 1; i < n; ++i)
    {
      const Standard_Real a = theL.VertexAt(i).LineParameter(), b = theL.VertexAt(i + 1).LineParameter();
      if (a == b)
        continue;
      Standard_Real u1, v1, u2, v2;
      // The sign of the whole stretch is taken from its middle parameter, which assumes that the
      // line has a vertex wherever it crosses a boundary. myTol keeps its initial value throughout
      // this routine.
      quadricParameters(*myS1, *myS2, theL.PointAtParameter((a + b) * 0.5), u1, v1, u2, v2);
      TopAbs_State s1, s2;
      classifyBoth(u1, v1, u2, v2, s1, s2);
      if (s1 != TopAbs_OUT && s2 != TopAbs_OUT)
        makePiece(i, i + 1);
    }
    isolatedVertices(theL);
  }

  void pointParameters(const IntSurf_PntOn2S& theP, Standard_Real& theU1, Standard_Real& theV1, Standard_Real& theU2,
                       Standard_Real& theV2) const
  {
    theP.Parameters(theU1, theV1, theU2, theV2);
    fitPeriodicParameters(*myS1, *myS2, theU1, theV1, theU2, theV2);
  }

  void walking(const IntPatch_WLine& theL)
  {
    startMarks(theL);
    const Standard_Integer n = theL.VertexCount();
    for (Standard_Integer i = 1; i < n; ++i)
    {
      const IntPatch_Point& aVa = theL.VertexAt(i);
      const IntPatch_Point& aVb = theL.VertexAt(i + 1);
      const Standard_Real   a = aVa.LineParameter(), b = aVb.LineParameter();
      if (a == b || isShortSegment(theL, i, i + 1))
        continue;
      const Standard_Integer ta = trunc(a), tb = trunc(b);
      // Picks an existing point near the middle: vertices at 3 and 9 give point 6. For 3.2 and 4.9
      // the result is 4, the end point itself, so the start point 3 is used instead.
      Standard_Integer       m  = trunc((a + b) / 2);
      if (m == tb)
        m = ta;
      Standard_Real mu[4];
      pointParameters(theL.PointAt(m), mu[0], mu[1], mu[2], mu[3]);

      // Each surface gets a tolerance of its own at the test point, and the second surface is not
      // evaluated when the first one already says outside.
      myTol           = parametricTolerance(*myS1, mu[0], mu[1], myTolArc);
      TopAbs_State s1 = classify(myD1, mu[0], mu[1]);
      TopAbs_State s2 = TopAbs_OUT;
      if (s1 != TopAbs_OUT)
      {
        myTol = parametricTolerance(*myS2, mu[2], mu[3], myTolArc);
        s2    = classify(myD2, mu[2], mu[3]);
      }

      // Between consecutive points the middle point is a vertex's
      // neighbour: a point on the boundary is tried again halfway to the
      // farther vertex.
      if (std::abs(tb - ta) == 1)
      {
        Standard_Real pa[4], pb[4];
        pointParameters(aVa.PointOn2S(), pa[0], pa[1], pa[2], pa[3]);
        pointParameters(aVb.PointOn2S(), pb[0], pb[1], pb[2], pb[3]);
        // k is the offset of a surface's pair in the parameter arrays: 0 for the first surface, 2
        // for the second. When the first said outside, the second still holds its preset outside
        // state, so both are tried again here.
        for (const int k : {0, 2})
        {
          TopAbs_State& aState = k == 0 ? s1 : s2;
          if (aState == TopAbs_IN)
            continue;
          const gp_Pnt2d       aM(mu[k], mu[k + 1]);
          const gp_Pnt2d       aA(pa[k], pa[k + 1]), aB(pb[k], pb[k + 1]);
          // If the middle point coincides with vertex A at (0, 0) and B is at (1, 0), B is the
          // farther one and the new test point is (0.5, 0), clear of both vertices.
          const gp_Pnt2d&      aFar = aA.Distance(aM) > aB.Distance(aM) ? aA : aB;
          const gp_Pnt2d       aT(0.5 * (aFar.XY() + aM.XY()));
          const Standard_Boolean anOnFirst = k == 0;
          myTol  = parametricTolerance(anOnFirst ? *myS1 : *myS2, aT.X(), aT.Y(), myTolArc);
          aState = classify(anOnFirst ? myD1 : myD2, aT.X(), aT.Y());
        }
      }

      if (s1 == TopAbs_OUT || s2 == TopAbs_OUT)
        continue;
      Standard_Real pa[4], pb[4];
      pointParameters(theL.PointAt(ta), pa[0], pa[1], pa[2], pa[3]);
      pointParameters(theL.PointAt(tb), pb[0], pb[1], pb[2], pb[3]);
      // Start, middle and end must all share their parameters on the first surface for the piece
      // to be dropped. Equal ends alone are not enough, because a closed loop has them too.
      const Standard_Boolean aDegenerate = std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) < 1e-12
                                           && std::abs(mu[0] - pb[0]) + std::abs(mu[1] - pb[1]) < 1e-12;
      if (aDegenerate)
        continue;
      makePiece(i, i + 1);
      // Has to follow makePiece at once, as it works on the last line in myResult.
      convertWalkingLineOnArc(myRef, myResult, myS1, myD1, myS2, myD2, myTolArc);
    }
    isolatedVertices(theL);
  }

  void restriction(const IntPatch_RLine& theL)
  {
    const Standard_Boolean on1 = theL.HasArcOnS1(), on2 = theL.HasArcOnS2();
    // A restriction line lies on some arc; one on none has nothing to cut.
    if (!on1 && !on2)
      return;
    startMarks(theL);
    const Standard_Integer n = theL.VertexCount();
    for (Standard_Integer i = 1; i < n; ++i)
    {
      // The line lies on a boundary arc of both surfaces, so there is no domain left to test it
      // against and each stretch is kept.
      if (on1 && on2)
      {
        addLine(i, i + 1);
        continue;
      }
      // The line is on an arc of one surface: what matters is the other
      // surface's domain.
      const IntPatch_Point& aA = theL.VertexAt(i);
      const IntPatch_Point& aB = theL.VertexAt(i + 1);
      const Standard_Real   a = aA.LineParameter(), b = aB.LineParameter();
      if (!(std::abs(b - a) > 1e-9))
        continue;
      const Handle(Adaptor2d_HCurve2d)&  anArc  = on1 ? theL.GetArcOnS1() : theL.GetArcOnS2();
      const Adaptor3d_HSurface&          anArcS = on1 ? *myS1 : *myS2;
      const Adaptor3d_HSurface&          anS    = on1 ? *myS2 : *myS1;
      const Handle(Adaptor3d_TopolTool)& aD     = on1 ? myD2 : myD1;

      // A point one thousandth of the way from A to B: for a = 0 and b = 10, t is 0.01. The line
      // parameters are used directly as arc parameters here.
      const Standard_Real t = (999.0 * a + b) * 0.001;
      const gp_Pnt2d      anArcUV = anArc->Value(t);
      const gp_Pnt        aQ      = anArcS.Value(anArcUV.X(), anArcUV.Y());
      const gp_Vec        aW(aA.Point3d(), aQ);

      Standard_Real u, v, ub, vb;
      if (on1)
      {
        aA.UVOnS2(u, v);
        aB.UVOnS2(ub, vb);
      }
      else
      {
        aA.UVOnS1(u, v);
        aB.UVOnS1(ub, vb);
      }
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      anS.D1(u, v, aP, aDU, aDV);
      aD->Init();
      if (aD->More())
        myTol = parametricTolerance(aD->Tol3d(aD->Value()), aDU, aDV);
      // Both end vertices must be acceptable on the other surface before the direction from A is
      // examined.
      TopAbs_State s = classify(aD, u, v);
      if (s != TopAbs_OUT)
        s = classify(aD, ub, vb);
      if (s == TopAbs_OUT)
        continue;

      // The parameters of A moved toward the point a little along the arc.
      const Standard_Real a11 = aDU.Dot(aDU), a22 = aDV.Dot(aDV), a12 = aDU.Dot(aDV);
      const Standard_Real b1 = aW.Dot(aDU), b2 = aW.Dot(aDV);
      const Standard_Real det = a11 * a22 - a12 * a12;
      // These tiny steps remain in use when the derivatives are nearly parallel or vanish and the
      // system cannot be solved.
      Standard_Real       du = 1e-10, dv = 1e-10;
      if (det < -1e-10 || det > 1e-10)
      {
        du = (b1 * a22 - b2 * a12) / det;
        dv = (b2 * a11 - b1 * a12) / det;
      }
      u += du;
      v += dv;
      s = classify(aD, u, v);
      du *= 0.05;
      dv *= 0.05;
      // The step is linear while the surface may curve, so a point found outside gets four more
      // chances, 5 percent of the step to either side in U and then in V. The first that is not
      // outside settles it.
      const Standard_Real aTries[4][2] = {{u + du, v}, {u - du, v}, {u, v + dv}, {u, v - dv}};
      for (int k = 0; k < 4 && s == TopAbs_OUT; ++k)
        s = classify(aD, aTries[k][0], aTries[k][1]);
      if (s != TopAbs_OUT)
        addLine(i, i + 1);
    }
  }

  void conic(const IntPatch_GLine& theL)
  {
    startMarks(theL);
    const Standard_Integer n = theL.VertexCount();
    // Here an undetermined state rejects a piece just as an outside state does; the other routines
    // reject on outside alone.
    auto outside = [](const TopAbs_State theS) { return theS == TopAbs_OUT || theS == TopAbs_UNKNOWN; };
    for (Standard_Integer i = 1; i < n; ++i)
    {
      const Standard_Real a = theL.VertexAt(i).LineParameter(), b = theL.VertexAt(i + 1).LineParameter();
      if (!(std::abs(a - b) > 1e-9))
        continue;
      Standard_Real u1, v1, u2, v2;
      quadricParameters(*myS1, *myS2, conicValue(theL, (a + b) * 0.5), u1, v1, u2, v2);
      // The tolerance is refreshed for each domain right before that domain is asked, since both
      // share myTol.
      arcTolerance(myD1, *myS1, u1, v1);
      const TopAbs_State s1 = classify(myD1, u1, v1);
      if (s1 != TopAbs_OUT)
        arcTolerance(myD2, *myS2, u2, v2);
      else
        myD2->Init();
      const TopAbs_State s2 = s1 == TopAbs_OUT ? TopAbs_OUT : classify(myD2, u2, v2);
      if (!outside(s1) && !outside(s2))
        makePiece(i, i + 1);
    }

    // The stretch that closes the turn, from the last vertex to the first.
    const Standard_Boolean aClosed = theL.Kind() == IntPatch_KindCircle || theL.Kind() == IntPatch_KindEllipse;
    if (aClosed && n > 0)
    {
      // Adding a turn to the first vertex makes the closing stretch increase: vertices at 1 and 4
      // give a = 4, b = 7.28 and a middle of 5.64.
      const Standard_Real a = theL.VertexAt(n).LineParameter(), b = THE_2PI + theL.VertexAt(1).LineParameter();
      const Standard_Real lo = lineStartParameter(theL), hi = lineEndParameter(theL);
      Standard_Real       c = (a + b) * 0.5;
      fitPeriodic(c, lo, hi);
      // The middle must lie within the line's own limits. On an arc limited to [1, 4], 5.64 is
      // brought down to -0.64, below the start, so the missing part of the circle is not added.
      if (lo <= c && c <= hi && std::abs(a - b) > 1e-9)
      {
        Standard_Real u1, v1, u2, v2;
        quadricParameters(*myS1, *myS2, conicValue(theL, (a + b) * 0.5), u1, v1, u2, v2);
        TopAbs_State s1, s2;
        classifyBoth(u1, v1, u2, v2, s1, s2);
        if (!outside(s1) && !outside(s2))
        {
          ++myPieces;
          myMarks[1] = myMarks[n] = myPieces;
          // The descending vertex order is what tells addLine that this piece passes through the
          // full turn.
          addLine(n, 1);
        }
      }
    }
    isolatedVertices(theL);
  }

  // ----- AddLine -----------------------------------------------------------

  // Adds to theNew the vertices of L coincident with vertex theR (as
  // theIsCoincident judges), each as theMake builds it from (Vr, Vk); they
  // take theR's mark.  Returns their number.
  template <class LineT, class Coincident, class Make>
  Standard_Integer appendCoincident(LineT& theNew, const Standard_Integer theR, Coincident theIsCoincident,
                                    Make theMake)
  {
    // LineT must be the concrete class of myL; addLine ensures this by switching on the kind
    // first.
    const LineT&          aL  = static_cast<const LineT&>(*myL);
    const IntPatch_Point& aVr = aL.VertexAt(theR);
    Standard_Integer      aNb = 0;
    for (Standard_Integer k = 1; k <= aL.VertexCount(); ++k)
    {
      if (k == theR)
        continue;
      const IntPatch_Point& aVk = aL.VertexAt(k);
      const Standard_Real   d   = aVr.Point3d().Distance(aVk.Point3d());
      const Standard_Real   t   = std::max(aVr.PointTolerance(), aVk.PointTolerance());
      if (!theIsCoincident(aVr, aVk, d, t))
        continue;
      theNew.AddVertex(theMake(aVr, aVk));
      // Sharing the mark keeps isolatedVertices from making a point piece out of a vertex that
      // already belongs to this one.
      myMarks[k] = myMarks[theR];
      ++aNb;
    }
    return aNb;
  }

  // Takes the vertex by value, so the source line's vertex keeps its parameter.
  static IntPatch_Point withParameter(IntPatch_Point theV, const Standard_Real thePar)
  {
    theV.SetLineParameter(thePar);
    return theV;
  }

  Standard_Integer appendConic(IntPatch_GLine& theNew, const Standard_Integer theR, const Standard_Real theOffset)
  {
    return appendCoincident(
        theNew, theR,
        [](const IntPatch_Point& theVr, const IntPatch_Point& theVk, const Standard_Real d, const Standard_Real t) {
          // Equal parameters count as coincident even when the 3D points are farther apart than
          // their tolerances. A coincident vertex takes the end's parameter plus the offset, which
          // is a full turn at the end of a closing piece.
          return d <= t || std::abs(theVr.LineParameter() - theVk.LineParameter()) < 1e-9;
        },
        [theOffset](const IntPatch_Point& theVr, const IntPatch_Point& theVk) {
          return withParameter(theVk, theVr.LineParameter() + theOffset);
        });
  }

  template <class LineT>
  Standard_Integer appendUnchanged(LineT& theNew, const Standard_Integer theR)
  {
    return appendCoincident(
        theNew, theR,
        [](const IntPatch_Point&, const IntPatch_Point&, const Standard_Real d, const Standard_Real t) {
          return d <= t;
        },
        [](const IntPatch_Point&, const IntPatch_Point& theVk) { return theVk; });
  }

  Standard_Integer appendWalking(IntPatch_WLine& theNew, const Standard_Integer theR, const Standard_Real thePar)
  {
    return appendCoincident(
        theNew, theR,
        [](const IntPatch_Point&, const IntPatch_Point&, const Standard_Real d, const Standard_Real t) {
          return d <= t;
        },
        [thePar](const IntPatch_Point& theVr, const IntPatch_Point& theVk) {
          // The vertex keeps its own remaining data but takes the position and the surface
          // parameters of the end vertex, so all vertices at one end of the piece agree exactly.
          IntPatch_Point aC = withParameter(theVk, thePar);
          Standard_Real  u1, v1, u2, v2;
          theVr.SurfaceParameters(u1, v1, u2, v2);
          aC.SetSurfaceParameters(u1, v1, u2, v2);
          aC.SetPoint3d(theVr.Point3d());
          return aC;
        });
  }

  Standard_Integer appendRestriction(IntPatch_RLine& theNew, const Standard_Integer theR)
  {
    return appendCoincident(
        theNew, theR,
        [](const IntPatch_Point&, const IntPatch_Point&, const Standard_Real d, const Standard_Real t) {
          // Strict, unlike the tests for the other kinds: two vertices at the same point with zero
          // tolerances do not count as coincident here.
          return d < t;
        },
        [](const IntPatch_Point& theVr, const IntPatch_Point& theVk) {
          return theVk.LineParameter() == theVr.LineParameter() ? theVk
                                                                  : withParameter(theVk, theVr.LineParameter());
        });
  }

  // A new line of L's kind from vertex i to vertex j of L, appended to the
  // result.
  void addLine(const Standard_Integer theI, const Standard_Integer theJ)
  {
    // Counts the vertices put into the new line: one or two ends here, plus the coincident ones
    // each append call reports. The total serves as the number of the last vertex.
    Standard_Integer aLast = theI == theJ ? 1 : 2;
    switch (myL->Kind())
    {
      case IntPatch_KindLine:
      case IntPatch_KindCircle:
      case IntPatch_KindEllipse:
      case IntPatch_KindParabola:
      case IntPatch_KindHyperbola: {
        const IntPatch_GLine&  aL = static_cast<const IntPatch_GLine&>(*myL);
        Handle(IntPatch_GLine) aG;
        switch (aL.Kind())
        {
          case IntPatch_KindLine:
            aG = newLineLike<IntPatch_GLine>(aL, aL.AsLine());
            break;
          case IntPatch_KindCircle:
            aG = newLineLike<IntPatch_GLine>(aL, aL.AsCircle());
            break;
          case IntPatch_KindEllipse:
            aG = newLineLike<IntPatch_GLine>(aL, aL.AsEllipse());
            break;
          case IntPatch_KindParabola:
            aG = newLineLike<IntPatch_GLine>(aL, aL.AsParabola());
            break;
          default:
            aG = newLineLike<IntPatch_GLine>(aL, aL.AsHyperbola());
            break;
        }
        aG->AddVertex(aL.VertexAt(theI));
        aLast += appendConic(*aG, theI, 0.0);
        if (theI != theJ)
        {
          // Only a circle or an ellipse can run from a later vertex to an earlier one. Its end
          // vertex is raised by a full turn so that parameters still increase: a piece from 4 to 1
          // ends at about 7.28.
          const Standard_Boolean aClosing =
              (aL.Kind() == IntPatch_KindCircle || aL.Kind() == IntPatch_KindEllipse) && theI > theJ;
          if (aClosing)
          {
            aG->AddVertex(withParameter(aL.VertexAt(theJ), aL.VertexAt(theJ).LineParameter() + THE_PI + THE_PI));
            aLast += appendConic(*aG, theJ, THE_2PI);
          }
          else
          {
            aG->AddVertex(aL.VertexAt(theJ));
            aLast += appendConic(*aG, theJ, 0.0);
          }
        }
        aG->SetFirstVertex(1);
        aG->SetLastVertex(aLast);
        myResult.Append(aG);
        break;
      }
      case IntPatch_KindAnalytic: {
        const IntPatch_ALine&  aL = static_cast<const IntPatch_ALine&>(*myL);
        // The piece is given the same curve as the source line and is limited by its vertices
        // alone, which is why they keep their parameters.
        Handle(IntPatch_ALine) anA = newLineLike<IntPatch_ALine>(aL, aL.Curve());
        anA->AddVertex(aL.VertexAt(theI));
        aLast += appendUnchanged(*anA, theI);
        if (theI != theJ)
        {
          anA->AddVertex(aL.VertexAt(theJ));
          aLast += appendUnchanged(*anA, theJ);
        }
        anA->SetFirstVertex(1);
        anA->SetLastVertex(aLast);
        myResult.Append(anA);
        break;
      }
      case IntPatch_KindWalking: {
        const IntPatch_WLine&    aL     = static_cast<const IntPatch_WLine&>(*myL);
        Handle(IntSurf_LineOn2S) aCurve = new IntSurf_LineOn2S();
        // Both end points are included and the copy is numbered from 1 again: points 4 to 9 become
        // six points, with the end vertices at 1 and 6.
        for (Standard_Integer k = trunc(aL.VertexAt(theI).LineParameter());
             k <= trunc(aL.VertexAt(theJ).LineParameter()); ++k)
          aCurve->Add(aL.Curve()->Value(k));
        Handle(IntPatch_WLine) aW = newLineLike<IntPatch_WLine>(aL, aCurve);
        // newLineLike carries over only tangency, transitions and situations, so arcs have to be
        // copied separately, and the periods further down. convertWalkingLineOnArc relies on the
        // arcs to choose the surfaces it examines.
        if (aL.HasArcOnS1())
          aW->SetArcOnS1(aL.GetArcOnS1());
        if (aL.HasArcOnS2())
          aW->SetArcOnS2(aL.GetArcOnS2());
        aW->AddVertex(withParameter(aL.VertexAt(theI), 1.0));
        aLast += appendWalking(*aW, theI, 1.0);
        if (theI != theJ)
        {
          const Standard_Real aEnd = aCurve->NbPoints();
          aW->AddVertex(withParameter(aL.VertexAt(theJ), aEnd));
          aLast += appendWalking(*aW, theJ, aEnd);
        }
        aW->SetFirstVertex(1);
        aW->SetLastVertex(aLast);
        aW->SetPeriod(aL.U1Period(), aL.V1Period(), aL.U2Period(), aL.V2Period());
        aW->ComputeVertexParameters(Precision::Confusion(), Standard_False);
        myResult.Append(aW);
        break;
      }
      case IntPatch_KindRestriction: {
        const IntPatch_RLine&  aL = static_cast<const IntPatch_RLine&>(*myL);
        Handle(IntPatch_RLine) aR = newLineLike<IntPatch_RLine>(aL);
        if (aL.HasArcOnS1())
          aR->SetArcOnS1(aL.GetArcOnS1());
        if (aL.HasArcOnS2())
          aR->SetArcOnS2(aL.GetArcOnS2());
        aR->AddVertex(aL.VertexAt(theI));
        aLast += appendRestriction(*aR, theI);
        for (Standard_Integer k = theI + 1; k < theJ; ++k)
        {
          aR->AddVertex(aL.VertexAt(k));
          ++aLast;
        }
        if (theI != theJ)
        {
          aR->AddVertex(aL.VertexAt(theJ));
          aLast += appendRestriction(*aR, theJ);
        }
        aR->SetFirstVertex(1);
        aR->SetLastVertex(aLast);
        aR->ComputeVertexParameters(Precision::Confusion());
        myResult.Append(aR);
        break;
      }
      default:
        Standard_ConstructionError::Raise("IntPatch_LineConstructor::AddLine");
    }
  }

  // The arguments are held by reference and must outlive this object, which therefore suits a
  // temporary used within one statement.
  const IntPatch_SequenceOfLine&     myRef;
  const Handle(IntPatch_Line)&       myL;
  const Handle(Adaptor3d_HSurface)&  myS1;
  const Handle(Adaptor3d_TopolTool)& myD1;
  const Handle(Adaptor3d_HSurface)&  myS2;
  const Handle(Adaptor3d_TopolTool)& myD2;
  const Standard_Real                myTolArc;
  IntPatch_SequenceOfLine&           myResult;
  // Per vertex of L (from 1): the number of the piece that took it, 0 for none.
  std::vector<Standard_Integer> myMarks;
  Standard_Integer              myPieces = 0;
  // The classification tolerance, carried from one stretch to the next.
  Standard_Real myTol = 100.0 * Precision::Parametric(Precision::Confusion());
};
} // namespace

IntPatch_LineConstructor::IntPatch_LineConstructor(const Standard_Integer) {}

// Each call replaces the stored pieces with those of L, so a caller going through several lines
// has to collect the result before the next call. The result may be empty.
void IntPatch_LineConstructor::Perform(const IntPatch_SequenceOfLine& slin, const Handle(IntPatch_Line)& L,
                                       const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& dom1,
                                       const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& dom2,
                                       const Standard_Real TolArc)
{
  // L may be one of the previous pieces, which the result is about to drop.
  const Handle(IntPatch_Line) aL = L;
  mySLin.Clear();
  Construction(slin, aL, S1, dom1, S2, dom2, TolArc, mySLin).Perform();
}
