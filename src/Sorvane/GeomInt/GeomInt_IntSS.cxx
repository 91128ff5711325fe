/*
 * Intersects two surfaces, or one surface with itself, and turns each intersection line into 3D
 * curves with optional parameter curves on either surface. Both Perform methods set the adaptors
 * and go through InternalPerform, which runs the intersector and hands the lines one by one to
 * MakeCurve. MakeCurve has myLConstruct cut the line into the parts to keep, then picks a maker by
 * the kind of line. The makers read those parts from the shared myLConstruct, so they are valid
 * only until the next line is loaded. Conics stay exact, analytic and walking lines become
 * approximations or polygons, and restriction lines are rebuilt from a boundary arc.
 */
#include <GeomInt_IntSS.hxx>

#include <Approx_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <Extrema_ExtPS.hxx>
#include <Geom2dAdaptor.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor.hxx>
#include <GeomInt.hxx>
#include <GeomInt_IntSS_CurveDeviation.hxx>
#include <GeomInt_IntSS_Curves.hxx>
#include <GeomInt_IntSS_ProjectPointOnSurf.hxx>
#include <GeomInt_IntSS_RLineArcs.hxx>
#include <GeomInt_IntSS_Quadrics.hxx>
#include <GeomInt_IntSS_RemoveCoincidentPoints.hxx>
#include <GeomInt_IntSS_SplitWLine.hxx>
#include <GeomInt_WLApprox.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_ALineToWLine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_WLine.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Appends to theParams the parameters on theC of its crossings with the
// edges of one box.
void collectCrossings(const Handle(Geom2d_Curve)& theC, const Handle(Geom2d_Curve) (&theEdges)[4],
                      const Standard_Real theTol, NCollection_Vector<Standard_Real>& theParams)
{
  // A parameter curve that was not built adds no parameters.
  if (theC.IsNull())
    return;
  const Geom2dAdaptor_Curve aCurve(theC);
  for (const Handle(Geom2d_Curve)& anEdge : theEdges)
  {
    // boxEdges leaves an edge null on an infinite side or when the box has no extent along that
    // edge.
    if (anEdge.IsNull())
      continue;
    const Geom2dInt_GInter anInter(aCurve, Geom2dAdaptor_Curve(anEdge), theTol, theTol);
    if (!anInter.IsDone() || anInter.IsEmpty())
      continue;
    for (Standard_Integer i = 1; i <= anInter.NbPoints(); ++i)
      theParams.Append(anInter.Point(i).ParamOnFirst());
    for (Standard_Integer i = 1; i <= anInter.NbSegments(); ++i)
    {
      // A segment is a stretch where the curve runs along the edge, and both its ends count as
      // crossings. An end that is not marked by a point is replaced by the curve's own bound.
      const IntRes2d_IntersectionSegment& aSeg = anInter.Segment(i);
      theParams.Append(aSeg.HasFirstPoint() ? aSeg.FirstPoint().ParamOnFirst() : theC->FirstParameter());
      theParams.Append(aSeg.HasLastPoint() ? aSeg.LastPoint().ParamOnFirst() : theC->LastParameter());
    }
  }
}

// The edges of a (U, V) box: U = Uf, U = Ul, V = Vf, V = Vl, each along
// its free parameter from the lower corner, absent on an infinite side.
void boxEdges(const Bnd_Box2d& theBox, Handle(Geom2d_Curve) (&theEdges)[4])
{
  Standard_Real aUf = 0.0, aVf = 0.0, aUl = 0.0, aVl = 0.0;
  theBox.Get(aUf, aVf, aUl, aVl);
  auto edge = [](const gp_Pnt2d& theP, const gp_Dir2d& theD, const Standard_Real theLen) -> Handle(Geom2d_Curve) {
    Handle(Geom2d_Curve) aLine = new Geom2d_Line(theP, theD);
    // An edge of infinite length stays an untrimmed line. A finite one is cut to 0..theLen, so for
    // a box with U in 0..2 and V in 1..4 the edge U = 0 starts at (0,1) and reaches the corner
    // (0,4) at parameter 3.
    if (!Precision::IsInfinite(theLen))
      aLine = new Geom2d_TrimmedCurve(aLine, 0.0, theLen, Standard_True, Standard_True);
    return aLine;
  };
  // A box without extent in V has no edges along V, since they would be trimmed to zero length.
  // The test below does the same for U.
  if (std::abs(aVl - aVf) > DBL_MIN)
  {
    if (!Precision::IsInfinite(aUf))
      theEdges[0] = edge(gp_Pnt2d(aUf, aVf), gp_Dir2d(0.0, 1.0), aVl - aVf);
    if (!Precision::IsInfinite(aUl))
      theEdges[1] = edge(gp_Pnt2d(aUl, aVf), gp_Dir2d(0.0, 1.0), aVl - aVf);
  }
  if (std::abs(aUl - aUf) > DBL_MIN)
  {
    if (!Precision::IsInfinite(aVf))
      theEdges[2] = edge(gp_Pnt2d(aUf, aVf), gp_Dir2d(1.0, 0.0), aUl - aUf);
    if (!Precision::IsInfinite(aVl))
      theEdges[3] = edge(gp_Pnt2d(aUf, aVl), gp_Dir2d(1.0, 0.0), aUl - aUf);
  }
}

Standard_Boolean isPoleSurface(const GeomAbs_SurfaceType theT)
{
  return theT == GeomAbs_BezierSurface || theT == GeomAbs_BSplineSurface;
}

// The box of the adaptor's parameter bounds.
Bnd_Box2d parameterBox(const GeomAdaptor_HSurface& theS)
{
  // Two opposite corners are enough to span the box, which starts out void.
  Bnd_Box2d aBox;
  aBox.Add(gp_Pnt2d(theS.FirstUParameter(), theS.FirstVParameter()));
  aBox.Add(gp_Pnt2d(theS.LastUParameter(), theS.LastVParameter()));
  return aBox;
}
} // namespace

// The two check tolerances keep these values for every later run, while InternalPerform sets the
// other three members back to zero each time.
GeomInt_IntSS::GeomInt_IntSS()
    : myNbrestr(0), myTolReached2d(0.0), myTolReached3d(0.0), myTolCheck(Precision::Confusion()), myTolAngCheck(0.1)
{
}

// Delegates to the default constructor first, so the check tolerances are set before Perform uses
// them.
GeomInt_IntSS::GeomInt_IntSS(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2, const Standard_Real Tol,
                             const Standard_Boolean Approx, const Standard_Boolean ApproxS1,
                             const Standard_Boolean ApproxS2)
    : GeomInt_IntSS()
{
  Perform(S1, S2, Tol, Approx, ApproxS1, ApproxS2);
}

void GeomInt_IntSS::Perform(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2, const Standard_Real Tol,
                            const Standard_Boolean Approx, const Standard_Boolean ApproxS1,
                            const Standard_Boolean ApproxS2)
{
  myHS1 = new GeomAdaptor_HSurface(S1);
  // The same handle must give the same adaptor, because InternalPerform and makeWalking recognise
  // a self-intersection by comparing myHS1 with myHS2. Two separate surface objects with equal
  // geometry count as two surfaces.
  myHS2 = S1 == S2 ? myHS1 : new GeomAdaptor_HSurface(S2);
  InternalPerform(Tol, Approx, ApproxS1, ApproxS2, Standard_False, 0.0, 0.0, 0.0, 0.0);
}

// As the other Perform, but the search starts from a given point, with (U1, V1) on S1 and (U2, V2)
// on S2.
void GeomInt_IntSS::Perform(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2, const Standard_Real Tol,
                            const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                            const Standard_Real V2, const Standard_Boolean Approx, const Standard_Boolean ApproxS1,
                            const Standard_Boolean ApproxS2)
{
  myHS1 = new GeomAdaptor_HSurface(S1);
  myHS2 = S1 == S2 ? myHS1 : new GeomAdaptor_HSurface(S2);
  InternalPerform(Tol, Approx, ApproxS1, ApproxS2, Standard_True, U1, V1, U2, V2);
}

void GeomInt_IntSS::InternalPerform(const Standard_Real Tol, const Standard_Boolean Approx,
                                    const Standard_Boolean ApproxS1, const Standard_Boolean ApproxS2,
                                    const Standard_Boolean useStart, const Standard_Real U1, const Standard_Real V1,
                                    const Standard_Real U2, const Standard_Real V2)
{
  // The object can be used again, so results of an earlier run are dropped before anything can
  // return early.
  myTolReached2d = myTolReached3d = 0.0;
  myNbrestr                       = 0;
  sline.Clear();
  slineS1.Clear();
  slineS2.Clear();

  Handle(Adaptor3d_TopolTool) aDom1 = new Adaptor3d_TopolTool(myHS1);
  Handle(Adaptor3d_TopolTool) aDom2 = new Adaptor3d_TopolTool(myHS2);
  // Must come before the loop over the lines, because MakeCurve asks myLConstruct to cut them
  // against these two domains.
  myLConstruct.Load(aDom1, aDom2, myHS1, myHS2);

  // The driver's clamps apply to the tolerance given here too.
  myIntersector.SetTolerances(Tol, Tol, 0.001, 0.1);
  // The values are read back after being set, so that the intersector and the curve makers work
  // with the same clamped arc tolerance rather than with the raw Tol.
  Standard_Real aTolArc = 0.0, aTolTang = 0.0, aStep = 0.0, aDefl = 0.0;
  myIntersector.GetTolerances(aTolArc, aTolTang, aStep, aDefl);

  // The self case is tested first, so a start point given together with one and the same surface
  // is not used.
  if (myHS1 == myHS2)
    myIntersector.Perform(myHS1, aDom1, aTolArc, aTolTang);
  else if (!useStart)
    myIntersector.Perform(myHS1, aDom1, myHS2, aDom2, aTolArc, aTolTang, Standard_True, Standard_False);
  else
    myIntersector.Perform(myHS1, aDom1, myHS2, aDom2, U1, V1, U2, V2, aTolArc, aTolTang);

  if (!myIntersector.IsDone())
    return;
  // Lines are numbered from 1. One line may give several curves, one for each part or approximated
  // piece, or none at all.
  for (Standard_Integer i = 1; i <= myIntersector.NbLines(); ++i)
    MakeCurve(i, aDom1, aDom2, aTolArc, Approx, ApproxS1, ApproxS2);
}

gp_Pnt2d GeomInt_IntSS::Pnt2d(const Standard_Integer Index, const Standard_Boolean OnFirst) const
{
  const IntPatch_Point& aP = myIntersector.Point(Index);
  Standard_Real         aU = 0.0, aV = 0.0;
  if (OnFirst)
    aP.UVOnS1(aU, aV);
  else
    aP.UVOnS2(aU, aV);
  return gp_Pnt2d(aU, aV);
}

// Rebuilds a line that follows a boundary arc of one surface. The arc itself serves as the
// parameter curve on that surface, the 3D curve is approximated from the arc, and the other
// parameter curve is made by projecting the 3D curve. When the line has no arc, or the
// approximation has no result, theC3d is left as received, and makeRestriction takes a null curve
// as nothing to store.
void GeomInt_IntSS::TreatRLine(const Handle(IntPatch_RLine)& theRL, const Handle(GeomAdaptor_HSurface)& theHS1,
                               const Handle(GeomAdaptor_HSurface)& theHS2, Handle(Geom_Curve)& theC3d,
                               Handle(Geom2d_Curve)& theC2d1, Handle(Geom2d_Curve)& theC2d2,
                               Standard_Real& theTolReached)
{
  Handle(GeomAdaptor_HSurface) aGAHS;
  Handle(Adaptor2d_HCurve2d)   anArc;
  Standard_Real                aTf = 0.0, aTl = 0.0;
  // When the line has arcs on both surfaces, the one on the first is used.
  if (theRL->HasArcOnS1())
  {
    aGAHS = theHS1;
    anArc = theRL->GetArcOnS1();
    theRL->ParamOnS1(aTf, aTl);
    theC2d1 = Geom2dAdaptor::MakeCurve(anArc->Curve2d());
  }
  else if (theRL->HasArcOnS2())
  {
    aGAHS = theHS2;
    anArc = theRL->GetArcOnS2();
    theRL->ParamOnS2(aTf, aTl);
    theC2d2 = Geom2dAdaptor::MakeCurve(anArc->Curve2d());
  }
  else
    return;
  // Without vertices the line runs along its whole arc.
  if (theRL->VertexCount() == 0)
  {
    aTf = anArc->FirstParameter();
    aTl = anArc->LastParameter();
  }

  // Only the 3D curve is requested. It keeps the arc's parameters aTf..aTl, which is why the same
  // range is used to project it below.
  const Approx_CurveOnSurface anApp(anArc, aGAHS, aTf, aTl, Precision::Confusion(), GeomAbs_C2, 8, 1000,
                                    Standard_True, Standard_False);
  if (!anApp.HasResult())
    return;
  theC3d        = anApp.Curve3d();
  theTolReached = anApp.MaxError3d();

  Standard_Real aTol = Precision::Confusion();
  // With arcs on both surfaces both calls are made, but the second changes nothing: theC2d1
  // already holds the arc, and BuildPCurves leaves a curve that is not null alone.
  if (theRL->HasArcOnS1())
    BuildPCurves(aTf, aTl, aTol, GeomAdaptor::MakeSurface(theHS2->Surface(), Standard_True), theC3d, theC2d2);
  if (theRL->HasArcOnS2())
    BuildPCurves(aTf, aTl, aTol, GeomAdaptor::MakeSurface(theHS1->Surface(), Standard_True), theC3d, theC2d1);
  theTolReached = std::max(theTolReached, aTol);
}

// Makes the curve on S that matches C over [f, l] with the same parameters. A normal range is
// projected, a very short one is replaced by a straight segment, and one too short to be told
// apart from rounding gives nothing, so callers must expect a null theC2d. theTol is both the
// tolerance asked for and the place where a larger reached value is returned.
void GeomInt_IntSS::BuildPCurves(const Standard_Real f, const Standard_Real l, Standard_Real& theTol,
                                 const Handle(Geom_Surface)& S, const Handle(Geom_Curve)& C,
                                 Handle(Geom2d_Curve)& theC2d)
{
  // A curve is made only for a null handle, so a caller that wants a new one must pass a fresh
  // handle for each part and surface.
  if (!theC2d.IsNull())
    return;
  Standard_Real aUmin = 0.0, aUmax = 0.0, aVmin = 0.0, aVmax = 0.0;
  S->Bounds(aUmin, aUmax, aVmin, aVmax);
  if (l - f > 2.0 * Precision::PConfusion())
  {
    theC2d = GeomProjLib::Curve2d(C, f, l, S, aUmin, aUmax, aVmin, aVmax, theTol);
    if (theC2d.IsNull())
    {
      // The second try drops the surface bounds and loosens the tolerance by
      // Precision::Confusion(). The larger value stays in theTol for the caller.
      theTol += Precision::Confusion();
      theC2d = GeomProjLib::Curve2d(C, f, l, S, theTol);
    }
  }
  else if (l - f > std::nextafter(std::abs(f), DBL_MAX) - std::abs(f))
  {
    // Too short to project: the segment between the projections of its ends.
    GeomInt_IntSS_ProjectPointOnSurf aProj;
    aProj.Init(S, aUmin, aUmax, aVmin, aVmax, Precision::Confusion());
    const gp_Pnt aP1 = C->Value(f), aP2 = C->Value(l);
    gp_Pnt2d     aUV[2];
    Standard_Boolean isFound = Standard_True;
    // Stops at the first end that cannot be projected, which leaves theC2d null.
    for (int i = 0; i < 2 && isFound; ++i)
    {
      aProj.Perform(i == 0 ? aP1 : aP2);
      isFound = aProj.IsDone();
      if (isFound)
      {
        Standard_Real aU = 0.0, aV = 0.0;
        aProj.LowerDistanceParameters(aU, aV);
        aUV[i].SetCoord(aU, aV);
      }
    }
    // Ends that project to the same point would give a segment without direction, so no curve is
    // made.
    if (isFound && aUV[0].Distance(aUV[1]) > DBL_MIN)
    {
      TColgp_Array1OfPnt2d    aPoles(1, 2);
      TColStd_Array1OfReal    aKnots(1, 2);
      TColStd_Array1OfInteger aMults(1, 2);
      aPoles(1) = aUV[0];
      aPoles(2) = aUV[1];
      aKnots(1) = f;
      aKnots(2) = l;
      // Double knots at both ends clamp the degree 1 curve, so it passes through the first pole at
      // f and the second at l, with the same parameters as C.
      aMults(1) = aMults(2) = 2;
      theC2d                = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
      // The error of the segment is sampled at the middle only: the point of C halfway between f
      // and l is compared with the surface point at the middle of the two projections.
      const gp_Pnt2d aMid(0.5 * (aUV[0].XY() + aUV[1].XY()));
      const gp_Pnt   aPm = C->Value(0.5 * (f + l));
      theTol             = std::max(theTol, aPm.Distance(S->Value(aMid.X(), aMid.Y())));
    }
  }

  if (!theC2d.IsNull() && S->IsUPeriodic())
  {
    // The middle of the curve decides the shift, as an end may lie right on the seam, and the
    // whole curve then moves by whole periods. With bounds 0..2π and a middle at U = 7, it moves
    // by -2π to about 0.717. V is not adjusted.
    const Standard_Real aU0 = theC2d->Value(0.5 * (f + l)).X();
    Standard_Real       aNewU = 0.0, aDU = 0.0;
    if (GeomInt::AdjustPeriodic(aU0, aUmin, aUmax, S->UPeriod(), aNewU, aDU, Precision::PConfusion()))
      theC2d->Translate(gp_Vec2d(aDU, 0.0));
  }
}

// Collects the parameters where the two parameter curves cross the edges of their boxes. They end
// up in one list, so both curves must share the parameter of the same 3D line.
void GeomInt_IntSS::TrimILineOnSurfBoundaries(const Handle(Geom2d_Curve)& theC2d1,
                                              const Handle(Geom2d_Curve)& theC2d2, const Bnd_Box2d& theBound1,
                                              const Bnd_Box2d& theBound2,
                                              NCollection_Vector<Standard_Real>& theArrayOfParameters)
{
  Handle(Geom2d_Curve) anEdges1[4], anEdges2[4];
  boxEdges(theBound1, anEdges1);
  boxEdges(theBound2, anEdges2);
  const Standard_Real aTol = 10.0 * Precision::Confusion();
  collectCrossings(theC2d1, anEdges1, aTol, theArrayOfParameters);
  collectCrossings(theC2d2, anEdges2, aTol, theArrayOfParameters);
  // Sorts the whole array, including values the caller had put in it before. Equal values are
  // kept, so a curve through a corner of a box can give the same parameter twice, once for each
  // edge.
  std::sort(theArrayOfParameters.begin(), theArrayOfParameters.end());
}

// Finds the parameters of the point on each surface and classifies them in that surface's domain.
// A point on the boundary, within Precision::Confusion(), counts as inside because only TopAbs_OUT
// is refused.
Standard_Boolean GeomInt_IntSS::isInsideBoth(const gp_Pnt& theP, const Handle(Adaptor3d_TopolTool)& theD1,
                                             const Handle(Adaptor3d_TopolTool)& theD2) const
{
  Standard_Real aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
  GeomInt_IntSS_Quadrics::ParametersOnQuadrics(*myHS1, *myHS2, theP, aU1, aV1, aU2, aV2);
  return theD1->Classify(gp_Pnt2d(aU1, aV1), Precision::Confusion(), Standard_True) != TopAbs_OUT
      && theD2->Classify(gp_Pnt2d(aU2, aV2), Precision::Confusion(), Standard_True) != TopAbs_OUT;
}

void GeomInt_IntSS::MakeCurve(const Standard_Integer Index, const Handle(Adaptor3d_TopolTool)& D1,
                              const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real Tol,
                              const Standard_Boolean Approx, const Standard_Boolean ApproxS1,
                              const Standard_Boolean ApproxS2)
{
  Handle(IntPatch_Line)   aL    = myIntersector.Line(Index);
  const IntPatch_LineKind aKind = aL->Kind();
  if (aKind == IntPatch_KindWalking)
  {
    // Points have to be removed before the line is cut, because the parts of a walking line are
    // given as point indices. Indices computed on the old line would select the wrong points.
    aL = GeomInt_IntSS_RemoveCoincidentPoints::Perform(Handle(IntPatch_WLine)::DownCast(aL));
    if (aL.IsNull())
      return;
  }
  myLConstruct.Perform(aL);
  if (!myLConstruct.IsDone() || myLConstruct.NbParts() == 0)
    return;

  // The makers may raise this tolerance while building parameter curves. The local copy carries
  // the increase to the later parts of the same line, but not to the next line.
  Standard_Real aTol = Tol;
  switch (aKind)
  {
    case IntPatch_KindLine:
    case IntPatch_KindParabola:
    case IntPatch_KindHyperbola: makeConicOpen(aL, D1, D2, aTol, ApproxS1, ApproxS2); break;
    case IntPatch_KindCircle:
    case IntPatch_KindEllipse: makeConicClosed(aL, D1, D2, aTol, ApproxS1, ApproxS2); break;
    case IntPatch_KindAnalytic: makeAnalytic(aL, Approx, ApproxS1, ApproxS2); break;
    case IntPatch_KindWalking: makeWalking(aL, Approx, ApproxS1, ApproxS2); break;
    case IntPatch_KindRestriction: makeRestriction(aL, ApproxS1, ApproxS2); break;
  }
}

// Makes curves from a line, parabola or hyperbola. A finite part is trimmed and gets the parameter
// curves asked for, while an infinite part is stored as the untrimmed conic without parameter
// curves.
void GeomInt_IntSS::makeConicOpen(const Handle(IntPatch_Line)& theL, const Handle(Adaptor3d_TopolTool)& theD1,
                                  const Handle(Adaptor3d_TopolTool)& theD2, Standard_Real& theTol,
                                  const Standard_Boolean theS1, const Standard_Boolean theS2)
{
  const IntPatch_GLine& aGL = *Handle(IntPatch_GLine)::DownCast(theL);
  Handle(Geom_Curve)    aC;
  switch (aGL.Kind())
  {
    case IntPatch_KindLine: aC = new Geom_Line(aGL.AsLine()); break;
    case IntPatch_KindParabola: aC = new Geom_Parabola(aGL.AsParabola()); break;
    // MakeCurve sends only three kinds here, so what is left is a hyperbola.
    default: aC = new Geom_Hyperbola(aGL.AsHyperbola()); break;
  }
  const Handle(Geom_Surface)& aS1 = myHS1->ChangeSurface().Surface();
  const Handle(Geom_Surface)& aS2 = myHS2->ChangeSurface().Surface();
  auto isSwept = [](const GeomAbs_SurfaceType theT) {
    return theT == GeomAbs_SurfaceOfRevolution || theT == GeomAbs_SurfaceOfExtrusion || theT == GeomAbs_OffsetSurface;
  };
  for (Standard_Integer i = 1; i <= myLConstruct.NbParts(); ++i)
  {
    Standard_Real aF = 0.0, aLst = 0.0;
    myLConstruct.Part(i, aF, aLst);
    const Standard_Boolean isInfF = Precision::IsNegativeInfinite(aF);
    const Standard_Boolean isInfL = Precision::IsPositiveInfinite(aLst);
    if (isInfF || isInfL)
    {
      // With a swept or offset surface an infinite part is accepted without a sample test, since
      // isInsideBoth relies on quadric parameters.
      if (isSwept(myHS1->GetType()) || isSwept(myHS2->GetType()))
      {
        append(aC, Handle(Geom2d_Curve)(), Handle(Geom2d_Curve)());
        continue;
      }
      // One sample decides for the whole infinite part. A part from 5 to infinity is tested at
      // 105, one from minus infinity to 5 at -95, and one infinite both ways at 0.
      const Standard_Real aT = (isInfF && isInfL) ? 0.0 : (isInfF ? aLst - 100.0 : aF + 100.0);
      if (isInsideBoth(aC->Value(aT), theD1, theD2))
        append(aC, Handle(Geom2d_Curve)(), Handle(Geom2d_Curve)());
      continue;
    }
    // An entry stays null when its curve was not asked for or could not be built, and the 3D curve
    // is stored all the same.
    Handle(Geom2d_Curve) aT2d[2];
    const Handle(Geom_Surface)* aS[2] = {&aS1, &aS2};
    const Standard_Boolean      isAsked[2] = {theS1, theS2};
    for (int s = 0; s < 2; ++s)
    {
      if (!isAsked[s])
        continue;
      Handle(Geom2d_Curve) aC2d;
      BuildPCurves(aF, aLst, theTol, *aS[s], aC, aC2d);
      updateTol2d(theTol);
      // Trimmed to the same bounds as the 3D curve below, so that equal parameters stand for the
      // same point on both.
      if (!aC2d.IsNull())
        aT2d[s] = new Geom2d_TrimmedCurve(aC2d, aF, aLst, Standard_True, Standard_True);
    }
    append(new Geom_TrimmedCurve(aC, aF, aLst, Standard_True, Standard_True), aT2d[0], aT2d[1]);
  }
}

// Makes curves from a circle or an ellipse, whose full turn is 0..2π. An arc, or a full turn that
// is the only part, is stored as a trimmed curve. A full turn among several parts is tested
// against both domains first.
void GeomInt_IntSS::makeConicClosed(const Handle(IntPatch_Line)& theL, const Handle(Adaptor3d_TopolTool)& theD1,
                                    const Handle(Adaptor3d_TopolTool)& theD2, Standard_Real& theTol,
                                    const Standard_Boolean theS1, const Standard_Boolean theS2)
{
  const IntPatch_GLine& aGL = *Handle(IntPatch_GLine)::DownCast(theL);
  Handle(Geom_Curve)    aC;
  if (aGL.Kind() == IntPatch_KindCircle)
    aC = new Geom_Circle(aGL.AsCircle());
  else
    aC = new Geom_Ellipse(aGL.AsEllipse());
  const Standard_Real         anEps   = DBL_EPSILON;
  const Standard_Real         aPeriod = 2.0 * M_PI;
  const Handle(Geom_Surface)& aS1     = myHS1->ChangeSurface().Surface();
  const Handle(Geom_Surface)& aS2     = myHS2->ChangeSurface().Surface();
  const Standard_Integer      aNbParts = myLConstruct.NbParts();

  // The parameter curves of aC on both surfaces over [theF, theL], each
  // made from a null curve.
  auto pcurves = [&](const Standard_Real theF, const Standard_Real theLst, Handle(Geom2d_Curve)& theC1,
                     Handle(Geom2d_Curve)& theC2) {
    if (theS1)
    {
      BuildPCurves(theF, theLst, theTol, aS1, aC, theC1);
      updateTol2d(theTol);
    }
    if (theS2)
    {
      BuildPCurves(theF, theLst, theTol, aS2, aC, theC2);
      updateTol2d(theTol);
    }
  };
  for (Standard_Integer i = 1; i <= aNbParts; ++i)
  {
    Standard_Real aF = 0.0, aLst = 0.0;
    myLConstruct.Part(i, aF, aLst);
    // A part 0.5..2 is partial. A part 0..2π is whole when it stands alone, but with a second part
    // neither flag is set and the sampling below decides.
    const Standard_Boolean isPartial = std::abs(aF) > anEps || std::abs(aLst - aPeriod) > anEps;
    const Standard_Boolean isWhole   = aNbParts == 1 && std::abs(aF) < anEps && std::abs(aLst - aPeriod) < anEps;
    Handle(Geom2d_Curve)   aC2d1, aC2d2;
    if (isPartial || isWhole)
    {
      Handle(Geom_TrimmedCurve) aT = new Geom_TrimmedCurve(aC, aF, aLst, Standard_True, Standard_True);
      // The range is read from the trimmed curve because trimming can move the bounds into the
      // base period. A part 7..8 becomes about 0.717..1.717, and the parameter curves must follow
      // that range.
      pcurves(aT->FirstParameter(), aT->LastParameter(), aC2d1, aC2d2);
      append(aT, aC2d1, aC2d2);
      continue;
    }
    // A full turn among other parts: kept when one sample is inside.
    for (Standard_Integer k = 0; k <= 17; ++k)
    {
      if (isInsideBoth(aC->Value(k * (aPeriod / 17.0)), theD1, theD2))
      {
        pcurves(aF, aLst, aC2d1, aC2d2);
        append(aC, aC2d1, aC2d2);
        break;
      }
    }
  }
}

// Turns each part of an analytic line into a walking line, using the quadrics of both surfaces,
// and then treats it as a row of points. It is approximated if asked. Without approximation, or
// when that fails, the polygon of the points is stored.
void GeomInt_IntSS::makeAnalytic(const Handle(IntPatch_Line)& theL, const Standard_Boolean theApprox,
                                 const Standard_Boolean theS1, const Standard_Boolean theS2)
{
  const Handle(IntPatch_ALine) anAL = Handle(IntPatch_ALine)::DownCast(theL);
  IntSurf_Quadric              aQ1, aQ2;
  GeomInt_IntSS_Quadrics::QuadricOfSurface(*myHS1, aQ1);
  GeomInt_IntSS_Quadrics::QuadricOfSurface(*myHS2, aQ2);
  const IntPatch_ALineToWLine aConv(aQ1, aQ2);

  GeomInt_WLApprox anApprox;
  anApprox.SetParameters(1e-7, 1e-7, 4, 8, 0, Standard_True, Approx_ChordLength);
  for (Standard_Integer i = 1; i <= myLConstruct.NbParts(); ++i)
  {
    Standard_Real aF = 0.0, aLst = 0.0;
    myLConstruct.Part(i, aF, aLst);
    const Handle(IntPatch_WLine) aWL = aConv.MakeWLine(anAL, aF, aLst);
    // A curve needs at least two points.
    if (aWL.IsNull() || aWL->PointCount() < 2)
      continue;
    const Standard_Integer aNb = aWL->PointCount();
    if (theApprox)
    {
      anApprox.Perform(myHS1, myHS2, aWL, Standard_True, theS1, theS2, 1, aNb);
      if (anApprox.IsDone())
      {
        for (Standard_Integer k = 1; k <= anApprox.NbMultiCurves(); ++k)
        {
          const AppParCurves_MultiBSpCurve& aMC = anApprox.Value(k);
          Handle(Geom2d_Curve)              aC2d1, aC2d2;
          if (theS1)
            aC2d1 = GeomInt_IntSS_Curves::Curve2d(aMC, 2, myTolCheck, myTolAngCheck);
          // The approximation holds the 3D curve first, followed by the parameter curves asked
          // for. The one on the second surface is therefore number 3 when the first is present and
          // number 2 otherwise.
          if (theS2)
            aC2d2 = GeomInt_IntSS_Curves::Curve2d(aMC, theS1 ? 3 : 2, myTolCheck, myTolAngCheck);
          const Handle(Geom_Curve) aC3d = GeomInt_IntSS_Curves::Curve3d(aMC, 1, myTolCheck, myTolAngCheck);
          updateTols(aC3d, aC2d1, aC2d2, aWL, 1, aNb);
          append(aC3d, aC2d1, aC2d2);
        }
        // Skips the polygon below, which is reached only when approximation is off or did not
        // succeed.
        continue;
      }
    }
    append(GeomInt_IntSS_Curves::WLinePolygon3d(aWL, 1, aNb),
           theS1 ? GeomInt_IntSS_Curves::WLinePolygon2d(aWL, 1, aNb, Standard_True) : Handle(Geom2d_Curve)(),
           theS2 ? GeomInt_IntSS_Curves::WLinePolygon2d(aWL, 1, aNb, Standard_False) : Handle(Geom2d_Curve)());
  }
}

// Makes curves from a walking line, either as polygons of its points or by approximation. The
// approximation works on the pieces of a split line if splitting succeeds, and otherwise on the
// parts in myLConstruct. When a surface is a plane, the 3D curve is derived from the parameter
// curve on it instead of being approximated separately.
void GeomInt_IntSS::makeWalking(const Handle(IntPatch_Line)& theL, const Standard_Boolean theApprox,
                                const Standard_Boolean theS1, const Standard_Boolean theS2)
{
  Handle(IntPatch_WLine) aWL = Handle(IntPatch_WLine)::DownCast(theL);
  // The polygon of points theI1..theI2 of theWL; nothing for fewer than two.
  auto appendPolygons = [&](const Handle(IntPatch_WLine)& theWL, const Standard_Integer theI1,
                            const Standard_Integer theI2) {
    const Handle(Geom_Curve) aC3d = GeomInt_IntSS_Curves::WLinePolygon3d(theWL, theI1, theI2);
    if (aC3d.IsNull())
      return;
    append(aC3d,
           theS1 ? GeomInt_IntSS_Curves::WLinePolygon2d(theWL, theI1, theI2, Standard_True) : Handle(Geom2d_Curve)(),
           theS2 ? GeomInt_IntSS_Curves::WLinePolygon2d(theWL, theI1, theI2, Standard_False)
                 : Handle(Geom2d_Curve)());
  };
  if (!theApprox)
  {
    for (Standard_Integer j = 1; j <= myLConstruct.NbParts(); ++j)
    {
      Standard_Real aF = 0.0, aLst = 0.0;
      myLConstruct.Part(j, aF, aLst);
      // The bounds of a part are point indices kept as reals, hence the conversion.
      appendPolygons(aWL, Standard_Integer(aF), Standard_Integer(aLst));
    }
    return;
  }

  const Standard_Boolean isSelf = myHS1 == myHS2;
  GeomInt_WLApprox       anApprox;
  anApprox.SetParameters(1e-7, 1e-7, 4, 8, 0, !isSelf, Approx_ChordLength);
  IntPatch_SequenceOfLine aNewLines;
  const Standard_Boolean  isSplit =
      GeomInt_IntSS_SplitWLine::Perform(aWL, myHS1, myHS2, 2.0 * Precision::Confusion(), myLConstruct, aNewLines);
  const Standard_Integer aCount = isSplit ? aNewLines.Length() : myLConstruct.NbParts();
  const GeomAbs_SurfaceType aT1 = myHS1->GetType(), aT2 = myHS2->GetType();
  const Standard_Boolean    isPlane1 = aT1 == GeomAbs_Plane, isPlane2 = aT2 == GeomAbs_Plane;
  const Handle(Geom_Surface)& aS1 = myHS1->ChangeSurface().Surface();
  const Handle(Geom_Surface)& aS2 = myHS2->ChangeSurface().Surface();

  for (Standard_Integer j = 1; j <= aCount; ++j)
  {
    Handle(IntPatch_WLine) aSegment = aWL;
    Standard_Integer       aI1 = 1, aI2 = 0;
    if (isSplit)
    {
      aSegment = Handle(IntPatch_WLine)::DownCast(aNewLines.Value(j));
      // A split piece is a line of its own and is used from its first to its last point. Without a
      // split, the indices below point into the common line aWL.
      aI2      = aSegment->PointCount();
    }
    else
    {
      Standard_Real aF = 0.0, aLst = 0.0;
      myLConstruct.Part(j, aF, aLst);
      aI1 = Standard_Integer(aF);
      aI2 = Standard_Integer(aLst);
    }
    // Equal indices mean a single point, which makes no curve.
    if (aI2 - aI1 < 1)
      continue;

    // On a plane no 3D curve is requested, but the parameter curve on that plane always is, even
    // if the caller did not ask for it, because CurveOnPlane needs it. If both surfaces are planes
    // the first one is used, and the branches that read the result below must keep the same
    // precedence.
    if (isPlane1)
      anApprox.Perform(myHS1, myHS2, aSegment, Standard_False, Standard_True, theS2, aI1, aI2);
    else if (isPlane2)
      anApprox.Perform(myHS1, myHS2, aSegment, Standard_False, theS1, Standard_True, aI1, aI2);
    else
    {
      if (!isSelf && isPoleSurface(aT1) && isPoleSurface(aT2))
        anApprox.SetParameters(1e-7, 1e-7, 4, 8, 0, Standard_True, Approx_ChordLength);
      anApprox.Perform(myHS1, myHS2, aSegment, Standard_True, theS1, theS2, aI1, aI2);
    }
    if (!anApprox.IsDone())
    {
      // A failed approximation falls back to the polygon of the same points, so the piece is not
      // lost.
      appendPolygons(aSegment, aI1, aI2);
      continue;
    }
    for (Standard_Integer k = 1; k <= anApprox.NbMultiCurves(); ++k)
    {
      const AppParCurves_MultiBSpCurve& aMC = anApprox.Value(k);
      Handle(Geom_BSplineCurve)         aC3d;
      Handle(Geom2d_Curve)              aC2d1, aC2d2;
      if (!isPlane1 && !isPlane2)
      {
        aC3d = GeomInt_IntSS_Curves::Curve3d(aMC, 1, myTolCheck, myTolAngCheck);
        // A closed piece: its two ends are merged, or a two-pole segment is
        // dropped.
        const gp_Pnt        aP = aC3d->StartPoint(), aQ = aC3d->EndPoint();
        // The limit follows the rounding of the coordinates. For ends at distance 10 from the
        // origin the square is 100 and the spacing of doubles there about 1.4e-14, so ends closer
        // than about 1.7e-7 count as equal.
        const Standard_Real aM = std::max(aP.SquareDistance(gp::Origin()), aQ.SquareDistance(gp::Origin()));
        const Standard_Real aGap = std::nextafter(aM, DBL_MAX) - aM;
        if (aP.SquareDistance(aQ) < 2.0 * aGap)
        {
          // Only this piece is skipped, and the loop goes on with the next one.
          if (aMC.Degree() == 1 && aMC.NbPoles() == 2)
            continue;
          if (!aC3d->IsClosed() && !aC3d->IsPeriodic())
          {
            // Both end poles move to their middle, which closes the 3D curve exactly. This happens
            // before updateTols, so the small shift is included in the measured deviation.
            const gp_Pnt aMid(0.5 * (aC3d->Pole(1).XYZ() + aC3d->Pole(aC3d->NbPoles()).XYZ()));
            aC3d->SetPole(1, aMid);
            aC3d->SetPole(aC3d->NbPoles(), aMid);
          }
        }
        if (theS1)
          aC2d1 = GeomInt_IntSS_Curves::Curve2d(aMC, 2, myTolCheck, myTolAngCheck);
        if (theS2)
          aC2d2 = GeomInt_IntSS_Curves::Curve2d(aMC, theS1 ? 3 : 2, myTolCheck, myTolAngCheck);
      }
      else if (isPlane2 && !isPlane1)
      {
        // There is no 3D curve in this result, so numbering starts with the parameter curves. The
        // one on the plane is number 2 when the first surface was asked for too, and number 1
        // otherwise.
        const Standard_Integer anIdx2 = theS1 ? 2 : 1;
        aC3d = GeomInt_IntSS_Curves::CurveOnPlane(aMC, anIdx2, myHS2->Plane(), myTolCheck, myTolAngCheck);
        if (theS2)
          aC2d2 = GeomInt_IntSS_Curves::Curve2d(aMC, anIdx2, myTolCheck, myTolAngCheck);
        if (theS1)
          aC2d1 = GeomInt_IntSS_Curves::Curve2d(aMC, 1, myTolCheck, myTolAngCheck);
      }
      else
      {
        // The curve on the first plane is always number 1 here, and the one on the second surface,
        // if asked for, is number 2.
        aC3d = GeomInt_IntSS_Curves::CurveOnPlane(aMC, 1, myHS1->Plane(), myTolCheck, myTolAngCheck);
        if (theS1)
          aC2d1 = GeomInt_IntSS_Curves::Curve2d(aMC, 1, myTolCheck, myTolAngCheck);
        if (theS2)
          aC2d2 = GeomInt_IntSS_Curves::Curve2d(aMC, 2, myTolCheck, myTolAngCheck);
      }
      // The shift comes before updateTols, so the deviation is measured on the curves as they are
      // stored.
      GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(aS1, aC2d1);
      GeomInt_IntSS_Curves::ShiftPCurveIntoUPeriod(aS2, aC2d2);
      updateTols(aC3d, aC2d1, aC2d2, aSegment, aI1, aI2);
      append(aC3d, aC2d1, aC2d2);
    }
  }
}

// Measures how far the new curves lie from points theI1..theI2 of the walking line and passes the
// result on to the reached tolerances. The 2D value is used only if there is at least one
// parameter curve to measure.
void GeomInt_IntSS::updateTols(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                               const Handle(Geom2d_Curve)& theC2d2, const Handle(IntPatch_WLine)& theWL,
                               const Standard_Integer theI1, const Standard_Integer theI2)
{
  Standard_Real aDev3d = 0.0, aDev2d = 0.0;
  GeomInt_IntSS_CurveDeviation::Perform(myHS1->Surface(), myHS2->Surface(), theC3d, theC2d1, theC2d2, theWL, theI1,
                                        theI2, aDev3d, aDev2d);
  updateTol3d(aDev3d);
  if (!theC2d1.IsNull() || !theC2d2.IsNull())
    updateTol2d(aDev2d);
}

// Rebuilds the whole restriction line once and then leaves it to GeomInt_IntSS_RLineArcs to cut it
// by the kept ranges and the parameter boxes. TreatRLine works on both parameter curves whatever
// was asked for, so theS1 and theS2 matter only in that last step.
void GeomInt_IntSS::makeRestriction(const Handle(IntPatch_Line)& theL, const Standard_Boolean theS1,
                                    const Standard_Boolean theS2)
{
  Handle(Geom_Curve)   aC3d;
  Handle(Geom2d_Curve) aC2d1, aC2d2;
  Standard_Real        aTolReached = 0.0;
  TreatRLine(Handle(IntPatch_RLine)::DownCast(theL), myHS1, myHS2, aC3d, aC2d1, aC2d2, aTolReached);
  if (aC3d.IsNull())
    return;
  TColStd_SequenceOfReal aRanges;
  for (Standard_Integer j = 1; j <= myLConstruct.NbParts(); ++j)
  {
    Standard_Real aF = 0.0, aL = 0.0;
    myLConstruct.Part(j, aF, aL);
    // The ranges are stored flat as pairs of first and last, so parts 0..1 and 2..3 become 0, 1,
    // 2, 3.
    aRanges.Append(aF);
    aRanges.Append(aL);
  }
  // The result sequences are passed in directly, so unlike the other makers this one does not call
  // append.
  GeomInt_IntSS_RLineArcs::Perform(aC3d, aC2d1, aC2d2, parameterBox(*myHS1), parameterBox(*myHS2), aRanges, theS1,
                                   theS2, sline, slineS1, slineS2);
}
