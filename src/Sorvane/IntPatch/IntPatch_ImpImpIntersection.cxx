/*
 * Intersects two quadric faces by turning each surface into a quadric with a numeric code and
 * sending the pair of codes to one closed-form solver, which fills the shared line and point
 * sequences. Unless the trimmed walk served the pair, the arcs of each domain are then searched
 * against the opposite quadric, and what they yield is merged into those lines. Coincident
 * surfaces leave early through setTangentFaces. The stages depend on their order: vertices must be
 * attached before their parameters are computed, and full conics are closed last. The done flag is
 * raised only on the successful exits.
 */
#include <IntPatch_ImpImpIntersection.hxx>

#include <Bnd_Box2d.hxx>
#include <ElCLib.hxx>
#include <IntPatch_ALine.hxx>
#include <IntPatch_ArcFunction.hxx>
#include <IntPatch_GLine.hxx>
#include <IntPatch_ImpImpIntersection_ArcPoints.hxx>
#include <IntPatch_ImpImpIntersection_CylCylTrim.hxx>
#include <IntPatch_ImpImpIntersection_Frame.hxx>
#include <IntPatch_ImpImpIntersection_PlanePairs.hxx>
#include <IntPatch_ImpImpIntersection_QuadricPairs.hxx>
#include <IntPatch_ImpImpIntersection_RestrictionLines.hxx>
#include <IntPatch_ImpImpIntersection_TorusPairs.hxx>
#include <IntPatch_RLine.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

namespace
{
typedef IntPatch_ImpImpIntersection_PlanePairs   PlanePairs;
typedef IntPatch_ImpImpIntersection_QuadricPairs QuadricPairs;
typedef IntPatch_ImpImpIntersection_TorusPairs   TorusPairs;

const Standard_Real THE_TWO_PI = 6.283185307179586;
const Standard_Real THE_TOLANG = 1e-8;

// The boundary solutions of one face: the arcs of D on the quadric Q.
struct FaceSolutions
{
  // Copies of what the boundary search found, since one search object serves both faces in turn.
  IntPatch_SequenceOfPathPointOfTheSOnBounds points;
  IntPatch_SequenceOfSegmentOfTheSOnBounds   segments;
  // The whole boundary lies on the other quadric and both surfaces are of the same kind.
  Standard_Boolean                           allArcs = Standard_False;
  // Neither a point nor a segment was found, or the search was skipped.
  Standard_Boolean                           noSol   = Standard_False;
};

// The U range [First, Last] of S, at most a turn, as a box with its V range.
Bnd_Box2d trimBox(const Handle(Adaptor3d_HSurface)& theS, Standard_Real& theURange)
{
  const Standard_Real aU1 = theS->FirstUParameter();
  Standard_Real       aU2 = theS->LastUParameter();
  // A range of more than a turn would cover the same points twice: U from 1 to 9 is cut to 1 to
  // about 7.283. The width after the cut goes back to the caller, which orders the cylinders by
  // it.
  if (aU2 - aU1 > THE_TWO_PI)
    aU2 = aU1 + THE_TWO_PI;
  theURange = aU2 - aU1;
  Bnd_Box2d aB;
  aB.Add(gp_Pnt2d(aU1, theS->FirstVParameter()));
  aB.Add(gp_Pnt2d(aU2, theS->LastVParameter()));
  return aB;
}

// The closing vertex of a full conic at parameter U (point at 0).
IntPatch_Point closingVertex(const gp_Pnt& theP, const IntSurf_Quadric& theQ1, const IntSurf_Quadric& theQ2,
                             const Standard_Real theTol, const Standard_Real theU)
{
  IntPatch_Point aV = IntPatch_ImpImpIntersection_Frame::MakePoint(theQ1, theQ2, theP, theTol, Standard_False);
  aV.SetLineParameter(theU);
  return aV;
}
} // namespace

IntPatch_ImpImpIntersection::IntPatch_ImpImpIntersection() = default;

IntPatch_ImpImpIntersection::IntPatch_ImpImpIntersection(const Handle(Adaptor3d_HSurface)& S1,
                                                         const Handle(Adaptor3d_TopolTool)& D1,
                                                         const Handle(Adaptor3d_HSurface)& S2,
                                                         const Handle(Adaptor3d_TopolTool)& D2,
                                                         const Standard_Real TolArc, const Standard_Real TolTang,
                                                         const Standard_Boolean theIsReqToKeepRLine)
    : IntPatch_ImpImpIntersection()
{
  Perform(S1, D1, S2, D2, TolArc, TolTang, Standard_False, theIsReqToKeepRLine);
}

Standard_Integer IntPatch_ImpImpIntersection::LoadQuadric(const Handle(Adaptor3d_HSurface)& S,
                                                          GeomAbs_SurfaceType& T, IntSurf_Quadric& Q)
{
  // The kind is written even when the surface is not a supported quadric and the answer is 0.
  T = S->GetType();
  switch (T)
  {
    case GeomAbs_Plane:
      Q.SetValue(S->Plane());
      return 1;
    case GeomAbs_Cylinder:
      Q.SetValue(S->Cylinder());
      return 2;
    case GeomAbs_Cone:
      Q.SetValue(S->Cone());
      return 3;
    case GeomAbs_Sphere:
      Q.SetValue(S->Sphere());
      return 4;
    case GeomAbs_Torus:
      Q.SetValue(S->Torus());
      return 5;
    default:
      return 0;
  }
}

void IntPatch_ImpImpIntersection::setTangentFaces(const GeomAbs_SurfaceType theType1, const IntSurf_Quadric& theQ1,
                                                  const IntSurf_Quadric& theQ2)
{
  empt = Standard_False;
  tgte = Standard_True;
  // Lines and points a solver or an earlier step may have left are dropped: the answer here is a
  // shared surface, not curves on it.
  slin.Clear();
  spnt.Clear();
  gp_Pnt aP;
  // The sample point must have a well-defined normal. A sphere is taken away from its poles, and a
  // cone away from V = 0, where its apex lies if the reference radius is zero.
  switch (theType1)
  {
    case GeomAbs_Plane:
      aP = theQ1.Plane().Location();
      break;
    case GeomAbs_Cone:
      aP = theQ1.Value(0.0, 10.0);
      break;
    case GeomAbs_Sphere:
      aP = theQ1.Value(0.7853981633974483, 0.7853981633974483);
      break;
    default:
      aP = theQ1.Value(0.0, 0.0);
      break;
  }
  // One point serves both normals because the two quadrics coincide there; a negative product
  // means that they point opposite ways.
  oppo = theQ1.Normale(aP).Dot(theQ2.Normale(aP)) < 0.0;
  done = Standard_True;
}

void IntPatch_ImpImpIntersection::Perform(const Handle(Adaptor3d_HSurface)& S1,
                                          const Handle(Adaptor3d_TopolTool)& D1,
                                          const Handle(Adaptor3d_HSurface)& S2,
                                          const Handle(Adaptor3d_TopolTool)& D2, const Standard_Real TolArc,
                                          const Standard_Real TolTang, const Standard_Boolean isTheTrimmed,
                                          const Standard_Boolean theIsReqToKeepRLine)
{
  // Cleared first, so that an exception or an early return leaves the object not done, even if a
  // previous call succeeded.
  done = Standard_False;
  spnt.Clear();
  slin.Clear();
  empt = Standard_True;
  tgte = Standard_False;
  oppo = Standard_False;

  Standard_Boolean    aSame = Standard_False, aMult = Standard_False;
  Standard_Boolean    aTrimmed = isTheTrimmed;
  GeomAbs_SurfaceType aType1, aType2;
  IntSurf_Quadric     aQ1, aQ2;
  const Standard_Integer aCode1 = LoadQuadric(S1, aType1, aQ1);
  const Standard_Integer aCode2 = LoadQuadric(S2, aType2, aQ2);
  if (aCode1 == 0 || aCode2 == 0)
    Standard_ConstructionError::Raise("");
  // True when the kind with the higher code comes first. A cone with a plane gives codes 3 and 1,
  // so it shares the solver of case 13 and this flag tells that solver the order is swapped.
  const Standard_Boolean aRev = aCode1 > aCode2;

  Standard_Boolean anOk = Standard_False;
  // The codes run from 1 to 5, so the two digits identify the ordered pair: a cylinder with a
  // sphere is 24, the reverse 42. Only two tori are left for the default.
  switch (10 * aCode1 + aCode2)
  {
    case 11:
      anOk = PlanePairs::IntersectPlanePlane(aQ1, aQ2, THE_TOLANG, TolTang, aSame, slin);
      break;
    case 12:
    case 21:
    {
      const Handle(Adaptor3d_HSurface)& aS = aRev ? S2 : S1;
      const Standard_Real aV1 = aS->FirstVParameter(), aV2 = aS->LastVParameter();
      // The height of the cylinder, or 0 when it is unbounded at either end and so has no usable
      // height.
      const Standard_Real aH =
          Precision::IsNegativeInfinite(aV1) || Precision::IsPositiveInfinite(aV2) ? 0.0 : aV2 - aV1;
      anOk = PlanePairs::IntersectPlaneCylinder(aQ1, aQ2, THE_TOLANG, TolTang, aRev, empt, slin, aH);
      break;
    }
    case 13:
    case 31:
      anOk = PlanePairs::IntersectPlaneCone(aQ1, aQ2, THE_TOLANG, TolTang, aRev, empt, aMult, slin, spnt);
      break;
    case 14:
    case 41:
      anOk = PlanePairs::IntersectPlaneSphere(aQ1, aQ2, THE_TOLANG, TolTang, aRev, empt, slin, spnt);
      break;
    case 15:
    case 51:
      anOk = TorusPairs::IntersectPlaneTorus(aQ1, aQ2, TolTang, aRev, empt, slin);
      break;
    case 22:
      if (aTrimmed)
      {
        Standard_Real   aRange1, aRange2;
        const Bnd_Box2d aBox1 = trimBox(S1, aRange1), aBox2 = trimBox(S2, aRange2);
        // The smaller of the two U resolutions is used, so the parametric tolerance respects the
        // 3D one on both cylinders.
        const Standard_Real aTolUV = std::min(S1->UResolution(TolTang), S2->UResolution(TolTang));
        // The cylinder with the smaller U range goes first. Quadrics and boxes must be exchanged
        // together, and the flag reports the exchange so that results can still be assigned to the
        // right surface. With ranges of 6.0 and 1.5 the second cylinder leads; equal ranges keep
        // the given order.
        if (aRange1 > aRange2)
          anOk = IntPatch_ImpImpIntersection_CylCylTrim::IntCyCyTrim(aQ2, aQ1, TolTang, aTolUV, aBox2, aBox1,
                                                                      Standard_True, empt, slin, spnt);
        else
          anOk = IntPatch_ImpImpIntersection_CylCylTrim::IntCyCyTrim(aQ1, aQ2, TolTang, aTolUV, aBox1, aBox2,
                                                                      Standard_False, empt, slin, spnt);
        if (anOk)
          break;
        // From here on the pair is treated as untrimmed: the ordinary solver runs just below and
        // the boundary stage follows, as for a call without the trimmed mode.
        aTrimmed = Standard_False;
      }
      anOk = QuadricPairs::IntersectCylinderCylinder(aQ1, aQ2, TolTang, empt, aSame, aMult, slin, spnt);
      break;
    case 23:
    case 32:
      anOk = QuadricPairs::IntersectCylinderCone(aQ1, aQ2, TolTang, aRev, empt, aMult, slin, spnt);
      break;
    case 24:
    case 42:
      anOk = QuadricPairs::IntersectCylinderSphere(aQ1, aQ2, TolTang, aRev, empt, aMult, slin, spnt);
      break;
    case 25:
    case 52:
      anOk = TorusPairs::IntersectCylinderTorus(aQ1, aQ2, TolTang, aRev, empt, slin);
      break;
    case 33:
      anOk = QuadricPairs::IntersectConeCone(aQ1, aQ2, TolTang, empt, aSame, aMult, slin, spnt);
      break;
    case 34:
    case 43:
      anOk = QuadricPairs::IntersectSphereCone(aQ1, aQ2, TolTang, aRev, empt, aMult, slin, spnt);
      break;
    case 35:
    case 53:
      anOk = TorusPairs::IntersectConeTorus(aQ1, aQ2, TolTang, aRev, empt, slin);
      break;
    case 44:
      anOk = QuadricPairs::IntersectSphereSphere(aQ1, aQ2, TolTang, empt, aSame, slin, spnt);
      break;
    case 45:
    case 54:
      anOk = TorusPairs::IntersectSphereTorus(aQ1, aQ2, TolTang, aRev, empt, slin);
      break;
    default: // 55
      anOk = TorusPairs::IntersectTorusTorus(aQ1, aQ2, TolTang, aSame, empt, slin);
      break;
  }
  if (!anOk)
    return;
  // The sum is 2 only for two planes. Their solver is not given the empty flag, which therefore
  // still holds the initial true; without this exception every pair of planes would end here as
  // empty.
  if (aCode1 + aCode2 != 2 && empt)
  {
    done = Standard_True;
    return;
  }

  if (aTrimmed)
  {
    // No boundary stage; one surface is still one surface, and the flag
    // follows what the solver found.
    if (aSame)
    {
      setTangentFaces(aType1, aQ1, aQ2);
      return;
    }
    empt = slin.IsEmpty() && spnt.IsEmpty();
  }
  else
  {
    // The boundary solutions of each face on the other quadric.
    IntPatch_ArcFunction aFunc;
    FaceSolutions        aFace[2];
    // Pass 0 tests the arcs of the first domain, on S1, against the second quadric; pass 1 does
    // the reverse.
    for (Standard_Integer f = 0; f < 2; ++f)
    {
      FaceSolutions& aSol = aFace[f];
      // For coincident surfaces the boundary search has nothing to add, and the test after the
      // loop goes straight to the tangent-faces result.
      if (aSame)
      {
        aSol.noSol = Standard_True;
        continue;
      }
      aFunc.SetQuadric(f == 0 ? aQ2 : aQ1);
      aFunc.SetSurface(f == 0 ? S1 : S2);
      solrst.Perform(aFunc, f == 0 ? D1 : D2, TolArc, TolTang, Standard_False);
      // One failed search abandons the whole computation, with done still false although lines may
      // already be stored.
      if (!solrst.IsDone())
        return;
      // The kinds must agree, because a boundary can lie wholly on another surface without the
      // faces coinciding: a disc cut from a plane by a sphere has its entire circle on that
      // sphere.
      aSol.allArcs = solrst.WholeBoundarySolution() && aType1 == aType2;
      for (Standard_Integer i = 1; i <= solrst.NbPoints(); ++i)
        aSol.points.Append(solrst.Point(i));
      for (Standard_Integer i = 1; i <= solrst.NbSegments(); ++i)
        aSol.segments.Append(solrst.Segment(i));
      aSol.noSol = aSol.points.IsEmpty() && aSol.segments.IsEmpty();
      // A face without any boundary solution must not count as lying on the other one, whatever
      // the search reported for the boundary as a whole.
      if (aSol.noSol)
        aSol.allArcs = Standard_False;
    }

    // Both faces must have their whole boundary on the other quadric; one alone goes on to the
    // ordinary treatment.
    if (aSame || (aFace[0].allArcs && aFace[1].allArcs))
    {
      setTangentFaces(aType1, aQ1, aQ2);
      return;
    }
    // No arc meets the other quadric, so only the solver's own lines and points decide. For two
    // planes this is where the flag first gets a real value.
    if (aFace[0].noSol && aFace[1].noSol)
      empt = slin.IsEmpty() && spnt.IsEmpty();
    else
    {
      typedef IntPatch_ImpImpIntersection_ArcPoints        ArcPoints;
      typedef IntPatch_ImpImpIntersection_RestrictionLines RLines;
      // Contact on a boundary already makes the result non-empty, even if the solver gave no line.
      empt = Standard_False;
      ArcPoints::AttachArcPointsToLines(S1, S2, aFace[0].points, slin, Standard_True, D1, aQ1, aQ2, aMult, TolArc);
      // Here the quadric of the face being treated comes first, so the pair is exchanged for the
      // second face, along with the flag. BuildRestrictionLines below keeps the fixed order and
      // relies on its flag alone.
      ArcPoints::AttachArcPointsToLines(S1, S2, aFace[1].points, slin, Standard_False, D2, aQ2, aQ1, aMult,
                                        TolArc);
      if (!aFace[0].segments.IsEmpty())
        RLines::BuildRestrictionLines(aFace[0].segments, slin, aQ1, aQ2, Standard_True, TolArc);
      if (!aFace[1].segments.IsEmpty())
        RLines::BuildRestrictionLines(aFace[1].segments, slin, aQ1, aQ2, Standard_False, TolArc);
      // Matching waits until the restriction lines of both faces are in the sequence, so that it
      // can compare them with each other and with the solver's lines.
      if (!aFace[0].segments.IsEmpty() || !aFace[1].segments.IsEmpty())
        RLines::MatchRestrictionLines(slin, aQ1, aQ2, TolArc, theIsReqToKeepRLine);
    }
  }

  // Isolated points outside either face are dropped.
  if (!spnt.IsEmpty())
  {
    // The survivors are gathered in a second sequence, so the indices of the one being read do not
    // shift.
    IntPatch_SequenceOfPoint aKept;
    for (Standard_Integer i = 1; i <= spnt.Length(); ++i)
    {
      const IntPatch_Point& aP = spnt.Value(i);
      Standard_Real         aU1, aV1, aU2, aV2;
      aP.SurfaceParameters(aU1, aV1, aU2, aV2);
      // Each point is classified by its own parameters on each surface. A point on a boundary is
      // not OUT and is kept; being outside one face is enough to lose it.
      if (D1->Classify(gp_Pnt2d(aU1, aV1), TolArc, Standard_True) != TopAbs_OUT
          && D2->Classify(gp_Pnt2d(aU2, aV2), TolArc, Standard_True) != TopAbs_OUT)
        aKept.Append(aP);
    }
    spnt = aKept;
  }

  for (Standard_Integer i = 1; i <= slin.Length(); ++i)
  {
    const Handle(IntPatch_Line)& aL = slin.Value(i);
    // The kind decides which class the line is cast to, without a check at run time. Walking lines
    // are left as they are and must not reach the default, which treats the line as an
    // IntPatch_GLine; a new kind of another class would need its own case.
    switch (aL->Kind())
    {
      case IntPatch_KindAnalytic:
        static_cast<IntPatch_ALine&>(*aL).ComputeVertexParameters(TolArc);
        break;
      case IntPatch_KindRestriction:
        static_cast<IntPatch_RLine&>(*aL).ComputeVertexParameters(TolArc);
        break;
      case IntPatch_KindWalking:
        break;
      default:
        static_cast<IntPatch_GLine&>(*aL).ComputeVertexParameters(TolArc);
        break;
    }
  }

  // A full circle or ellipse without vertex is closed at parameter 0.
  for (Standard_Integer i = 1; i <= slin.Length(); ++i)
  {
    const Handle(IntPatch_Line)& aL = slin.Value(i);
    if (aL->Kind() != IntPatch_KindCircle && aL->Kind() != IntPatch_KindEllipse)
      continue;
    IntPatch_GLine& aG = static_cast<IntPatch_GLine&>(*aL);
    // Any vertex, for example one attached from an arc, leaves the conic as it is.
    if (aG.VertexCount() != 0)
      continue;
    const gp_Pnt aP =
        aL->Kind() == IntPatch_KindCircle ? ElCLib::Value(0.0, aG.AsCircle()) : ElCLib::Value(0.0, aG.AsEllipse());
    // Both vertices have the same 3D point and differ only in line parameter, 0 and a full turn,
    // so the closed curve gets a start and an end like a bounded one.
    aG.AddVertex(closingVertex(aP, aQ1, aQ2, TolArc, 0.0));
    aG.AddVertex(closingVertex(aP, aQ1, aQ2, TolArc, THE_TWO_PI));
  }
  done = Standard_True;
}
