/*
 * Collects pairs of points, one on each of two bounded surfaces, where the distance between them
 * is extremal. Initialize stores the second surface, then Perform picks a plane/plane,
 * plane/sphere or sampled search by surface type. Candidate pairs from these branches go through
 * keep, which shifts their parameters and drops those outside the boxes. The result sequences run
 * in step, so index N means the same pair in each; for parallel planes only the distance is
 * filled. The queries check the done flag before they read.
 */
#include <Extrema_ExtSS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <BndLib_FiniteData.hxx>
#include <Extrema_CandidateFilter.hxx>
#include <Extrema_ResultChecks.hxx>
#include <ElSLib.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>

#include <cmath>

namespace
{
// The sample counts of the generic solver in each direction.
constexpr Standard_Integer THE_NB_SAMPLES = 10;
} // namespace

// The null surface pointer is what Perform tests to refuse a call made before Initialize.
Extrema_ExtSS::Extrema_ExtSS()
    : mySurface2(nullptr),
      myIsDone(Standard_False),
      myIsParallel(Standard_False),
      myU1Min(0.0),
      myU1Max(0.0),
      myV1Min(0.0),
      myV1Max(0.0),
      myU2Min(0.0),
      myU2Max(0.0),
      myV2Min(0.0),
      myV2Max(0.0),
      myTol1(0.0),
      myTol2(0.0),
      mySurface2Type(GeomAbs_OtherSurface),
      myGenericReady(Standard_False),
      mySurface2Finite(Standard_False)
{
}

Extrema_ExtSS::Extrema_ExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                             const Standard_Real TolS1, const Standard_Real TolS2)
    : Extrema_ExtSS()
{
  // The second surface has to be set first, because Perform reads its type, box and finiteness.
  Initialize(S2, S2.FirstUParameter(), S2.LastUParameter(), S2.FirstVParameter(), S2.LastVParameter(), TolS2);
  Perform(S1, S1.FirstUParameter(), S1.LastUParameter(), S1.FirstVParameter(), S1.LastVParameter(), TolS1);
}

Extrema_ExtSS::Extrema_ExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                             const Standard_Real Uinf1, const Standard_Real Usup1,
                             const Standard_Real Vinf1, const Standard_Real Vsup1,
                             const Standard_Real Uinf2, const Standard_Real Usup2,
                             const Standard_Real Vinf2, const Standard_Real Vsup2,
                             const Standard_Real TolS1, const Standard_Real TolS2)
    : Extrema_ExtSS()
{
  Initialize(S2, Uinf2, Usup2, Vinf2, Vsup2, TolS2);
  Perform(S1, Uinf1, Usup1, Vinf1, Vsup1, TolS1);
}

void Extrema_ExtSS::Initialize(const Adaptor3d_Surface& S2, const Standard_Real Uinf2,
                               const Standard_Real Usup2, const Standard_Real Vinf2,
                               const Standard_Real Vsup2, const Standard_Real TolS2)
{
  mySurface2     = &S2;
  myIsDone       = Standard_False;
  myIsParallel   = Standard_False;
  myU2Min        = Uinf2;
  myU2Max        = Usup2;
  myV2Min        = Vinf2;
  myV2Max        = Vsup2;
  myTol2         = TolS2;
  mySurface2Type = S2.GetType();
  // Makes the next generic search sample the new surface; left true, it would go on using the
  // samples of the previous one.
  myGenericReady = Standard_False;
  // Tested once here, since the second surface stays the same over many Perform calls. A failure
  // raises nothing here; each later Perform returns not done. Infinite bounds pass, as only NaN is
  // refused.
  mySurface2Finite = !std::isnan(Uinf2) && !std::isnan(Usup2) && !std::isnan(Vinf2) && !std::isnan(Vsup2)
                     && !std::isnan(TolS2) && BndLib_FiniteData::IsFinite(S2);
  myPointsOnS1.Clear();
  myPointsOnS2.Clear();
  myResultSqDist.Clear();
}

void Extrema_ExtSS::Perform(const Adaptor3d_Surface& S1, const Standard_Real Uinf1,
                            const Standard_Real Usup1, const Standard_Real Vinf1,
                            const Standard_Real Vsup1, const Standard_Real TolS1)
{
  if (mySurface2 == nullptr)
    StdFail_NotDone::Raise("");

  myU1Min = Uinf1;
  myU1Max = Usup1;
  myV1Min = Vinf1;
  myV1Max = Vsup1;
  myTol1  = TolS1;
  // Emptied before the input tests, so a refused call keeps no pairs from the run before.
  myPointsOnS1.Clear();
  myPointsOnS2.Clear();
  myResultSqDist.Clear();
  myIsDone     = Standard_False;
  myIsParallel = Standard_False;
  if (!mySurface2Finite || std::isnan(Uinf1) || std::isnan(Usup1) || std::isnan(Vinf1) || std::isnan(Vsup1)
      || std::isnan(TolS1) || !BndLib_FiniteData::IsFinite(S1))
    return;

  if (S1.GetType() == GeomAbs_Plane && mySurface2Type == GeomAbs_Plane)
  {
    myElementary.Perform(S1.Plane(), mySurface2->Plane());
    myIsDone = myElementary.IsDone();
    if (!myIsDone)
      return;
    myIsParallel = myElementary.IsParallel();
    if (myIsParallel)
    {
      // Stored without going through keep, since there is no point pair to test. NbExt then
      // returns 1 while both point sequences stay empty.
      myResultSqDist.Append(myElementary.SquareDistance(1));
      return;
    }
    Extrema_POnSurf aP1, aP2;
    for (Standard_Integer i = 1; i <= myElementary.NbExt(); ++i)
    {
      myElementary.Points(i, aP1, aP2);
      keep(S1, myElementary.SquareDistance(i), aP1, aP2);
    }
    return;
  }

  // A plane and a sphere that touches it or lies apart: the two points of
  // the sphere on the plane's normal through its centre, against their
  // feet.  The generic search cannot see a tangency (the distance has no
  // simple root there) and loses itself at the sphere's poles.  When a
  // pair falls outside the boxes the generic search takes over.
  const GeomAbs_SurfaceType aType1 = S1.GetType();
  if ((aType1 == GeomAbs_Plane && mySurface2Type == GeomAbs_Sphere)
      || (aType1 == GeomAbs_Sphere && mySurface2Type == GeomAbs_Plane))
  {
    const Standard_Boolean isPlaneFirst = aType1 == GeomAbs_Plane;
    const gp_Pln           aPln         = isPlaneFirst ? S1.Plane() : mySurface2->Plane();
    const gp_Sphere        aSph         = isPlaneFirst ? mySurface2->Sphere() : S1.Sphere();
    const gp_XYZ           aN           = aPln.Axis().Direction().XYZ();
    // Signed height of the centre above the plane along its unit normal; the sign tells on which
    // side the sphere lies.
    const Standard_Real    h = (aSph.Location().XYZ() - aPln.Location().XYZ()).Dot(aN);
    const Standard_Real    R = aSph.Radius();
    // A sphere that cuts the plane has |h| below R and skips this branch. The slack of 1e-7 lets a
    // tangency through despite rounding: R = 5 with h = 4.99999995 still counts as touching.
    if (std::fabs(h) >= R - Precision::Confusion())
    {
      // Points from the centre to the plane, so side 1.0 yields the nearest point and -1.0 the
      // farthest. With h = 3 and R = 1 the distances are 2 and 4, stored as 4 and 16.
      const gp_XYZ aTowards = h > 0.0 ? -aN : aN;
      for (const Standard_Real aSide : {1.0, -1.0})
      {
        const gp_Pnt aOnSph(aSph.Location().XYZ() + aTowards * (aSide * R));
        const gp_Pnt aFoot(aOnSph.XYZ() - aN * (aOnSph.XYZ() - aPln.Location().XYZ()).Dot(aN));
        Standard_Real us, vs, up, vp;
        ElSLib::Parameters(aSph, aOnSph, us, vs);
        ElSLib::Parameters(aPln, aFoot, up, vp);
        const Extrema_POnSurf aPS(us, vs, aOnSph), aPP(up, vp, aFoot);
        const Standard_Real   d = std::fabs(h) - aSide * R;
        // Within the slack d can be slightly negative for the near point; clamping it gives a
        // touching pair a distance of exactly 0.
        keep(S1, std::fmax(d, 0.0) * std::fmax(d, 0.0), isPlaneFirst ? aPP : aPS, isPlaneFirst ? aPS : aPP);
      }
      // The sequences were empty on entry, so a length of 2 means that keep accepted both pairs.
      if (myResultSqDist.Length() == 2)
      {
        myIsDone = Standard_True;
        return;
      }
      // A lone accepted pair is removed, or the generic search could add it a second time.
      myPointsOnS1.Clear();
      myPointsOnS2.Clear();
      myResultSqDist.Clear();
    }
  }

  // The generic search runs on the two boxes themselves, so that an
  // extremum inside a restricted box is not lost to one outside it.
  if (!myGenericReady)
  {
    // Delayed until a pair needs it, so pairs solved in closed form cost no sampling.
    myGeneric.Initialize(*mySurface2, THE_NB_SAMPLES, THE_NB_SAMPLES, myU2Min, myU2Max, myV2Min, myV2Max,
                         myTol2);
    myGenericReady = Standard_True;
  }
  myGeneric.Perform(S1, Uinf1, Usup1, Vinf1, Vsup1, TolS1);
  myIsDone = myGeneric.IsDone();
  if (!myIsDone)
    return;
  for (Standard_Integer i = 1; i <= myGeneric.NbExt(); ++i)
    keep(S1, myGeneric.SquareDistance(i), myGeneric.PointOnS1(i), myGeneric.PointOnS2(i));
}

// The shift into the period comes before the box test: on a sphere with a lower U bound of -1, U =
// 5.5 becomes about -0.78 and can then pass. The shifted parameters are stored with the unchanged
// point, since a whole period leads back to the same place.
void Extrema_ExtSS::keep(const Adaptor3d_Surface& S1, const Standard_Real SqDist, const Extrema_POnSurf& P1,
                         const Extrema_POnSurf& P2)
{
  Standard_Real U1, V1, U2, V2;
  P1.Parameters(U1, V1);
  P2.Parameters(U2, V2);
  Extrema_CandidateFilter::IntoPeriods(S1, myU1Min, myV1Min, U1, V1);
  Extrema_CandidateFilter::IntoPeriods(*mySurface2, myU2Min, myV2Min, U2, V2);
  if (Extrema_CandidateFilter::InBox(U1, V1, myU1Min, myU1Max, myV1Min, myV1Max, myTol1)
      && Extrema_CandidateFilter::InBox(U2, V2, myU2Min, myU2Max, myV2Min, myV2Max, myTol2))
  {
    myResultSqDist.Append(SqDist);
    myPointsOnS1.Append(Extrema_POnSurf(U1, V1, P1.Pnt()));
    myPointsOnS2.Append(Extrema_POnSurf(U2, V2, P2.Pnt()));
  }
}

Standard_Integer Extrema_ExtSS::NbExt() const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myResultSqDist.Length();
}

Standard_Real Extrema_ExtSS::SquareDistance(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  // The parallel flag is passed along because an index other than 1 raises a different exception
  // in that state.
  Extrema_ResultChecks::DistanceIndex(myIsParallel, N, myResultSqDist.Length());
  return myResultSqDist.Value(N);
}

void Extrema_ExtSS::Points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2) const
{
  Extrema_ResultChecks::Done(myIsDone);
  // The index is checked by the sequence itself; keep appends to both sequences together, so N is
  // valid in both or in neither.
  P1 = myPointsOnS1.Value(N);
  P2 = myPointsOnS2.Value(N);
}
