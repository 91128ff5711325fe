/*
 * Intersects two surfaces, or one with itself, by choosing an intersector from the surface types
 * and copying its lines and points into slin and spnt. The Perform methods call prepare to reset
 * the results; the two-surface forms then reach performPair, except when the start-point form
 * marches directly. performPair sorts the pair into quadric, mixed or parametric and calls the
 * matching method. The done flag stays false unless a branch sets it, so an early return means no
 * answer. The step and deflection settings outlive a call, the results do not.
 */
#include <IntPatch_Intersection.hxx>

#include <IntPatch_ALine.hxx>
#include <IntPatch_ALineToWLine.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_ImpImpIntersection.hxx>
#include <IntPatch_ImpPrmIntersection.hxx>
#include <IntPatch_Intersection_CommonRuling.hxx>
#include <IntPatch_Intersection_JoinLines.hxx>
#include <IntPatch_Intersection_Trim.hxx>
#include <IntPatch_LineConstructor.hxx>
#include <IntPatch_PrmPrmIntersection.hxx>
#include <IntPatch_RLine.hxx>
#include <IntPatch_WLine.hxx>
#include <IntSurf_Quadric.hxx>
#include <Precision.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The range of the arc and tangency tolerances.
constexpr Standard_Real THE_TOL_MIN = 1.e-8;
constexpr Standard_Real THE_TOL_MAX = 0.5;

// With the tolerance range above, 0 becomes 1.e-8, 2 becomes 0.5 and 0.001 is returned as it is.
// theMin must not exceed theMax.
Standard_Real clampValue(const Standard_Real theValue, const Standard_Real theMin, const Standard_Real theMax)
{
  if (theValue < theMin)
    return theMin;
  if (theValue > theMax)
    return theMax;
  return theValue;
}

// The type is the code chosen by performPair, which may differ from the real one of the surface. A
// torus counts as a quadric just when the pair was found coaxial.
Standard_Boolean isQuadricCode(const GeomAbs_SurfaceType theType, const Standard_Boolean isCoaxial)
{
  if (theType == GeomAbs_Torus)
    return isCoaxial;
  return theType == GeomAbs_Plane || theType == GeomAbs_Cylinder || theType == GeomAbs_Cone ||
         theType == GeomAbs_Sphere;
}

// Appends the lines of an intersector, every line that is not a walking
// line first, then the walking lines, each group in the intersector's order.
template <class Intersector>
void appendLinesWalkingLast(const Intersector& theInter, IntPatch_SequenceOfLine& theLines)
{
  // Two passes keep the order inside each group: walking, restriction, walking, circle is appended
  // as restriction, circle, walking, walking.
  const Standard_Integer aNb = theInter.NbLines();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (theInter.Line(i)->Kind() != IntPatch_KindWalking)
      theLines.Append(theInter.Line(i));
  for (Standard_Integer i = 1; i <= aNb; ++i)
    if (theInter.Line(i)->Kind() == IntPatch_KindWalking)
      theLines.Append(theInter.Line(i));
}

template <class Intersector>
void appendLines(const Intersector& theInter, IntPatch_SequenceOfLine& theLines)
{
  // The lines are added behind those already in the sequence, numbered from 1 as in the
  // intersector. The caller relies on prepare for an empty start.
  const Standard_Integer aNb = theInter.NbLines();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    theLines.Append(theInter.Line(i));
}

template <class Intersector>
void appendPoints(const Intersector& theInter, IntPatch_SequenceOfPoint& thePoints)
{
  const Standard_Integer aNb = theInter.NbPoints();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    thePoints.Append(theInter.Point(i));
}

Standard_Integer vertexCount(const Handle(IntPatch_Line)& theLine)
{
  // Each kind must be cast to its own class, since DownCast gives a null handle on a mismatch. The
  // default branch takes the remaining kinds, such as lines and conics, which are IntPatch_GLine
  // objects.
  switch (theLine->Kind())
  {
    case IntPatch_KindAnalytic:
      return Handle(IntPatch_ALine)::DownCast(theLine)->VertexCount();
    case IntPatch_KindWalking:
      return Handle(IntPatch_WLine)::DownCast(theLine)->VertexCount();
    case IntPatch_KindRestriction:
      return Handle(IntPatch_RLine)::DownCast(theLine)->VertexCount();
    default:
      return Handle(IntPatch_GLine)::DownCast(theLine)->VertexCount();
  }
}

// Sets the start-point flag for the lifetime of one nested Perform.
class StartPointScope
{
public:
  // The destructor clears the flag on each way out, exceptions included, so a later Perform does
  // not start from an old point. It sets false instead of restoring the earlier value, so two
  // scopes must not be nested on one flag.
  explicit StartPointScope(Standard_Boolean& theFlag) noexcept : myFlag(theFlag) { myFlag = Standard_True; }
  ~StartPointScope() { myFlag = Standard_False; }
  StartPointScope(const StartPointScope&)            = delete;
  StartPointScope& operator=(const StartPointScope&) = delete;

private:
  Standard_Boolean& myFlag;
};
} // namespace

//=================================================================================================

IntPatch_Intersection::IntPatch_Intersection()
    : done(Standard_False), empt(Standard_True), tgte(Standard_False), oppo(Standard_False), myTolArc(0.0),
      myTolTang(0.0), myUVMaxStep(0.0), myFleche(0.0), myIsStartPnt(Standard_False), myU1Start(0.0),
      myV1Start(0.0), myU2Start(0.0), myV2Start(0.0)
{
}

IntPatch_Intersection::IntPatch_Intersection(const Handle(Adaptor3d_HSurface)& S1,
                                             const Handle(Adaptor3d_TopolTool)& D1,
                                             const Handle(Adaptor3d_HSurface)& S2,
                                             const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                             const Standard_Real TolTang)
    : IntPatch_Intersection()
{
  // The delegated constructor left the deflection and the step at 0, so prepare gives both the
  // default of 0.01.
  Perform(S1, D1, S2, D2, TolArc, TolTang, Standard_True, Standard_False);
}

IntPatch_Intersection::IntPatch_Intersection(const Handle(Adaptor3d_HSurface)& S,
                                             const Handle(Adaptor3d_TopolTool)& D, const Standard_Real TolArc,
                                             const Standard_Real TolTang)
    : IntPatch_Intersection()
{
  Perform(S, D, TolArc, TolTang);
}

//=================================================================================================

void IntPatch_Intersection::SetTolerances(const Standard_Real TolArc, const Standard_Real TolTang,
                                          const Standard_Real UVMaxStep, const Standard_Real Fleche)
{
  // prepare overwrites these two tolerances from the arguments of the next Perform. What lasts
  // from this call is the deflection and the step.
  myTolArc    = clampValue(TolArc, THE_TOL_MIN, THE_TOL_MAX);
  myTolTang   = clampValue(TolTang, THE_TOL_MIN, THE_TOL_MAX);
  // The lower bounds of 0.001 lie above the limits under which prepare puts its own defaults, so
  // the values set here survive it. A step of 2 is stored as 0.5.
  myFleche    = clampValue(Fleche, 0.001, 10.0);
  myUVMaxStep = clampValue(UVMaxStep, 0.001, 0.5);
}

//=================================================================================================

void IntPatch_Intersection::prepare(const Standard_Real TolArc, const Standard_Real TolTang,
                                    const Standard_Boolean isZeroOnly)
{
  // A zero or negative tolerance would reach the intersectors as it stands:
  // the tolerances of a Perform are kept in the range SetTolerances uses.
  myTolArc  = clampValue(TolArc, THE_TOL_MIN, THE_TOL_MAX);
  myTolTang = clampValue(TolTang, THE_TOL_MIN, THE_TOL_MAX);

  // One group of callers replaces just an exact 0; the other replaces a value up to the tiny
  // limit.
  if (isZeroOnly)
  {
    if (myFleche == 0.0)
      myFleche = 0.01;
    if (myUVMaxStep == 0.0)
      myUVMaxStep = 0.01;
  }
  else
  {
    // Confusion is 1.e-7 and the parametric form divides it by 100, so the limit is 1.e-9.
    const Standard_Real aTinyValue = Precision::Parametric(Precision::Confusion());
    if (myFleche <= aTinyValue)
      myFleche = 0.01;
    if (myUVMaxStep <= aTinyValue)
      myUVMaxStep = 0.01;
  }

  // The object may be reused, so the former answer is dropped first. The branches below rely on
  // this state: they return without touching the flags when they find nothing to report.
  done = Standard_False;
  spnt.Clear();
  slin.Clear();
  empt = Standard_True;
  tgte = Standard_False;
  oppo = Standard_False;
}

//=================================================================================================

void IntPatch_Intersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                    const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                    const Standard_Real TolArc, const Standard_Real TolTang,
                                    const Standard_Boolean isGeomInt, const Standard_Boolean theIsReqToKeepRLine)
{
  prepare(TolArc, TolTang, Standard_False);
  // performPair needs a list to pass on; an empty one makes ParamParamPerfom run its single search
  // without given points.
  IntSurf_ListOfPntOn2S aNoStartPoints;
  performPair(S1, D1, S2, D2, aNoStartPoints, Standard_True, isGeomInt, theIsReqToKeepRLine, Standard_True);
}

void IntPatch_Intersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                    const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                    const Standard_Real TolArc, const Standard_Real TolTang,
                                    IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine,
                                    const Standard_Boolean isGeomInt)
{
  prepare(TolArc, TolTang, Standard_False);
  // The last argument selects the other form: restriction lines are not kept, a retyped pair loses
  // both quadric codes, and a mixed pair follows isGeomInt.
  performPair(S1, D1, S2, D2, LOfPnts, RestrictLine, isGeomInt, Standard_False, Standard_False);
}

void IntPatch_Intersection::Perform(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                    const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                    const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                    const Standard_Real V2, const Standard_Real TolArc, const Standard_Real TolTang)
{
  prepare(TolArc, TolTang, Standard_True);

  const GeomAbs_SurfaceType aType1 = S1->GetType();
  const GeomAbs_SurfaceType aType2 = S2->GetType();
  // The torus is left out here, unlike in performPair, so a torus against a parametric surface
  // uses the direct march below.
  const auto isElementary = [](const GeomAbs_SurfaceType theType) {
    return theType == GeomAbs_Plane || theType == GeomAbs_Cylinder || theType == GeomAbs_Cone ||
           theType == GeomAbs_Sphere;
  };

  if (isElementary(aType1) || isElementary(aType2))
  {
    // The start point serves only the quadric/parametric marching.
    StartPointScope aScope(myIsStartPnt);
    // The values must be stored before the nested call, where GeomParamPerfom reads them. prepare
    // runs a second time there, but it changes neither the start values nor the flag. If the pair
    // takes another route, the start point is not used.
    myU1Start = U1;
    myV1Start = V1;
    myU2Start = U2;
    myV2Start = V2;
    Perform(S1, D1, S2, D2, TolArc, TolTang, Standard_True, Standard_False);
    return;
  }

  IntPatch_PrmPrmIntersection anInterPP;
  // Without an elementary surface the start point goes straight to the intersector. This path
  // skips performPair, so no axes are compared and no unbounded surface is trimmed.
  anInterPP.Perform(S1, D1, S2, D2, U1, V1, U2, V2, myTolArc, myTolTang, myFleche, myUVMaxStep);
  if (anInterPP.IsDone())
  {
    done = Standard_True;
    tgte = Standard_False;
    empt = anInterPP.IsEmpty();
    appendLines(anInterPP, slin);
  }
}

void IntPatch_Intersection::Perform(const Handle(Adaptor3d_HSurface)& S, const Handle(Adaptor3d_TopolTool)& D,
                                    const Standard_Real TolArc, const Standard_Real TolTang)
{
  prepare(TolArc, TolTang, Standard_True);
  // Elementary surfaces and tori return at once with this state: done, empty and without lines.
  done = Standard_True;

  switch (S->GetType())
  {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      return;
    default:
      break;
  }

  IntPatch_PrmPrmIntersection anInterPP;
  anInterPP.Perform(S, D, myTolArc, myTolTang, myFleche, myUVMaxStep);
  if (anInterPP.IsDone())
  {
    tgte = Standard_False;
    empt = anInterPP.IsEmpty();
    appendLines(anInterPP, slin);
  }
}

//=================================================================================================

void IntPatch_Intersection::performPair(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1,
                                        const Handle(Adaptor3d_HSurface)& S2, const Handle(Adaptor3d_TopolTool)& D2,
                                        IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine,
                                        const Standard_Boolean isGeomInt,
                                        const Standard_Boolean theIsReqToKeepRLine,
                                        const Standard_Boolean isStandardForm)
{
  // The codes are copies that may be changed to steer the choice of algorithm. The surfaces
  // themselves keep their type and are passed on as they are.
  GeomAbs_SurfaceType typs1 = S1->GetType();
  GeomAbs_SurfaceType typs2 = S2->GetType();

  Standard_Boolean isToRetype = Standard_False;
  Standard_Boolean isCoaxial  = Standard_False;

  const Standard_Boolean hasCone  = typs1 == GeomAbs_Cone || typs2 == GeomAbs_Cone;
  const Standard_Boolean hasTorus = typs1 == GeomAbs_Torus || typs2 == GeomAbs_Torus;
  if (hasCone || hasTorus)
  {
    // Surface A is the cone or torus whose axis is the reference. If both surfaces qualify, the
    // first is taken, so a cone and a torus can come in either role.
    const Standard_Boolean           isFirstA = typs1 == GeomAbs_Cone || typs1 == GeomAbs_Torus;
    const Handle(Adaptor3d_HSurface)& aSA     = isFirstA ? S1 : S2;
    const Handle(Adaptor3d_HSurface)& aSB     = isFirstA ? S2 : S1;
    const GeomAbs_SurfaceType         aTypeA  = isFirstA ? typs1 : typs2;
    const GeomAbs_SurfaceType         aTypeB  = isFirstA ? typs2 : typs1;
    const Standard_Real               anAngTol = Precision::Angular();
    const Standard_Real               aLinTol  = Precision::Confusion();

    gp_Ax1           anAxisR, anAxisX;
    Standard_Boolean isToCheck = Standard_False;

    if (hasCone)
    {
      const gp_Cone       aCone  = aTypeA == GeomAbs_Cone ? aSA->Cone() : aSB->Cone();
      const Standard_Real anAngA = std::fabs(aCone.SemiAngle());
      // Semi-angles are in radians: below 0.02 the cone is almost a cylinder, above 1.55 it is
      // almost a plane, a right angle being about 1.571. An angle of 0.01 is checked, 0.5 is not.
      isToCheck                  = anAngA < 0.02 || anAngA > 1.55;
      if (typs1 == typs2)
      {
        const gp_Cone       aConeB = aSB->Cone();
        const Standard_Real anAngB = std::fabs(aConeB.SemiAngle());
        // With two cones one extreme angle is enough to have the pair checked.
        isToCheck                  = isToCheck || anAngB < 0.02 || anAngB > 1.55;
        if (anAngA > 1.55 && anAngB > 1.55 && aCone.Axis().IsParallel(aConeB.Axis(), anAngTol))
        {
          // Two almost flat cones whose apexes lie in one plane normal to
          // the axes meet as quadrics.
          const gp_Pln aPlane(aCone.Apex(), aCone.Axis().Direction());
          if (aPlane.Distance(aConeB.Apex()) <= aLinTol)
            isToCheck = Standard_False;
        }
      }
      // Retyping is provisional: a coaxial pair or an unbounded domain withdraws it further down.
      isToRetype = isToCheck;
      if (aTypeA == GeomAbs_Cone)
        anAxisR = aCone.Axis();
    }

    if (hasTorus)
    {
      const gp_Torus aTorus = aTypeA == GeomAbs_Torus ? aSA->Torus() : aSB->Torus();
      // This replaces the cone's value of isToCheck, so for a cone and a torus the torus decides
      // whether axes are compared, while isToRetype keeps the cone's verdict. Radii of 5 and 2
      // form a ring; with 2 and 5 the pair is not examined, and the torus is not treated as a
      // quadric.
      isToCheck             = aTorus.MajorRadius() > aTorus.MinorRadius();
      if (typs1 == typs2)
      {
        // Both tori must be rings, not the second alone.
        const gp_Torus aTorusB = aSB->Torus();
        isToCheck              = isToCheck && aTorusB.MajorRadius() > aTorusB.MinorRadius();
      }
      if (aTypeA == GeomAbs_Torus)
        anAxisR = aTorus.Axis();
    }

    // When the check is skipped, isCoaxial stays false.
    if (isToCheck)
    {
      const gp_Lin aLinR(anAxisR);
      switch (aTypeB)
      {
        case GeomAbs_Plane: {
          const gp_Pln aPlane = aSB->Plane();
          anAxisX             = aPlane.Axis();
          if (aTypeA == GeomAbs_Cone)
          {
            // For a cone and a plane the flag means that they may meet as quadrics, not that axes
            // agree. The exception is a thin cone whose axis lies almost in the plane: a cosine
            // under 0.015 against the plane's normal is less than about 0.9 degrees. That case
            // stays marked for retyping.
            isCoaxial = Standard_True;
            if (std::fabs(aSA->Cone().SemiAngle()) < 0.02 &&
                std::fabs(anAxisR.Direction().Dot(anAxisX.Direction())) < 0.015)
              isCoaxial = Standard_False;
          }
          else if (aTypeA == GeomAbs_Torus)
          {
            // Two positions are accepted: the plane normal to the torus axis, or the plane
            // containing that axis. Both cut a ring torus in circles. An oblique plane leaves the
            // torus on the non-quadric side.
            if (anAxisR.IsParallel(anAxisX, anAngTol))
              isCoaxial = Standard_True;
            else if (anAxisR.IsNormal(anAxisX, anAngTol) && aPlane.Distance(anAxisR.Location()) < aLinTol)
              isCoaxial = Standard_True;
          }
          // The plane has been judged here, so the comparison of axes after the switch must not
          // run on its normal.
          isToCheck = Standard_False;
          break;
        }
        case GeomAbs_Cylinder:
          // For the cylinder, cone and torus just the axis is collected; the test after the switch
          // compares it.
          anAxisX = aSB->Cylinder().Axis();
          break;
        case GeomAbs_Cone:
          anAxisX = aSB->Cone().Axis();
          break;
        case GeomAbs_Torus:
          anAxisX = aSB->Torus().Axis();
          break;
        case GeomAbs_Sphere:
          // A sphere is symmetric about each line through its centre, so it is enough that the
          // centre lies on the reference axis.
          if (aLinR.Distance(aSB->Sphere().Location()) < aLinTol)
            isCoaxial = Standard_True;
          isToCheck = Standard_False;
          break;
        default:
          // Other surfaces offer no axis, and anAxisX would still hold its default value.
          isToCheck = Standard_False;
          break;
      }
    }

    // Parallel directions alone would accept two cylinders side by side, so the location of the
    // second axis must also lie on the first. The plane, sphere and default branches have cleared
    // isToCheck, so anAxisX is set whenever it is read.
    if (isToCheck && anAxisR.IsParallel(anAxisX, anAngTol) && gp_Lin(anAxisR).Distance(anAxisX.Location()) <= aLinTol)
      isCoaxial = Standard_True;

    if (isCoaxial)
      isToRetype = Standard_False;
  }

  const Standard_Boolean isInfinite1 = D1->DomainIsInfinite();
  const Standard_Boolean isInfinite2 = D2->DomainIsInfinite();
  // An unbounded domain keeps the real codes. As a result commonRuling and TrimUnboundedPair,
  // which run just when both domains are infinite, receive the true types.
  if (isInfinite1 || isInfinite2)
    isToRetype = Standard_False;

  if (isToRetype)
  {
    // In the standard form a cone against a plane gives up its own code alone. The plane stays a
    // quadric, so the pair goes to GeomParamPerfom with the cone as the parametric side; otherwise
    // both codes change and the pair ends in ParamParamPerfom.
    if (isStandardForm && typs1 == GeomAbs_Cone && typs2 == GeomAbs_Plane)
      typs1 = GeomAbs_BezierSurface;
    else if (isStandardForm && typs1 == GeomAbs_Plane && typs2 == GeomAbs_Cone)
      typs2 = GeomAbs_BezierSurface;
    else
    {
      typs1 = GeomAbs_BezierSurface;
      typs2 = GeomAbs_BezierSurface;
    }
  }

  // This has to follow the retyping, because a code changed to Bezier no longer counts as a
  // quadric.
  const Standard_Boolean isQuad1 = isQuadricCode(typs1, isCoaxial);
  const Standard_Boolean isQuad2 = isQuadricCode(typs2, isCoaxial);

  // Exactly one surface is a quadric here. isQuad2 tells GeomParamPerfom which: it is true when
  // the second is the quadric, and so the first the parametric one.
  if (isQuad1 != isQuad2)
  {
    if (isGeomInt || isStandardForm)
      GeomParamPerfom(S1, D1, S2, D2, isQuad2, typs1, typs2);
    else
      ParamParamPerfom(S1, D1, S2, D2, myTolArc, myTolTang, LOfPnts, RestrictLine, typs1, typs2);
  }
  else if (isQuad1 && isGeomInt)
  {
    const Standard_Boolean isKeep = isStandardForm ? theIsReqToKeepRLine : Standard_False;
    // The trimmed variant reads the parameter bounds of both surfaces to join its lines, so it is
    // used just when both domains are finite.
    if (isInfinite1 || isInfinite2)
      GeomGeomPerfom(S1, D1, S2, D2, myTolArc, myTolTang, LOfPnts, RestrictLine, typs1, typs2, isKeep);
    else
      GeomGeomPerfomTrimSurf(S1, D1, S2, D2, myTolArc, myTolTang, LOfPnts, RestrictLine, typs1, typs2, isKeep);
  }
  else
  {
    // Two kinds of pair arrive here: those without a quadric, and two quadrics when isGeomInt is
    // false.
    ParamParamPerfom(S1, D1, S2, D2, myTolArc, myTolTang, LOfPnts, RestrictLine, typs1, typs2);
  }
}

//=================================================================================================

void IntPatch_Intersection::ParamParamPerfom(const Handle(Adaptor3d_HSurface)& S1,
                                             const Handle(Adaptor3d_TopolTool)& D1,
                                             const Handle(Adaptor3d_HSurface)& S2,
                                             const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                             const Standard_Real TolTang, IntSurf_ListOfPntOn2S& LOfPnts,
                                             const Standard_Boolean RestrictLine,
                                             const GeomAbs_SurfaceType typs1, const GeomAbs_SurfaceType typs2)
{
  IntPatch_PrmPrmIntersection anInterPP;

  const Standard_Boolean isInfinite1 = D1->DomainIsInfinite();
  const Standard_Boolean isInfinite2 = D2->DomainIsInfinite();
  if (!isInfinite1 && !isInfinite2)
  {
    // Given start points cause two runs on the same intersector. The second one must not clear it,
    // or the lines found from the points would be lost.
    Standard_Boolean isToClear = Standard_True;
    if (!LOfPnts.IsEmpty())
    {
      anInterPP.Perform(S1, D1, S2, D2, TolArc, TolTang, myFleche, myUVMaxStep, LOfPnts, RestrictLine);
      isToClear = Standard_False;
    }
    anInterPP.Perform(S1, D1, S2, D2, TolArc, TolTang, myFleche, myUVMaxStep, isToClear);
  }
  else if (isInfinite1 != isInfinite2)
  {
    // The unbounded surface is cut to a size taken from the bounded one.
    const Handle(Adaptor3d_HSurface)& aBounded   = isInfinite1 ? S2 : S1;
    const Handle(Adaptor3d_HSurface)& anUnbounded = isInfinite1 ? S1 : S2;
    Handle(Adaptor3d_HSurface)        aTrimmed;
    // Just the unbounded side is replaced. The trimmed surface takes its place in the argument
    // order, so the first and second parameters of the results still belong to S1 and S2.
    trimAgainstBounded(aBounded, anUnbounded, aTrimmed);
    if (isInfinite1)
      anInterPP.Perform(aTrimmed, D1, S2, D2, TolArc, TolTang, myFleche, myUVMaxStep, Standard_True);
    else
      anInterPP.Perform(S1, D1, aTrimmed, D2, TolArc, TolTang, myFleche, myUVMaxStep, Standard_True);
  }
  else
  {
    // Nothing has set done at this point, so such a pair is reported as not done.
    if (typs1 == GeomAbs_OtherSurface || typs2 == GeomAbs_OtherSurface)
      return;
    // A true result means that the answer, even a failed one, is already settled, so marching must
    // not follow.
    if (commonRuling(S1, typs1, S2, typs2))
      return;
    // Both handles start on the original surfaces, so a side that the trimming leaves alone is
    // still valid for the call below.
    Handle(Adaptor3d_HSurface) aS1T = S1, aS2T = S2;
    IntPatch_Intersection_Trim::TrimUnboundedPair(S1, typs1, S2, typs2, 1.e8, aS1T, aS2T);
    anInterPP.Perform(aS1T, D1, aS2T, D2, TolArc, TolTang, myFleche, myUVMaxStep, Standard_True);
  }

  // A failed run leaves the flags as prepare set them, with no lines.
  if (anInterPP.IsDone())
  {
    done = Standard_True;
    tgte = Standard_False;
    empt = anInterPP.IsEmpty();
    appendLinesWalkingLast(anInterPP, slin);
  }
}

//=================================================================================================

void IntPatch_Intersection::GeomGeomPerfom(const Handle(Adaptor3d_HSurface)& S1,
                                           const Handle(Adaptor3d_TopolTool)& D1,
                                           const Handle(Adaptor3d_HSurface)& S2,
                                           const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                           const Standard_Real TolTang, IntSurf_ListOfPntOn2S& LOfPnts,
                                           const Standard_Boolean RestrictLine, const GeomAbs_SurfaceType typs1,
                                           const GeomAbs_SurfaceType typs2,
                                           const Standard_Boolean theIsReqToKeepRLine)
{
  IntPatch_ImpImpIntersection anInterII(S1, D1, S2, D2, TolArc, TolTang, theIsReqToKeepRLine);
  // The list, RestrictLine and the two type codes serve this method just for this fallback: a
  // failed quadric computation is tried again by marching.
  if (!anInterII.IsDone())
  {
    ParamParamPerfom(S1, D1, S2, D2, TolArc, TolTang, LOfPnts, RestrictLine, typs1, typs2);
    return;
  }

  // When the surfaces do not meet, the flags are already set to done and empty and there is
  // nothing to copy.
  if (!takeQuadricFlags(anInterII))
    return;

  // Analytic lines become walking lines; the quadrics are read once, from
  // the surfaces themselves.
  Standard_Boolean hasQuadrics = Standard_False;
  IntSurf_Quadric  aQuad1, aQuad2;
  const Standard_Integer aNbLines = anInterII.NbLines();
  for (Standard_Integer i = 1; i <= aNbLines; ++i)
  {
    const Handle(IntPatch_Line)& aLine = anInterII.Line(i);
    // Each line is converted or copied at its turn, so the sequence keeps the intersector's order.
    if (aLine->Kind() != IntPatch_KindAnalytic)
    {
      slin.Append(aLine);
      continue;
    }
    // The quadrics are loaded at the first analytic line, so a pair giving just lines and conics
    // does not need them.
    if (!hasQuadrics)
    {
      GeomAbs_SurfaceType aType;
      // The type returned by LoadQuadric is not used; the second call overwrites the first.
      IntPatch_ImpImpIntersection::LoadQuadric(S1, aType, aQuad1);
      IntPatch_ImpImpIntersection::LoadQuadric(S2, aType, aQuad2);
      hasQuadrics = Standard_True;
    }
    const IntPatch_ALineToWLine aConverter(aQuad1, aQuad2, 0.01, 0.05, 200);
    // The kind test above ensures that the cast does not give a null handle.
    slin.Append(aConverter.MakeWLine(Handle(IntPatch_ALine)::DownCast(aLine)));
  }

  appendPoints(anInterII, spnt);
}

//=================================================================================================

Standard_Boolean IntPatch_Intersection::takeQuadricFlags(const IntPatch_ImpImpIntersection& theInter)
{
  // done is set without asking the intersector, so the callers must have tested its IsDone first.
  done = Standard_True;
  empt = theInter.IsEmpty();
  if (empt)
    return Standard_False;
  // oppo has a meaning just for tangent surfaces; otherwise it keeps the false given by prepare. A
  // false result tells the caller that there are no lines to copy.
  tgte = theInter.TangentFaces();
  if (tgte)
    oppo = theInter.OppositeFaces();
  return Standard_True;
}

//=================================================================================================

void IntPatch_Intersection::GeomGeomPerfomTrimSurf(
  const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
  const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc, const Standard_Real TolTang,
  IntSurf_ListOfPntOn2S& LOfPnts, const Standard_Boolean RestrictLine, const GeomAbs_SurfaceType typs1,
  const GeomAbs_SurfaceType typs2, const Standard_Boolean theIsReqToKeepRLine)
{
  // Just two cylinders are computed within their bounds. Other quadric pairs, a coaxial torus
  // included, use the general method.
  if (typs1 != GeomAbs_Cylinder || typs2 != GeomAbs_Cylinder)
  {
    GeomGeomPerfom(S1, D1, S2, D2, TolArc, TolTang, LOfPnts, RestrictLine, typs1, typs2, theIsReqToKeepRLine);
    return;
  }

  IntPatch_ImpImpIntersection anInterII;
  anInterII.Perform(S1, D1, S2, D2, TolArc, TolTang, Standard_True, theIsReqToKeepRLine);
  // The order matters: takeQuadricFlags marks the result as done, so it must not run for a failed
  // intersector. In that case done stays false, and no marching is tried.
  if (!anInterII.IsDone() || !takeQuadricFlags(anInterII))
    return;

  // Both sequences have to be filled before the joining, which works on them in place.
  appendLines(anInterII, slin);
  appendPoints(anInterII, spnt);

  // The trimmed algorithm cuts its lines anywhere: the pieces are joined
  // back, except across the domain bounds and the seams.
  const Standard_Real aU1Period = S1->IsUPeriodic() ? S1->UPeriod() : 0.0;
  // A period is asked just of a periodic direction; 0 stands for a direction without one.
  const Standard_Real aU2Period = S2->IsUPeriodic() ? S2->UPeriod() : 0.0;
  const Standard_Real aV1Period = S1->IsVPeriodic() ? S1->VPeriod() : 0.0;
  const Standard_Real aV2Period = S2->IsVPeriodic() ? S2->VPeriod() : 0.0;
  IntPatch_Intersection_JoinLines::JoinWalkingLines(
    slin, spnt, TolTang, aU1Period, aU2Period, aV1Period, aV2Period, S1->FirstUParameter(), S1->LastUParameter(),
    S1->FirstVParameter(), S1->LastVParameter(), S2->FirstUParameter(), S2->LastUParameter(),
    S2->FirstVParameter(), S2->LastVParameter());
}

//=================================================================================================

void IntPatch_Intersection::GeomParamPerfom(const Handle(Adaptor3d_HSurface)& S1,
                                            const Handle(Adaptor3d_TopolTool)& D1,
                                            const Handle(Adaptor3d_HSurface)& S2,
                                            const Handle(Adaptor3d_TopolTool)& D2,
                                            const Standard_Boolean isNotAnalitical, const GeomAbs_SurfaceType typs1,
                                            const GeomAbs_SurfaceType typs2)
{
  // isNotAnalitical true means that S1 is the parametric surface. For a Bezier S1 and a plane S2,
  // performPair passes isQuad2, which is true.
  IntPatch_ImpPrmIntersection anInterIP;
  if (myIsStartPnt)
  {
    // The start point is always given on the parametric surface.
    if (isNotAnalitical)
      anInterIP.SetStartPoint(myU1Start, myV1Start);
    else
      anInterIP.SetStartPoint(myU2Start, myV2Start);
  }

  const Standard_Boolean isInfinite1 = D1->DomainIsInfinite();
  const Standard_Boolean isInfinite2 = D2->DomainIsInfinite();
  if (isInfinite1 && isInfinite2)
  {
    // Surfaces ruled along a common direction are settled without marching, which would otherwise
    // work on two trimmed surfaces.
    if (commonRuling(S1, typs1, S2, typs2))
      return;
    Handle(Adaptor3d_HSurface) aS1T = S1, aS2T = S2;
    IntPatch_Intersection_Trim::TrimUnboundedPair(S1, typs1, S2, typs2, 1.e5, aS1T, aS2T);
    anInterIP.Perform(aS1T, D1, aS2T, D2, myTolArc, myTolTang, myFleche, myUVMaxStep);
  }
  else if (isNotAnalitical ? isInfinite1 : isInfinite2)
  {
    // The marching runs in the parameters of the parametric surface, which
    // must be finite: that surface is cut to a size taken from the bounded
    // quadric, as on the parametric path.  Its start points are sampled by
    // its domain tool, so the cut surface gets a tool of its own: the tool
    // of the unbounded domain would sample it far beyond the cut.
    Handle(Adaptor3d_HSurface) aTrimmed;
    // The two branches differ in the side that is cut, so that the results keep S1 and S2 in their
    // places. The quadric goes in with its own domain tool.
    if (isNotAnalitical)
    {
      trimAgainstBounded(S2, S1, aTrimmed);
      const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(aTrimmed);
      anInterIP.Perform(aTrimmed, aDomain, S2, D2, myTolArc, myTolTang, myFleche, myUVMaxStep);
    }
    else
    {
      trimAgainstBounded(S1, S2, aTrimmed);
      const Handle(Adaptor3d_TopolTool) aDomain = new Adaptor3d_TopolTool(aTrimmed);
      anInterIP.Perform(S1, D1, aTrimmed, aDomain, myTolArc, myTolTang, myFleche, myUVMaxStep);
    }
  }
  else
  {
    // Both domains are finite here, or just the quadric is unbounded. The latter needs no cut,
    // since the marching does not run in its parameters.
    anInterIP.Perform(S1, D1, S2, D2, myTolArc, myTolTang, myFleche, myUVMaxStep);
  }

  if (!anInterIP.IsDone())
    return;

  done = Standard_True;
  // An empty result is still a finished one: done is true, and neither lines nor points are
  // copied.
  empt = anInterIP.IsEmpty();
  if (empt)
    return;
  appendLinesWalkingLast(anInterIP, slin);
  appendPoints(anInterIP, spnt);
}

//=================================================================================================

void IntPatch_Intersection::trimAgainstBounded(const Handle(Adaptor3d_HSurface)& theBounded,
                                               const Handle(Adaptor3d_HSurface)& theUnbounded,
                                               Handle(Adaptor3d_HSurface)&       theTrimmed)
{
  gp_Pnt aNearest, aFarthest;
  IntPatch_Intersection_Trim::SampleExtremePoints(theBounded, aNearest, aFarthest);
  // The size is the largest absolute value among the four parameter bounds: U from -2 to 5 and V
  // from 0 to 3 give 5. The bounded surface must have finite bounds, or the size would not limit
  // the cut.
  const Standard_Real aSize =
    std::max(std::max(std::fabs(theBounded->FirstUParameter()), std::fabs(theBounded->LastUParameter())),
             std::max(std::fabs(theBounded->FirstVParameter()), std::fabs(theBounded->LastVParameter())));
  IntPatch_Intersection_Trim::TrimUnboundedSurface(aNearest, aFarthest, theUnbounded, aSize, theTrimmed);
}

//=================================================================================================

Standard_Boolean IntPatch_Intersection::commonRuling(const Handle(Adaptor3d_HSurface)& S1,
                                                     const GeomAbs_SurfaceType          typs1,
                                                     const Handle(Adaptor3d_HSurface)& S2,
                                                     const GeomAbs_SurfaceType          typs2)
{
  Standard_Boolean     isFound = Standard_False;
  TColgp_SequenceOfPnt aPoints;
  // The direction starts as a valid vector because gp_Dir raises an exception on one of zero
  // length.
  gp_Vec               aDir(0.0, 0.0, 1.0);
  const Standard_Boolean isComplete =
    IntPatch_Intersection_CommonRuling::IntersectByCommonRuling(S1, typs1, S2, typs2, isFound, aPoints, aDir);
  // False sends the caller on to trimming and marching; it does not mean that the surfaces are
  // disjoint.
  if (!isFound)
    return Standard_False;

  // Ruled along one direction: the answer is final whatever it holds.  A
  // missing section or projection leaves the driver not done; sections
  // that do not meet mean disjoint surfaces, done and empty.
  if (!isComplete)
    return Standard_True;

  done = Standard_True;
  // The points decide the result: two give two parallel lines along the ruling, none gives done
  // and empty.
  empt = aPoints.IsEmpty();
  const gp_Dir aLineDir(aDir);
  for (Standard_Integer i = 1; i <= aPoints.Length(); ++i)
    slin.Append(new IntPatch_GLine(gp_Lin(aPoints.Value(i), aLineDir), Standard_False));
  return Standard_True;
}

//=================================================================================================

void IntPatch_Intersection::Dump(const Standard_Integer, const Handle(Adaptor3d_HSurface)& S1,
                                 const Handle(Adaptor3d_TopolTool)& D1, const Handle(Adaptor3d_HSurface)& S2,
                                 const Handle(Adaptor3d_TopolTool)& D2) const
{
  // The arc iterations of both domains are run through, at most 200 arcs.
  const auto runArcs = [](const Handle(Adaptor3d_TopolTool)& theDomain) {
    // The limit of 200 ends the run even for a domain tool that keeps offering arcs. The tools are
    // left advanced, as they were given by handle.
    Standard_Integer aNb = 0;
    for (theDomain->Init(); theDomain->More() && aNb < 200; theDomain->Next())
      ++aNb;
  };
  runArcs(D1);
  runArcs(D2);

  std::printf("\nDUMP_INT:  ----empt:%2ud  tgte:%2ud  oppo:%2ud ---------------------------------",
              static_cast<unsigned>(empt ? 1 : 0), static_cast<unsigned>(tgte ? 1 : 0),
              static_cast<unsigned>(oppo ? 1 : 0));

  const Standard_Integer aNbLines = NbLines();
  Standard_Integer       aNbW = 0, aNbR = 0, aNbR1 = 0, aNbR2 = 0, aNbA = 0, aNbG = 0;
  Standard_Integer       aNbL = 0, aNbC = 0, aNbE = 0, aNbH = 0, aNbP = 0;
  // This first count covers the lines as stored; the second one below covers the pieces cut from
  // them.
  for (Standard_Integer i = 1; i <= aNbLines; ++i)
  {
    const Handle(IntPatch_Line)& aLine = slin.Value(i);
    switch (aLine->Kind())
    {
      case IntPatch_KindWalking:
        ++aNbW;
        break;
      case IntPatch_KindRestriction: {
        ++aNbR;
        const Handle(IntPatch_RLine) aRLine = Handle(IntPatch_RLine)::DownCast(aLine);
        // The two tests are independent. One line with an arc on both surfaces is shown as Restr 1
        // with On1 1 and On2 1, so the two figures may add up to more than the total.
        if (aRLine->HasArcOnS1())
          ++aNbR1;
        if (aRLine->HasArcOnS2())
          ++aNbR2;
        break;
      }
      case IntPatch_KindAnalytic:
        ++aNbA;
        break;
      default:
        ++aNbG;
        switch (aLine->Kind())
        {
          case IntPatch_KindLine:
            ++aNbL;
            break;
          case IntPatch_KindCircle:
            ++aNbC;
            break;
          case IntPatch_KindEllipse:
            ++aNbE;
            break;
          case IntPatch_KindHyperbola:
            ++aNbH;
            break;
          default:
            // P takes whatever remains after lines, circles, ellipses and hyperbolas, so L, C, E,
            // H and P always add up to the Geom figure.
            ++aNbP;
            break;
        }
        break;
    }
  }
  std::printf("\nDUMP_INT:Lines:%2d Wlin:%2d Restr:%2d(On1:%2d On2:%2d) Ana:%2d Geom:%2d(L:%2d C:%2d E:%2d H:%2d P:%2d)",
              aNbLines, aNbW, aNbR, aNbR1, aNbR2, aNbA, aNbG, aNbL, aNbC, aNbE, aNbH, aNbP);

  IntPatch_LineConstructor aConstructor(2);
  Standard_Integer         aNbLC = 0, aNbLCW = 0, aNbLCR = 0, aNbLCA = 0, aNbLCG = 0;
  Standard_Integer         aVtxW = 0, aVtxR = 0, aVtxA = 0, aVtxG = 0;
  for (Standard_Integer i = 1; i <= aNbLines; ++i)
  {
    // Each line is cut against both domains and may give no piece or several, so these totals can
    // differ from the first ones. The tolerance is fixed at 1.e-7, whatever the last Perform used.
    // The pieces must be read before the next turn reuses the constructor.
    aConstructor.Perform(slin, slin.Value(i), S1, D1, S2, D2, 1.e-7);
    const Standard_Integer aNbPieces = aConstructor.NbLines();
    for (Standard_Integer j = 1; j <= aNbPieces; ++j)
    {
      const Handle(IntPatch_Line)& aPiece = aConstructor.Line(j);
      // The vertices are summed by kind: two walking pieces with 2 and 3 vertices show WLin 2 and,
      // in the line under it, 5.
      const Standard_Integer       aNbVtx = vertexCount(aPiece);
      ++aNbLC;
      switch (aPiece->Kind())
      {
        case IntPatch_KindAnalytic:
          ++aNbLCA;
          aVtxA += aNbVtx;
          break;
        case IntPatch_KindRestriction:
          ++aNbLCR;
          aVtxR += aNbVtx;
          break;
        case IntPatch_KindWalking:
          ++aNbLCW;
          aVtxW += aNbVtx;
          break;
        default:
          ++aNbLCG;
          aVtxG += aNbVtx;
          break;
      }
    }
  }
  std::printf("\nDUMP_LC :Lines:%2d WLin:%2d Restr:%2d Ana:%2d Geom:%2d", aNbLC, aNbLCW, aNbLCR, aNbLCA, aNbLCG);
  // The sums follow the column order of the line above: walking, restriction, analytic, geometric.
  // Both calls must be changed together.
  std::printf("\nDUMP_LC :vtx          :%2d     r:%2d    :%2d     :%2d", aVtxW, aVtxR, aVtxA, aVtxG);
  std::printf("\n");
}
