/*
 * Turns boundary arcs of one quadric that lie on the other into restriction lines and ties them to
 * the lines already found. BuildRestrictionLines appends one line per segment and gives its ends
 * the vertices of existing lines, or fresh ones where none is near. MatchRestrictionLines works on
 * restriction lines already in Lines: it attaches vertices of conic and analytic lines that fall
 * on their arcs and, unless KeepRLines is set, removes those that RestrictionLineLeavesConic finds
 * to stay on a conic. Both change Lines in place, including the vertices of its older lines, and
 * use the arc parameter as line parameter.
 */
#include <IntPatch_ImpImpIntersection_RestrictionLines.hxx>

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Parabola.hxx>
#include <IntPatch_HInterTool.hxx>
#include <IntPatch_ImpImpIntersection_ArcPoints.hxx>
#include <IntPatch_ImpImpIntersection_Frame.hxx>
#include <Precision.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_SequenceOfPnt.hxx>

#include <cfloat>
#include <cmath>

namespace
{
typedef IntPatch_ImpImpIntersection_ArcPoints ArcPoints;

// The U derivative of Q at the arc's point at W.
Standard_Real uDerivative(const Handle(Adaptor2d_HCurve2d)& theArc, const Standard_Real theW,
                          const IntSurf_Quadric& theQ)
{
  const gp_Pnt2d aP = theArc->Value(theW);
  gp_Pnt         aP3;
  gp_Vec         aD1U, aD1V;
  theQ.D1(aP.X(), aP.Y(), aP3, aD1U, aD1V);
  return aD1U.Magnitude();
}

// True when the U derivative of Q vanishes at all eleven samples of [A, B]
// along the arc: the arc lies on a degenerate edge of the quadric.
Standard_Boolean isDegenerate(const Handle(Adaptor2d_HCurve2d)& theArc, const Standard_Real theA,
                              const Standard_Real theB, const IntSurf_Quadric& theQ)
{
  // Both ends are among the samples, and the first one with a real derivative ends the test. On a
  // sphere of radius 2 the derivative has length 2 cos(v): an arc along the pole fails everywhere,
  // while a meridian vanishes only at the pole and is not degenerate.
  for (Standard_Integer j = 0; j <= 10; ++j)
    if (uDerivative(theArc, theA + (theB - theA) * j * 0.1, theQ) > 1e-7)
      return Standard_False;
  return Standard_True;
}

// The transitions of a line along T through V's arc on one surface (Q its
// quadric) given to W.
void setArcTransitions(const IntPatch_Point& theV, const Standard_Boolean theOnFirst, const IntSurf_Quadric& theQ,
                       const gp_Vec& theT, IntPatch_Point& theW)
{
  const Handle(Adaptor2d_HCurve2d)& anArc = theOnFirst ? theV.GetArcOnS1() : theV.GetArcOnS2();
  const Standard_Real               aPar  = theOnFirst ? theV.ArcParameterOnS1() : theV.ArcParameterOnS2();
  gp_Vec                            aD1U, aD1V;
  // ArcTangent also fills the two surface derivatives, whose cross product is the normal needed
  // below, so it has to run first. The arc and its parameter stay those of V; only the transitions
  // are worked out again for the new line's direction.
  const gp_Vec                      anA = ArcPoints::ArcTangent(anArc, aPar, theQ, aD1U, aD1V);
  IntSurf_Transition                aTL, aTA;
  ArcPoints::Transitions(aD1U.Crossed(aD1V), theT, anA, aTL, aTA);
  theW.SetArc(theOnFirst, anArc, aPar, aTL, aTA);
}

// A fresh end vertex of R at limit point E, marked as its first or last.
void addFreshVertex(const IntPatch_ThePathPointOfTheSOnBounds& theE, const Standard_Real theW,
                    const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2, const Standard_Boolean theOnFirst,
                    const Standard_Boolean theFirst, const Handle(IntPatch_RLine)& theR)
{
  IntPatch_Point aV =
      IntPatch_ImpImpIntersection_Frame::MakePoint(theQ1, theQ2, theE.Point3d(), theE.PointTolerance(), Standard_False);
  aV.SetLineParameter(theW);
  // Only a limit that is not a new point is asked for its vertex and arc here. Its transitions are
  // left at their defaults.
  if (!theE.IsNewPoint())
  {
    const IntSurf_Transition aNone;
    aV.SetArc(theOnFirst, theE.GetArc(), theE.ArcParameter(), aNone, aNone);
    aV.SetVertex(theOnFirst, theE.GetVertex());
  }
  theR->AddVertex(aV);
  // Vertices are numbered from 1, so right after AddVertex the count is the index of the one just
  // added.
  if (theFirst)
    theR->SetFirstVertex(theR->VertexCount());
  else
    theR->SetLastVertex(theR->VertexCount());
}

// One end of a new restriction line matched against the vertices of L:
// each vertex within TolArc of the end becomes multiple, and its copy at
// the end's arc parameter W (with the transitions of the new line through
// the vertex's arcs) is appended to R, the first one marked as the end.
Standard_Boolean matchEnd(const Handle(IntPatch_Line)& theL, const gp_Pnt& theEnd, const Standard_Real theW,
                          const gp_Vec& theT, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                          const Standard_Real theTolArc, const Standard_Boolean theFirst,
                          const Handle(IntPatch_RLine)& theR)
{
  Standard_Boolean aMatched = Standard_False;
  for (Standard_Integer m = 1; m <= ArcPoints::NbVertex(theL); ++m)
  {
    // The search goes on after a match, since several vertices of L may sit at the same end. A
    // distance of exactly TolArc still counts as a match.
    IntPatch_Point aV = ArcPoints::Vertex(theL, m);
    if (theTolArc < theEnd.Distance(aV.Point3d()))
      continue;
    // The flag is set before the copy is made, so the vertex in L and its copy in R are both
    // multiple. L keeps its own line parameter; only the copy gets W.
    aV.SetMultiplePoint(Standard_True);
    ArcPoints::ReplaceVertex(theL, m, aV);
    IntPatch_Point aW = aV;
    aW.SetLineParameter(theW);
    if (aV.IsOnBoundS1())
      setArcTransitions(aV, Standard_True, theQ1, theT, aW);
    if (aV.IsOnBoundS2())
      setArcTransitions(aV, Standard_False, theQ2, theT, aW);
    theR->AddVertex(aW);
    if (!aMatched)
    {
      if (theFirst)
        theR->SetFirstVertex(theR->VertexCount());
      else
        theR->SetLastVertex(theR->VertexCount());
    }
    aMatched = Standard_True;
  }
  return aMatched;
}

// Relies on the enumeration listing the conic kinds up to the hyperbola. MatchRestrictionLines
// downcasts to IntPatch_GLine on the strength of this answer.
Standard_Boolean isConic(const IntPatch_LineKind theK) noexcept
{
  return theK <= IntPatch_KindHyperbola;
}
} // namespace

void IntPatch_ImpImpIntersection_RestrictionLines::BuildRestrictionLines(
    const IntPatch_SequenceOfSegmentOfTheSOnBounds& Segments, IntPatch_SequenceOfLine& Lines,
    const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2, const Standard_Boolean OnFirst, const Standard_Real TolArc)
{
  const IntSurf_Quadric& aQa = OnFirst ? Q1 : Q2;
  for (Standard_Integer s = 1; s <= Segments.Length(); ++s)
  {
    const IntPatch_TheSegmentOfTheSOnBounds& aSeg    = Segments.Value(s);
    const Handle(Adaptor2d_HCurve2d)&        anArc   = aSeg.GetArc();
    const Standard_Boolean                   aHasF   = aSeg.HasFirstLimitPoint();
    const Standard_Boolean                   aHasL   = aSeg.HasLastLimitPoint();
    // The 0 for a missing limit is only a filler: each later use of aW1 or aW2 is guarded by aHasF
    // or aHasL.
    const Standard_Real                      aW1     = aHasF ? aSeg.FirstLimitPoint().ArcParameter() : 0.0;
    const Standard_Real                      aW2     = aHasL ? aSeg.LastLimitPoint().ArcParameter() : 0.0;
    Standard_Boolean                         aDegen  = Standard_False;
    Handle(IntPatch_RLine)                   aR;

    if (aHasF && aHasL)
    {
      const Standard_Real aWm = 0.5 * (aW1 + aW2);
      gp_Vec              aD1U, aD1V;
      const gp_Vec        aT = ArcPoints::ArcTangent(anArc, aWm, aQa, aD1U, aD1V);
      // A vanishing U derivative at the middle may be a single point or the whole arc, so the arc
      // is sampled before it is called degenerate. Either way no transitions are given. A
      // degenerate arc is not matched below, and both its ends get fresh vertices.
      if (aD1U.Magnitude() < 1e-7)
      {
        aDegen = isDegenerate(anArc, aW1, aW2, aQa);
        aR     = new IntPatch_RLine(Standard_False);
      }
      else
      {
        const gp_Pnt2d      aP = anArc->Value(aWm);
        const gp_Pnt        aM = aQa.Value(aP.X(), aP.Y());
        // The sign compares the arc's direction with the cross product of the normals. With N1 =
        // (0, 0, 1) and N2 = (0, 1, 0) the product is (1, 0, 0): an arc running along +X gives 1
        // and so Out/In, the same arc run backwards In/Out. Where the surfaces are tangent the
        // product vanishes and the transitions stay undecided.
        const Standard_Real aS = aT.Dot(Q2.Normale(aM).Crossed(Q1.Normale(aM)));
        if (aS > 1e-9)
          aR = new IntPatch_RLine(Standard_False, IntSurf_Out, IntSurf_In);
        else if (aS < -1e-9)
          aR = new IntPatch_RLine(Standard_False, IntSurf_In, IntSurf_Out);
        else
          aR = new IntPatch_RLine(Standard_False, IntSurf_Undecided, IntSurf_Undecided);
      }
    }
    else
      aR = new IntPatch_RLine(Standard_False);
    if (OnFirst)
      aR->SetArcOnS1(anArc);
    else
      aR->SetArcOnS2(anArc);

    // Ends shared with the vertices of the lines already there: the first
    // line holding a vertex at an end gives it.
    Standard_Boolean aFDone = Standard_False, aLDone = Standard_False;
    if ((aHasF || aHasL) && !aDegen)
    {
      gp_Vec aD1U, aD1V;
      const gp_Vec aT1 = aHasF ? ArcPoints::ArcTangent(anArc, aW1, aQa, aD1U, aD1V) : gp_Vec();
      const gp_Vec aT2 = aHasL ? ArcPoints::ArcTangent(anArc, aW2, aQa, aD1U, aD1V) : gp_Vec();
      // Lines also holds the restriction lines appended for earlier segments, so arcs that meet at
      // a corner share a vertex. The loop stops once both ends are matched.
      for (Standard_Integer l = 1; l <= Lines.Length() && !(aFDone && aLDone); ++l)
      {
        const Handle(IntPatch_Line)& aL = Lines.Value(l);
        if (aL->Kind() == IntPatch_KindWalking)
          continue;
        Standard_Boolean aF = Standard_False, aLa = Standard_False;
        if (aHasF && !aFDone)
          aF = matchEnd(aL, aSeg.FirstLimitPoint().Point3d(), aW1, aT1, Q1, Q2, TolArc, Standard_True, aR);
        if (aHasL && !aLDone)
          aLa = matchEnd(aL, aSeg.LastLimitPoint().Point3d(), aW2, aT2, Q1, Q2, TolArc, Standard_False, aR);
        aFDone = aFDone || aF;
        aLDone = aLDone || aLa;
      }
    }
    // Each limit gets at least one vertex, matched or fresh. A side without a limit gets none,
    // which MatchRestrictionLines reads as unbounded.
    if (aHasF && !aFDone)
      addFreshVertex(aSeg.FirstLimitPoint(), aW1, Q1, Q2, OnFirst, Standard_True, aR);
    if (aHasL && !aLDone)
      addFreshVertex(aSeg.LastLimitPoint(), aW2, Q1, Q2, OnFirst, Standard_False, aR);
    Lines.Append(aR);
  }
}

// Ext is used only for ellipses, parabolas and hyperbolas, and the caller must have initialised it
// on that very curve. Lines and circles are measured directly.
Standard_Real IntPatch_ImpImpIntersection_RestrictionLines::SquareDistanceToConic(const IntPatch_GLine& C,
                                                                                  const gp_Pnt& P,
                                                                                  Extrema_ExtPC& Ext)
{
  switch (C.Kind())
  {
    case IntPatch_KindLine:
      return C.AsLine().SquareDistance(P);
    case IntPatch_KindCircle:
    {
      const gp_Circ       aC = C.AsCircle();
      const gp_Vec        aV(aC.Location(), P);
      const Standard_Real x = aV.Dot(gp_Vec(aC.XAxis().Direction()));
      const Standard_Real y = aV.Dot(gp_Vec(aC.YAxis().Direction()));
      const Standard_Real z = aV.Dot(gp_Vec(aC.Axis().Direction()));
      // The distance splits into a part in the circle's plane and a height. For radius 5 and a
      // point at (6, 8, 2) in the circle's frame, r is 10 - 5 = 5 and the result 25 + 4 = 29.
      const Standard_Real r = std::sqrt(x * x + y * y) - aC.Radius();
      return r * r + z * z;
    }
    default:
    {
      Ext.Perform(P);
      // Finding no extremum gives the largest value, so the point counts as lying off the conic.
      if (!Ext.IsDone() || Ext.NbExt() == 0)
        return DBL_MAX;
      Standard_Real aMin = Ext.SquareDistance(1);
      for (Standard_Integer i = 2; i <= Ext.NbExt(); ++i)
        aMin = std::min(aMin, Ext.SquareDistance(i));
      return aMin;
    }
  }
}

Standard_Boolean IntPatch_ImpImpIntersection_RestrictionLines::RestrictionLineLeavesConic(
    const IntSurf_Quadric& Q1, const IntSurf_Quadric& Q2, const Handle(IntPatch_GLine)& C,
    const Handle(IntPatch_RLine)& R, const Standard_Real Tw)
{
  const Standard_Real    aTol2    = Tw * Tw;
  const Standard_Boolean hasCurve = R->HasCurve();
  // n is the index of the last point before the end one. The final loop runs from 2 to n and so
  // tests inner points only: five points give n = 4 and tests of 2, 3 and 4.
  const Standard_Integer n        = (hasCurve ? R->PointCount() : R->VertexCount()) - 1;
  auto                   aPoint   = [&](const Standard_Integer i) -> gp_Pnt {
    return hasCurve ? R->PointAt(i).Value() : R->VertexAt(i).Point3d();
  };
  // Fewer than two points give no evidence of leaving the conic, and the answer is false.
  if (n < 1)
    return Standard_False;

  Handle(Geom_Curve) aCurve;
  switch (C->Kind())
  {
    case IntPatch_KindEllipse:
      aCurve = new Geom_Ellipse(C->AsEllipse());
      break;
    case IntPatch_KindParabola:
      aCurve = new Geom_Parabola(C->AsParabola());
      break;
    case IntPatch_KindHyperbola:
      aCurve = new Geom_Hyperbola(C->AsHyperbola());
      break;
    default:
      break;
  }
  // The extrema object keeps a pointer to the adaptor, so the adaptor is declared here, where it
  // lives as long as the calls that use it. For a line or circle both stay unloaded.
  GeomAdaptor_Curve anAdaptor;
  Extrema_ExtPC     anExt;
  if (!aCurve.IsNull())
  {
    anAdaptor.Load(aCurve);
    anExt.Initialize(anAdaptor, aCurve->FirstParameter(), aCurve->LastParameter(), 1e-10);
  }

  if (n == 1)
  {
    // Two points have no inner one. If they nearly coincide the line counts as staying on the
    // conic; otherwise a point in the middle of the arc's range is measured instead.
    if (aPoint(1).SquareDistance(aPoint(2)) < aTol2)
      return Standard_False;
    const Handle(Adaptor2d_HCurve2d)& anArc = R->HasArcOnS1() ? R->GetArcOnS1() : R->GetArcOnS2();
    const gp_Pnt2d aP = anArc->Value(0.5 * (anArc->FirstParameter() + anArc->LastParameter()));
    const gp_Pnt   aM = (R->HasArcOnS1() ? Q1 : Q2).Value(aP.X(), aP.Y());
    return SquareDistanceToConic(*C, aM, anExt) > aTol2;
  }
  for (Standard_Integer i = 2; i <= n; ++i)
    if (SquareDistanceToConic(*C, aPoint(i), anExt) > aTol2)
      return Standard_True;
  return Standard_False;
}

void IntPatch_ImpImpIntersection_RestrictionLines::MatchRestrictionLines(IntPatch_SequenceOfLine& Lines,
                                                                         const IntSurf_Quadric& Q1,
                                                                         const IntSurf_Quadric& Q2,
                                                                         const Standard_Real TolArc,
                                                                         const Standard_Boolean KeepRLines)
{
  // The width for comparing with a conic is a hundred times TolArc, capped: 1e-4 gives 0.01, while
  // 0.01 would give 1 and is cut to 0.1.
  const Standard_Real aTw = std::min(100.0 * TolArc, 0.1);
  // These two lists run in parallel and are cleared for each restriction line. They hold the
  // points already projected on its arc with their parameters, so vertices of different lines at
  // one place get the same parameter.
  TColgp_SequenceOfPnt   anAttached;
  TColStd_SequenceOfReal anAttachedPar;
  Standard_Integer       r = 1;
  while (r <= Lines.Length())
  {
    Handle(IntPatch_RLine) aR = Handle(IntPatch_RLine)::DownCast(Lines.Value(r));
    if (aR.IsNull())
    {
      ++r;
      continue;
    }
    anAttached.Clear();
    anAttachedPar.Clear();
    Standard_Boolean aRemove = Standard_False;
    for (Standard_Integer l = 1; l <= Lines.Length() && !aRemove; ++l)
    {
      const Handle(IntPatch_Line)& aL = Lines.Value(l);
      // Skips walking and restriction lines, the current one included, so vertices are taken only
      // from conic and analytic lines.
      if (aL->Kind() > IntPatch_KindAnalytic)
        continue;
      const Standard_Boolean            onS1   = aR->HasArcOnS1();
      const Handle(Adaptor2d_HCurve2d)& anArc  = onS1 ? aR->GetArcOnS1() : aR->GetArcOnS2();
      const IntSurf_Quadric&            aQr    = onS1 ? Q1 : Q2;
      const IntSurf_Quadric&            aQo    = onS1 ? Q2 : Q1;
      // A missing end becomes an infinite bound, which lets any projected parameter pass the range
      // test further down.
      const Standard_Real               aFirst = aR->HasFirstVertex() ? aR->FirstVertex().LineParameter() : -DBL_MAX;
      const Standard_Real               aLast  = aR->HasLastVertex() ? aR->LastVertex().LineParameter() : DBL_MAX;

      // A missing end is sampled over the arc's own range (finite).
      Standard_Real aA = aR->HasFirstVertex() ? aFirst : anArc->FirstParameter();
      Standard_Real aB = aR->HasLastVertex() ? aLast : anArc->LastParameter();
      // With both ends infinite the samples cover [-1, 0]; with only the first infinite and the
      // second at 4 they cover [3, 4]. These values serve the degeneracy test alone.
      if (Precision::IsInfinite(aA))
        aA = Precision::IsInfinite(aB) ? -1.0 : aB - 1.0;
      if (Precision::IsInfinite(aB))
        aB = aA + 1.0;

      if (!isDegenerate(anArc, aA, aB, aQr))
      {
        const Standard_Integer aNbV = ArcPoints::NbVertex(aL);
        for (Standard_Integer m = 1; m <= aNbV; ++m)
        {
          IntPatch_Point aV = ArcPoints::Vertex(aL, m);
          // A vertex already on a boundary of this surface keeps the arc it has there.
          if (onS1 ? aV.IsOnBoundS1() : aV.IsOnBoundS2())
            continue;
          const gp_Pnt     aP    = aV.Point3d();
          Standard_Boolean aMade = Standard_False;
          IntPatch_Point   aW;
          for (Standard_Integer k = 1; k <= anAttached.Length() && !aMade; ++k)
            if (TolArc > aP.Distance(anAttached.Value(k)))
            {
              aW = aV;
              aW.SetLineParameter(anAttachedPar.Value(k));
              aMade = Standard_True;
            }
          if (!aMade)
          {
            Standard_Real aU, aVv;
            if (onS1)
              aV.UVOnS1(aU, aVv);
            else
              aV.UVOnS2(aU, aVv);
            Standard_Real aPar;
            gp_Pnt2d      aQ;
            // The order of the conditions matters: Project has to succeed before aQ and aPar can
            // be read. The range test accepts both ends of the restriction line.
            if (IntPatch_HInterTool::Project(anArc, gp_Pnt2d(aU, aVv), aPar, aQ)
                && aP.Distance(aQr.Value(aQ.X(), aQ.Y())) <= 100.0 * aTw && aFirst <= aPar && aPar <= aLast)
            {
              aW = aV;
              aW.SetLineParameter(aPar);
              anAttached.Append(aP);
              anAttachedPar.Append(aPar);
              aMade = Standard_True;
              // Every restriction line on this very arc gets it at once.
              for (Standard_Integer q = 1; q <= Lines.Length(); ++q)
              {
                Handle(IntPatch_RLine) aRq = Handle(IntPatch_RLine)::DownCast(Lines.Value(q));
                if (!aRq.IsNull() && (onS1 ? aRq->HasArcOnS1() : aRq->HasArcOnS2())
                    && (onS1 ? aRq->GetArcOnS1() : aRq->GetArcOnS2()) == anArc)
                  aRq->AddVertex(aW);
              }
            }
          }
          if (!aMade)
            continue;
          aV.SetMultiplePoint(Standard_True);
          aW.SetMultiplePoint(Standard_True);
          ArcPoints::ReplaceVertex(aL, m, aV);
          // The vertex also lies on an arc of the other surface. Its transitions there described
          // the old line, so the copy gets new ones for the direction of this restriction line.
          if (onS1 ? aV.IsOnBoundS2() : aV.IsOnBoundS1())
          {
            gp_Vec       aD1U, aD1V;
            const gp_Vec aT = ArcPoints::ArcTangent(anArc, aW.LineParameter(), aQr, aD1U, aD1V);
            setArcTransitions(aV, !onS1, aQo, aT, aW);
          }
          aR->AddVertex(aW);
        }
      }
      // A restriction line that stays on a conic repeats it, and removing it ends the inner loop.
      // Multiple marks already set on vertices of other lines remain.
      if (!KeepRLines && isConic(aL->Kind()))
        aRemove = !RestrictionLineLeavesConic(Q1, Q2, Handle(IntPatch_GLine)::DownCast(aL), aR, aTw);
    }
    // After a removal the next line moves into position r, so r advances only when the line is
    // kept.
    if (aRemove)
      Lines.Remove(r);
    else
      ++r;
  }
}
