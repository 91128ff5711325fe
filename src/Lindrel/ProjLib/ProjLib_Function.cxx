#include <ProjLib_Function.hxx>

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <gp.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr Standard_Real THE_2PI = 2.0 * M_PI;

// The running state of the scan of one periodic parameter along the curve:
// the values are unwrapped (shifted by whole turns when two successive
// samples differ by more than pi), with their extent and the largest step.
struct ParameterScan
{
  Standard_Real prev, min, max, tmin, tmax, jump, shift;

  void Start(const Standard_Real theRaw, const Standard_Real theT)
  {
    prev = min = max = theRaw;
    tmin = tmax = theT;
    jump = shift = 0.0;
  }

  // The unwrapped value of theRaw.
  Standard_Real Unwrap(const Standard_Real theRaw)
  {
    const Standard_Real aX = theRaw + shift, aD = aX - prev;
    if (aD > M_PI)
      shift -= THE_2PI;
    else if (aD < -M_PI)
      shift += THE_2PI;
    return theRaw + shift;
  }

  void Record(const Standard_Real theX, const Standard_Real theT)
  {
    jump = std::max(jump, std::fabs(theX - prev));
    if (theX < min)
    {
      min  = theX;
      tmin = theT;
    }
    if (theX > max)
    {
      max  = theX;
      tmax = theT;
    }
    prev = theX;
  }

  // An extremum inside the range may lie between two samples: widen by half
  // the largest step.
  void Widen(const Standard_Real theW1, const Standard_Real theW2)
  {
    const Standard_Real aPC = Precision::PConfusion();
    if (std::fabs(tmin - theW1) > aPC && std::fabs(tmin - theW2) > aPC)
      min -= jump / 2.0;
    if (std::fabs(tmax - theW1) > aPC && std::fabs(tmax - theW2) > aPC)
      max += jump / 2.0;
  }

  Standard_Boolean IsInside() const { return 0.0 <= min && min <= THE_2PI && 0.0 <= max && max <= THE_2PI; }

  // The window of the scanned parameter: the scanned extent (or the whole
  // turn [0, 2 pi] with theWholeTurn) when inside [0, 2 pi]; otherwise one
  // period centred on the extent, values to be brought into it.
  void SetWindow(const Standard_Boolean theWholeTurn, Standard_Real& theLow, Standard_Real& theHigh,
                 Standard_Boolean& theSeam) const
  {
    if (IsInside())
    {
      theLow  = theWholeTurn ? 0.0 : min;
      theHigh = theWholeTurn ? THE_2PI : max;
      return;
    }
    const Standard_Real aM = (min + max) / 2.0;
    theLow                 = aM - M_PI;
    theHigh                = aM + M_PI;
    theSeam                = Standard_True;
  }
};

// The sample parameters of the scan after W1: about one every 0.1, at
// least 3 samples in all, each from an integer index so that the scan ends
// on any range.  A range of at most Precision::PConfusion() has no sample
// beyond W1.  With theEveryOther (the cone's scan of a closed or periodic
// curve) only the samples of even index are taken, the last one possibly a
// step beyond W2.
template <class Sample>
void forEachSample(const Standard_Real theW1, const Standard_Real theW2, const Standard_Boolean theEveryOther,
                   Sample&& theSample)
{
  const Standard_Real aLength = theW2 - theW1;
  if (!(aLength > Precision::PConfusion()) || !std::isfinite(aLength))
    return;
  // Bounded so that the count stays an int.
  constexpr Standard_Real aMaxN = 1.0e7;
  const Standard_Integer  aN    = std::max(3, static_cast<Standard_Integer>(std::min(aLength / 0.1, aMaxN)) + 1);
  const Standard_Real     aStep = aLength / (aN - 1);
  if (theEveryOther)
  {
    for (Standard_Integer i = 1; i <= aN - 1; i += 2)
      theSample(theW1 + (i + 1) * aStep);
    return;
  }
  for (Standard_Integer i = 1; i < aN - 1; ++i)
    theSample(theW1 + i * aStep);
  theSample(theW2);
}
} // namespace

ProjLib_Function::ProjLib_Function(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S)
    : myCurve(C),
      mySurface(S),
      myPeriodicFlags{Standard_False, Standard_False},
      myPeriods{0.0, 0.0},
      myUMin(0.0),
      myUMax(0.0),
      myVMin(0.0),
      myVMax(0.0),
      myUSeam(Standard_False),
      myVSeam(Standard_False),
      myType(S->GetType())
{
  myNbPnt   = 0;
  myNbPnt2d = 1;
  switch (myType)
  {
    case GeomAbs_Plane:
      myPlane = S->Plane();
      break;
    case GeomAbs_Cylinder:
      myCylinder = S->Cylinder();
      break;
    case GeomAbs_Cone:
      myCone = S->Cone();
      break;
    case GeomAbs_Sphere:
      mySphere = S->Sphere();
      break;
    case GeomAbs_Torus:
      myTorus = S->Torus();
      break;
    default:
      break;
  }
  ComputeUVWindows();
  myPeriodicFlags[0] = S->IsUPeriodic();
  myPeriodicFlags[1] = S->IsVPeriodic();
  myPeriods[0]       = myPeriodicFlags[0] ? S->UPeriod() : 0.0;
  myPeriods[1]       = myPeriodicFlags[1] ? S->VPeriod() : 0.0;
}

ProjLib_Function::~ProjLib_Function() = default;

gp_Pnt2d ProjLib_Function::Parameters(const gp_Pnt& P) const
{
  Standard_Real aU = 0.0, aV = 0.0;
  switch (myType)
  {
    case GeomAbs_Plane:
      ElSLib::Parameters(myPlane, P, aU, aV);
      break;
    case GeomAbs_Cylinder:
      ElSLib::Parameters(myCylinder, P, aU, aV);
      break;
    case GeomAbs_Cone:
      ElSLib::Parameters(myCone, P, aU, aV);
      break;
    case GeomAbs_Sphere:
      ElSLib::Parameters(mySphere, P, aU, aV);
      break;
    case GeomAbs_Torus:
      ElSLib::Parameters(myTorus, P, aU, aV);
      break;
    default:
      Standard_NoSuchObject::Raise("ProjLib_ComputeApprox::Value");
  }
  return gp_Pnt2d(aU, aV);
}

gp_Pnt2d ProjLib_Function::UVValue(const Standard_Real t) const
{
  const gp_Pnt2d aP = Parameters(myCurve->Value(t));
  Standard_Real  aS = aP.X(), aW = aP.Y();
  if (myUSeam && (aS < myUMin || aS > myUMax))
    aS = ElCLib::InPeriod(aS, myUMin, myUMax);
  if (myVSeam)
  {
    if (myType == GeomAbs_Sphere)
    {
      // The far side of the pole: continue over it.
      if (std::fabs(aS - myUMin) > M_PI)
      {
        aW = M_PI - aW;
        aS = M_PI + aS;
      }
      if (aS < myUMin || aS > myUMax)
        aS = ElCLib::InPeriod(aS, myUMin, myUMax);
    }
    if (aW < myVMin || aW > myVMax)
      aW = ElCLib::InPeriod(aW, myVMin, myVMax);
  }
  return gp_Pnt2d(aS, aW);
}

Standard_Boolean ProjLib_Function::UVDerivative(const Standard_Real t, gp_Vec2d& D) const
{
  const gp_Pnt2d aUV = UVValue(t);
  gp_Pnt         aQ, aP;
  gp_Vec         aT, aD1U, aD1V, aD2U(0.0, 0.0, 0.0), aD2V(0.0, 0.0, 0.0), aD2UV;
  myCurve->D1(t, aQ, aT);
  switch (myType)
  {
    case GeomAbs_Plane:
      ElSLib::D1(aUV.X(), aUV.Y(), myPlane, aP, aD1U, aD1V);
      break;
    case GeomAbs_Cylinder:
      ElSLib::D2(aUV.X(), aUV.Y(), myCylinder, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
      break;
    case GeomAbs_Cone:
      ElSLib::D2(aUV.X(), aUV.Y(), myCone, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
      break;
    case GeomAbs_Sphere:
      ElSLib::D2(aUV.X(), aUV.Y(), mySphere, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
      break;
    default:
      ElSLib::D2(aUV.X(), aUV.Y(), myTorus, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
      break;
  }
  const Standard_Real aNU = aD1U.SquareMagnitude(), aNV = aD1V.SquareMagnitude();
  const Standard_Real anEps = std::numeric_limits<Standard_Real>::epsilon();
  if (aNU < anEps || aNV < anEps)
    return Standard_False;
  // The foot (u, v) of the curve's point Q keeps (Q - S).Su = (Q - S).Sv = 0;
  // differentiating along the curve gives a 2 x 2 system whose terms in
  // Q - S vanish for a curve lying on the surface.  The parameterisations of
  // these surfaces are orthogonal, and (Q - S).Suv = 0 on them along the
  // normal.
  const gp_Vec        anOff(aP, aQ);
  const Standard_Real aAU = aNU - anOff.Dot(aD2U), aAV = aNV - anOff.Dot(aD2V);
  if (std::fabs(aAU) < anEps * aNU || std::fabs(aAV) < anEps * aNV)
    return Standard_False;
  D.SetCoord(aT.Dot(aD1U) / aAU, aT.Dot(aD1V) / aAV);
  return Standard_True;
}

Standard_Boolean ProjLib_Function::Value(const Standard_Real t, NCollection_Array1<gp_Pnt2d>& P2d,
                                         NCollection_Array1<gp_Pnt>& /*P3d*/) const
{
  P2d.ChangeValue(1) = UVValue(t);
  return Standard_True;
}

Standard_Boolean ProjLib_Function::D1(const Standard_Real t, NCollection_Array1<gp_Vec2d>& V2d,
                                      NCollection_Array1<gp_Vec>& /*V3d*/) const
{
  gp_Vec2d               aD;
  const Standard_Boolean isOk = UVDerivative(t, aD);
  V2d.ChangeValue(1)          = aD;
  return isOk;
}

void ProjLib_Function::PeriodInformation(const Standard_Integer i, Standard_Boolean& IsPeriodic,
                                         Standard_Real& Period) const
{
  const Standard_Boolean isKnown = i == 1 || i == 2;
  IsPeriodic                     = isKnown && myPeriodicFlags[i - 1];
  Period                         = isKnown ? myPeriods[i - 1] : 0.0;
}

void ProjLib_Function::ComputeUVWindows()
{
  const Standard_Real W1 = myCurve->FirstParameter(), W2 = myCurve->LastParameter();
  const GeomAbs_CurveType aCType = myCurve->GetType();
  // The scan of u by the common sampling.
  const auto scanU = [&]() {
    ParameterScan aScan;
    aScan.Start(Parameters(myCurve->Value(W1)).X(), W1);
    forEachSample(W1, W2, Standard_False, [&](const Standard_Real t) {
      aScan.Record(aScan.Unwrap(Parameters(myCurve->Value(t)).X()), t);
    });
    aScan.Widen(W1, W2);
    return aScan;
  };
  switch (myType)
  {
    case GeomAbs_Cylinder: {
      if (aCType == GeomAbs_Ellipse)
      {
        const Standard_Real u1 = Parameters(myCurve->Value(W1)).X(), u2 = Parameters(myCurve->Value(W2)).X();
        const Standard_Real um = Parameters(myCurve->Value(0.5 * (W1 + W2))).X();
        myUMin                 = std::min(u1, u2);
        myUMax                 = std::max(u1, u2);
        myUSeam                = Standard_True;
        if (!myCurve->IsClosed())
        {
          const Standard_Real m = (myUMin + myUMax) / 2.0;
          if (myUMin < um && um < myUMax)
          {
            myUMin = m - M_PI;
            myUMax = m + M_PI;
          }
          else if (m > myUMin)
          {
            myUMin = m - THE_2PI;
            myUMax = m;
          }
          else
          {
            myUMin = m;
            myUMax = m + THE_2PI;
          }
        }
        else
        {
          // Closed: one turn from the start, in the sense of travel.
          gp_Pnt aP;
          gp_Vec aT, aD1U, aD1V;
          myCurve->D1(W1, aP, aT);
          ElSLib::D1(u1, 0.0, myCylinder, aP, aD1U, aD1V);
          if (aT.Dot(aD1U) > 0.0)
            myUMax = myUMin + THE_2PI;
          else
          {
            myUMax = myUMin;
            myUMin = myUMin - THE_2PI;
          }
        }
        break;
      }
      scanU().SetWindow(Standard_False, myUMin, myUMax, myUSeam);
      break;
    }

    case GeomAbs_Cone: {
      const Standard_Boolean isClosed = myCurve->IsClosed() || myCurve->IsPeriodic();
      if (aCType == GeomAbs_Ellipse || aCType == GeomAbs_Hyperbola || aCType == GeomAbs_Parabola)
      {
        const Standard_Real u1 = Parameters(myCurve->Value(W1)).X(), u2 = Parameters(myCurve->Value(W2)).X();
        const Standard_Real um = Parameters(myCurve->Value(0.5 * (W1 + W2))).X();
        myUMin                 = std::min(u1, u2);
        myUMax                 = std::max(u1, u2);
        if (u1 < um && um < u2 && !myCurve->IsClosed())
          myUSeam = Standard_False;
        else
        {
          myUSeam = Standard_True;
          myUMax  = myUMin + THE_2PI;
        }
        break;
      }
      const Standard_Real aUf = Parameters(myCurve->Value(W1)).X(), aUl = Parameters(myCurve->Value(W2)).X();
      constexpr Standard_Real aTol = 1.e-10;
      ParameterScan           aScan;
      aScan.Start(aUf, W1);
      forEachSample(W1, W2, isClosed, [&](const Standard_Real t) {
        const Standard_Real aRaw = Parameters(myCurve->Value(t)).X();
        Standard_Real       aX   = aRaw + aScan.shift;
        const Standard_Real aD   = aX - aScan.prev;
        // An open curve ending on the seam: its last sample keeps the side
        // of the turn it ends.
        if (aD > M_PI && std::fabs(aX - THE_2PI) < aTol && 0.0 <= aScan.prev && aScan.prev <= M_PI
            && std::fabs(aX - aUl) < aTol && std::fabs(aUf) >= aTol && !isClosed)
          aX = aScan.shift;
        else if (aD < -M_PI && std::fabs(aX) < aTol && M_PI <= aScan.prev && aScan.prev <= THE_2PI
                 && std::fabs(aX - aUl) < aTol && std::fabs(aUf - THE_2PI) >= aTol && !isClosed)
          aX = THE_2PI + aScan.shift;
        else
          aX = aScan.Unwrap(aRaw);
        aScan.Record(aX, t);
      });
      aScan.Widen(W1, W2);
      aScan.SetWindow(Standard_False, myUMin, myUMax, myUSeam);
      break;
    }

    case GeomAbs_Sphere: {
      if (aCType == GeomAbs_Circle)
      {
        SphereCircleWindows();
        break;
      }
      scanU().SetWindow(Standard_True, myUMin, myUMax, myUSeam);
      break;
    }

    case GeomAbs_Torus: {
      ParameterScan  aU, aV;
      const gp_Pnt2d aP1 = Parameters(myCurve->Value(W1));
      aU.Start(aP1.X(), W1);
      aV.Start(aP1.Y(), W1);
      forEachSample(W1, W2, Standard_False, [&](const Standard_Real t) {
        const gp_Pnt2d aP = Parameters(myCurve->Value(t));
        aU.Record(aU.Unwrap(aP.X()), t);
        aV.Record(aV.Unwrap(aP.Y()), t);
      });
      aU.Widen(W1, W2);
      aV.Widen(W1, W2);
      aU.SetWindow(Standard_True, myUMin, myUMax, myUSeam);
      aV.SetWindow(Standard_False, myVMin, myVMax, myVSeam);
      break;
    }

    default:
      break;
  }
}

void ProjLib_Function::SphereCircleWindows()
{
  const Standard_Real W1 = myCurve->FirstParameter(), W2 = myCurve->LastParameter();
  const Standard_Real aR = mySphere.Radius();
  constexpr Standard_Real aTol = 1.e-10;
  myUSeam                      = Standard_True;

  // The circle in the sphere's own frame, and its plane A x + B y + C z + D = 0.
  gp_Trsf aT;
  aT.SetTransformation(mySphere.Position());
  const gp_Circ aCirc = myCurve->Circle().Transformed(aT);
  Standard_Real A, B, C, D;
  gp_Pln(gp_Ax3(aCirc.Position())).Coefficients(A, B, C, D);

  // Crossings of the circle with the seam half-plane y = 0, x > 0.  A
  // double root is a circle touching the seam line: no crossing.
  Standard_Integer aCount = 0;
  if (std::fabs(C) < aTol)
  {
    if (std::fabs(A) > aTol && D / A < 0.0)
    {
      const Standard_Real aGap = aR - std::fabs(D / A);
      aCount                   = aGap > aTol ? 2 : (std::fabs(aGap) < aTol ? 1 : 0);
    }
  }
  else
  {
    const Standard_Real aDelta = C * C * (aR * aR * (A * A + C * C) - D * D);
    if (std::fabs(aDelta) >= aTol * aTol && aDelta > 0.0)
    {
      const Standard_Real aS = std::sqrt(aDelta);
      if (-A * D + aS > aTol)
        ++aCount;
      if (-A * D - aS > aTol)
        ++aCount;
    }
  }

  // The start's U, taken on the side of the seam the curve leaves to.
  const Standard_Real anEps = 10.0 * std::numeric_limits<Standard_Real>::epsilon();
  const Standard_Real aDt   = std::max(1.e-9, 0.01 * (W2 - W1));
  Standard_Real       u1    = Parameters(myCurve->Value(W1)).X();
  const Standard_Real uNext = Parameters(myCurve->Value(W1 + aDt)).X();
  if (std::fabs(u1) < anEps && std::fabs(u1 - uNext) > M_PI)
    u1 = THE_2PI;
  else if (std::fabs(THE_2PI - u1) < anEps && std::fabs(u1 - uNext) > M_PI)
    u1 = 0.0;
  const Standard_Real u2 = Parameters(myCurve->Value(W1 + M_PI / 8.0)).X();

  // The U of the circle's centre, seen from the sphere's centre.
  Standard_Real uc, vc;
  ElSLib::SphereParameters(gp_Ax3(gp::XOY()), 1.0, aCirc.Location(), uc, vc);

  if (aCount == 1)
  {
    // One crossing: one turn from the start, toward the sense of travel.
    const Standard_Boolean isUp = std::fabs(u1 - u2) > M_PI ? u1 > M_PI : u1 <= u2;
    myUMin                      = isUp ? u1 : u1 - THE_2PI;
    myUMax                      = isUp ? u1 + THE_2PI : u1;
  }
  else
  {
    myUMin = uc - M_PI;
    myUMax = uc + M_PI;
  }

  if (C == 0.0 || std::fabs(std::fabs(D / C) - aR) > aTol)
    myVSeam = Standard_False;
  else
  {
    // Through a pole.
    myVSeam = Standard_True;
    myUSeam = Standard_True;
    if (std::fabs(std::fabs(myCurve->Value(W1).Transformed(aT).Z()) - aR) < aTol)
    {
      // Starting on it.
      myUMin  = uc - M_PI;
      myUMax  = uc + M_PI;
      myVSeam = Standard_False;
    }
    else
    {
      // U runs one way along the whole circle but for its jump of pi at
      // the pole, and the points past the pole are told by lying more than
      // pi from UMin: the window is the turn from the start in the sense of
      // travel, whatever the crossings of the seam.
      gp_Pnt aP;
      gp_Vec aTan, aD1U, aD1V;
      myCurve->D1(W1, aP, aTan);
      ElSLib::D1(u1, Parameters(aP).Y(), mySphere, aP, aD1U, aD1V);
      const Standard_Boolean isUp = aTan.Dot(aD1U) > 0.0;
      myUMin                      = isUp ? u1 : u1 - THE_2PI;
      myUMax                      = isUp ? u1 + THE_2PI : u1;
    }
  }
  myVMin = -1.e100;
  myVMax = 1.e100;
}
