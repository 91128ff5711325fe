/*
 * Builds scalar B-spline laws in two ways: from poles written down directly, or from poles found
 * by interpolating a sampled function. The second way runs through interpolateSamples, which
 * MixTgt and the pole-returning MixBnd wrap and Scale calls itself. Scale and the other MixBnd
 * first build a curve with zero poles, then fill it through setPoles. Reparametrize stands apart:
 * it tabulates chord length along the curve, inverts the table at equal length steps and gives the
 * points to Law_Interpolate. No state is kept between calls.
 */
#include <Law.hxx>

#include <Adaptor3d_Curve.hxx>
#include <BSplCLib.hxx>
#include <Law_Interpolate.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfBoolean.hxx>

namespace
{
// The poles of degree theDegree on the knots that interpolate theSample at
// the Schoenberg abscissae (the interpolation status is not examined).
template <class Sampler>
Handle(TColStd_HArray1OfReal) interpolateSamples(const Standard_Integer         theDegree,
                                                 const TColStd_Array1OfReal&    theKnots,
                                                 const TColStd_Array1OfInteger& theMults, Sampler theSample)
{
  Standard_Integer aNbFlat = 0;
  for (Standard_Integer i = theMults.Lower(); i <= theMults.Upper(); ++i)
    aNbFlat += theMults(i);
  // A B-spline has as many flat knots as poles plus degree plus 1: degree 3 with multiplicities 4,
  // 1, 1, 4 has 10 flat knots, so 6 poles.
  const Standard_Integer aNbPoles = aNbFlat - theDegree - 1;

  TColStd_Array1OfReal aFlat(1, aNbFlat);
  BSplCLib::KnotSequence(theKnots, theMults, aFlat);
  TColStd_Array1OfReal aParams(1, aNbPoles);
  // Each abscissa is the mean of theDegree consecutive flat knots, which gives one abscissa per
  // pole. For degree 3 on 0, 0, 0, 0, 0.25, 0.75, 1, 1, 1, 1 they are 0, 1/12, 1/3, 2/3, 11/12 and
  // 1.
  BSplCLib::BuildSchoenbergPoints(theDegree, aFlat, aParams);

  Handle(TColStd_HArray1OfReal) aPoles = new TColStd_HArray1OfReal(1, aNbPoles);
  TColStd_Array1OfInteger       aContacts(1, aNbPoles);
  // Contact order 0 makes each condition one on the value, not on a derivative.
  aContacts.Init(0);
  for (Standard_Integer i = 1; i <= aNbPoles; ++i)
    aPoles->ChangeValue(i) = theSample(aParams(i));
  Standard_Integer aStatus = 0;
  // The array goes in holding the samples and comes out holding the poles, overwritten in place;
  // the 1 is the dimension of a pole.
  BSplCLib::Interpolate(theDegree, aFlat, aParams, aContacts, 1, aPoles->ChangeArray1(), aStatus);
  return aPoles;
}

// A clamped non-periodic function from poles and knots given as lists.
Handle(Law_BSpline) makeBSpline(std::initializer_list<Standard_Real>    thePoles,
                                std::initializer_list<Standard_Real>    theKnots,
                                std::initializer_list<Standard_Integer> theMults)
{
  // The degree is fixed at 3 below, so the multiplicities must add up to the number of poles plus
  // 4.
  TColStd_Array1OfReal    aPoles(1, static_cast<Standard_Integer>(thePoles.size()));
  TColStd_Array1OfReal    aKnots(1, static_cast<Standard_Integer>(theKnots.size()));
  TColStd_Array1OfInteger aMults(1, static_cast<Standard_Integer>(theMults.size()));
  Standard_Integer        i = 1;
  for (const Standard_Real aP : thePoles)
    aPoles(i++) = aP;
  i = 1;
  for (const Standard_Real aK : theKnots)
    aKnots(i++) = aK;
  i = 1;
  for (const Standard_Integer aM : theMults)
    aMults(i++) = aM;
  return new Law_BSpline(aPoles, aKnots, aMults, 3, Standard_False);
}
// Replaces poles from the first on and leaves the knots alone. The law counts its poles from 1,
// while thePoles may start at any index; it must not hold more values than the law has poles.
void setPoles(const Handle(Law_BSpline)& theCurve, const TColStd_Array1OfReal& thePoles)
{
  for (Standard_Integer i = 1; i <= thePoles.Length(); ++i)
    theCurve->SetPole(i, thePoles(thePoles.Lower() + i - 1));
}
} // namespace

Handle(TColStd_HArray1OfReal) Law::MixBnd(const Standard_Integer Degree, const TColStd_Array1OfReal& Knots,
                                          const TColStd_Array1OfInteger& Mults,
                                          const Handle(Law_Linear)&      LinearLaw)
{
  Handle(TColStd_HArray1OfReal) aPoles =
    interpolateSamples(Degree, Knots, Mults, [&](const Standard_Real t) { return LinearLaw->Value(t); });
  const Standard_Integer aNb = aPoles->Length();
  // The end slope of a clamped spline is proportional to the difference of its two outermost
  // poles, so equal pairs flatten both ends. For a law from 0 to 1 on [0, 1] with knots 0, 0.25,
  // 0.75, 1, the poles 0, 1/12, 1/3, 2/3, 11/12, 1 become 0, 0, 1/3, 2/3, 1, 1. With 3 poles the
  // middle one would belong to both pairs.
  if (aNb > 3)
  {
    aPoles->ChangeValue(2)       = aPoles->Value(1);
    aPoles->ChangeValue(aNb - 1) = aPoles->Value(aNb);
  }
  return aPoles;
}

Handle(Law_BSpFunc) Law::MixBnd(const Handle(Law_Linear)& LinearLaw)
{
  Standard_Real f, l;
  LinearLaw->Bounds(f, l);
  TColStd_Array1OfReal    aKnots(1, 4);
  TColStd_Array1OfInteger aMults(1, 4);
  aKnots(1) = f;
  aKnots(2) = 0.75 * f + 0.25 * l;
  aKnots(3) = 0.25 * f + 0.75 * l;
  aKnots(4) = l;
  aMults(1) = aMults(4) = 4;
  aMults(2) = aMults(3) = 1;
  // Built first, so that bounds that do not increase raise before sampling.
  Handle(Law_BSpline) aCurve = makeBSpline({0, 0, 0, 0, 0, 0}, {aKnots(1), aKnots(2), aKnots(3), aKnots(4)},
                                           {4, 1, 1, 4});
  // aKnots and aMults must match the lists given to makeBSpline, since these poles are computed on
  // them.
  setPoles(aCurve, MixBnd(3, aKnots, aMults, LinearLaw)->Array1());
  Handle(Law_BSpFunc) aResult = new Law_BSpFunc();
  aResult->SetCurve(aCurve);
  return aResult;
}

Handle(TColStd_HArray1OfReal) Law::MixTgt(const Standard_Integer Degree, const TColStd_Array1OfReal& Knots,
                                          const TColStd_Array1OfInteger& Mults,
                                          const Standard_Boolean NulOnTheRight, const Standard_Integer Index)
{
  const Standard_Real a = Knots(Knots.Lower());
  const Standard_Real b = Knots(Knots.Upper());
  const Standard_Real m = Knots(Index);
  // On the side that does not vanish, the cubic is zero at the outer knot with slope 1 (at a) or
  // -1 (at b), and has a double zero at m, so it meets the null part with equal value and slope.
  // With a = 0 and m = 1, t = 1/3 gives 1/3 * 4/9 = 4/27.
  return interpolateSamples(Degree, Knots, Mults, [&](const Standard_Real t) {
    if (NulOnTheRight)
      return t >= m ? 0.0 : (t - a) * (m - t) * (m - t) / ((m - a) * (m - a));
    return t <= m ? 0.0 : (b - t) * (t - m) * (t - m) / ((b - m) * (b - m));
  });
}

Handle(Law_BSpline) Law::ScaleCub(const Standard_Real First, const Standard_Real Last, const Standard_Boolean HasF,
                                  const Standard_Boolean HasL, const Standard_Real VFirst,
                                  const Standard_Real VLast)
{
  const Standard_Real A = HasF ? VFirst : 1.0;
  const Standard_Real B = HasL ? VLast : 1.0;
  // The doubled end poles give the zero end slopes. The simple middle knot keeps the second
  // derivative continuous, and the value there is (A + 2 + B) / 4: 0.5 when A and B are 0, where
  // Scale gives 1.
  return makeBSpline({A, A, 1.0, B, B}, {First, (First + Last) / 2.0, Last}, {4, 1, 4});
}

Handle(Law_BSpline) Law::Scale(const Standard_Real First, const Standard_Real Last, const Standard_Boolean HasF,
                               const Standard_Boolean HasL, const Standard_Real VFirst, const Standard_Real VLast)
{
  const Standard_Real aMid = (First + Last) / 2.0;
  Handle(Law_BSpline) aLeft, aRight;
  // Each half is a Bezier cubic with zero slope at both its ends. A half without an end value
  // stays a null handle, and the sampler below returns 1 there without touching it.
  if (HasF)
    aLeft = makeBSpline({VFirst, VFirst, 1.0, 1.0}, {First, aMid}, {4, 4});
  if (HasL)
    aRight = makeBSpline({1.0, 1.0, VLast, VLast}, {aMid, Last}, {4, 4});

  TColStd_Array1OfReal    aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = First;
  aKnots(2) = aMid;
  aKnots(3) = Last;
  aMults(1) = aMults(3) = 4;
  // The halves meet at aMid with equal value and slope but in general different second
  // derivatives. A double knot in a cubic allows just that, so the interpolation reproduces both
  // halves, up to rounding: the poles are VFirst, VFirst, 1, 1, VLast, VLast when both ends are
  // given.
  aMults(2)             = 2;
  // Built first, so that knots that do not increase raise before sampling.
  Handle(Law_BSpline)           aResult = makeBSpline({0, 0, 0, 0, 0, 0}, {First, aMid, Last}, {4, 2, 4});
  Handle(TColStd_HArray1OfReal) aPoles  = interpolateSamples(3, aKnots, aMults, [&](const Standard_Real t) {
    if (HasF && t < aMid)
      return aLeft->Value(t);
    if (HasL && t > aMid)
      return aRight->Value(t);
    return 1.0;
  });
  setPoles(aResult, aPoles->Array1());
  return aResult;
}

Handle(Law_BSpline) Law::Reparametrize(const Adaptor3d_Curve& Curve, const Standard_Real First,
                                       const Standard_Real Last, const Standard_Boolean HasDF,
                                       const Standard_Boolean HasDL, const Standard_Real DF,
                                       const Standard_Real DL, const Standard_Boolean Rev,
                                       const Standard_Integer NbPoints)
{
  // The two ends need a point each, and NbPoints - 1 is a divisor below.
  if (NbPoints < 2)
    Standard_ConstructionError::Raise("");
  // With Rev the curve parameter falls as the law parameter grows, so the given slopes change
  // sign.
  const Standard_Real S1 = (Rev && HasDF) ? -DF : DF;
  const Standard_Real S2 = (Rev && HasDL) ? -DL : DL;

  // Samples of the cumulated chord length.
  const Standard_Integer n    = 2 * NbPoints;
  const Standard_Real    a    = Curve.FirstParameter();
  const Standard_Real    b    = Curve.LastParameter();
  Standard_Real          u    = Rev ? b : a;
  const Standard_Real    step = Rev ? (a - b) / (n - 1) : (b - a) / (n - 1);
  TColStd_Array1OfReal   aCumul(1, n), aParam(1, n);
  // P starts on the first sample, so the first distance is 0 and aCumul(1) = 0; the search below
  // relies on it.
  gp_Pnt                 P      = Curve.Value(u);
  Standard_Real          aLength = 0.0;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const gp_Pnt Q = Curve.Value(u);
    aLength += P.Distance(Q);
    aCumul(i) = aLength;
    aParam(i) = u;
    u += step;
    P = Q;
  }
  // Repeated addition of step drifts, so the last parameter is set to the exact bound.
  aParam(n) = Rev ? a : b;

  Handle(TColStd_HArray1OfReal) C = new TColStd_HArray1OfReal(1, NbPoints);
  Handle(TColStd_HArray1OfReal) T = new TColStd_HArray1OfReal(1, NbPoints);
  C->ChangeValue(1)        = aParam(1);
  T->ChangeValue(1)        = First;
  C->ChangeValue(NbPoints) = aParam(n);
  T->ChangeValue(NbPoints) = Last;
  Standard_Integer k       = 1;
  for (Standard_Integer i = 2; i < NbPoints; ++i)
  {
    if (aLength <= Precision::Confusion())
      // No length to measure: the parameters are spread evenly.
      C->ChangeValue(i) = aParam(1) + (i - 1) * (aParam(n) - aParam(1)) / (NbPoints - 1);
    else
    {
      const Standard_Real s = (i - 1) * aLength / (NbPoints - 1);
      // s grows with i, so k never has to go back. As s > 0 = aCumul(1), k is at least 2
      // afterwards, and aCumul(k - 1) < s <= aCumul(k) keeps the divisor below positive, even
      // where samples coincide.
      while (k < n && s > aCumul(k))
        ++k;
      const Standard_Real alpha = (s - aCumul(k - 1)) / (aCumul(k) - aCumul(k - 1));
      // On a straight curve of unit speed over [0, 10] with 3 points, the cumulated lengths are 0,
      // 2, 4, 6, 8, 10. For i = 2, s = 5, k = 4 and alpha = 0.5, giving 4 + 0.5 * 2 = 5.
      C->ChangeValue(i)         = aParam(k - 1) + alpha * (aParam(k) - aParam(k - 1));
    }
    T->ChangeValue(i) = ((NbPoints - i) * First + (i - 1) * Last) / (NbPoints - 1);
  }

  // C holds the values and T their parameters, which must increase, so First has to be below Last.
  Law_Interpolate anInterpol(C, T, Standard_False, 1.e-9);
  if (HasDF || HasDL)
  {
    TColStd_Array1OfReal             aTangents(1, NbPoints);
    // The flags tell which tangents are imposed; inner points stay unflagged.
    Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, NbPoints, Standard_False);
    // With two points an end without a slope takes the chord's: the
    // interpolation uses both end tangents as they are.
    aTangents.Init((C->Value(NbPoints) - C->Value(1)) / (Last - First));
    if (HasDF)
    {
      aFlags->ChangeValue(1) = Standard_True;
      aTangents(1)           = S1;
    }
    if (HasDL)
    {
      aFlags->ChangeValue(NbPoints) = Standard_True;
      aTangents(NbPoints)           = S2;
    }
    // Tangents must be loaded before Perform to take part in the solution.
    anInterpol.Load(aTangents, aFlags);
  }
  anInterpol.Perform();
  if (!anInterpol.IsDone())
    Standard_Failure::Raise("Law::Reparametrize echec interpolation");
  return anInterpol.Curve();
}
