/*
 * Measures how well two curves join at one parameter on each and judges the result against the
 * tolerances. The constructor does all the measuring: it evaluates both curves up to the
 * derivative the asked order needs and stores plain numbers, or records a failure through fail().
 * The accessors and tests read only those numbers and throw after a failure. A measure outside the
 * asked order keeps its initial 0.0, so a test speaks for its order only if the analysis covered
 * it.
 */
#include <LocalAnalysis_CurveContinuity.hxx>

#include <GeomLProp_CLProps.hxx>
#include <LocalAnalysis_Measure.hxx>
#include <StdFail_NotDone.hxx>

LocalAnalysis_CurveContinuity::LocalAnalysis_CurveContinuity(
    const Handle(Geom_Curve)& Curv1, const Standard_Real u1, const Handle(Geom_Curve)& Curv2,
    const Standard_Real u2, const GeomAbs_Shape Order, const Standard_Real EpsNul, const Standard_Real EpsC0,
    const Standard_Real EpsC1, const Standard_Real EpsC2, const Standard_Real EpsG1, const Standard_Real EpsG2,
    const Standard_Real Percent, const Standard_Real Maxlen)
    : order(Order), nullTolerance(EpsNul), c0Tolerance(EpsC0), c1AngularTolerance(EpsC1),
      c2AngularTolerance(EpsC2), g1AngularTolerance(EpsG1), g2AngularTolerance(EpsG2), maxLength(Maxlen),
      curvaturePercent(Percent)
{
  const Standard_Integer aDerivOrder = LocalAnalysis_Measure::DerivativeOrder(Order);
  if (aDerivOrder < 0)
    return; // orders beyond C2: nothing is measured
  GeomLProp_CLProps aProps1(Curv1, u1, aDerivOrder, nullTolerance);
  GeomLProp_CLProps aProps2(Curv2, u2, aDerivOrder, nullTolerance);
  // The gap is measured for every analysed order, since the C1, G1, C2 and G2 tests all start from
  // IsC0.
  CurvC0(aProps1, aProps2);
  switch (Order)
  {
    case GeomAbs_G1:
      CurvG1(aProps1, aProps2);
      break;
    case GeomAbs_C1:
      CurvC1(aProps1, aProps2);
      break;
    case GeomAbs_G2:
      CurvG1(aProps1, aProps2);
      CurvG2(aProps1, aProps2);
      break;
    case GeomAbs_C2:
      CurvC1(aProps1, aProps2);
      CurvC2(aProps1, aProps2);
      break;
    default:
      break;
  }
}

void LocalAnalysis_CurveContinuity::fail(const LocalAnalysis_StatusErrorType theStatus) noexcept
{
  // Nothing sets isDone back to true. statusError starts as a real status value, so it has a
  // meaning only once isDone is false.
  isDone      = Standard_False;
  statusError = theStatus;
}

void LocalAnalysis_CurveContinuity::CurvC0(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2)
{
  c0Value = Curv1.Value().Distance(Curv2.Value());
}

void LocalAnalysis_CurveContinuity::CurvC1(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2)
{
  const gp_Vec& aV1 = Curv1.D1();
  const gp_Vec& aV2 = Curv2.D1();
  // The negated form also stops on NaN lengths. With a non-negative tolerance it keeps null
  // vectors out of the division and out of the angle, which is undefined for them.
  if (!(aV1.Magnitude() > nullTolerance && aV2.Magnitude() > nullTolerance))
  {
    fail(LocalAnalysis_FirstDerivativeIsNull);
    return;
  }
  c1Ratio = LocalAnalysis_Measure::Ratio(aV1, aV2);
  // Opposite directions count as aligned: 175 degrees between the derivatives is stored as 5
  // degrees, in radians.
  c1Angle = LocalAnalysis_Measure::Fold(aV1.Angle(aV2));
}

void LocalAnalysis_CurveContinuity::CurvC2(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2)
{
  const gp_Vec& aV1 = Curv1.D1();
  const gp_Vec& aV2 = Curv2.D1();
  const gp_Vec& aW1 = Curv1.D2();
  const gp_Vec& aW2 = Curv2.D2();
  if (!(aV1.Magnitude() > nullTolerance && aV2.Magnitude() > nullTolerance))
  {
    fail(LocalAnalysis_FirstDerivativeIsNull);
    return;
  }
  if (!(aW1.Magnitude() > nullTolerance && aW2.Magnitude() > nullTolerance))
  {
    fail(LocalAnalysis_SecondDerivativeIsNull);
    return;
  }
  // Both ratios divide in the order set by the first derivatives, so c2Ratio may exceed 1. First
  // derivatives of lengths 2 and 1 with second derivatives of 4 and 1 give 0.5 and 0.25; with 1
  // and 4 they give 0.5 and 4.
  LocalAnalysis_Measure::Ratios(aV1, aV2, aW1, aW2, c1Ratio, c2Ratio);
  c2Angle = LocalAnalysis_Measure::Fold(aW1.Angle(aW2));
}

void LocalAnalysis_CurveContinuity::CurvG1(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2)
{
  if (!(Curv1.IsTangentDefined() && Curv2.IsTangentDefined()))
  {
    fail(LocalAnalysis_TangentIsUndefined);
    return;
  }
  gp_Dir aT1, aT2;
  Curv1.Tangent(aT1);
  Curv2.Tangent(aT2);
  g1Angle = LocalAnalysis_Measure::Fold(aT1.Angle(aT2));
}

void LocalAnalysis_CurveContinuity::CurvG2(GeomLProp_CLProps& Curv1, GeomLProp_CLProps& Curv2)
{
  // An arc of curvature k bulges about k L^2 / 8 from a chord of length L, so a curve below anEps
  // stays within c0Tolerance of straight over maxLength. With 0.001 and 100 the limit is 8e-7.
  // IsG2 repeats the formula and must keep the same limit.
  const Standard_Real anEps = 8.0 * c0Tolerance / (maxLength * maxLength);
  if (!(Curv1.IsTangentDefined() && Curv2.IsTangentDefined()))
  {
    fail(LocalAnalysis_TangentIsUndefined);
    return;
  }
  firstCurvature  = Curv1.Curvature();
  secondCurvature = Curv2.Curvature();
  if (!(std::abs(firstCurvature) > anEps && std::abs(secondCurvature) > anEps))
  {
    // A straight side has no principal normal: nothing to compare, and
    // IsG2 decides by the classes of the two curvatures.
    g2Angle              = 0.0;
    g2CurvatureVariation = 0.0;
    return;
  }
  gp_Dir aN1, aN2;
  Curv1.Normal(aN1);
  Curv2.Normal(aN2);
  g2Angle              = LocalAnalysis_Measure::Fold(aN1.Angle(aN2));
  // The difference is relative to the geometric mean, so curvaturePercent is a fraction:
  // curvatures 0.10 and 0.11 give 0.01 / 0.105, about 0.095.
  g2CurvatureVariation = std::abs(firstCurvature - secondCurvature) / std::sqrt(firstCurvature * secondCurvature);
}

void LocalAnalysis_CurveContinuity::checkDone() const
{
  if (!isDone)
    throw StdFail_NotDone();
}

GeomAbs_Shape LocalAnalysis_CurveContinuity::ContinuityStatus() const
{
  checkDone();
  return order;
}

Standard_Real LocalAnalysis_CurveContinuity::C0Value() const
{
  checkDone();
  return c0Value;
}

Standard_Real LocalAnalysis_CurveContinuity::C1Angle() const
{
  checkDone();
  return c1Angle;
}

Standard_Real LocalAnalysis_CurveContinuity::C1Ratio() const
{
  checkDone();
  return c1Ratio;
}

Standard_Real LocalAnalysis_CurveContinuity::C2Angle() const
{
  checkDone();
  return c2Angle;
}

Standard_Real LocalAnalysis_CurveContinuity::C2Ratio() const
{
  checkDone();
  return c2Ratio;
}

Standard_Real LocalAnalysis_CurveContinuity::G1Angle() const
{
  checkDone();
  return g1Angle;
}

Standard_Real LocalAnalysis_CurveContinuity::G2Angle() const
{
  checkDone();
  return g2Angle;
}

Standard_Real LocalAnalysis_CurveContinuity::G2CurvatureVariation() const
{
  checkDone();
  return g2CurvatureVariation;
}

Standard_Boolean LocalAnalysis_CurveContinuity::IsC0() const
{
  checkDone();
  return c0Value <= c0Tolerance;
}

Standard_Boolean LocalAnalysis_CurveContinuity::IsC1() const
{
  return IsC0() && c1Angle <= c1AngularTolerance;
}

Standard_Boolean LocalAnalysis_CurveContinuity::IsG1() const
{
  return IsC0() && g1Angle <= g1AngularTolerance;
}

Standard_Boolean LocalAnalysis_CurveContinuity::IsC2() const
{
  if (!IsC1() || !(c2Angle <= c2AngularTolerance))
    return Standard_False;
  // Scaling a parameter by s scales the first derivative by s and the second by s^2, hence the
  // comparison of c1Ratio squared with c2Ratio. For ratios 0.5 and 0.25 with both tolerances
  // 0.001, the allowed difference is about 1.25e-7.
  const Standard_Real anE1 = 0.5 * c1AngularTolerance * c1AngularTolerance * c1Ratio;
  const Standard_Real anE2 = 0.5 * c2AngularTolerance * c2AngularTolerance * c2Ratio;
  return std::abs(c1Ratio * c1Ratio - c2Ratio) <= anE1 * anE1 + anE2;
}

Standard_Boolean LocalAnalysis_CurveContinuity::IsG2() const
{
  if (!IsG1())
    return Standard_False;
  const Standard_Real anEps    = 8.0 * c0Tolerance / (maxLength * maxLength);
  const auto          classOf  = [&](const Standard_Real theK) {
    const Standard_Real aK = std::abs(theK);
    return aK > 1.0 / c0Tolerance ? 2 : (aK < anEps ? 0 : 1);
  };
  // Class 2 is a radius below c0Tolerance, class 0 a practically straight side, class 1 the rest.
  // With c0Tolerance 0.001 and maxLength 100, curvatures 0, 0.1 and 5000 fall in classes 0, 1 and
  // 2.
  const int aClass1 = classOf(firstCurvature), aClass2 = classOf(secondCurvature);
  if (aClass1 != aClass2)
    return Standard_False;
  // Two straight sides, or two sides of extreme curvature, agree without a look at the normals or
  // the variation.
  if (aClass1 != 1)
    return Standard_True;
  return g2Angle < g2AngularTolerance && g2CurvatureVariation < curvaturePercent;
}
