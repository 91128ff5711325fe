/*
 * Measures how the Frenet normal rotates about the tangent along a path and applies the opposite
 * rotation when the frame is evaluated. SetCurve starts it: Init walks the continuity intervals in
 * order, InitInterval hands the angle and frame it reached on to the next one, and the result is a
 * composite angle law plus arrays of step-start frames. D0, D1 and D2 first ask the inner Frenet
 * law, then turn its normal by the angle GetAngleAT draws from law and arrays. The inner law has
 * an interval of its own, which must follow this one's.
 */
#include <GeomFill_CorrectedFrenet.hxx>

#include <GeomFill_SnglrFunc.hxx>
#include <GeomLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Plane.hxx>
#include <Law_BSpFunc.hxx>
#include <Law_BSpline.hxx>
#include <Law_Composite.hxx>
#include <Law_Constant.hxx>
#include <Law_Interpolate.hxx>
#include <Precision.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_CorrectedFrenet, GeomFill_TrihedronLaw)

namespace
{
inline Standard_Boolean isTiny(const Standard_Real theValue)
{
  return std::abs(theValue) <= gp::Resolution();
}

// N turned about the unit tangent T by theta.
gp_Vec turned(const gp_Vec& T, const gp_Vec& N, const Standard_Real theta)
{
  // With N perpendicular to T the formula reduces to cos(theta) N + sin(theta) T x N, so theta =
  // pi/2 gives T x N.
  const gp_Vec X = T.Crossed(N);
  return N + std::sin(theta) * X + (1.0 - std::cos(theta)) * T.Crossed(X);
}

// a - b reduced into [-pi, pi).
Standard_Real angleDifference(const Standard_Real a, const Standard_Real b)
{
  Standard_Real d = a - b;
  // The floor step brings d into [0, 2 pi) whatever its sign, and the test below moves the upper
  // half down: a = 3, b = -3 gives 6, then 6 - 2 pi = -0.283.
  d -= std::floor(d / (2.0 * M_PI)) * 2.0 * M_PI;
  if (d >= M_PI)
    d -= 2.0 * M_PI;
  return d;
}

// The largest deviation of theLaw from the samples, the scan stopping as
// soon as it exceeds theTol.
Standard_Real deviation(const Handle(Law_BSpline)& theLaw, const TColStd_Array1OfReal& theValues,
                        const TColStd_Array1OfReal& theParams, const Standard_Real theTol)
{
  Standard_Real aDev = 0.0;
  for (Standard_Integer m = theParams.Lower(); m <= theParams.Upper() && aDev <= theTol; ++m)
    aDev = std::max(aDev, std::abs(theLaw->Value(theParams(m)) - theValues(m)));
  // After an early stop this is only a lower bound, fit for comparison with theTol but not as a
  // measure.
  return aDev;
}

// Removes the knots of theLaw it can within theTol, from the last inner
// knot down; true when one was removed.
Standard_Boolean removeKnots(const Handle(Law_BSpline)& theLaw, const Standard_Real theTol)
{
  Standard_Boolean isRemoved = Standard_False;
  // Removing knot j renumbers the knots above it, so going down keeps the remaining indices valid.
  // The two end knots are left out.
  for (Standard_Integer j = theLaw->NbKnots() - 1; j >= 2; --j)
    if (theLaw->RemoveKnot(j, 0, theTol))
      isRemoved = Standard_True;
  return isRemoved;
}

// Simplifies the interpolated angle law while it stays within theTol of
// its samples.  Each pass works on a copy, which replaces the law only
// when its deviation is within the tolerance.
void smoothRotationLaw(Handle(Law_BSpline)& theLaw, const TColStd_Array1OfReal& theValues,
                       const TColStd_Array1OfReal& theParams, const Standard_Real theTol)
{
  Handle(Law_BSpline) aWork = theLaw->Copy();
  // A cautious first pass, then a second with half of what it left over. For theTol = 0.1 the
  // first uses 0.01; if the samples then deviate by 0.04, the second uses (0.1 - 0.04) / 2 = 0.03,
  // and if no knot went it uses 0.05.
  Standard_Real       aTol  = theTol / 10.0;
  if (removeKnots(aWork, aTol))
  {
    const Standard_Real aDev = deviation(aWork, theValues, theParams, theTol);
    if (aDev > theTol)
      return;
    aTol   = (theTol - aDev) / 2.0;
    theLaw = aWork;
  }
  else
    aTol = theTol / 2.0;
  aWork = theLaw->Copy();
  if (removeKnots(aWork, aTol) && deviation(aWork, theValues, theParams, theTol) <= theTol)
    theLaw = aWork;
}

Standard_Boolean isLineOrConic(const GeomAbs_CurveType theType)
{
  return theType == GeomAbs_Line || theType == GeomAbs_Circle || theType == GeomAbs_Ellipse
         || theType == GeomAbs_Hyperbola || theType == GeomAbs_Parabola;
}
} // namespace

GeomFill_CorrectedFrenet::GeomFill_CorrectedFrenet() : GeomFill_CorrectedFrenet(Standard_False) {}

GeomFill_CorrectedFrenet::GeomFill_CorrectedFrenet(const Standard_Boolean ForEvaluation)
    : frenet(new GeomFill_Frenet()),
      AT(0.0, 0.0, 0.0),
      AN(0.0, 0.0, 0.0),
      isFrenet(Standard_False),
      myForEvaluation(ForEvaluation),
      myIsPlanar(Standard_False)
{
}

Handle(GeomFill_TrihedronLaw) GeomFill_CorrectedFrenet::Copy() const
{
  Handle(GeomFill_CorrectedFrenet) aCopy = new GeomFill_CorrectedFrenet();
  if (!myCurve.IsNull())
    aCopy->SetCurve(myCurve);
  return aCopy;
}

void GeomFill_CorrectedFrenet::SetCurve(const Handle(Adaptor3d_HCurve)& C)
{
  GeomFill_TrihedronLaw::SetCurve(C);
  if (C.IsNull())
    return;
  frenet->SetCurve(C);
  // The angle law of a former path does not describe this one.
  EvolAroundT.Nullify();
  TLaw.Nullify();
  // Set before Init, which only clears it. Lines and conics skip Init and keep EvolAroundT null,
  // so the law may be used only after testing this flag or the handle.
  isFrenet = Standard_True;
  if (!isLineOrConic(C->GetType()))
    Init();
}

void GeomFill_CorrectedFrenet::Init()
{
  Handle(Law_Composite) aComposite = new Law_Composite();
  EvolAroundT                      = aComposite;
  const Standard_Integer aNb       = frenet->NbIntervals(GeomAbs_C0);
  TColStd_Array1OfReal   aT(1, aNb + 1);
  frenet->Intervals(aT, GeomAbs_C0);

  Standard_Real aFirst, aLast;
  GetInterval(aFirst, aLast);
  gp_Vec aPrevTangent, aPrevNormal, aBN;
  // The frame at the start of the path is the reference with angle 0, from which the later angles
  // are counted.
  frenet->D0(aFirst, aPrevTangent, aPrevNormal, aBN);
  Standard_Real aStartAngle = 0.0;
  myIsPlanar                = !myForEvaluation && isPlanarPath();

  TColStd_SequenceOfReal aSeqPoles, aSeqAngle;
  TColgp_SequenceOfVec   aSeqTangent, aSeqNormal;
  const Standard_Real    anAvStep = (aLast - aFirst) / 10.0;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // Steps are shared out by length, with at least three to an interval: a range of 10 split into
    // 8 and 2 has anAvStep = 1, giving 8 steps of 1 and 3 steps of 0.667.
    const Standard_Integer aNbStep =
      std::max(static_cast<Standard_Integer>((aT(i + 1) - aT(i)) / anAvStep), 3);
    const Standard_Real  aStep = (aT(i + 1) - aT(i)) / aNbStep;
    Handle(Law_Function) aLaw;
    // The call must stand before the test of isFrenet: it also builds aLaw and extends the
    // sequences, and && would skip it once the flag is false. The start angle and previous frame
    // come back updated, so the accumulated angle runs on across the joint.
    if (!InitInterval(aT(i), aT(i + 1), aStep, aStartAngle, aPrevTangent, aPrevNormal, AT, AN, aLaw, aSeqPoles,
                      aSeqAngle, aSeqTangent, aSeqNormal)
        && isFrenet)
      isFrenet = Standard_False;
    aComposite->ChangeLaws().Append(aLaw);
  }
  if (myTrimmed->IsPeriodic())
    aComposite->SetPeriodic();
  TLaw = EvolAroundT;

  const Standard_Integer aNbSamples = aSeqPoles.Length();
  HArrPoles                         = new TColStd_HArray1OfReal(1, aNbSamples);
  HArrAngle                         = new TColStd_HArray1OfReal(1, aNbSamples);
  HArrTangent                       = new TColgp_HArray1OfVec(1, aNbSamples);
  HArrNormal                        = new TColgp_HArray1OfVec(1, aNbSamples);
  for (Standard_Integer i = 1; i <= aNbSamples; ++i)
  {
    HArrPoles->SetValue(i, aSeqPoles(i));
    HArrAngle->SetValue(i, aSeqAngle(i));
    HArrTangent->SetValue(i, aSeqTangent(i));
    HArrNormal->SetValue(i, aSeqNormal(i));
  }
  // The sampling restricted the inner frame interval by interval: give it
  // back the whole current path.
  frenet->SetInterval(aFirst, aLast);
}

Standard_Boolean GeomFill_CorrectedFrenet::InitInterval(
  const Standard_Real First, const Standard_Real Last, const Standard_Real Step, Standard_Real& startAng,
  gp_Vec& prevTangent, gp_Vec& prevNormal, gp_Vec& aT, gp_Vec& aN, Handle(Law_Function)& FuncInt,
  TColStd_SequenceOfReal& SeqPoles, TColStd_SequenceOfReal& SeqAngle, TColgp_SequenceOfVec& SeqTangent,
  TColgp_SequenceOfVec& SeqNormal) const
{
  frenet->SetInterval(First, Last);
  const GeomFill_SnglrFunc aFunc(myCurve);
  const Standard_Real      aPTol = Precision::PConfusion();
  aT = aN = gp_Vec(0.0, 0.0, 0.0);
  Standard_Real    anAngle = 0.0, aStep = Step;
  Standard_Boolean isZero = Standard_True, isConst = Standard_True;

  TColStd_SequenceOfReal aParams, aValues;
  // aP is the last accepted parameter and aU the candidate. Both start at First, so the first
  // sample measures the jump of the Frenet frame from the end of the previous interval to the
  // start of this one.
  Standard_Real          aP = First, aU = First, aPrevAngle = startAng;
  const Standard_Real    aDLast = Last - aPTol;
  Standard_Integer       i      = 1;
  gp_Vec                 T, N, B;
  while (aP < Last)
  {
    // A candidate within aPTol of the end is moved onto Last, so that accepting it ends the loop
    // exactly. The step is reset to what remains, from which the halving goes on if the sample is
    // refused.
    if (aU > aDLast)
    {
      aStep = aDLast - aP;
      aU    = Last;
    }
    // A planar path gets a single sample, at Last, whose angle becomes the constant law of the
    // interval.
    if (myIsPlanar)
      aU = Last;
    frenet->D0(aU, T, N, B);
    // A sample is accepted when the tangent turned less than pi/3 and the
    // Frenet frame twisted less than pi/6 since the previous one: the twist
    // is measured by a single turn, which is only faithful over short
    // steps.  A step that can no longer be halved is accepted whatever the
    // turn (a cusp of the path), so that the sampling always ends.
    if (i == 1 || aStep <= aPTol
        || (prevTangent.Angle(T) < M_PI / 3.0 && std::abs(CalcAngleAT(T, N, prevTangent, prevNormal)) < M_PI / 6.0))
    {
      // aU goes with the angle reached there, while SeqPoles and its companions record the start
      // of the step with the angle and frame held there. On a path that is not planar, First is
      // thus stored twice: with the frame before the jump, then with the one after it.
      aParams.Append(aU);
      SeqPoles.Append(aP);
      SeqAngle.Append(aPrevAngle);
      SeqTangent.Append(prevTangent);
      SeqNormal.Append(prevNormal);
      const Standard_Real aDelta = CalcAngleAT(T, N, prevTangent, prevNormal);
      // The jump at the first sample shifts the whole interval by one angle and leaves the law
      // constant; only later changes make it vary.
      if (isConst && i > 1 && std::abs(aDelta) > aPTol)
        isConst = Standard_False;
      // The sum is not reduced modulo 2 pi, as a jump of a whole turn would spoil the
      // interpolation.
      anAngle = aDelta + aPrevAngle;
      aValues.Append(anAngle);
      prevNormal = N;
      if (isZero && std::abs(anAngle) > aPTol)
        isZero = Standard_False;
      aT += T;
      aN += turned(T, N, anAngle);
      prevTangent = T;
      aPrevAngle  = anAngle;
      aP          = aU;
      ++i;

      gp_Pnt aV;
      gp_Vec aDV;
      aFunc.D1(aU, aV, aDV);
      // The next step is half the function's magnitude over its derivative's, to first order half
      // the way to a zero: 0.2 and 4 give 0.1 / 4 = 0.025. A vanishing quotient falls back to
      // Step, and the result is held between Precision::Confusion() and Step.
      const Standard_Real f = aV.XYZ().Modulus() / 2.0;
      Standard_Real       g = aDV.Magnitude();
      if (isTiny(g))
        g = 1.0e-16;
      aStep = f / g;
      if (isTiny(aStep))
        aStep = Step;
      aStep = std::min(std::max(aStep, Precision::Confusion()), Step);
    }
    else
      aStep /= 2.0;
    aU = aP + aStep;
  }

  if (!myIsPlanar && aParams.Length() > 1)
  {
    aT /= aParams.Length() - 1;
    aN /= aParams.Length() - 1;
  }
  startAng = anAngle;

  // isConst is cleared only from the second sample on, so the interpolation in the other branch
  // has at least two points.
  if (isConst || myIsPlanar)
  {
    Handle(Law_Constant) aConstant = new Law_Constant();
    aConstant->Set(anAngle, First, Last);
    FuncInt = aConstant;
  }
  else
  {
    const Standard_Integer        aNb     = aParams.Length();
    Handle(TColStd_HArray1OfReal) aHValues = new TColStd_HArray1OfReal(1, aNb);
    Handle(TColStd_HArray1OfReal) aHParams = new TColStd_HArray1OfReal(1, aNb);
    for (Standard_Integer k = 1; k <= aNb; ++k)
    {
      aHValues->SetValue(k, aValues(k));
      aHParams->SetValue(k, aParams(k));
    }
    Law_Interpolate anInterp(aHValues, aHParams, Standard_False, aPTol);
    anInterp.Perform();
    Handle(Law_BSpline) aBS = anInterp.Curve();
    // The tolerance is an angle: 0.1 radian, about 5.7 degrees.
    smoothRotationLaw(aBS, aHValues->Array1(), aHParams->Array1(), 0.1);
    FuncInt = new Law_BSpFunc(aBS, First, Last);
  }
  // True when every accumulated angle, the first jump included, stayed within aPTol; one false
  // answer makes Init give up the plain Frenet frame.
  return isZero;
}

// Signed angle by which the current normal must be turned about the tangent to match the previous
// one, once the bend of the path is taken out. A Frenet normal that turned by +0.1 since the
// previous sample gives -0.1.
Standard_Real GeomFill_CorrectedFrenet::CalcAngleAT(const gp_Vec& Tangent, const gp_Vec& Normal,
                                                    const gp_Vec& prevTangent, const gp_Vec& prevNormal) const
{
  const Standard_Real anAngTol = Precision::Angular();
  const Standard_Real anAlpha  = Tangent.Angle(prevTangent);
  gp_Vec              aCarried = Normal;
  // Applies to Normal the rotation that brings Tangent onto prevTangent, so that both normals are
  // compared in one plane. For nearly equal tangents the cross product is too short to give an
  // axis, and Normal is used as it is.
  if (anAlpha > anAngTol)
  {
    gp_Vec anAxis = Tangent.Crossed(prevTangent);
    // A tangent that turned back has no axis of its own: turn it about
    // the previous binormal.
    if (anAxis.Magnitude() <= anAngTol && anAlpha > M_PI / 2.0)
      anAxis = prevTangent.Crossed(prevNormal);
    anAxis.Normalize();
    aCarried = Normal + std::sin(anAlpha) * anAxis.Crossed(Normal)
               + (1.0 - std::cos(anAlpha)) * anAxis.Crossed(anAxis.Crossed(Normal));
  }
  // Angle returns a value in [0, pi]; it is negated when the cross product points against
  // prevTangent. Near 0 and pi that product almost vanishes and gives no direction, so the angle
  // stays positive.
  Standard_Real aDelta = aCarried.Angle(prevNormal);
  if (aDelta > anAngTol && M_PI - aDelta > anAngTol
      && M_PI - aCarried.Crossed(prevNormal).Angle(prevTangent) <= anAngTol)
    aDelta = -aDelta;
  return aDelta;
}

// Takes the angle from TLaw and checks it against the twist measured from the recorded frame
// before Param, because the Frenet normal can flip between two samples where the smooth law does
// not follow.
Standard_Real GeomFill_CorrectedFrenet::GetAngleAT(const Standard_Real Param) const
{
  const TColStd_Array1OfReal& aPoles = HArrPoles->Array1();
  const Standard_Integer      aNb    = aPoles.Upper();
  if (Param == aPoles(1))
    return TLaw->Value(Param);
  // Below the first sample its data are used.
  Standard_Integer m = 1;
  if (Param > aPoles(aNb))
    m = aNb;
  else if (Param > aPoles(1))
  {
    Standard_Integer aLow = 1, aHigh = aNb;
    // The loop keeps aPoles(aLow) < Param <= aPoles(aHigh). When a parameter is stored twice it
    // ends on the later entry, which holds the frame after the jump.
    while (aHigh - aLow > 1)
    {
      const Standard_Integer aMid = (aLow + aHigh) / 2;
      if (Param > aPoles(aMid))
        aLow = aMid;
      else
        aHigh = aMid;
    }
    if (Param == aPoles(aLow) || Param == aPoles(aHigh))
      return TLaw->Value(Param);
    m = aLow;
  }
  const Standard_Real aTheta  = TLaw->Value(Param);
  const Standard_Real aTheta0 = HArrAngle->Value(m);
  gp_Vec              aTu, aNu, aBu;
  frenet->D0(Param, aTu, aNu, aBu);
  const Standard_Real aDelta = CalcAngleAT(aTu, aNu, HArrTangent->Value(m), HArrNormal->Value(m));
  // The law's increase since sample m and the measured twist are compared up to whole turns. With
  // aTheta0 = 1 and aTheta = 1.2, a measured 0.25 differs by 0.05 and 1.2 is kept; a measured 3.1
  // differs by 2.9, more than pi/2, and 4.1 is returned.
  if (std::abs(angleDifference(aDelta, aTheta - aTheta0)) > M_PI / 2.0)
    return aTheta0 + aDelta;
  return aTheta;
}

Standard_Boolean GeomFill_CorrectedFrenet::isPlanarPath() const
{
  Handle(TColgp_HArray1OfPnt) aPoints;
  const GeomAbs_CurveType     aType = myTrimmed->GetType();
  // A curve of these types lies in the convex hull of its poles, so coplanar poles are enough to
  // show it planar; fewer than three fix no plane.
  if (aType == GeomAbs_BezierCurve || aType == GeomAbs_BSplineCurve)
  {
    const Standard_Integer aNbPoles = myTrimmed->NbPoles();
    if (aNbPoles < 3)
      return Standard_False;
    aPoints = new TColgp_HArray1OfPnt(1, aNbPoles);
    if (aType == GeomAbs_BezierCurve)
      myTrimmed->Bezier()->Poles(aPoints->ChangeArray1());
    else
      myTrimmed->BSpline()->Poles(aPoints->ChangeArray1());
  }
  else
  {
    // Other curves are judged only by evenly spaced points, both ends included.
    const Standard_Integer aNbp   = 15 + myTrimmed->NbIntervals(GeomAbs_C3);
    const Standard_Real    aFirst = myTrimmed->FirstParameter(), aLast = myTrimmed->LastParameter();
    aPoints                       = new TColgp_HArray1OfPnt(1, aNbp);
    for (Standard_Integer m = 1; m <= aNbp; ++m)
      aPoints->SetValue(m, myTrimmed->Value((aFirst * (aNbp - m) + aLast * (m - 1)) / (aNbp - 1)));
  }
  gp_Ax2           anAxis;
  Standard_Boolean isSingular = Standard_False;
  GeomLib::AxeOfInertia(aPoints->Array1(), anAxis, isSingular, 1.0e-7);
  // Points on one line leave the plane undetermined, and the path takes the general sampling.
  if (isSingular)
    return Standard_False;
  const Geom_Plane aPlane{gp_Ax3(anAxis)};
  Standard_Real    a, b, c, d;
  aPlane.Coefficients(a, b, c, d);
  for (Standard_Integer m = aPoints->Lower(); m <= aPoints->Upper(); ++m)
  {
    const gp_Pnt& aPnt = aPoints->Value(m);
    if (std::abs(a * aPnt.X() + b * aPnt.Y() + c * aPnt.Z() + d) > Precision::Confusion())
      return Standard_False;
  }
  return Standard_True;
}

void GeomFill_CorrectedFrenet::SetInterval(const Standard_Real First, const Standard_Real Last)
{
  GeomFill_TrihedronLaw::SetInterval(First, Last);
  frenet->SetInterval(First, Last);
  // Trimmed from the full law and not from the current TLaw, so that a later interval may be wider
  // than this one. With isFrenet true there may be no law to trim.
  if (!isFrenet)
    TLaw = EvolAroundT->Trim(First, Last, Precision::PConfusion() / 2.0);
}

Standard_Boolean GeomFill_CorrectedFrenet::D0(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& Normal,
                                              gp_Vec& BiNormal)
{
  frenet->D0(Param, Tangent, Normal, BiNormal);
  if (isFrenet)
    return Standard_True;
  Normal   = turned(Tangent, Normal, GetAngleAT(Param));
  BiNormal = Tangent.Crossed(Normal);
  return Standard_True;
}

Standard_Boolean GeomFill_CorrectedFrenet::D1(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                              gp_Vec& Normal, gp_Vec& DNormal, gp_Vec& BiNormal,
                                              gp_Vec& DBiNormal)
{
  frenet->D1(Param, Tangent, DTangent, Normal, DNormal, BiNormal, DBiNormal);
  if (isFrenet)
    return Standard_True;
  Standard_Real aTheta, aDTheta;
  TLaw->D1(Param, aTheta, aDTheta);
  aTheta                = GetAngleAT(Param);
  const Standard_Real s = std::sin(aTheta), c = std::cos(aTheta);
  // X and Y are the two cross products of the rotation formula in turned. They and their
  // derivatives need the Frenet Normal and DNormal, so those are replaced only afterwards; the
  // binormal then uses the new ones.
  const gp_Vec        X  = Tangent.Crossed(Normal);
  const gp_Vec        dX = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  const gp_Vec        Y  = Tangent.Crossed(X);
  const gp_Vec        dY = DTangent.Crossed(X) + Tangent.Crossed(dX);
  DNormal += s * dX + c * aDTheta * X + (1.0 - c) * dY + s * aDTheta * Y;
  Normal    = Normal + s * X + (1.0 - c) * Y;
  BiNormal  = Tangent.Crossed(Normal);
  DBiNormal = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  return Standard_True;
}

Standard_Boolean GeomFill_CorrectedFrenet::D2(const Standard_Real Param, gp_Vec& Tangent, gp_Vec& DTangent,
                                              gp_Vec& D2Tangent, gp_Vec& Normal, gp_Vec& DNormal,
                                              gp_Vec& D2Normal, gp_Vec& BiNormal, gp_Vec& DBiNormal,
                                              gp_Vec& D2BiNormal)
{
  frenet->D2(Param, Tangent, DTangent, D2Tangent, Normal, DNormal, D2Normal, BiNormal, DBiNormal, D2BiNormal);
  if (isFrenet)
    return Standard_True;
  Standard_Real aTheta, aDTheta, aD2Theta;
  TLaw->D2(Param, aTheta, aDTheta, aD2Theta);
  aTheta                = GetAngleAT(Param);
  const Standard_Real s = std::sin(aTheta), c = std::cos(aTheta);
  const gp_Vec        X   = Tangent.Crossed(Normal);
  const gp_Vec        dX  = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  const gp_Vec        d2X = D2Tangent.Crossed(Normal) + 2.0 * DTangent.Crossed(DNormal) + Tangent.Crossed(D2Normal);
  const gp_Vec        Y   = Tangent.Crossed(X);
  const gp_Vec        dY  = DTangent.Crossed(X) + Tangent.Crossed(dX);
  const gp_Vec        d2Y = D2Tangent.Crossed(X) + 2.0 * DTangent.Crossed(dX) + Tangent.Crossed(d2X);
  // Differentiating sin(theta) twice gives the factor of X, and 1 - cos(theta) that of Y; the
  // mixed terms count twice. X, Y and their derivatives must still come from the Frenet normal.
  D2Normal += s * d2X + 2.0 * c * aDTheta * dX + (c * aD2Theta - s * aDTheta * aDTheta) * X + (1.0 - c) * d2Y
              + 2.0 * s * aDTheta * dY + (c * aDTheta * aDTheta + s * aD2Theta) * Y;
  DNormal += s * dX + c * aDTheta * X + (1.0 - c) * dY + s * aDTheta * Y;
  Normal     = Normal + s * X + (1.0 - c) * Y;
  BiNormal   = Tangent.Crossed(Normal);
  DBiNormal  = DTangent.Crossed(Normal) + Tangent.Crossed(DNormal);
  D2BiNormal = D2Tangent.Crossed(Normal) + 2.0 * DTangent.Crossed(DNormal) + Tangent.Crossed(D2Normal);
  return Standard_True;
}

void GeomFill_CorrectedFrenet::fusedBounds(const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds) const
{
  const Standard_Integer aNbFrenet = frenet->NbIntervals(S);
  const Standard_Integer aNbLaw    = EvolAroundT->NbIntervals(S);
  TColStd_Array1OfReal   aFrenet(1, aNbFrenet + 1), aLaw(1, aNbLaw + 1);
  frenet->Intervals(aFrenet, S);
  EvolAroundT->Intervals(aLaw, S);
  // Bounds within 1e-9 of each other count as one. Frenet bounds 0, 4, 10 and law bounds 0, 6, 10
  // give 0, 4, 6, 10, hence three intervals.
  GeomLib::FuseIntervals(aFrenet, aLaw, theBounds, 1.0e-9);
}

Standard_Integer GeomFill_CorrectedFrenet::NbIntervals(const GeomAbs_Shape S) const
{
  const Standard_Integer aNbFrenet = frenet->NbIntervals(S);
  if (isFrenet)
    return aNbFrenet;
  if (aNbFrenet == 1)
    return EvolAroundT->NbIntervals(S);
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  return aFused.Length() - 1;
}

// Takes the same branches as NbIntervals so that the two agree: T needs one entry more than that
// count.
void GeomFill_CorrectedFrenet::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  if (isFrenet)
  {
    frenet->Intervals(T, S);
    return;
  }
  if (frenet->NbIntervals(S) == 1)
  {
    EvolAroundT->Intervals(T, S);
    return;
  }
  TColStd_SequenceOfReal aFused;
  fusedBounds(S, aFused);
  for (Standard_Integer i = 1; i <= aFused.Length(); ++i)
    T(T.Lower() + i - 1) = aFused(i);
}

void GeomFill_CorrectedFrenet::GetAverageLaw(gp_Vec& ATangent, gp_Vec& ANormal, gp_Vec& ABiNormal)
{
  if (isFrenet)
  {
    frenet->GetAverageLaw(ATangent, ANormal, ABiNormal);
    return;
  }
  ATangent  = AT;
  ANormal   = AN;
  ABiNormal = AT.Crossed(AN);
}

Standard_Boolean GeomFill_CorrectedFrenet::IsConstant() const
{
  // Only along a line does the frame keep its direction; on a circle it turns with the parameter.
  // A path must have been set.
  return myCurve->GetType() == GeomAbs_Line;
}

GeomFill_Trihedron GeomFill_CorrectedFrenet::EvaluateBestMode()
{
  // There is no law before a path is set, nor for a line or conic. A sampled path whose twist
  // stayed zero does have one and goes through the tests below.
  if (EvolAroundT.IsNull())
    return GeomFill_TrihedronFrenet;
  const Standard_Integer aNb = EvolAroundT->NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal   aBounds(1, aNb + 1);
  EvolAroundT->Intervals(aBounds, GeomAbs_CN);
  gp_Pnt2d         aPrevPoint;
  gp_Vec2d         aPrevChord;
  Standard_Boolean hasPrevChord = Standard_False;
  for (Standard_Integer j = 1; j <= aNb; ++j)
  {
    const Standard_Real a = aBounds(j), b = aBounds(j + 1);
    // Torsion of the path at the start of the interval.
    gp_Pnt aP;
    gp_Vec aD1, aD2, aD3;
    myTrimmed->D3(a, aP, aD1, aD2, aD3);
    const gp_Vec        aCross  = aD1.Crossed(aD2);
    const Standard_Real aSquare = aCross.SquareMagnitude();
    // The helix (cos t, sin t, t) gives 1 / 2 = 0.5 at t = 0. Where the first two derivatives are
    // parallel the quotient is undefined and the torsion counts as 0.
    const Standard_Real aTorsion = isTiny(aSquare) ? 0.0 : (aCross * aD3) / aSquare;
    if (std::abs(aTorsion) > 100.0)
      return GeomFill_TrihedronOption9;

    // A sharp turn of the angle law's graph.
    Handle(Law_Function) aLaw = EvolAroundT->Trim(a, b, Precision::PConfusion() / 2.0);
    for (Standard_Integer m = 0; m <= 10; ++m)
    {
      const Standard_Real t = a + m * (b - a) / 10.0;
      const gp_Pnt2d      aPoint(t, aLaw->Value(t));
      if (m > 0)
      {
        const gp_Vec2d aChord(aPrevPoint, aPoint);
        // The chords advance in t, so a turn beyond 135 degrees takes a steep rise followed by a
        // steep fall, or the reverse: slopes 3 and -3 stand at 71.6 and -71.6 degrees, a turn of
        // 143. aPrevChord is kept from one interval to the next, so the joint is tested too.
        if (hasPrevChord && std::abs(aPrevChord.Angle(aChord)) > 3.0 * M_PI / 4.0)
          return GeomFill_TrihedronOption9;
        aPrevChord   = aChord;
        hasPrevChord = Standard_True;
      }
      aPrevPoint = aPoint;
    }
  }
  return GeomFill_TrihedronCorrectedFrenet;
}
