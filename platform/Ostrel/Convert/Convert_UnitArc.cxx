#include <Convert_UnitArc.hxx>

#include <Convert_PolynomialSpans.hxx>
#include <PLib.hxx>
#include <Standard_DomainError.hxx>
#include <math_Matrix.hxx>

#include <cmath>

namespace
{
const double THE_2PI = 2.0 * M_PI;

// tan(b) - b - b^3/3 for small b, from the series of the tangent.
double tangentRemainder(const double theB)
{
  static const double aCoef[] = {2.0 / 15.0,          17.0 / 315.0,          62.0 / 2835.0,
                                 1382.0 / 155925.0,   21844.0 / 6081075.0,   929569.0 / 638512875.0,
                                 6404582.0 / 10854718875.0};
  const double        aB2    = theB * theB;
  double              aPow   = theB * aB2 * aB2;
  double              aSum   = 0.0;
  for (const double aC : aCoef)
  {
    aSum += aC * aPow;
    aPow *= aB2;
  }
  return aSum;
}

void rotate(gp_XY& theP, const double theCos, const double theSin)
{
  theP.SetCoord(theCos * theP.X() - theSin * theP.Y(), theSin * theP.X() + theCos * theP.Y());
}
} // namespace

//=================================================================================================

Convert_UnitArc::Convert_UnitArc(const Convert_ParameterisationType theType, const Standard_Real theU1,
                                 const Standard_Real theU2)
    : myDegree(0), myPeriodic(Standard_False)
{
  const double anAngle = theU2 - theU1;
  if (!(anAngle > 0.0) || anAngle > THE_2PI * (1.0 + 1.0e-12))
    Standard_DomainError::Raise("Convert: arc range");
  switch (theType)
  {
    case Convert_TgtThetaOver2: {
      int aNb = static_cast<int>(std::ceil(anAngle / (THE_2PI / 3.0) - 1.0e-12));
      tangentHalfAngle(aNb < 1 ? 1 : aNb, theU1, theU2);
      break;
    }
    case Convert_TgtThetaOver2_1:
      tangentHalfAngle(1, theU1, theU2);
      break;
    case Convert_TgtThetaOver2_2:
      tangentHalfAngle(2, theU1, theU2);
      break;
    case Convert_TgtThetaOver2_3:
      tangentHalfAngle(3, theU1, theU2);
      break;
    case Convert_TgtThetaOver2_4:
      tangentHalfAngle(4, theU1, theU2);
      break;
    case Convert_QuasiAngular:
      quasiAngular(theU1, theU2);
      break;
    case Convert_RationalC1:
      rationalC1(theU1, theU2);
      break;
    case Convert_Polynomial:
      polynomial(theU1, theU2);
      break;
    default:
      Standard_DomainError::Raise("Convert: parameterisation type");
  }
}

//=================================================================================================

Convert_UnitArc Convert_UnitArc::PeriodicCircle()
{
  Convert_UnitArc anArc;
  anArc.tangentHalfAngle(3, 0.0, THE_2PI);
  // Periodic form: the last pole is the first one again, and the end knots
  // take the multiplicity of the inner ones.
  anArc.myPoles.pop_back();
  anArc.myWeights.pop_back();
  anArc.myMults.front() = 2;
  anArc.myMults.back()  = 2;
  anArc.myPeriodic      = Standard_True;
  return anArc;
}

//=================================================================================================

void Convert_UnitArc::tangentHalfAngle(const Standard_Integer theNbSpans, const Standard_Real theU1,
                                       const Standard_Real theU2)
{
  const double aSpan   = (theU2 - theU1) / theNbSpans;
  const double aWeight = std::cos(0.5 * aSpan);
  if (!(aWeight > 1.0e-12))
    Standard_DomainError::Raise("Convert: arc too large for its number of spans");
  myDegree = 2;
  myPoles.clear();
  myWeights.clear();
  myKnots.clear();
  myMults.clear();
  for (int k = 0; k <= theNbSpans; ++k)
  {
    const double aPhi = k == theNbSpans ? theU2 : theU1 + k * aSpan;
    myKnots.push_back(aPhi);
    myMults.push_back(k == 0 || k == theNbSpans ? 3 : 2);
    myPoles.push_back(gp_XY(std::cos(aPhi), std::sin(aPhi)));
    myWeights.push_back(1.0);
    if (k < theNbSpans)
    {
      const double aMid = aPhi + 0.5 * aSpan;
      myPoles.push_back(gp_XY(std::cos(aMid) / aWeight, std::sin(aMid) / aWeight));
      myWeights.push_back(aWeight);
    }
  }
}

//=================================================================================================

// With u = b t (t in [-1, 1], b a quarter of the angle), p = 1 + a u^2 and
// q = u + e u^3 (e = 1/3 + a), the curve (p^2 - q^2, 2 p q) / (p^2 + q^2)
// lies on the unit circle for every a; a is chosen so that the ends fall at
// -2b and +2b from the middle direction: q / p = tan b at u = b.
void Convert_UnitArc::quasiAngular(const Standard_Real theU1, const Standard_Real theU2)
{
  const double aB = 0.25 * (theU2 - theU1);
  double       anA;
  if (M_PI / 2.0 - aB <= 1.0e-6)
    anA = -1.0 / (aB * aB);
  else
  {
    double aR, aD; // tan b - b - b^3/3 and tan b - b
    if (aB < 0.1)
    {
      aR = tangentRemainder(aB);
      aD = aR + aB * aB * aB / 3.0;
    }
    else
    {
      aD = std::tan(aB) - aB;
      aR = aD - aB * aB * aB / 3.0;
    }
    anA = -aR / (aB * aB * aD);
  }
  const double anE = 1.0 / 3.0 + anA;

  // Power coefficients in t of p and q, then of x, y and w.
  const double aP[3] = {1.0, 0.0, anA * aB * aB};
  const double aQ[4] = {0.0, aB, 0.0, anE * aB * aB * aB};
  double       aPP[7] = {0, 0, 0, 0, 0, 0, 0}, aQQ[7] = {0, 0, 0, 0, 0, 0, 0}, aPQ[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      aPP[i + j] += aP[i] * aP[j];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      aQQ[i + j] += aQ[i] * aQ[j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      aPQ[i + j] += aP[i] * aQ[j];

  // Homogeneous (X, Y, W), turned onto the middle direction c.
  const double aC  = 0.5 * (theU1 + theU2);
  const double aCc = std::cos(aC), aSc = std::sin(aC);
  double       aH[7 * 3];
  for (int k = 0; k <= 6; ++k)
  {
    const double aX = aPP[k] - aQQ[k], aY = 2.0 * aPQ[k];
    aH[3 * k]       = aCc * aX - aSc * aY;
    aH[3 * k + 1]   = aSc * aX + aCc * aY;
    aH[3 * k + 2]   = aPP[k] + aQQ[k];
  }
  Convert_PolynomialSpans::Reparametrise(6, 3, aH, -1.0, 1.0);
  Convert_PolynomialSpans::PowerToBezier(6, 3, aH);

  myDegree = 6;
  myPoles.assign(7, gp_XY());
  myWeights.assign(7, 1.0);
  const double aW0 = aH[2];
  for (int i = 0; i <= 6; ++i)
  {
    const double aW = aH[3 * i + 2];
    myPoles[i].SetCoord(aH[3 * i] / aW, aH[3 * i + 1] / aW);
    myWeights[i] = aW / aW0;
  }
  // The end points exactly.
  myPoles.front().SetCoord(std::cos(theU1), std::sin(theU1));
  myPoles.back().SetCoord(std::cos(theU2), std::sin(theU2));
  myKnots = {theU1, theU2};
  myMults = {7, 7};
}

//=================================================================================================

// One piece over an angle A centred on c: s = tan((phi - c)/2) runs over
// [-T, T], T = tan(A/4), and (cos, sin) = R(c) (1 - s^2, 2 s) / (1 + s^2) is
// a quadratic rational function of s, hence of the parameter.  Its B-spline
// on the flat knots (-T, -T, -T, 0, T, T, T) has the homogeneous poles given
// by the blossoms of 1 - s^2, 2 s, 1 + s^2: (1 - T^2, -2T, 1 + T^2),
// (1, -T, 1), (1, T, 1), (1 - T^2, 2T, 1 + T^2).
void Convert_UnitArc::rationalC1(const Standard_Real theU1, const Standard_Real theU2)
{
  const double anAngle = theU2 - theU1;
  const int    aNbPieces = anAngle <= M_PI * (1.0 + 1.0e-12) ? 1 : 2;
  const double aPiece    = anAngle / aNbPieces;
  const double aT        = std::tan(0.25 * aPiece);
  const double anInner   = 1.0 / (1.0 + aT * aT);
  myDegree = 2;
  myPoles.clear();
  myWeights.clear();
  myKnots.clear();
  myMults.clear();
  for (int p = 0; p < aNbPieces; ++p)
  {
    const double aStart = theU1 + p * aPiece;
    const double anEnd  = p + 1 == aNbPieces ? theU2 : aStart + aPiece;
    const double aMid   = 0.5 * (aStart + anEnd);
    const double aCc = std::cos(aMid), aSc = std::sin(aMid);
    if (p == 0)
    {
      myPoles.push_back(gp_XY(std::cos(aStart), std::sin(aStart)));
      myWeights.push_back(1.0);
      myKnots.push_back(aStart);
      myMults.push_back(3);
    }
    gp_XY aP1(1.0, -aT), aP2(1.0, aT);
    rotate(aP1, aCc, aSc);
    rotate(aP2, aCc, aSc);
    myPoles.push_back(aP1);
    myPoles.push_back(aP2);
    myPoles.push_back(gp_XY(std::cos(anEnd), std::sin(anEnd)));
    myWeights.push_back(anInner);
    myWeights.push_back(anInner);
    myWeights.push_back(1.0);
    myKnots.push_back(aMid);
    myMults.push_back(1);
    myKnots.push_back(anEnd);
    myMults.push_back(p + 1 == aNbPieces ? 3 : 2);
  }
}

//=================================================================================================

// Degree 6 in t in [-1, 1], phi = c + h t: the quintic Hermite interpolant
// of cos and sin (values and two derivatives at both ends) plus
// g (1 - t^2)^3, g making the value at t = 0 exact.
void Convert_UnitArc::polynomial(const Standard_Real theU1, const Standard_Real theU2)
{
  const double aC = 0.5 * (theU1 + theU2), aHalf = 0.5 * (theU2 - theU1);
  math_Matrix  aM(1, 6, 1, 6);
  PLib::HermiteCoefficients(-1.0, 1.0, 2, 2, aM);
  double aCoef[7 * 2] = {0};
  for (int aCoord = 0; aCoord < 2; ++aCoord)
  {
    // f = cos or sin of phi, and its t-derivatives.
    auto f = [&](const double thePhi, const int theOrder) {
      const double aS = std::pow(aHalf, theOrder);
      switch ((theOrder + (aCoord == 0 ? 0 : 3)) % 4)
      {
        case 0:
          return aS * std::cos(thePhi);
        case 1:
          return -aS * std::sin(thePhi);
        case 2:
          return -aS * std::cos(thePhi);
        default:
          return aS * std::sin(thePhi);
      }
    };
    double aCond[6];
    for (int r = 0; r < 3; ++r)
    {
      aCond[r]     = f(theU1, r);
      aCond[3 + r] = f(theU2, r);
    }
    for (int j = 0; j < 6; ++j)
    {
      double aSum = 0.0;
      for (int i = 0; i < 6; ++i)
        aSum += aM(i + 1, j + 1) * aCond[i];
      aCoef[2 * j + aCoord] = aSum;
    }
    const double aG = f(aC, 0) - aCoef[aCoord];
    aCoef[0 * 2 + aCoord] += aG;
    aCoef[2 * 2 + aCoord] -= 3.0 * aG;
    aCoef[4 * 2 + aCoord] += 3.0 * aG;
    aCoef[6 * 2 + aCoord] -= aG;
  }
  Convert_PolynomialSpans::Reparametrise(6, 2, aCoef, -1.0, 1.0);
  Convert_PolynomialSpans::PowerToBezier(6, 2, aCoef);
  myDegree = 6;
  myPoles.assign(7, gp_XY());
  myWeights.assign(7, 1.0);
  for (int i = 0; i <= 6; ++i)
    myPoles[i].SetCoord(aCoef[2 * i], aCoef[2 * i + 1]);
  myPoles.front().SetCoord(std::cos(theU1), std::sin(theU1));
  myPoles.back().SetCoord(std::cos(theU2), std::sin(theU2));
  myKnots = {theU1, theU2};
  myMults = {7, 7};
}
