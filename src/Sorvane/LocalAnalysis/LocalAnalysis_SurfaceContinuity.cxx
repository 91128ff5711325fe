/*
 * Measures how well two surfaces join at one point on each and judges the result against stored
 * tolerances. The constructors that take surfaces reduce their input to a parameter pair on each
 * surface and pass through analyse() to ComputeAnalysis, which runs the measuring steps for the
 * asked order. An object built from tolerances alone needs a call of ComputeAnalysis before its
 * results mean anything. The steps leave plain numbers in the members, and the accessors and tests
 * read only those, throwing once a step has failed. Measures outside the analysed order are not
 * touched, so a test is meaningful only for an order the analysis covered.
 */
#include <LocalAnalysis_SurfaceContinuity.hxx>

#include <GeomLProp_SLProps.hxx>
#include <LocalAnalysis_Measure.hxx>
#include <StdFail_NotDone.hxx>
#include <gp_Pnt2d.hxx>

// The other two constructors delegate here, so the tolerances are in place before their bodies
// start measuring.
LocalAnalysis_SurfaceContinuity::LocalAnalysis_SurfaceContinuity(
    const Standard_Real EpsNul, const Standard_Real EpsC0, const Standard_Real EpsC1, const Standard_Real EpsC2,
    const Standard_Real EpsG1, const Standard_Real Percent, const Standard_Real Maxlen)
    : c0Tolerance(EpsC0), nullTolerance(EpsNul), c1AngularTolerance(EpsC1), c2AngularTolerance(EpsC2),
      g1AngularTolerance(EpsG1), curvaturePercent(Percent), maxLength(Maxlen)
{
}

LocalAnalysis_SurfaceContinuity::LocalAnalysis_SurfaceContinuity(
    const Handle(Geom_Surface)& Surf1, const Standard_Real U1, const Standard_Real V1,
    const Handle(Geom_Surface)& Surf2, const Standard_Real U2, const Standard_Real V2, const GeomAbs_Shape Order,
    const Standard_Real EpsNul, const Standard_Real EpsC0, const Standard_Real EpsC1, const Standard_Real EpsC2,
    const Standard_Real EpsG1, const Standard_Real Percent, const Standard_Real Maxlen)
    : LocalAnalysis_SurfaceContinuity(EpsNul, EpsC0, EpsC1, EpsC2, EpsG1, Percent, Maxlen)
{
  // A delegating constructor cannot initialise members itself, so the order is assigned here. It
  // must come before analyse(), which reads it to choose the derivative order.
  order = Order;
  analyse(Surf1, U1, V1, Surf2, U2, V2);
}

LocalAnalysis_SurfaceContinuity::LocalAnalysis_SurfaceContinuity(
    const Handle(Geom2d_Curve)& curv1, const Handle(Geom2d_Curve)& curv2, const Standard_Real U,
    const Handle(Geom_Surface)& Surf1, const Handle(Geom_Surface)& Surf2, const GeomAbs_Shape Order,
    const Standard_Real EpsNul, const Standard_Real EpsC0, const Standard_Real EpsC1, const Standard_Real EpsC2,
    const Standard_Real EpsG1, const Standard_Real Percent, const Standard_Real Maxlen)
    : LocalAnalysis_SurfaceContinuity(EpsNul, EpsC0, EpsC1, EpsC2, EpsG1, Percent, Maxlen)
{
  order = Order;
  // The range is checked before either curve is evaluated; both ends of the range are accepted. No
  // status value stands for this case, so statusError keeps its initial value and only IsDone
  // tells of the failure.
  if (U < curv1->FirstParameter() || U > curv1->LastParameter() || U < curv2->FirstParameter()
      || U > curv2->LastParameter())
  {
    isDone = Standard_False;
    return;
  }
  // The same U is used on both curves, so they must be parametrised to reach the junction
  // together. X and Y of each point are the U and V parameters on that curve's own surface.
  const gp_Pnt2d aP1 = curv1->Value(U);
  const gp_Pnt2d aP2 = curv2->Value(U);
  analyse(Surf1, aP1.X(), aP1.Y(), Surf2, aP2.X(), aP2.Y());
}

void LocalAnalysis_SurfaceContinuity::analyse(const Handle(Geom_Surface)& theSurf1, const Standard_Real theU1,
                                              const Standard_Real theV1, const Handle(Geom_Surface)& theSurf2,
                                              const Standard_Real theU2, const Standard_Real theV2)
{
  const Standard_Integer aDerivOrder = LocalAnalysis_Measure::DerivativeOrder(order);
  if (aDerivOrder < 0)
    return; // orders beyond C2: nothing is measured
  // The properties live only for this call; ComputeAnalysis keeps numbers from them and no
  // reference. nullTolerance is also the resolution with which they decide whether a normal is
  // defined.
  GeomLProp_SLProps aProps1(theSurf1, theU1, theV1, aDerivOrder, nullTolerance);
  GeomLProp_SLProps aProps2(theSurf2, theU2, theV2, aDerivOrder, nullTolerance);
  ComputeAnalysis(aProps1, aProps2, order);
}

void LocalAnalysis_SurfaceContinuity::ComputeAnalysis(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2,
                                                      const GeomAbs_Shape Order)
{
  // The order is stored even when it is not analysed, so ContinuityStatus returns what was asked
  // last. Measures from an earlier call with another order are not cleared.
  order = Order;
  if (LocalAnalysis_Measure::DerivativeOrder(Order) < 0)
    return;
  SurfC0(Surf1, Surf2);
  switch (Order)
  {
    case GeomAbs_G1:
      SurfG1(Surf1, Surf2);
      break;
    case GeomAbs_C1:
      SurfC1(Surf1, Surf2);
      break;
    case GeomAbs_G2:
      // SurfG1 must run as well, because IsG2 starts from IsG1 and SurfG2 does not set g1Angle. If
      // both steps fail, the status of SurfG2 replaces that of SurfG1.
      SurfG1(Surf1, Surf2);
      SurfG2(Surf1, Surf2);
      break;
    case GeomAbs_C2:
      SurfC1(Surf1, Surf2);
      SurfC2(Surf1, Surf2);
      break;
    default:
      break;
  }
}

void LocalAnalysis_SurfaceContinuity::fail(const LocalAnalysis_StatusErrorType theStatus) noexcept
{
  isDone      = Standard_False;
  statusError = theStatus;
}

void LocalAnalysis_SurfaceContinuity::SurfC0(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2)
{
  c0Value = Surf1.Value().Distance(Surf2.Value());
}

void LocalAnalysis_SurfaceContinuity::SurfC1(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2)
{
  const gp_Vec aP1 = Surf1.D1U(), aP2 = Surf2.D1U();
  const gp_Vec aQ1 = Surf1.D1V(), aQ2 = Surf2.D1V();
  // One null partial derivative out of the four stops both directions. At the pole of a sphere the
  // U derivative vanishes, so a C1 analysis fails there even though the surface is smooth. The
  // negated form also catches NaN lengths.
  if (!(aP1.Magnitude() > nullTolerance && aP2.Magnitude() > nullTolerance && aQ1.Magnitude() > nullTolerance
        && aQ2.Magnitude() > nullTolerance))
  {
    fail(LocalAnalysis_FirstDerivativeIsNull);
    return;
  }
  c1URatio = LocalAnalysis_Measure::Ratio(aP1, aP2);
  c1VRatio = LocalAnalysis_Measure::Ratio(aQ1, aQ2);
  // U is compared with U and V with V. Two patches of one plane with U and V exchanged give 90
  // degrees here, although their normals are aligned for G1.
  c1UAngle = LocalAnalysis_Measure::Fold(aP1.Angle(aP2));
  c1VAngle = LocalAnalysis_Measure::Fold(aQ1.Angle(aQ2));
}

namespace
{
// One direction of the second-order comparison: the ratios and the angle of
// the second derivatives, or the status of the failure.
bool secondOrder(const gp_Vec& theP1, const gp_Vec& theP2, const gp_Vec& theR1, const gp_Vec& theR2,
                 const double theNull, double& theRatio1, double& theRatio2, double& theAngle,
                 LocalAnalysis_StatusErrorType& theStatus)
{
  // The first derivatives are tested first, so their status is the one reported when both kinds
  // are null. On failure the ratios and the angle are left as they were.
  if (!(theP1.Magnitude() > theNull && theP2.Magnitude() > theNull))
  {
    theStatus = LocalAnalysis_FirstDerivativeIsNull;
    return false;
  }
  // A plane has zero second derivatives, so a C2 analysis that involves one ends as failed, not as
  // a negative answer from IsC2.
  if (!(theR1.Magnitude() > theNull && theR2.Magnitude() > theNull))
  {
    theStatus = LocalAnalysis_SecondDerivativeIsNull;
    return false;
  }
  // The second ratio follows the order set by the first derivatives and may exceed 1. Lengths 2
  // and 1 with second derivatives 4 and 1 give 0.5 and 0.25.
  LocalAnalysis_Measure::Ratios(theP1, theP2, theR1, theR2, theRatio1, theRatio2);
  theAngle = LocalAnalysis_Measure::Fold(theR1.Angle(theR2));
  return true;
}
} // namespace

void LocalAnalysis_SurfaceContinuity::SurfC2(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2)
{
  LocalAnalysis_StatusErrorType aStatus = LocalAnalysis_FirstDerivativeIsNull;
  if (!secondOrder(Surf1.D1U(), Surf2.D1U(), Surf1.D2U(), Surf2.D2U(), nullTolerance, c1URatio, c2URatio,
                   c2UAngle, aStatus))
    fail(aStatus);
  // V is evaluated even when U has failed. If both fail, the status of V is the one that remains.
  if (!secondOrder(Surf1.D1V(), Surf2.D1V(), Surf1.D2V(), Surf2.D2V(), nullTolerance, c1VRatio, c2VRatio,
                   c2VAngle, aStatus))
    fail(aStatus);
}

void LocalAnalysis_SurfaceContinuity::SurfG1(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2)
{
  if (!(Surf1.IsNormalDefined() && Surf2.IsNormalDefined()))
  {
    fail(LocalAnalysis_NormalIsUndefined);
    return;
  }
  // Folding makes the orientation of the surfaces irrelevant: normals 170 degrees apart count as
  // 10 degrees apart.
  g1Angle = LocalAnalysis_Measure::Fold(Surf1.Normal().Angle(Surf2.Normal()));
}

namespace
{
// The unit vector along the mean of the absolute components of the two
// principal directions: blind to their signs and to which one is which.
gp_Dir averagedDirection(const gp_Dir& theA, const gp_Dir& theB)
{
  return gp_Dir(0.5 * (std::abs(theA.X()) + std::abs(theB.X())), 0.5 * (std::abs(theA.Y()) + std::abs(theB.Y())),
                0.5 * (std::abs(theA.Z()) + std::abs(theB.Z())));
}
} // namespace

void LocalAnalysis_SurfaceContinuity::SurfG2(GeomLProp_SLProps& Surf1, GeomLProp_SLProps& Surf2)
{
  if (!(Surf1.IsCurvatureDefined() && Surf2.IsCurvatureDefined()))
  {
    fail(LocalAnalysis_CurvatureIsUndefined);
    return;
  }
  gp_Dir aMax1, aMin1, aMax2, aMin2;
  Surf1.CurvatureDirections(aMax1, aMin1);
  Surf2.CurvatureDirections(aMax2, aMin2);
  // Both averaged directions have no negative component, so the angle lies in [0, pi/2] and its
  // cosine and sine below are not negative.
  directionAngle = averagedDirection(aMax1, aMin1).Angle(averagedDirection(aMax2, aMin2));

  const Standard_Real aMinK1 = Surf1.MinCurvature(), aMaxK1 = Surf1.MaxCurvature();
  const Standard_Real aMinK2 = Surf2.MinCurvature(), aMaxK2 = Surf2.MaxCurvature();
  // Mean H and half-difference D carry the same information as the principal curvatures, which are
  // H - D and H + D. Curvatures 0 and 0.2 give H = 0.1 and D = 0.1; seen from the other side they
  // are -0.2 and 0, so H = -0.1 and D is unchanged.
  firstMean      = 0.5 * (aMinK1 + aMaxK1);
  secondMean     = 0.5 * (aMinK2 + aMaxK2);
  firstHalfDiff  = 0.5 * (aMaxK1 - aMinK1);
  secondHalfDiff = 0.5 * (aMaxK2 - aMinK2);
  // The signs of the curvatures follow the normals: with opposite normals
  // the second surface's mean curvature is read against the first normal.
  // The half-difference does not change sign.
  if (Surf1.Normal().Angle(Surf2.Normal()) > M_PI / 2)
    secondMean = -secondMean;
  // The averages must follow the sign change above. Means of 0.1 and -0.1 under opposite normals
  // average to 0.1; taken before it they would cancel to 0 and look flat to IsG2.
  averageMean     = 0.5 * (firstMean + secondMean);
  averageHalfDiff = 0.5 * (firstHalfDiff + secondHalfDiff);

  const Standard_Real aCos = std::cos(directionAngle), aSin = std::sin(directionAngle);
  const Standard_Real aHalfGap = 0.5 * (firstHalfDiff - secondHalfDiff);
  // With aligned directions the root reduces to half the difference of the half-differences.
  // Curvatures 0 and 0.2 against 0 and 0.3 give means 0.1 and 0.15 and the same half-differences,
  // so the gap is 0.025 + 0.025 = 0.05. At 90 degrees the root is the whole averageHalfDiff.
  g2CurvatureGap = 0.5 * std::abs(firstMean - secondMean)
                 + std::sqrt(aHalfGap * aHalfGap * aCos * aCos + averageHalfDiff * averageHalfDiff * aSin * aSin);
}

void LocalAnalysis_SurfaceContinuity::checkDone() const
{
  if (!isDone)
    throw StdFail_NotDone();
}

GeomAbs_Shape LocalAnalysis_SurfaceContinuity::ContinuityStatus() const
{
  checkDone();
  return order;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C0Value() const
{
  checkDone();
  return c0Value;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C1UAngle() const
{
  checkDone();
  return c1UAngle;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C1URatio() const
{
  checkDone();
  return c1URatio;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C1VAngle() const
{
  checkDone();
  return c1VAngle;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C1VRatio() const
{
  checkDone();
  return c1VRatio;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C2UAngle() const
{
  checkDone();
  return c2UAngle;
}

// Unlike the first-order ratios, this one may exceed 1, because its order of division is set by
// the first derivatives.
Standard_Real LocalAnalysis_SurfaceContinuity::C2URatio() const
{
  checkDone();
  return c2URatio;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C2VAngle() const
{
  checkDone();
  return c2VAngle;
}

Standard_Real LocalAnalysis_SurfaceContinuity::C2VRatio() const
{
  checkDone();
  return c2VRatio;
}

Standard_Real LocalAnalysis_SurfaceContinuity::G1Angle() const
{
  checkDone();
  return g1Angle;
}

// An absolute gap in units of curvature; IsG2 relates it to the size of the curvatures.
Standard_Real LocalAnalysis_SurfaceContinuity::G2CurvatureGap() const
{
  checkDone();
  return g2CurvatureGap;
}

Standard_Boolean LocalAnalysis_SurfaceContinuity::IsC0() const
{
  checkDone();
  return c0Value <= c0Tolerance;
}

Standard_Boolean LocalAnalysis_SurfaceContinuity::IsC1() const
{
  return IsC0() && c1UAngle <= c1AngularTolerance && c1VAngle <= c1AngularTolerance;
}

Standard_Boolean LocalAnalysis_SurfaceContinuity::IsG1() const
{
  return IsC0() && g1Angle <= g1AngularTolerance;
}

namespace
{
// |ratio1^2 - ratio2| within the tolerance the two angular tolerances allow.
bool ratiosAgree(const double theRatio1, const double theRatio2, const double theTol1, const double theTol2)
{
  // Ratios 0.5 and 0.25 agree exactly, as a linear change of parameter squares its factor in the
  // second derivative. With both tolerances 0.001 the second ratio may be off by about 1.25e-7.
  const double anE1 = 0.5 * theTol1 * theTol1 * theRatio1;
  const double anE2 = 0.5 * theTol2 * theTol2 * theRatio2;
  return std::abs(theRatio1 * theRatio1 - theRatio2) <= anE1 * anE1 + anE2;
}
} // namespace

Standard_Boolean LocalAnalysis_SurfaceContinuity::IsC2() const
{
  if (!IsC1() || !(c2UAngle < c2AngularTolerance && c2VAngle < c2AngularTolerance))
    return Standard_False;
  return ratiosAgree(c1URatio, c2URatio, c1AngularTolerance, c2AngularTolerance)
      && ratiosAgree(c1VRatio, c2VRatio, c1AngularTolerance, c2AngularTolerance);
}

Standard_Boolean LocalAnalysis_SurfaceContinuity::IsG2() const
{
  if (!IsG1())
    return Standard_False;
  // Over a chord of length L a curvature k bulges about k L^2 / 8, so anything below anEps is flat
  // within c0Tolerance over maxLength. The default tolerances give 8e-11.
  const Standard_Real anEps = 8.0 * c0Tolerance / (maxLength * maxLength);
  const Standard_Real aH1 = firstMean, aH2 = secondMean;
  Standard_Real       aHm = averageMean;
  const Standard_Real aD1 = firstHalfDiff, aD2 = secondHalfDiff, aDm = averageHalfDiff;
  // Both surfaces are flat on average, so the relative limits below, which would shrink towards
  // zero, are not applied.
  if (anEps > std::abs(aHm) && anEps > std::abs(aDm))
    return Standard_True;
  const bool isCompatible = (anEps > std::abs(aD1) && anEps > std::abs(aD2))
                         || (anEps > std::abs(aH1) && anEps > std::abs(aH2))
                         || anEps > std::abs(std::abs(aDm) - std::abs(aHm)) || (aD1 > aH1 && aD2 > aH2)
                         || (aH1 > aD1 && aH2 > aD2);
  if (!isCompatible)
    return Standard_False;
  // The branches below compare magnitudes: a negative mean curvature (the
  // normals point to the concave side) is read from the other side.
  if (aHm < 0.0)
    aHm = -aHm;
  // The limit scales with the shape: H - D when the mean dominates, D when the half-difference
  // does, H in between. For the curvatures 0 to 0.2 and 0 to 0.3, H and D both average 0.125, so a
  // curvaturePercent of 0.01 allows 0.00125 and the gap of 0.05 is refused.
  if (aHm >= 2.0 * aDm && curvaturePercent * (aHm - aDm) >= g2CurvatureGap)
    return Standard_True;
  if (aDm >= aHm && curvaturePercent * aDm >= g2CurvatureGap)
    return Standard_True;
  // When aHm is exactly 2 aDm, a gap refused by the first limit is tried again here against one
  // twice as wide.
  return aDm <= aHm && aHm <= 2.0 * aDm && curvaturePercent * aHm >= g2CurvatureGap;
}
