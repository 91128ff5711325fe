/*
 * Finds the extrema of the distance from a point to a surface of revolution by turning the point
 * into the plane of the basis curve and solving a point/curve problem there. Initialize decides
 * whether that is possible, which needs a line or conic coplanar with the axis, and otherwise
 * prepares a sampler and a profile object. Perform then follows the chosen road: two half-plane
 * passes for the closed form, or the sampler followed by addProfileFeet. Both roads store into
 * myResults, and Initialize has to run before Perform.
 */
#include <Extrema_ExtPRevS.hxx>

#include <ElCLib.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Extrema_SweptBasisCurve.hxx>
#include <Precision.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>

#include <cfloat>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Extrema_ExtPRevS, Standard_Transient)

namespace
{
// These curves repeat every 2 pi, so a V outside the range may be shifted by a period before it is
// given up.
Standard_Boolean isClosedConic(const GeomAbs_CurveType theType) noexcept
{
  return theType == GeomAbs_Circle || theType == GeomAbs_Ellipse;
}

// The frame of the plane of the basis curve; for a line, the plane through
// the line and the axis.
gp_Ax2 curvePlaneFrame(const Adaptor3d_HCurve& theC, const gp_Ax1& theAxis)
{
  if (theC.GetType() != GeomAbs_Line)
    return Extrema_SweptBasisCurve::ConicFrame(theC);

  const gp_Lin  aLin = theC.Line();
  const gp_Dir& Z0   = theAxis.Direction();
  const gp_Dir& Ld   = aLin.Direction();
  gp_XYZ        N;
  if (Z0.IsParallel(Ld, Precision::Angular()))
  {
    // For a line parallel to the axis the cross product of the two directions vanishes, so the
    // plane is spanned by the axis and the vector from the line to it. With the Z axis and a line
    // through (2, 0, 0), W is (-2, 0, 0) and N is (0, -1, 0), the plane y = 0.
    gp_XYZ W = theAxis.Location().XYZ() - aLin.Location().XYZ();
    if (W.Modulus() <= DBL_MIN)
    {
      W = ElCLib::Value(100.0, aLin).XYZ() - aLin.Location().XYZ();
      if (Z0.IsParallel(gp_Dir(W), Precision::Angular()))
        return gp_Ax2();
    }
    N = Z0.XYZ().Crossed(W.Divided(W.Modulus()));
  }
  else
  {
    // This plane contains the line and is parallel to the axis. A skew line gets a frame as well;
    // Initialize then finds the axis off the plane and takes the sampling road.
    N = Z0.XYZ().Crossed(Ld.XYZ());
  }
  // A null N (a line on the axis away from its location) raises
  // Standard_ConstructionError here.
  return gp_Ax2(aLin.Location(), gp_Dir(N), Ld);
}

Standard_Real sqDistToPlane(const gp_XYZ& theP, const gp_Ax2& thePlane) noexcept
{
  // The plane's normal is a unit vector, so the dot product is the signed height itself.
  const Standard_Real h = (theP - thePlane.Location().XYZ()).Dot(thePlane.Direction().XYZ());
  return h * h;
}

// True when (U, V) is a local extremum of the distance from P to S, probed
// one parameter unit away in U on both sides and in V on one side.
Standard_Boolean isLocalExtremum(const Adaptor3d_Surface& S, const gp_Pnt& P, const Standard_Real U,
                                 const Standard_Real V, const Standard_Boolean theTowardsSmallerV,
                                 const Standard_Boolean theIsMin)
{
  const Standard_Real d          = P.SquareDistance(S.Value(U, V));
  const Standard_Real aProbes[3] = {P.SquareDistance(S.Value(U + 1.0, V)), P.SquareDistance(S.Value(U - 1.0, V)),
                                    P.SquareDistance(S.Value(U, theTowardsSmallerV ? V - 1.0 : V + 1.0))};
  for (const Standard_Real aProbe : aProbes)
  {
    // Written with negations so that an equal distance fails, and so does one that is not a
    // number. For a minimum with d = 4, probes of 5, 6 and 4 give false.
    if (theIsMin ? !(aProbe > d) : !(aProbe < d))
      return Standard_False;
  }
  return Standard_True;
}
} // namespace

Extrema_ExtPRevS::Extrema_ExtPRevS()
    : myUMin(0.0),
      myUMax(0.0),
      myParTolU(0.0),
      myVMin(0.0),
      myVMax(0.0),
      myParTolV(0.0)
{
}

Extrema_ExtPRevS::Extrema_ExtPRevS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfRevolution)& S,
                                   const Standard_Real Umin, const Standard_Real Usup, const Standard_Real Vmin,
                                   const Standard_Real Vsup, const Standard_Real TolU, const Standard_Real TolV)
    : Extrema_ExtPRevS()
{
  Initialize(S, Umin, Usup, Vmin, Vsup, TolU, TolV);
  Perform(P);
}

Extrema_ExtPRevS::Extrema_ExtPRevS(const gp_Pnt& P, const Handle(Adaptor3d_HSurfaceOfRevolution)& S,
                                   const Standard_Real TolU, const Standard_Real TolV)
    : Extrema_ExtPRevS()
{
  Initialize(S, S->FirstUParameter(), S->LastUParameter(), S->FirstVParameter(), S->LastVParameter(), TolU, TolV);
  Perform(P);
}

void Extrema_ExtPRevS::Initialize(const Handle(Adaptor3d_HSurfaceOfRevolution)& S, const Standard_Real Umin,
                                  const Standard_Real Usup, const Standard_Real Vmin, const Standard_Real Vsup,
                                  const Standard_Real TolU, const Standard_Real TolV)
{
  myUMin    = Umin;
  myUMax    = Usup;
  myParTolU = TolU;
  myVMin    = Vmin;
  myVMax    = Vsup;
  myParTolV = TolV;

  const Handle(Adaptor3d_HCurve) aBasis = S->BasisCurve();
  const gp_Ax1                   anAxis = S->AxeOfRevolution();
  // Handles are compared, not geometry: a new handle to an equal surface is examined again, while
  // bounds and tolerances are taken over on each call.
  if (S != mySurface)
  {
    mySurface         = S;
    myCurvePlaneFrame = curvePlaneFrame(*aBasis, anAxis);
    // The axis must lie in the plane of the curve.
    const Standard_Real aTol2 = Precision::Angular() * Precision::Angular() * 10000.0;
    const gp_XYZ&       A     = anAxis.Location().XYZ();
    myResults.SetClosedForm(Extrema_SweptBasisCurve::IsElementary(aBasis->GetType())
                            && sqDistToPlane(A, myCurvePlaneFrame) < aTol2
                            && sqDistToPlane(A + anAxis.Direction().XYZ() * 100.0, myCurvePlaneFrame) < aTol2);
  }

  if (!myResults.UsesClosedForm())
  {
    // A basis curve ending on the axis closes the surface there: more lines
    // in V.
    const gp_Lin           anAxisLine(anAxis);
    // The ends tested are those of the whole basis curve, not myVMin and myVMax.
    const Standard_Boolean isSingular =
      anAxisLine.SquareDistance(aBasis->Value(aBasis->FirstParameter())) < Precision::SquareConfusion()
      || anAxisLine.SquareDistance(aBasis->Value(aBasis->LastParameter())) < Precision::SquareConfusion();
    myResults.Sampler().Initialize(S->Surface(), 32, isSingular ? 100 : 32, Umin, Usup, Vmin, Vsup, TolU, TolV);
    // Set on the sampling road alone, which is also the one road where addProfileFeet reads them.
    myBasis = aBasis;
    myProfile.Initialize(myBasis->Curve(), anAxis);
  }
}

void Extrema_ExtPRevS::addProfileFeet(const gp_Pnt& P)
{
  const Adaptor3d_Surface& aSurf  = mySurface->Surface();
  const gp_Lin             anAxis(mySurface->AxeOfRevolution());
  // On the axis every meridian is P's: the sampler answers alone.
  if (anAxis.SquareDistance(P) <= Precision::SquareConfusion())
    return;
  const gp_Pnt           anImage = myProfile.Image(P);
  Standard_Real          aParams[16];
  // Just minima are searched, and no more than the 16 that the array holds.
  const Standard_Integer aNb  = myProfile.Minima(anImage, myVMin, myVMax, myParTolV, aParams, 16);
  const Standard_Real    aTol = Precision::Confusion();
  for (Standard_Integer i = 0; i < aNb; ++i)
  {
    const Standard_Real V = aParams[i];
    // Here the circle shrinks to a point and has no angle to look for.
    if (anAxis.SquareDistance(myBasis->Value(V)) <= Precision::SquareConfusion())
      continue;
    // The nearest point of the circle at V lies on P's meridian, when that
    // meridian is in the range.
    Standard_Real U = ElCLib::InPeriod(myProfile.AngleTo(V, P), myUMin, myUMin + 2.0 * M_PI);
    // The angle may stand just below myUMin and have been wrapped to the far end. With a range of
    // [0, 3] and a tolerance of 0.01, 6.28 is about -0.003 after one period is taken off and goes
    // to 0, while 5 becomes -1.28 and is skipped.
    if (U > myUMax + myParTolU)
    {
      if (U - 2.0 * M_PI < myUMin - myParTolU)
        continue;
      U = myUMin;
    }
    // An angle within the tolerance above myUMax is kept, but stored on the bound.
    U = std::min(U, myUMax);
    // The surface point must be as far as the profile's foot: the surface
    // turns its basis curve about the axis with the angle U.
    const gp_Pnt        E      = aSurf.Value(U, V);
    const Standard_Real aSqDist = P.SquareDistance(E);
    // This also drops a foot whose angle, once moved to a bound, no longer gives the profile's
    // distance.
    if (std::fabs(std::sqrt(aSqDist) - anImage.Distance(myProfile.Value(V))) > aTol)
      continue;
    // A false return means there is no room left, so the remaining feet are given up. The
    // sampler's results were stored first and keep their places.
    if (!myResults.AddDistinct(Extrema_POnSurf(U, V, E), aSqDist))
      return;
  }
}

void Extrema_ExtPRevS::Perform(const gp_Pnt& P)
{
  if (myResults.PerformSampled(P))
  {
    if (myResults.IsDone())
      addProfileFeet(P);
    return;
  }

  const Adaptor3d_Surface&       aSurf  = mySurface->Surface();
  const Handle(Adaptor3d_HCurve) aBasis = mySurface->BasisCurve();
  const GeomAbs_CurveType        aType  = aBasis->GetType();
  // A and Z0 below are references into this copy, so it must live as long as they do.
  const gp_Ax1                   anAxis = mySurface->AxeOfRevolution();
  const gp_XYZ&                  A      = anAxis.Location().XYZ();
  const gp_XYZ&                  Z0     = anAxis.Direction().XYZ();
  const gp_XYZ&                  Zc     = myCurvePlaneFrame.Direction().XYZ();

  // P projected on the plane through A normal to the axis.
  const gp_XYZ Pp = P.XYZ() - Z0 * (P.XYZ() - A).Dot(Z0);
  // A point on the axis has no meridian of its own, so no angle can be computed; the method leaves
  // before SetDone.
  if ((Pp - A).Modulus() <= Precision::Confusion())
    return;

  // The angle U that turns the curve's half-plane onto P.
  Standard_Real       U   = 0.0;
  gp_XYZ              Ppp = Pp;
  const Standard_Real h   = (Pp - A).Dot(Zc);
  if (std::fabs(h) > DBL_MIN)
  {
    // Pp dropped onto the curve's plane; the angle from there to Pp is the turn about the axis.
    // With the Z axis, the plane y = 0 and P = (1, 1, 0), Ppp is (1, 0, 0) and U is pi/4.
    Ppp = Pp - Zc * h;
    // P stands square to the curve's plane, so a quarter turn brings it there. Which half it lands
    // in doesn't matter, as the two passes below cover both.
    if ((Ppp - A).Modulus() <= Precision::Confusion())
      U = M_PI / 2.0;
    else
      U = gp_Dir(Ppp - A).AngleWithRef(gp_Dir(Pp - A), gp_Dir(Z0));
  }
  if (U != M_PI / 2.0)
  {
    // Ppp may lie in the half-plane opposite the curve's.
    gp_XYZ Q = aSurf.Value(M_PI / 2.0, 0.0).XYZ() - A;
    if (Q.Modulus() <= DBL_MIN)
      Q = aSurf.Value(M_PI / 2.0, aBasis->LastParameter() / 10.0).XYZ() - A;
    if (gp_Dir(Ppp - A).AngleWithRef(gp_Dir(Q), gp_Dir(Z0)) < 0.0)
      U += M_PI;
  }

  gp_Trsf aRot;
  // Turning P back by U keeps its distances, so an extremum at V on the basis curve is one at (U,
  // V) on the surface.
  aRot.SetRotation(anAxis, -U);
  gp_Pnt P1 = P.Transformed(aRot);

  const Standard_Boolean isClosed = isClosedConic(aType);
  Extrema_ExtPElC        anExt;
  for (Standard_Integer aPass = 0; aPass < 2; ++aPass)
  {
    if (aPass == 1)
    {
      // Half a turn more brings P to the opposite half-plane, which yields the extrema on the
      // other side of the axis; U grows by pi to match.
      aRot.SetRotation(anAxis, M_PI);
      P1.Transform(aRot);
    }
    if (!Extrema_SweptBasisCurve::Perform(anExt, P1, *aBasis, myParTolV) || !anExt.IsDone())
      continue;
    // One successful pass is enough for a done result, even when the other fails.
    myResults.SetDone();
    if (aPass == 1)
      U += M_PI;

    for (Standard_Integer i = 1; i <= anExt.NbExt() && !myResults.IsFull(); ++i)
    {
      const Standard_Real V     = anExt.Point(i).Parameter();
      Standard_Real       Vv    = V;
      Standard_Boolean    isOut = Standard_False, isTowardsSmaller = Standard_False;
      if (V > myVMax)
      {
        isOut            = Standard_True;
        isTowardsSmaller = Standard_True;
        Vv               = myVMax;
        if (isClosed)
        {
          // With a range of [0, 1], V = 7 comes back as about 0.717 and is used. V = 3 stays
          // outside and is about -3.28 a period lower, so it falls back to myVMax. A value less
          // than the tolerance below myVMin goes to myVMin.
          Vv = ElCLib::InPeriod(V, myVMin, myVMin + 2.0 * M_PI);
          if (Vv > myVMax)
          {
            Vv -= 2.0 * M_PI;
            if (Vv + myParTolV < myVMin)
              Vv = myVMax;
            else if (Vv < myVMin)
              Vv = myVMin;
          }
        }
      }
      else if (V < myVMin)
      {
        isOut = Standard_True;
        Vv    = myVMin;
        if (isClosed)
        {
          // The mirror case: the period is laid so that it ends at myVMax, and a value still too
          // small is tried one period higher.
          Vv = ElCLib::InPeriod(V, myVMax - 2.0 * M_PI, myVMax);
          if (Vv < myVMin)
          {
            Vv += 2.0 * M_PI;
            if (Vv - myParTolV > myVMax)
              Vv = myVMin;
            else if (Vv > myVMax)
              Vv = myVMax;
          }
        }
      }
      // A V that was moved may no longer be an extremum, so it is probed, in V on the side facing
      // away from the bound it overshot. A V found inside the range needs no probe.
      if (isOut && !isLocalExtremum(aSurf, P, U, Vv, isTowardsSmaller, anExt.IsMin(i)))
        continue;

      // The distance is taken afresh from the surface point, as Vv may differ from the V the curve
      // solver measured.
      const gp_Pnt E = aSurf.Value(U, Vv);
      myResults.AddDistinct(Extrema_POnSurf(U, Vv, E), P.SquareDistance(E));
    }
  }
}
