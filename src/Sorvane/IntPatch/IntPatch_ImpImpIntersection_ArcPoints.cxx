/*
 * Places the points found on one face's boundary arcs as vertices on the intersection lines.
 * AttachArcPointsToLines drives the work: a point is first offered to multiple vertices, then
 * located on the lines, then, for the second face, offered to vertices already there, and only if
 * none takes it does it become a new vertex. Arrays of done marks, shared by these steps, keep a
 * point that was placed along with an earlier one from being handled again. The first face has to
 * be attached before the second if their vertices are to be joined. Changes to a vertex are made
 * on a copy and written back through ReplaceVertex.
 */
#include <IntPatch_ImpImpIntersection_ArcPoints.hxx>

#include <IntPatch_ALine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_HInterTool.hxx>
#include <IntPatch_ImpImpIntersection_LinePoints.hxx>
#include <IntPatch_RLine.hxx>
#include <IntSurf.hxx>
#include <Standard_DomainError.hxx>

#include <cmath>

namespace
{
typedef IntPatch_ImpImpIntersection_ArcPoints  ArcPoints;
typedef IntPatch_ImpImpIntersection_LinePoints LinePoints;

const Standard_Real THE_TWO_PI     = 6.283185307179586;
const Standard_Real THE_RESOLUTION = 2.2250738585072014e-308;

Standard_Boolean onBound(const IntPatch_Point& theV, const Standard_Boolean theOnFirst) noexcept
{
  return theOnFirst ? theV.IsOnBoundS1() : theV.IsOnBoundS2();
}

// Every later point of the same domain vertex as point I, not yet done,
// given to V (vertex and arc, transitions with N and T, the arc tangent
// through D1U and D1V) and appended to L; marked in Mark.  Answers whether
// any was.
Standard_Boolean addSharedVertex(const IntPatch_SequenceOfPathPointOfTheSOnBounds& thePoints,
                                 const Handle(Adaptor3d_TopolTool)& theD, const Standard_Integer theI,
                                 const TColStd_Array1OfInteger& theDone, TColStd_Array1OfInteger& theMark,
                                 const Standard_Boolean theOnFirst, const gp_Vec& theN, const gp_Vec& theT,
                                 const gp_Vec& theD1U, const gp_Vec& theD1V, IntPatch_Point& theV,
                                 const Handle(IntPatch_Line)& theL)
{
  const IntPatch_ThePathPointOfTheSOnBounds& aPi = thePoints.Value(theI);
  // A new point lies inside an arc and has no domain vertex to compare, so nothing can share it.
  if (aPi.IsNewPoint())
    return Standard_False;
  Standard_Boolean anAny = Standard_False;
  for (Standard_Integer k = theI + 1; k <= thePoints.Length(); ++k)
  {
    const IntPatch_ThePathPointOfTheSOnBounds& aPk = thePoints.Value(k);
    // theDone tells which points are still free, theMark records those placed now.
    // MergeIntoMultipleVertex passes two arrays, so a point placed on one line stays free for the
    // next line; the other callers pass the same array twice, so a point is placed once.
    if (theDone(k) == 1 || aPk.IsNewPoint() || !theD->Identical(aPi.GetVertex(), aPk.GetVertex()))
      continue;
    // Only the vertex, the arc and the transitions are exchanged; position, surface parameters and
    // line parameter stay those of point I.
    theV.SetVertex(theOnFirst, aPk.GetVertex());
    IntSurf_Transition aTL, aTA;
    // The arc brings its own 2D direction, while the surface derivatives are those taken at point
    // I, because both points count as one place on the surface.
    ArcPoints::Transitions(theN, theT, ArcPoints::ArcTangent(aPk.GetArc(), aPk.ArcParameter(), theD1U, theD1V), aTL,
                           aTA);
    theV.SetArc(theOnFirst, aPk.GetArc(), aPk.ArcParameter(), aTL, aTA);
    ArcPoints::AddVertex(theL, theV);
    theMark(k) = 1;
    anAny      = Standard_True;
  }
  return anAny;
}

// Point I's vertex, arc and transitions given to V.
void setArcOfPoint(const IntPatch_ThePathPointOfTheSOnBounds& theP, const Standard_Boolean theOnFirst,
                   const IntSurf_Quadric& theQa, const gp_Vec& theN, const gp_Vec& theT, IntPatch_Point& theV,
                   gp_Vec& theD1U, gp_Vec& theD1V)
{
  if (!theP.IsNewPoint())
    theV.SetVertex(theOnFirst, theP.GetVertex());
  IntSurf_Transition aTL, aTA;
  // The derivatives computed here go back to the caller, which needs them for addSharedVertex.
  ArcPoints::Transitions(theN, theT, ArcPoints::ArcTangent(theP.GetArc(), theP.ArcParameter(), theQa, theD1U, theD1V),
                         aTL, aTA);
  theV.SetArc(theOnFirst, theP.GetArc(), theP.ArcParameter(), aTL, aTA);
}

// A turn is applied only if theX is outside the range and the turn brings it nearer to the middle.
// On [0, 2 pi], -0.1 becomes about 6.183. On [0, 1], -0.2 stays, being 0.7 from the middle against
// 5.58 after a turn, so the result may still lie outside the range.
void wrap(const Standard_Real theF, const Standard_Real theL, Standard_Real& theX) noexcept
{
  const Standard_Real m = 0.5 * (theF + theL);
  while (theX < theF && m - theX > (theX + THE_TWO_PI) - m)
    theX += THE_TWO_PI;
  while (theX > theL && theX - m > m - (theX - THE_TWO_PI))
    theX -= THE_TWO_PI;
}

void wrapOnSurface(const Handle(Adaptor3d_HSurface)& theS, Standard_Real& theU, Standard_Real& theV)
{
  const GeomAbs_SurfaceType aT = theS->GetType();
  if (aT == GeomAbs_Cylinder || aT == GeomAbs_Cone || aT == GeomAbs_Sphere || aT == GeomAbs_Torus)
    wrap(theS->FirstUParameter(), theS->LastUParameter(), theU);
  if (aT == GeomAbs_Torus)
    wrap(theS->FirstVParameter(), theS->LastVParameter(), theV);
}
} // namespace

// Chain rule: the arc's 2D derivative (u', v') gives u' * D1U + v' * D1V. D1U and D1V are outputs,
// to be reused for other arcs through the same point.
gp_Vec IntPatch_ImpImpIntersection_ArcPoints::ArcTangent(const Handle(Adaptor2d_HCurve2d)& Arc,
                                                         const Standard_Real W, const IntSurf_Quadric& Q,
                                                         gp_Vec& D1U, gp_Vec& D1V)
{
  gp_Pnt2d aP;
  gp_Vec2d aD;
  Arc->D1(W, aP, aD);
  gp_Pnt aP3;
  Q.D1(aP.X(), aP.Y(), aP3, D1U, D1V);
  return aD.X() * D1U + aD.Y() * D1V;
}

gp_Vec IntPatch_ImpImpIntersection_ArcPoints::ArcTangent(const Handle(Adaptor2d_HCurve2d)& Arc,
                                                         const Standard_Real W, const gp_Vec& D1U, const gp_Vec& D1V)
{
  gp_Pnt2d aP;
  gp_Vec2d aD;
  Arc->D1(W, aP, aD);
  return aD.X() * D1U + aD.Y() * D1V;
}

void IntPatch_ImpImpIntersection_ArcPoints::Transitions(const gp_Vec& N, const gp_Vec& T, const gp_Vec& A,
                                                        IntSurf_Transition& TLine, IntSurf_Transition& TArc)
{
  // gp_Dir cannot be built from a null vector, so a normal shorter than 1e-8 is dealt with before
  // it is normalised.
  if (N.SquareMagnitude() < 1e-16)
  {
    TLine.SetValue(Standard_True, IntSurf_Undecided);
    TArc.SetValue(Standard_True, IntSurf_Undecided);
    return;
  }
  IntSurf::MakeTransition(T, A, gp_Dir(N), TLine, TArc);
}

// A walking line counts as having no vertices, so loops over the count pass it by and do not reach
// the accessors below, which raise for that kind. Kinds not named here are cast to IntPatch_GLine
// without a check.
Standard_Integer IntPatch_ImpImpIntersection_ArcPoints::NbVertex(const Handle(IntPatch_Line)& L)
{
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic:
      return static_cast<const IntPatch_ALine&>(*L).VertexCount();
    case IntPatch_KindRestriction:
      return static_cast<const IntPatch_RLine&>(*L).VertexCount();
    case IntPatch_KindWalking:
      return 0;
    default:
      return static_cast<const IntPatch_GLine&>(*L).VertexCount();
  }
}

// The reference points into the line. Callers take a copy, change it and hand it to ReplaceVertex,
// which keeps the index.
const IntPatch_Point& IntPatch_ImpImpIntersection_ArcPoints::Vertex(const Handle(IntPatch_Line)& L,
                                                                    const Standard_Integer I)
{
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic:
      return static_cast<const IntPatch_ALine&>(*L).VertexAt(I);
    case IntPatch_KindRestriction:
      return static_cast<const IntPatch_RLine&>(*L).VertexAt(I);
    case IntPatch_KindWalking:
      Standard_DomainError::Raise("");
      [[fallthrough]];
    default:
      return static_cast<const IntPatch_GLine&>(*L).VertexAt(I);
  }
}

void IntPatch_ImpImpIntersection_ArcPoints::ReplaceVertex(const Handle(IntPatch_Line)& L, const Standard_Integer I,
                                                          const IntPatch_Point& V)
{
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic:
      static_cast<IntPatch_ALine&>(*L).Replace(I, V);
      break;
    case IntPatch_KindRestriction:
      static_cast<IntPatch_RLine&>(*L).Replace(I, V);
      break;
    case IntPatch_KindWalking:
      Standard_DomainError::Raise("");
      break;
    default:
      static_cast<IntPatch_GLine&>(*L).Replace(I, V);
      break;
  }
}

void IntPatch_ImpImpIntersection_ArcPoints::AddVertex(const Handle(IntPatch_Line)& L, const IntPatch_Point& V)
{
  switch (L->Kind())
  {
    case IntPatch_KindAnalytic:
      static_cast<IntPatch_ALine&>(*L).AddVertex(V);
      break;
    case IntPatch_KindRestriction:
      static_cast<IntPatch_RLine&>(*L).AddVertex(V);
      break;
    case IntPatch_KindWalking:
      Standard_DomainError::Raise("");
      break;
    default:
      static_cast<IntPatch_GLine&>(*L).AddVertex(V);
      break;
  }
}

void IntPatch_ImpImpIntersection_ArcPoints::WrapParametersInPeriods(const Handle(Adaptor3d_HSurface)& S1,
                                                                    const Handle(Adaptor3d_HSurface)& S2,
                                                                    Standard_Real& U1, Standard_Real& V1,
                                                                    Standard_Real& U2, Standard_Real& V2)
{
  wrapOnSurface(S1, U1, V1);
  wrapOnSurface(S2, U2, V2);
}

// Goes through the vertices of all lines, since several lines can meet at one multiple vertex and
// each of them needs the arc of point I.
Standard_Boolean IntPatch_ImpImpIntersection_ArcPoints::MergeIntoMultipleVertex(
    const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points, const Handle(Adaptor3d_TopolTool)& D,
    const IntSurf_Quadric& Qa, const gp_Vec& N, IntPatch_SequenceOfLine& Lines, TColStd_Array1OfInteger& Done,
    TColStd_Array1OfInteger& Found, const Standard_Integer I, const Standard_Boolean OnFirst)
{
  const IntPatch_ThePathPointOfTheSOnBounds& aPi = Points.Value(I);
  const gp_Pnt&                              aP  = aPi.Point3d();
  // Marks are collected in a copy, so that Done keeps its state on entry while the lines are
  // searched; it is updated only at the normal end of the method.
  TColStd_Array1OfInteger                    aWork(Done);
  Standard_Boolean                           aResult = Standard_True;
  for (Standard_Integer l = 1; l <= Lines.Length(); ++l)
  {
    const Handle(IntPatch_Line)& aL = Lines.Value(l);
    // The count is taken before the loop, so vertices that addSharedVertex appends to this line
    // are not visited.
    const Standard_Integer       aNb = NbVertex(aL);
    for (Standard_Integer m = 1; m <= aNb; ++m)
    {
      IntPatch_Point aV = Vertex(aL, m);
      if (!aV.IsMultiplePoint() || onBound(aV, OnFirst) || aV.PointTolerance() < aP.Distance(aV.Point3d()))
        continue;
      // The last vertex matched decides the answer: each match sets it to false, and only a
      // companion point placed with that match sets it back to true.
      aResult = Standard_False;
      Standard_Real aT;
      gp_Vec        aTang;
      if (!LinePoints::ParameterAndTangentOnLine(aP, aL, aV.PointTolerance(), aT, aTang))
        return Standard_False;
      gp_Vec aD1U, aD1V;
      // The vertex moves onto the arc's point, so that the arc parameter and the 3D position
      // agree.
      aV.SetPoint3d(aP);
      setArcOfPoint(aPi, OnFirst, Qa, N, aTang, aV, aD1U, aD1V);
      ReplaceVertex(aL, m, aV);
      aWork(I) = 1;
      if (addSharedVertex(Points, D, I, Done, aWork, OnFirst, N, aTang, aD1U, aD1V, aV, aL))
      {
        // The caller goes on with the other lines for this point and leaves out those marked here.
        Found(l) = 1;
        aResult  = Standard_True;
      }
    }
  }
  Done = aWork;
  return aResult;
}

Standard_Boolean IntPatch_ImpImpIntersection_ArcPoints::MergeIntoExistingVertex(
    const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points, const Handle(Adaptor3d_TopolTool)& D,
    const IntSurf_Quadric& Qa, const gp_Vec& N, const gp_Vec& T, const Handle(IntPatch_Line)& L,
    TColStd_Array1OfInteger& Done, const Standard_Integer I)
{
  const IntPatch_ThePathPointOfTheSOnBounds& aPi     = Points.Value(I);
  Standard_Boolean                           aResult = Standard_True;
  // The count is asked for at each pass because vertices may be added meanwhile. The added ones
  // already carry an arc of S2, so the test below skips them.
  for (Standard_Integer m = 1; m <= NbVertex(L); ++m)
  {
    IntPatch_Point aV = Vertex(L, m);
    if (aV.IsOnBoundS2() || aV.PointTolerance() < aPi.Point3d().Distance(aV.Point3d()))
      continue;
    aResult = Standard_False;
    gp_Vec aD1U, aD1V;
    setArcOfPoint(aPi, Standard_False, Qa, N, T, aV, aD1U, aD1V);
    ReplaceVertex(L, m, aV);
    Done(I) = 1;
    // Done is both read and written, so companions placed here are passed over later by the loop
    // over the points.
    addSharedVertex(Points, D, I, Done, Done, Standard_False, N, T, aD1U, aD1V, aV, L);
  }
  return aResult;
}

// The outer loop takes each point not yet done, the inner one tries it against the lines. A point
// can become a vertex of several lines, because its done mark does not end the inner loop.
void IntPatch_ImpImpIntersection_ArcPoints::AttachArcPointsToLines(
    const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
    const IntPatch_SequenceOfPathPointOfTheSOnBounds& Points, IntPatch_SequenceOfLine& Lines,
    const Standard_Boolean OnFirst, const Handle(Adaptor3d_TopolTool)& D, const IntSurf_Quadric& Qa,
    const IntSurf_Quadric& Qb, const Standard_Boolean Multpoint, const Standard_Real TolArc)
{
  const Standard_Integer aNbPnt = Points.Length();
  // Both arrays below start at index 1 and need at least one element.
  if (Lines.IsEmpty() || aNbPnt == 0)
    return;
  TColStd_Array1OfInteger aDone(1, aNbPnt);
  aDone.Init(0);
  TColStd_Array1OfInteger aFound(1, Lines.Length());
  for (Standard_Integer i = 1; i <= aNbPnt; ++i)
  {
    if (aDone(i) == 1)
      continue;
    const IntPatch_ThePathPointOfTheSOnBounds& aPi = Points.Value(i);
    aFound.Init(0);
    Standard_Boolean aGoOn = Standard_True;
    // Found is cleared for each point beforehand, so without multiple vertices no line is left
    // out.
    if (Multpoint)
      aGoOn = MergeIntoMultipleVertex(Points, D, Qa, Qa.Normale(aPi.Point3d()), Lines, aDone, aFound, i, OnFirst);
    if (!aGoOn)
      continue;
    for (Standard_Integer j = 1; j <= Lines.Length(); ++j)
    {
      if (aFound(j) != 0)
        continue;
      // Fresh copies for each line: they are handed to the search, and the tangent and the vertex
      // are then built from the values as they stand after it.
      gp_Pnt                     aP   = aPi.Point3d();
      Standard_Real              aTol = aPi.PointTolerance();
      Handle(Adaptor2d_HCurve2d) anArc = aPi.GetArc();
      Standard_Real              aW    = aPi.ArcParameter();
      if (!aPi.IsNewPoint())
      {
        // Where the quadrics are tangent at a domain vertex the point is
        // searched much wider.
        const Standard_Real anAngTol = 0.01 * aTol;
        // The angular tolerance above comes from the point's own tolerance, so it has to be
        // computed before this line raises aTol.
        aTol                         = std::max(aTol, IntPatch_HInterTool::Tolerance(aPi.GetVertex(), anArc));
        const gp_Vec aN1 = Qa.Normale(aP), aN2 = Qb.Normale(aP);
        // gp_Vec::Angle raises for a null vector, so both normals are measured first.
        if (aN1.Magnitude() > THE_RESOLUTION && aN2.Magnitude() > THE_RESOLUTION)
        {
          const Standard_Real anAng = aN1.Angle(aN2);
          // Parallel and opposite normals both mean tangency. The root turns a tolerance of 1e-6
          // into 1e-3; it widens only values below 1.
          if (anAng <= anAngTol || anAng >= M_PI - anAngTol)
            aTol = std::sqrt(aTol);
        }
      }
      Standard_Real    aT;
      gp_Vec           aTang;
      Standard_Integer anIndex;
      gp_Pnt           aOnLine;
      // The search reports the line it settled on in anIndex, and the steps below work on that
      // line, not on j. When it finds none, the next line is tried.
      if (!LinePoints::NearestLineParameter(aP, Lines, aTol, aT, aTang, anIndex, j, anArc, aW, aOnLine, Qa))
      {
        aDone(i) = 1;
        continue;
      }
      const gp_Vec aN = Qa.Normale(aP);
      gp_Vec       aD1U, aD1V;
      const gp_Vec anA = ArcTangent(anArc, aW, Qa, aD1U, aD1V);
      const Handle(IntPatch_Line)& aL = Lines.Value(anIndex);
      // Only the second face can meet vertices placed for the first. False means such a vertex has
      // taken the point, and a new one would duplicate it.
      if (!OnFirst && !MergeIntoExistingVertex(Points, D, Qa, aN, aTang, aL, aDone, i))
        continue;

      IntPatch_Point aV;
      aV.SetValue(aP, TolArc, Standard_False);
      // On its own face the point takes its parameters from the arc; on the other quadric they are
      // computed from the 3D point.
      const gp_Pnt2d aP2 = anArc->Value(aW);
      Standard_Real  aUa = aP2.X(), aVa = aP2.Y(), aUb, aVb;
      Qb.Parameters(aP, aUb, aVb);
      if (OnFirst)
      {
        WrapParametersInPeriods(S1, S2, aUa, aVa, aUb, aVb);
        aV.SetSurfaceParameters(aUa, aVa, aUb, aVb);
      }
      else
      {
        // Parameters are passed and stored with S1 first, so the pairs change places when the arc
        // belongs to S2.
        WrapParametersInPeriods(S1, S2, aUb, aVb, aUa, aVa);
        aV.SetSurfaceParameters(aUb, aVb, aUa, aVa);
      }
      aV.SetLineParameter(aT);
      if (!aPi.IsNewPoint())
        aV.SetVertex(OnFirst, aPi.GetVertex());
      IntSurf_Transition aTL, aTA;
      Transitions(aN, aTang, anA, aTL, aTA);
      aV.SetArc(OnFirst, anArc, aW, aTL, aTA);
      AddVertex(aL, aV);
      aDone(i) = 1;
      addSharedVertex(Points, D, i, aDone, aDone, OnFirst, aN, aTang, aD1U, aD1V, aV, aL);
    }
  }
}
