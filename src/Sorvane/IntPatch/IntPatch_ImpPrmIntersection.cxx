/*
 * Intersects a quadric with a parametric surface by marching. Perform decides which surface is the
 * quadric, solves the boundary arcs of the other one against it, adds interior starting points and
 * walks lines from both. It then adds restriction lines, puts in vertices from the quadric's own
 * domain, removes duplicates and, for a cone or a sphere, splits the lines on the seam. The steps
 * share slin and the boundary solution solrst, so their order matters. The result counts only once
 * done is true; a boundary solution or a walk that fails returns with it still false.
 */
#include <IntPatch_ImpPrmIntersection.hxx>

#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_ImpImpIntersection.hxx>
#include <IntPatch_ImpPrmIntersection_PathPoints.hxx>
#include <IntPatch_ImpPrmIntersection_RestrictionLines.hxx>
#include <IntPatch_ImpPrmIntersection_SeamSplit.hxx>
#include <IntPatch_ImpPrmIntersection_WalkingLines.hxx>
#include <IntPatch_RstInt.hxx>
#include <IntPatch_TheIWalking.hxx>
#include <IntPatch_TheSurfFunction.hxx>
#include <IntSurf_Quadric.hxx>
#include <IntSurf_QuadricTool.hxx>
#include <IntSurf_SequenceOfInteriorPoint.hxx>
#include <IntSurf_SequenceOfPathPoint.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace
{
typedef IntPatch_ImpPrmIntersection_WalkingLines WalkingLines;

// The quadric of S when it is a plane, cylinder, cone or sphere (codes 1
// to 4 of the quadric/quadric loading; a torus is marched as a parametric
// surface).
Standard_Boolean loadQuadric(const Handle(Adaptor3d_HSurface)& theS, IntSurf_Quadric& theQ)
{
  GeomAbs_SurfaceType    aType;
  // The loading goes into a local, so theQ is unchanged on failure and Perform can offer the same
  // variable to the second surface.
  IntSurf_Quadric        aQ;
  const Standard_Integer aCode = IntPatch_ImpImpIntersection::LoadQuadric(theS, aType, aQ);
  if (aCode < 1 || aCode > 4)
    return Standard_False;
  theQ = aQ;
  return Standard_True;
}

// True when the implicit function changes sign over
// the sample points of the parametric surface's domain.
Standard_Boolean signChanges(IntPatch_TheSurfFunction& theFunc, const Handle(Adaptor3d_TopolTool)& theDomain)
{
  const Standard_Integer aNb = theDomain->NbSamples();
  math_Vector            aX(1, 2), aF(1, 1);
  Standard_Real          aSign = 0.0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    gp_Pnt2d aP2d;
    gp_Pnt   aP3d;
    theDomain->SamplePoint(i, aP2d, aP3d);
    aX(1) = aP2d.X();
    aX(2) = aP2d.Y();
    theFunc.Value(aX, aF);
    // The first sample sets the reference sign, and a zero there counts as positive, or negative
    // for -0.0. Values 0, 2, -3 give a change at -3, while 0, 2, 5 give none. A later zero is no
    // change, and a domain without samples gives false.
    if (i == 1)
      aSign = std::copysign(1.0, aF(1));
    else if (aSign * aF(1) < 0.0)
      return Standard_True;
  }
  return Standard_False;
}
} // namespace

IntPatch_ImpPrmIntersection::IntPatch_ImpPrmIntersection()
    : myIsStartPnt(Standard_False), myUStart(0.0), myVStart(0.0)
{
}

// The delegated constructor clears myIsStartPnt first, so this form searches the whole domain for
// interior points.
IntPatch_ImpPrmIntersection::IntPatch_ImpPrmIntersection(const Handle(Adaptor3d_HSurface)& Surf1,
                                                         const Handle(Adaptor3d_TopolTool)& D1,
                                                         const Handle(Adaptor3d_HSurface)& Surf2,
                                                         const Handle(Adaptor3d_TopolTool)& D2,
                                                         const Standard_Real TolArc, const Standard_Real TolTang,
                                                         const Standard_Real Fleche, const Standard_Real Pas)
    : IntPatch_ImpPrmIntersection()
{
  Perform(Surf1, D1, Surf2, D2, TolArc, TolTang, Fleche, Pas);
}

void IntPatch_ImpPrmIntersection::Perform(const Handle(Adaptor3d_HSurface)& Surf1,
                                          const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& Surf2,
                                          const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                          const Standard_Real TolTang, const Standard_Real Fleche,
                                          const Standard_Real Pas)
{
  // The result is reset before the arguments are checked, so an exception or an early return
  // leaves no lines of a former call behind. The negated comparisons below also refuse NaN.
  done = Standard_False;
  empt = Standard_True;
  slin.Clear();
  spnt.Clear();
  // Tolerances may be null; a sag or a step that is not positive cannot be
  // marched with.
  if (!(TolArc >= 0.0) || !(TolTang >= 0.0) || !(Fleche > 0.0) || !(Pas > 0.0))
    Standard_ConstructionError::Raise("");

  IntSurf_Quadric  Quad;
  Standard_Boolean reversed = Standard_False;
  // The first surface wins when both are quadrics, and the second is then marched as parametric. A
  // torus with a cylinder fails the first loading, passes the second and gives reversed true.
  if (!loadQuadric(Surf1, Quad))
  {
    if (!loadQuadric(Surf2, Quad))
      Standard_ConstructionError::Raise("");
    reversed = Standard_True;
  }
  const Handle(Adaptor3d_HSurface)&  QSurf   = reversed ? Surf2 : Surf1;
  const Handle(Adaptor3d_HSurface)&  PSurf   = reversed ? Surf1 : Surf2;
  const Handle(Adaptor3d_TopolTool)& QDomain = reversed ? D2 : D1;
  const Handle(Adaptor3d_TopolTool)& PDomain = reversed ? D1 : D2;

  IntPatch_TheSurfFunction Func(PSurf, Quad);
  // This one function serves the path points, the sign test, the interior search and the walking,
  // so its tolerance is set before any of them runs.
  Func.SetTolerance(IntSurf_QuadricTool::Tolerance(Quad));
  IntPatch_ArcFunction AFunc;
  AFunc.SetQuadric(Quad);
  AFunc.SetSurface(PSurf);

  solrst.Perform(AFunc, PDomain, TolArc, TolTang, Standard_False);
  if (!solrst.IsDone())
    return;

  const Standard_Integer      aNbBound = solrst.NbPoints();
  // The extra element keeps the bounds valid without boundary points: 1 to 1 instead of 1 to 0.
  TColStd_Array1OfInteger     Destination(1, aNbBound + 1);
  IntSurf_SequenceOfPathPoint seqpdep;
  Destination.Init(0);
  if (aNbBound > 0)
    IntPatch_ImpPrmIntersection_PathPoints::BuildRestrictionPathPoints(solrst, seqpdep, PDomain, Func, PSurf,
                                                                       Destination);

  IntSurf_SequenceOfInteriorPoint seqpint;
  // A line closed inside the domain meets no arc, so only an interior point can start it. The
  // search is skipped just for a plane that has boundary segments and all samples on one side; the
  // sign test comes last because it evaluates every sample in the worst case.
  if (Quad.TypeQuadric() != GeomAbs_Plane || solrst.NbSegments() == 0 || signChanges(Func, PDomain))
  {
    if (myIsStartPnt)
      solins.Perform(Func, PSurf, myUStart, myVStart);
    else
      solins.Perform(Func, PSurf, PDomain, TolTang);
    for (Standard_Integer i = 1; i <= solins.NbPoints(); ++i)
      seqpint.Append(solins.InteriorPoint(i));
  }

  if (seqpdep.Length() > 0 || seqpint.Length() > 0)
  {
    IntPatch_TheIWalking iwalk(TolTang, Fleche, Pas);
    iwalk.Perform(seqpdep, seqpint, Func, PSurf, reversed);
    if (!iwalk.IsDone())
      return;

    const Standard_Real aVmin = QSurf->FirstVParameter(), aVmax = QSurf->LastVParameter();
    for (Standard_Integer j = 1; j <= iwalk.NbLines(); ++j)
    {
      const Handle(IntPatch_TheIWLineOfTheIWalking)& aLine = iwalk.Value(j);
      // A single point makes no curve, so such a walk is dropped.
      if (aLine->NbPoints() > 1)
        slin.Append(WalkingLines::MakeWalkingLine(aLine, Surf1, Surf2, Quad, reversed, seqpdep, solrst, Destination,
                                                  TolArc, aVmin, aVmax));
    }
    // This runs after all walking lines are in and before restriction lines join them, so it sees
    // walking lines only.
    WalkingLines::MarkMultipleTangentEnds(slin, TolArc);
  }

  // Arcs lying on the quadric are added even when there was no starting point and nothing was
  // walked.
  IntPatch_ImpPrmIntersection_RestrictionLines::AddRestrictionLines(solrst, Quad, Surf1, Surf2, reversed, TolArc,
                                                                    slin);
  // The boundary solution covered the arcs of PSurf only; here the quadric's domain gets its turn.
  // The flag is !reversed because the quadric is the first surface when reversed is false.
  for (Standard_Integer i = 1; i <= slin.Length(); ++i)
    IntPatch_RstInt::PutVertexOnLine(slin.Value(i), QSurf, QDomain, PSurf, !reversed, TolTang, Standard_False);
  IntPatch_ImpPrmIntersection_RestrictionLines::RemoveDuplicates(slin, PSurf, TolArc, reversed);

  // The result is complete from here on, so the return below is a normal end, and the seam split
  // only refines it.
  empt = slin.IsEmpty() && spnt.IsEmpty();
  done = Standard_True;

  const GeomAbs_SurfaceType aQType = Quad.TypeQuadric();
  if (slin.IsEmpty() || (aQType != GeomAbs_Cone && aQType != GeomAbs_Sphere))
    return;
  IntPatch_SequenceOfLine aSplit;
  Standard_Boolean        anySplit = Standard_False;
  for (Standard_Integer i = 1; i <= slin.Length(); ++i)
  {
    // The length tells two false answers apart. If aSplit held 2 lines and still holds 2, the
    // original becomes the third; if it grew, the lines added stand in its place.
    const Standard_Integer aBefore = aSplit.Length();
    if (IntPatch_ImpPrmIntersection_SeamSplit::SplitOnSeam(slin.Value(i), reversed, Quad, PDomain, QSurf, TolArc,
                                                           Fleche, aSplit))
      anySplit = Standard_True;
    else if (aSplit.Length() == aBefore)
      // A line the seam decomposition leaves alone stays in the result.
      aSplit.Append(slin.Value(i));
  }
  // The loop reads slin by index, so it is replaced only afterwards, and only when some line was
  // really split.
  if (anySplit)
    slin = aSplit;
}
