/*
 * Turns marched intersection lines between a quadric and a parametric surface into walking lines
 * with consistent parameters, crossing types and end vertices, and marks tangent ends where
 * different lines meet. MakeWalkingLine packs its arguments into a Conversion, takes the crossing
 * types, rewrites the points and then adds the vertices, which read their parameters from the
 * rewritten points or align on them. The marched line and the walking line share one point list,
 * so the rewriting shows in both. MarkMultipleTangentEnds is a separate pass over a sequence of
 * lines, since it compares the ends of one line with those of the others.
 */
#include <IntPatch_ImpPrmIntersection_WalkingLines.hxx>

#include <IntSurf.hxx>
#include <Standard_ProgramError.hxx>

namespace
{
const Standard_Real THE_TWO_PI        = 6.283185307179586;
const Standard_Real THE_THREE_HALF_PI = 4.71238898038469;
// Quadric V values this close outside the quadric's V range are on it.
const Standard_Real THE_V_PRECISION = 1e-14;

// theU moved by whole turns to within 3 pi / 2 of theRef.
inline Standard_Real nearTurn(Standard_Real theU, const Standard_Real theRef) noexcept
{
  // The band is 3 pi wide, so a value already inside stays put even when another turn would be
  // nearer. With theRef = 6.2, a U of 0.1 lies below 1.488 and becomes 6.383, while 2.0 stays 2.0.
  while (theU < theRef - THE_THREE_HALF_PI)
    theU += THE_TWO_PI;
  // At most one of the two loops runs: the first stops below theRef + pi / 2, short of the limit
  // tested here.
  while (theU > theRef + THE_THREE_HALF_PI)
    theU -= THE_TWO_PI;
  return theU;
}

// (U, V) of a surface of type theType brought near (URef, VRef): U on the
// revolved kinds, V too on a torus.
inline void alignOnSurface(const GeomAbs_SurfaceType theType, Standard_Real& theU, Standard_Real& theV,
                           const Standard_Real theURef, const Standard_Real theVRef) noexcept
{
  if (theType == GeomAbs_Torus)
    theV = nearTurn(theV, theVRef);
  // The range test relies on the order Cylinder, Cone, Sphere, Torus in GeomAbs_SurfaceType. Types
  // outside it keep their U, surfaces of revolution included.
  if (theType >= GeomAbs_Cylinder && theType <= GeomAbs_Torus)
    theU = nearTurn(theU, theURef);
}

// What the conversion of marched lines into walking lines works with.
struct Conversion
{
  // The members up to destination are references to the caller's arguments, so a Conversion must
  // not outlive the call that built it. psurf is the parametric one of the two surfaces: surf1
  // when reversed, else surf2.
  const Handle(Adaptor3d_HSurface)& surf1;
  const Handle(Adaptor3d_HSurface)& surf2;
  const Handle(Adaptor3d_HSurface)& psurf;
  const IntSurf_Quadric&            quad;
  const IntSurf_SequenceOfPathPoint& pathPoints;
  const IntPatch_TheSOnBounds&      bounds;
  const TColStd_Array1OfInteger&    destination;
  const Standard_Boolean            reversed;
  const Standard_Real               tol;
  const Standard_Real               vmin;
  const Standard_Real               vmax;

  // Absorbs rounding only: with vmax = 1, a V of 1 + 5e-15 becomes 1, but 1.001 is returned
  // unchanged, so the result can still lie outside [vmin, vmax].
  Standard_Real clampV(Standard_Real theV) const noexcept
  {
    if (theV < vmin && vmin - theV < THE_V_PRECISION)
      theV = vmin;
    else if (theV > vmax && theV - vmax < THE_V_PRECISION)
      theV = vmax;
    return theV;
  }

  // The quadric parameters of theP, V clamped.
  void quadricParameters(const gp_Pnt& theP, Standard_Real& theU, Standard_Real& theV) const
  {
    quad.Parameters(theP, theU, theV);
    theV = clampV(theV);
  }

  void convertPoints(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine) const;
  void computeTransitions(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine, IntSurf_TypeTrans& theTr1,
                          IntSurf_TypeTrans& theTr2) const;
  void addEndVertices(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine, const Handle(IntPatch_WLine)& theW,
                      const Standard_Boolean theFirst) const;
};

// Quadric parameters from the 3D points, the periodic parameters
// of both surfaces kept continuous along the line.
void Conversion::convertPoints(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine) const
{
  const Handle(IntSurf_LineOn2S)& aList    = theLine->Line();
  const Standard_Integer          N        = aList->NbPoints();
  const GeomAbs_SurfaceType       aQType   = quad.TypeQuadric();
  const GeomAbs_SurfaceType       aPType   = psurf->GetType();
  const Standard_Boolean          aQPeriod = aQType != GeomAbs_Plane;
  Standard_Real                   aUprev = 0.0, aUpPrev = 0.0, aVpPrev = 0.0;
  for (Standard_Integer i = 1; i <= N; ++i)
  {
    // This is a copy; the new parameters reach the line only when it is written back at the end of
    // the loop body.
    IntSurf_PntOn2S aP = aList->Value(i);
    Standard_Real   aU, aV, aUp, aVp;
    quadricParameters(aP.Value(), aU, aV);
    if (reversed)
      aP.ParametersOnS1(aUp, aVp);
    else
      aP.ParametersOnS2(aUp, aVp);
    if (i > 1)
    {
      // Each point aligns on the previous one as already shifted, so turns carry along the line:
      // raw U values 6.2, 0.1, 0.2 become 6.2, 6.383, 6.483. Point 1 keeps its raw values and
      // fixes the turn for the rest; U may therefore leave [0, 2 pi].
      if (aQPeriod)
        aU = nearTurn(aU, aUprev);
      alignOnSurface(aPType, aUp, aVp, aUpPrev, aVpPrev);
    }
    // The flag selects the first surface, which is the quadric's when not reversed; the next line
    // fills the other side.
    aP.SetValue(!reversed, aU, aV);
    aP.SetValue(reversed, aUp, aVp);
    aList->Value(i, aP);
    aUprev  = aU;
    aUpPrev = aUp;
    aVpPrev = aVp;
  }
}

// The crossing types from the sign of T . (N2 x N1) at the
// line's tangent point (the middle point when it names none).
void Conversion::computeTransitions(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine,
                                    IntSurf_TypeTrans& theTr1, IntSurf_TypeTrans& theTr2) const
{
  const Standard_Integer N = theLine->NbPoints();
  Standard_Integer       l;
  // l is an output, the index of the point the tangent belongs to; both normals are then taken at
  // that point.
  const gp_Vec           aT = theLine->TangentVector(l);
  if (l < 1 || l > N)
    l = N / 2;
  const IntSurf_PntOn2S& aP = theLine->Value(l);
  Standard_Real          aU, aV, aUp, aVp;
  quad.Parameters(aP.Value(), aU, aV);
  if (reversed)
    aP.ParametersOnS1(aUp, aVp);
  else
    aP.ParametersOnS2(aUp, aVp);
  const gp_Vec aNq = quad.Normale(aU, aV);
  gp_Pnt       aPnt;
  gp_Vec       aD1u, aD1v;
  psurf->D1(aUp, aVp, aPnt, aD1u, aD1v);
  const gp_Vec aNp = aD1u.Crossed(aD1v);
  // The swap ties N1 to the first surface and N2 to the second, whichever of them is the quadric.
  const gp_Vec& aN1 = reversed ? aNp : aNq;
  const gp_Vec& aN2 = reversed ? aNq : aNp;
  // Only the sign matters, so the normals need no scaling. With T = (0, 0, 1), N2 = (1, 0, 0) and
  // N1 = (0, 1, 0) the product is 1, giving Out on the first surface and In on the second. A zero
  // product falls into the other branch.
  if (aT.Dot(aN2.Crossed(aN1)) > 0.0)
  {
    theTr1 = IntSurf_Out;
    theTr2 = IntSurf_In;
  }
  else
  {
    theTr1 = IntSurf_In;
    theTr2 = IntSurf_Out;
  }
}

// The vertices at the first (or last) end of a marched
// line.  An end that is no path point, a tangent end or one on a tangent
// path point (whose direction is undefined) gets one vertex at its end
// point; an end on a path point gets a vertex per boundary point it stands
// for, on that point's arc.
void Conversion::addEndVertices(const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine,
                                const Handle(IntPatch_WLine)& theW, const Standard_Boolean theFirst) const
{
  const Standard_Integer N        = theLine->NbPoints();
  const Standard_Integer anEnd    = theFirst ? 1 : N;
  const Standard_Boolean aTangent = theFirst ? theLine->IsStartTangent() : theLine->IsEndTangent();
  const Standard_Boolean anOnPath = theFirst ? theLine->HasFirstPoint() : theLine->HasLastPoint();
  // Stays null for an end that gets the single plain vertex; non-null selects the boundary
  // vertices below.
  const IntSurf_PathPoint* aPath  = nullptr;
  Standard_Integer         aPathIndex = 0;
  if (anOnPath && !aTangent)
  {
    aPathIndex = theFirst ? theLine->FirstPointIndex() : theLine->LastPointIndex();
    aPath      = &pathPoints.Value(aPathIndex);
    if (aPath->IsTangent())
      aPath = nullptr;
  }
  if (aPath == nullptr)
  {
    const IntSurf_PntOn2S& aP = theLine->Value(anEnd);
    IntPatch_Point         aVtx;
    aVtx.SetValue(aP.Value(), tol, aTangent);
    Standard_Real aU1, aV1, aU2, aV2;
    // These parameters come from the already converted point, so they need no further alignment.
    aP.Parameters(aU1, aV1, aU2, aV2);
    aVtx.SetSurfaceParameters(aU1, aV1, aU2, aV2);
    aVtx.SetLineParameter(anEnd);
    theW->AddVertex(aVtx);
    if (theFirst)
      theW->SetFirstVertex(theW->VertexCount());
    else
      theW->SetLastVertex(theW->VertexCount());
    return;
  }

  // The path point's direction is flipped at the last end, where the line arrives instead of
  // starting out.
  const gp_Vec           aT        = theFirst ? aPath->Direction3d() : aPath->Direction3d().Reversed();
  const Standard_Integer anAlignAt = theFirst ? 1 : N - 1;
  Standard_Real          aUq, aVq;
  quadricParameters(aPath->Value(), aUq, aVq);
  const GeomAbs_SurfaceType aType1 = surf1->GetType(), aType2 = surf2->GetType();
  // k counts down from Multiplicity() to 0, so the path point offers Multiplicity() + 1 pairs.
  // Boundary points are visited backwards in step with it, the highest matching index taking the
  // highest pair: with multiplicity 2, three matches take pairs 2, 1 and 0.
  Standard_Integer          k      = aPath->Multiplicity();
  for (Standard_Integer i = bounds.NbPoints(); i >= 1; --i)
  {
    if (destination(i) != aPathIndex)
      continue;
    // The path point holds one (U, V) pair per boundary point it stands for.
    if (k < 0)
      Standard_ProgramError::Raise("");
    Standard_Real aUp, aVp;
    aPath->Parameters(k, aUp, aVp);
    gp_Pnt aPnt;
    gp_Vec aD1u, aD1v;
    psurf->D1(aUp, aVp, aPnt, aD1u, aD1v);
    const gp_Vec aNs = aD1u.Crossed(aD1v);

    IntPatch_Point aVtx;
    aVtx.SetValue(aPath->Value(), tol, Standard_False);
    aVtx.SetLineParameter(anEnd);
    if (reversed)
      IntPatch_ImpPrmIntersection_WalkingLines::AlignVertexParameters(aVtx, theLine, anAlignAt, aType1, aType2, aUp,
                                                                      aVp, aUq, aVq);
    else
      IntPatch_ImpPrmIntersection_WalkingLines::AlignVertexParameters(aVtx, theLine, anAlignAt, aType1, aType2, aUq,
                                                                      aVq, aUp, aVp);

    const IntPatch_ThePathPointOfTheSOnBounds& aBP  = bounds.Point(i);
    const Handle(Adaptor2d_HCurve2d)&          anArc = aBP.GetArc();
    const Standard_Real                        aW    = aBP.ArcParameter();
    gp_Pnt2d                                   aP2d;
    gp_Vec2d                                   aD2d;
    anArc->D1(aW, aP2d, aD2d);
    // Chain rule: the arc's 2D derivative carried through the surface derivatives gives its 3D
    // tangent. A 2D derivative of (0, 1) gives aD1v itself.
    const gp_Vec       aR = aD2d.X() * aD1u + aD2d.Y() * aD1v;
    IntSurf_Transition aTrLine, aTrArc;
    // gp_Dir raises on a null vector, so where the surface normal vanishes the transitions are set
    // undecided instead.
    if (aNs.Magnitude() > 1e-13)
      IntSurf::MakeTransition(aT, aR, gp_Dir(aNs), aTrLine, aTrArc);
    else
    {
      aTrLine.SetValue(Standard_True, IntSurf_Undecided);
      aTrArc.SetValue(Standard_True, IntSurf_Undecided);
    }
    // The arc bounds the parametric surface, which is the first one exactly when reversed.
    aVtx.SetArc(reversed, anArc, aW, aTrLine, aTrArc);
    if (!aBP.IsNewPoint())
      aVtx.SetVertex(reversed, aBP.GetVertex());
    theW->AddVertex(aVtx);
    // Pair 0 comes last, and its vertex, just appended and so at index VertexCount(), is the one
    // named as the line's end.
    if (k == 0)
    {
      if (theFirst)
        theW->SetFirstVertex(theW->VertexCount());
      else
        theW->SetLastVertex(theW->VertexCount());
    }
    --k;
  }
}

// Reads the end vertex of theW (first or last) when theW is a walking line
// and that vertex exists and is a tangency point.
Standard_Boolean tangentEnd(const Handle(IntPatch_WLine)& theW, const Standard_Boolean theFirst,
                            IntPatch_Point& theVtx, Standard_Integer& theIndex)
{
  // The null test also covers lines of other kinds, whose DowncCast result is null. theVtx
  // receives a copy, so a caller that changes it has to put it back with Replace at theIndex.
  if (theW.IsNull() || (theFirst ? !theW->HasFirstVertex() : !theW->HasLastVertex()))
    return Standard_False;
  theVtx = theFirst ? theW->FirstVertex(theIndex) : theW->LastVertex(theIndex);
  return theVtx.IsTangentPoint();
}

} // namespace

void IntPatch_ImpPrmIntersection_WalkingLines::MarkMultipleTangentEnds(IntPatch_SequenceOfLine& theLines,
                                                                       const Standard_Real      theTol)
{
  const Standard_Integer aNb = theLines.Length();
  // Each pair of lines is met once, with i < j, so the last line needs no turn as i. The two ends
  // of one line are not compared with each other.
  for (Standard_Integer i = 1; i < aNb; ++i)
  {
    const Handle(IntPatch_WLine) aWi = Handle(IntPatch_WLine)::DownCast(theLines.Value(i));
    IntPatch_Point               aEnds[2];
    Standard_Integer             anIdx[2];
    Standard_Boolean             aHas[2];
    for (int e = 0; e < 2; ++e)
      aHas[e] = tangentEnd(aWi, e == 0, aEnds[e], anIdx[e]);
    if (!aHas[0] && !aHas[1])
      continue;
    for (Standard_Integer j = i + 1; j <= aNb; ++j)
    {
      const Handle(IntPatch_WLine) aWj = Handle(IntPatch_WLine)::DownCast(theLines.Value(j));
      for (int f = 0; f < 2; ++f)
      {
        IntPatch_Point   aVj;
        Standard_Integer aJdx;
        if (!tangentEnd(aWj, f == 0, aVj, aJdx))
          continue;
        for (int e = 0; e < 2; ++e)
        {
          if (!aHas[e] || aEnds[e].Point3d().Distance(aVj.Point3d()) > theTol)
            continue;
          // The end of line i is marked in the local copy and stored after the inner loop, whereas
          // line j is updated at once, so that its new state is read when its own turn as i comes.
          aEnds[e].SetMultiplePoint(Standard_True);
          if (!aVj.IsMultiplePoint())
          {
            aVj.SetMultiplePoint(Standard_True);
            aWj->Replace(aJdx, aVj);
          }
        }
      }
    }
    for (int e = 0; e < 2; ++e)
      if (aHas[e])
        aWi->Replace(anIdx[e], aEnds[e]);
  }
}


void IntPatch_ImpPrmIntersection_WalkingLines::AlignVertexParameters(
    IntPatch_Point& theVtx, const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine, const Standard_Integer theIndex,
    const GeomAbs_SurfaceType theType1, const GeomAbs_SurfaceType theType2, Standard_Real U1, Standard_Real V1,
    Standard_Real U2, Standard_Real V2)
{
  Standard_Real aU1, aV1, aU2, aV2;
  theLine->Value(theIndex).Parameters(aU1, aV1, aU2, aV2);
  // The parameters are passed by value, so the shift reaches the vertex but not the caller's
  // variables.
  alignOnSurface(theType1, U1, V1, aU1, aV1);
  alignOnSurface(theType2, U2, V2, aU2, aV2);
  theVtx.SetSurfaceParameters(U1, V1, U2, V2);
}

Handle(IntPatch_WLine) IntPatch_ImpPrmIntersection_WalkingLines::MakeWalkingLine(
    const Handle(IntPatch_TheIWLineOfTheIWalking)& theLine, const Handle(Adaptor3d_HSurface)& Surf1,
    const Handle(Adaptor3d_HSurface)& Surf2, const IntSurf_Quadric& theQuad, const Standard_Boolean Reversed,
    const IntSurf_SequenceOfPathPoint& thePathPoints, const IntPatch_TheSOnBounds& theBounds,
    const TColStd_Array1OfInteger& theDestination, const Standard_Real theTol, const Standard_Real theVmin,
    const Standard_Real theVmax)
{
  // Aggregate initialisation: the values must follow the declaration order of Conversion's fields.
  const Conversion  aConv{Surf1,        Surf2,          Reversed ? Surf1 : Surf2, theQuad, thePathPoints,
                         theBounds,    theDestination, Reversed,                 theTol,  theVmin,
                         theVmax};
  IntSurf_TypeTrans aTr1, aTr2;
  aConv.computeTransitions(theLine, aTr1, aTr2);
  // Must precede addEndVertices, which would otherwise copy or align on parameters from before the
  // conversion.
  aConv.convertPoints(theLine);
  const Handle(IntPatch_WLine) aW = new IntPatch_WLine(theLine->Line(), Standard_False, aTr1, aTr2);
  aConv.addEndVertices(theLine, aW, Standard_True);
  aConv.addEndVertices(theLine, aW, Standard_False);
  return aW;
}
