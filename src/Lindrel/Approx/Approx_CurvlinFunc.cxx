/*
 * Evaluates one curve, or a pair of curves on surfaces, as a function of normalised arc length S,
 * with derivatives up to order 2. The constructors load the curves on surfaces, tabulate S against
 * the curve parameter U and store the total lengths. An evaluation then goes from S to U through
 * GetUParameter and applies the chain rule. Trim replaces the curves but keeps the tables and
 * lengths of the whole curve, so S keeps its meaning after any number of trims. GetUParameter also
 * remembers its last solution, so even const evaluations change the object's state.
 */
#include <Approx_CurvlinFunc.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomLib.hxx>
#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_SequenceOfReal.hxx>

#include <algorithm>
#include <cmath>

IMPLEMENT_STANDARD_RTTI(Approx_CurvlinFunc, MMgt_TShared)

namespace
{

// A curve on surface loaded with the 2D curve, then the surface.
Adaptor3d_CurveOnSurface curveOnSurface(const Handle(Adaptor2d_HCurve2d)& theC2D,
                                        const Handle(Adaptor3d_HSurface)& theSurf)
{
  Adaptor3d_CurveOnSurface aCOnS;
  aCOnS.Load(theC2D);
  aCOnS.Load(theSurf);
  return aCOnS;
}

// The first and second derivatives of U with respect to S, for a curve of
// derivatives theD1, theD2 and length theL.
void parameterDerivatives(const gp_Vec& theD1, const gp_Vec& theD2, const Standard_Real theL, Standard_Real& theDUdS,
                          Standard_Real& theD2UdS2)
{
  // With S = length / theL, dU/dS is theL / |theD1|, and differentiating once more gives the
  // second formula. For theL 6, theD1 (2, 0, 0) and theD2 (1, 0, 0), the results are 6 / 2 = 3 and
  // -6 * 2 * 3 / 8 = -4.5. theD1 must not be null, since its length is a divisor.
  const Standard_Real aNorm = theD1.Magnitude();
  theDUdS                   = theL / aNorm;
  theD2UdS2                 = -theL * (theD1 * theD2) * theDUdS / (aNorm * aNorm * aNorm);
}

} // namespace

Approx_CurvlinFunc::Approx_CurvlinFunc(const Handle(Adaptor3d_HCurve)& C, const Standard_Real Tol)
    : myC3D(C),
      myCase(1),
      myTolLen(Tol)
{
  // Has to come before Init, which measures the curves on surfaces in cases 2 and 3. In case 1
  // both 2D curves are null and nothing is loaded.
  loadCurvesOnSurfaces();
  Init();
}

Approx_CurvlinFunc::Approx_CurvlinFunc(const Handle(Adaptor2d_HCurve2d)& C2D, const Handle(Adaptor3d_HSurface)& S,
                                       const Standard_Real Tol)
    : myC2D1(C2D),
      mySurf1(S),
      myCase(2),
      myTolLen(Tol)
{
  loadCurvesOnSurfaces();
  Init();
}

Approx_CurvlinFunc::Approx_CurvlinFunc(const Handle(Adaptor2d_HCurve2d)& C2D1,
                                       const Handle(Adaptor2d_HCurve2d)& C2D2,
                                       const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2,
                                       const Standard_Real Tol)
    : myC2D1(C2D1),
      myC2D2(C2D2),
      mySurf1(S1),
      mySurf2(S2),
      myCase(3),
      myTolLen(Tol)
{
  loadCurvesOnSurfaces();
  Init();
}

// myCOnS1 and myCOnS2 are built from the 2D curve and surface handles, so this must run again
// whenever those handles are replaced, as at the end of Trim. Otherwise evaluations would mix the
// old curve with the new one.
void Approx_CurvlinFunc::loadCurvesOnSurfaces()
{
  if (!myC2D1.IsNull())
    myCOnS1 = curveOnSurface(myC2D1, mySurf1);
  if (!myC2D2.IsNull())
    myCOnS2 = curveOnSurface(myC2D2, mySurf2);
}

// Applies to lengths computed from now on; the tables and total lengths keep the tolerance they
// were built with.
void Approx_CurvlinFunc::SetTol(const Standard_Real Tol)
{
  myTolLen = Tol;
}

Standard_Real Approx_CurvlinFunc::FirstParameter() const
{
  return myFirstS;
}

Standard_Real Approx_CurvlinFunc::LastParameter() const
{
  return myLastS;
}

void Approx_CurvlinFunc::Init()
{
  // Tables and parameter range of curve 1, and of curve 2 in case 3.
  Adaptor3d_Curve& aCurve1 = myCase == 1 ? myC3D->GetCurve() : static_cast<Adaptor3d_Curve&>(myCOnS1);
  Init(aCurve1, mySi_1, myUi_1);
  // The untrimmed ranges are kept for Trim, which goes back to them before each new cut.
  myFirstU1 = aCurve1.FirstParameter();
  myLastU1  = aCurve1.LastParameter();
  myFirstU2 = myLastU2 = 0.0;
  if (myCase == 3)
  {
    Init(myCOnS2, mySi_2, myUi_2);
    myFirstU2 = myCOnS2.FirstParameter();
    myLastU2  = myCOnS2.LastParameter();
  }
  Length();
}

// Builds the table that GetUParameter inverts: ten steps per C3 interval, U in Ui and the
// cumulated length divided by the total in Si. Both arrays start at index 0, so two intervals give
// 21 samples, 0 to 20. Following the C3 breaks keeps each measured piece smooth.
void Approx_CurvlinFunc::Init(Adaptor3d_Curve& C, Handle(TColStd_HArray1OfReal)& Si,
                              Handle(TColStd_HArray1OfReal)& Ui) const
{
  const Standard_Real First = C.FirstParameter();
  const Standard_Real Last  = C.LastParameter();
  Standard_Integer    NbInt = C.NbIntervals(GeomAbs_C3);
  TColStd_Array1OfReal aBounds(1, std::max(NbInt, 1) + 1);
  if (NbInt >= 2)
  {
    C.Intervals(aBounds, GeomAbs_C3);
  }
  else
  {
    NbInt      = 1;
    aBounds(1) = First;
    aBounds(2) = Last;
  }

  const Standard_Integer aNbSamples = 10 * NbInt;
  Si = new TColStd_HArray1OfReal(0, aNbSamples);
  Ui = new TColStd_HArray1OfReal(0, aNbSamples);
  TColStd_Array1OfReal& S = Si->ChangeArray1();
  TColStd_Array1OfReal& U = Ui->ChangeArray1();
  U(0)                    = First;
  S(0)                    = 0.0;
  Standard_Integer j      = 1;
  for (Standard_Integer i = 1; i <= NbInt; ++i)
  {
    // The step is set per interval, so samples are not evenly spaced over the curve: bounds 0, 1,
    // 3 give steps of 0.1, then 0.2. The index j runs on across the intervals while k restarts.
    const Standard_Real h = (aBounds(i + 1) - aBounds(i)) / 10.0;
    for (Standard_Integer k = 1; k <= 10; ++k, ++j)
    {
      // The last sample is the bound itself: a sum of steps that ends a
      // rounding short of a knot would make a length straddle it.
      U(j) = k < 10 ? U(j - 1) + h : aBounds(i + 1);
      S(j) = S(j - 1) + Length(C, U(j - 1), U(j));
    }
  }

  // A curve without length has no arc-length parameter.
  const Standard_Real aTotal = S(aNbSamples);
  // Written as a negation so that a NaN total is refused as well as a tiny one. This also protects
  // the division below, after which the last entry is exactly 1.
  if (!(aTotal > Precision::Confusion()))
    Standard_ConstructionError::Raise("Approx_CurvlinFunc");
  for (Standard_Integer i = 0; i <= aNbSamples; ++i)
    S(i) /= aTotal;

  myPrevS = myFirstS;
  myPrevU = First;
}

// In case 3 myLength is the mean, so lengths 4 and 6 give 5, and it serves GetLength; evaluations
// use myLength1 and myLength2, each for its own curve.
void Approx_CurvlinFunc::Length()
{
  switch (myCase)
  {
    case 1:
    {
      Adaptor3d_Curve& aCurve = myC3D->GetCurve();
      myLength                = Length(aCurve, aCurve.FirstParameter(), aCurve.LastParameter());
      myLength1 = myLength2 = 0.0;
      break;
    }
    case 2:
    {
      Adaptor3d_CurveOnSurface& aCurve = myCOnS1;
      myLength                        = Length(aCurve, aCurve.FirstParameter(), aCurve.LastParameter());
      myLength1 = myLength2 = 0.0;
      break;
    }
    case 3:
    {
      Adaptor3d_CurveOnSurface& aCurve1 = myCOnS1;
      myLength1                        = Length(aCurve1, aCurve1.FirstParameter(), aCurve1.LastParameter());
      Adaptor3d_CurveOnSurface& aCurve2 = myCOnS2;
      myLength2                        = Length(aCurve2, aCurve2.FirstParameter(), aCurve2.LastParameter());
      myLength                         = (myLength1 + myLength2) / 2.0;
      break;
    }
    default: break;
  }
}

Standard_Real Approx_CurvlinFunc::Length(Adaptor3d_Curve& C, const Standard_Real FirstU,
                                         const Standard_Real LastU) const
{
  return GCPnts_AbscissaPoint::Length(C, FirstU, LastU, myTolLen);
}

// Gives the length of the whole curve even after Trim, which does not recompute it.
Standard_Real Approx_CurvlinFunc::GetLength() const
{
  return myLength;
}

// In case 3 the bounds of both curves are merged before counting: 0, 1, 3 and 0, 2, 3 give 0, 1,
// 2, 3, hence three intervals.
Standard_Integer Approx_CurvlinFunc::NbIntervals(const GeomAbs_Shape S) const
{
  switch (myCase)
  {
    case 1: return myC3D->NbIntervals(S);
    case 2: return myCOnS1.NbIntervals(S);
    case 3:
    {
      TColStd_SequenceOfReal aFused;
      fusedIntervals(S, aFused);
      return aFused.Length() - 1;
    }
    default: return 1;
  }
}

// Merging by parameter is possible because the two curves share U. NbIntervals and Intervals both
// come through here, so the count and the bounds agree; bounds closer than 1.e-9 are treated as
// one.
void Approx_CurvlinFunc::fusedIntervals(const GeomAbs_Shape S, TColStd_SequenceOfReal& theFused) const
{
  const Adaptor3d_CurveOnSurface& aCurve1 = myCOnS1;
  const Adaptor3d_CurveOnSurface& aCurve2 = myCOnS2;
  TColStd_Array1OfReal           aBounds1(1, aCurve1.NbIntervals(S) + 1);
  TColStd_Array1OfReal           aBounds2(1, aCurve2.NbIntervals(S) + 1);
  aCurve1.Intervals(aBounds1, S);
  aCurve2.Intervals(aBounds2, S);
  GeomLib::FuseIntervals(aBounds1, aBounds2, theFused, 1.e-9);
}

// T must have exactly NbIntervals(S) + 1 elements for the same S. It is first filled with bounds
// in U, then every element is converted to an abscissa. On a straight line at constant speed over
// [0, 10], the bounds 0, 4, 10 become 0, 0.4, 1.
void Approx_CurvlinFunc::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  switch (myCase)
  {
    case 1: myC3D->Intervals(T, S); break;
    case 2: myCOnS1.Intervals(T, S); break;
    case 3:
    {
      TColStd_SequenceOfReal aFused;
      fusedIntervals(S, aFused);
      for (Standard_Integer i = 1; i <= aFused.Length(); ++i)
        T(T.Lower() + i - 1) = aFused.Value(i);
      break;
    }
    default: break;
  }
  for (Standard_Integer i = T.Lower(); i <= T.Upper(); ++i)
    T(i) = GetSParameter(T(i));
}

// Cuts in two passes. The first goes back to the full range theU1 to theU2, undoing an earlier
// trim, because First and Last are abscissae of the whole curve. The second finds their U on that
// restored curve and cuts there. theC2D and theSurf are replaced in place, so the caller must
// reload its curves on surfaces.
void Approx_CurvlinFunc::trimOnSurface(Handle(Adaptor2d_HCurve2d)& theC2D, Handle(Adaptor3d_HSurface)& theSurf,
                                       const Standard_Real theU1, const Standard_Real theU2,
                                       const Standard_Real First, const Standard_Real Last, const Standard_Real Tol,
                                       const Standard_Integer theNumber) const
{
  Adaptor3d_CurveOnSurface aCurve = curveOnSurface(theC2D, theSurf);
  Handle(Adaptor3d_HCurveOnSurface) aTrimmed =
    Handle(Adaptor3d_HCurveOnSurface)::DownCast(aCurve.Trim(theU1, theU2, Tol));
  theC2D  = aTrimmed->ChangeCurve().GetCurve();
  theSurf = aTrimmed->ChangeCurve().GetSurface();
  aCurve.Load(theC2D);
  aCurve.Load(theSurf);
  const Standard_Real UFirst = GetUParameter(aCurve, First, theNumber);
  const Standard_Real ULast  = GetUParameter(aCurve, Last, theNumber);
  aTrimmed = Handle(Adaptor3d_HCurveOnSurface)::DownCast(aCurve.Trim(UFirst, ULast, Tol));
  theC2D   = aTrimmed->ChangeCurve().GetCurve();
  theSurf  = aTrimmed->ChangeCurve().GetSurface();
}

// First and Last refer to the whole curve, not to the current piece: Trim(0, 0.5) followed by
// Trim(0.5, 1) leaves the second half.
void Approx_CurvlinFunc::Trim(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol)
{
  if (First < 0.0 || Last > 1.0)
    Standard_OutOfRange::Raise("Approx_CurvlinFunc::Trim");
  // A range shorter than Tol leaves the curves and the stored range as they were.
  if (Tol > Last - First)
    return;

  switch (myCase)
  {
    case 1:
    {
      myC3D                      = myC3D->Trim(myFirstU1, myLastU1, Tol);
      const Standard_Real UFirst = GetUParameter(myC3D->GetCurve(), First, 1);
      const Standard_Real ULast  = GetUParameter(myC3D->GetCurve(), Last, 1);
      myC3D                      = myC3D->Trim(UFirst, ULast, Tol);
      break;
    }
    case 3:
      trimOnSurface(myC2D2, mySurf2, myFirstU2, myLastU2, First, Last, Tol, 2);
      trimOnSurface(myC2D1, mySurf1, myFirstU1, myLastU1, First, Last, Tol, 1);
      break;
    case 2: trimOnSurface(myC2D1, mySurf1, myFirstU1, myLastU1, First, Last, Tol, 1); break;
    default: break;
  }
  loadCurvesOnSurfaces();
  // GetSParameter measures from the start of the trimmed curve and adds myFirstS, so the stored
  // range must change together with the curves.
  myFirstS = First;
  myLastS  = Last;
}

// Finds U in three steps: bracket S in the table, guess U by interpolation, then solve for the
// exact length from the lower sample. C must be the curve that NumberOfCurve designates, since the
// table and length are chosen by that number; any value other than 1 selects the second.
Standard_Real Approx_CurvlinFunc::GetUParameter(Adaptor3d_Curve& C, const Standard_Real S,
                                                const Standard_Integer NumberOfCurve) const
{
  if (S < 0.0 || S > 1.0)
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::GetUParameter");

  const TColStd_Array1OfReal* aSi = nullptr;
  const TColStd_Array1OfReal* aUi = nullptr;
  Standard_Real               L   = 0.0;
  if (NumberOfCurve == 1)
  {
    aSi = &mySi_1->Array1();
    aUi = &myUi_1->Array1();
    L   = myCase == 3 ? myLength1 : myLength;
  }
  else
  {
    aSi = &mySi_2->Array1();
    aUi = &myUi_2->Array1();
    L   = myLength2;
  }
  const TColStd_Array1OfReal& Si = *aSi;
  const TColStd_Array1OfReal& Ui = *aUi;
  const Standard_Integer      n  = Si.Length();

  // The bracket S(i) <= S < S(i + 1).
  Standard_Integer i = n - 2;
  // S = 1 keeps the last bracket, as no sample lies above it. Otherwise the search finds the first
  // sample above S and steps back one: with 0, 0.2, 0.5, 1 and S = 0.3 it finds 0.5 at index 2, so
  // i is 1.
  if (S != 1.0)
  {
    const Standard_Real* aBegin = &Si(Si.Lower());
    const Standard_Real* aAbove = std::upper_bound(aBegin, aBegin + n - 1, S);
    i                           = std::min(Standard_Integer(aAbove - aBegin) - 1, n - 2);
    i                           = std::max(i, 0);
  }
  // A sample hit exactly returns its stored U with no integration, which makes the ends of the
  // table exact.
  if (S == Si(i))
    return Ui(i);
  if (S == Si(i + 1))
    return Ui(i + 1);

  // First guess: the cubic through four nearby pairs.
  if (n < 4)
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::GetUParameter");
  // The window covers samples k - 1 to k + 2, and k is clamped to keep it inside the table. With
  // 11 samples, i = 5 uses 4 to 7, and i = 9 uses 7 to 10.
  const Standard_Integer k = i < 1 ? 1 : std::min(i, n - 3);
  Standard_Real          x[4], y[4];
  for (Standard_Integer m = 0; m < 4; ++m)
  {
    x[m] = Si(k - 1 + m);
    y[m] = Ui(k - 1 + m);
  }
  // The last solved pair replaces a node when it falls strictly inside the window, giving a closer
  // guess when S moves little between calls. Lower nodes shift down to keep the order: 0.1, 0.2,
  // 0.3, 0.4 with 0.25 become 0.2, 0.25, 0.3, 0.4.
  for (Standard_Integer m = 0; m < 3; ++m)
  {
    if (x[m] < myPrevS && myPrevS < x[m + 1])
    {
      for (Standard_Integer p = 0; p < m; ++p)
      {
        x[p] = x[p + 1];
        y[p] = y[p + 1];
      }
      x[m] = myPrevS;
      y[m] = myPrevU;
      break;
    }
  }

  // Repeated abscissae (a part of the curve without length) leave the
  // divided differences undefined: the guess is then linear in the bracket.
  Standard_Boolean isDegenerate = Standard_False;
  for (Standard_Integer p = 0; p < 4; ++p)
    for (Standard_Integer q = p + 1; q < 4; ++q)
      isDegenerate = isDegenerate || std::abs(x[q] - x[p]) < 1.e-12;
  Standard_Real aGuess = 0.0;
  if (isDegenerate)
  {
    const Standard_Real aSpan = Si(i + 1) - Si(i);
    // For a bracket from 0.2 to 0.4 with U from 1 to 3, S = 0.25 gives 1 + 0.05 * 2 / 0.2 = 1.5.
    aGuess                    = aSpan < 1.e-12 ? Ui(i) : Ui(i) + (S - Si(i)) * (Ui(i + 1) - Ui(i)) / aSpan;
  }
  else
  {
    // Newton's divided differences: d and e are of first order, f and g of second, and (f - g) /
    // (x[0] - x[3]) is of third. For nodes 0, 0.1, 0.2, 0.3 with U = S * S, d is 0.1 and f and g
    // are 1, so S = 0.15 gives 0.15 * (0.1 + 0.05) = 0.0225.
    const Standard_Real d = (y[0] - y[1]) / (x[0] - x[1]);
    const Standard_Real e = (y[1] - y[2]) / (x[1] - x[2]);
    const Standard_Real f = (d - e) / (x[0] - x[2]);
    const Standard_Real g = (e - (y[2] - y[3]) / (x[2] - x[3])) / (x[1] - x[3]);
    aGuess = y[0] + (S - x[0]) * (d + (S - x[1]) * (f + (S - x[2]) * (f - g) / (x[0] - x[3])));
  }

  // Starting at the lower sample keeps the integrated arc short. With L 10, a sample at 0.3 and S
  // = 0.32, the length to cover is 0.2.
  const GCPnts_AbscissaPoint anAbscissa(C, (S - Si(i)) * L, Ui(i), aGuess, myTolLen);
  const Standard_Real        aU = anAbscissa.Parameter();
  myPrevS                       = S;
  myPrevU                       = aU;
  return aU;
}

Standard_Real Approx_CurvlinFunc::GetSParameter(const Standard_Real U) const
{
  switch (myCase)
  {
    case 1: return GetSParameter(myC3D->GetCurve(), U, myLength);
    case 2:
    {
      Adaptor3d_CurveOnSurface& aCurve = myCOnS1;
      return GetSParameter(aCurve, U, myLength);
    }
    case 3:
    {
      Adaptor3d_CurveOnSurface& aCurve1 = myCOnS1;
      Adaptor3d_CurveOnSurface& aCurve2 = myCOnS2;
      // Each curve is measured against its own length and the two abscissae are averaged: 0.4 and
      // 0.6 give 0.5.
      return (GetSParameter(aCurve1, U, myLength1) + GetSParameter(aCurve2, U, myLength2)) / 2.0;
    }
    default: return 0.0;
  }
}

Standard_Real Approx_CurvlinFunc::GetSParameter(Adaptor3d_Curve& C, const Standard_Real U,
                                                const Standard_Real Len) const
{
  // Len is the length of the whole curve even when C is trimmed. With myFirstS 0.25, Len 8 and a
  // length of 2 from the start of C, the result is 0.25 + 2 / 8 = 0.5.
  return myFirstS + Length(C, C.FirstParameter(), U) / Len;
}

Standard_Boolean Approx_CurvlinFunc::EvalCase1(const Standard_Real S, const Standard_Integer Order,
                                               TColStd_Array1OfReal& Result) const
{
  if (myCase != 1)
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::EvalCase1");

  const Standard_Integer i0 = Result.Lower();
  if (Order < 0 || Order > 2)
  {
    for (Standard_Integer i = 0; i < 3; ++i)
      Result(i0 + i) = 0.0;
    return Standard_False;
  }

  const Standard_Real U = GetUParameter(myC3D->GetCurve(), S, 1);
  gp_Pnt              C;
  gp_Vec              dC_dU, d2C_dU2;
  gp_XYZ              aRes;
  if (Order == 0)
  {
    C    = myC3D->Value(U);
    aRes = C.XYZ();
  }
  else
  {
    // Order 1 needs D2 too, because parameterDerivatives computes both of its results from the two
    // derivatives.
    myC3D->D2(U, C, dC_dU, d2C_dU2);
    Standard_Real dU_dS, d2U_dS2;
    parameterDerivatives(dC_dU, d2C_dU2, myLength, dU_dS, d2U_dS2);
    if (Order == 1)
      aRes = dC_dU.XYZ() * dU_dS;
    else
      aRes = d2C_dU2.XYZ() * (dU_dS * dU_dS) + dC_dU.XYZ() * d2U_dS2;
  }
  Result(i0)     = aRes.X();
  Result(i0 + 1) = aRes.Y();
  Result(i0 + 2) = aRes.Z();
  return Standard_True;
}

Standard_Boolean Approx_CurvlinFunc::EvalCase2(const Standard_Real S, const Standard_Integer Order,
                                               TColStd_Array1OfReal& Result) const
{
  if (myCase != 2)
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::EvalCase2");
  return EvalCurOnSur(S, Order, Result, 1);
}

// Both curves are evaluated at the same S, each with its own U. Result receives u1, v1, u2, v2,
// then the mean of the two 3D parts; as differentiation is linear, that mean also holds for the
// derivatives of the mid-point.
Standard_Boolean Approx_CurvlinFunc::EvalCase3(const Standard_Real S, const Standard_Integer Order,
                                               TColStd_Array1OfReal& Result)
{
  if (myCase != 3)
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::EvalCase3");

  TColStd_Array1OfReal   aRes1(0, 4), aRes2(0, 4);
  const Standard_Boolean isOk1 = EvalCurOnSur(S, Order, aRes1, 1);
  const Standard_Boolean isOk2 = EvalCurOnSur(S, Order, aRes2, 2);
  const Standard_Integer i0    = Result.Lower();
  Result(i0)                   = aRes1(0);
  Result(i0 + 1)               = aRes1(1);
  Result(i0 + 2)               = aRes2(0);
  Result(i0 + 3)               = aRes2(1);
  for (Standard_Integer k = 2; k <= 4; ++k)
    Result(i0 + k + 2) = (aRes1(k) + aRes2(k)) / 2.0;
  return isOk1 && isOk2;
}

// Writes five values from Result.Lower(): u, v, then the 3D point, or their derivatives in S. An
// order outside 0 to 2 gives zeros and false, whereas an S outside [0, 1] raises in GetUParameter.
Standard_Boolean Approx_CurvlinFunc::EvalCurOnSur(const Standard_Real S, const Standard_Integer Order,
                                                  TColStd_Array1OfReal& Result,
                                                  const Standard_Integer NumberOfCurve) const
{
  Handle(Adaptor2d_HCurve2d) aC2D;
  Handle(Adaptor3d_HSurface) aSurf;
  Standard_Real              L = 0.0;
  if (NumberOfCurve == 1)
  {
    aC2D  = myC2D1;
    aSurf = mySurf1;
    L     = myCase == 3 ? myLength1 : myLength;
  }
  else if (NumberOfCurve == 2)
  {
    aC2D  = myC2D2;
    aSurf = mySurf2;
    L     = myLength2;
  }
  else
  {
    Standard_ConstructionError::Raise("Approx_CurvlinFunc::EvalCurOnSur");
  }

  const Standard_Integer i0 = Result.Lower();
  if (Order < 0 || Order > 2)
  {
    for (Standard_Integer i = 0; i < 5; ++i)
      Result(i0 + i) = 0.0;
    return Standard_False;
  }

  Adaptor3d_CurveOnSurface& aCurve = NumberOfCurve == 1 ? myCOnS1 : myCOnS2;
  const Standard_Real       U      = GetUParameter(aCurve, S, NumberOfCurve);

  gp_Pnt2d      aP2d;
  gp_Vec2d      aD1, aD2;
  gp_Pnt        aP;
  gp_Vec        Su, Sv, Suu, Svv, Suv;
  Standard_Real aUV[2];
  gp_XYZ        aRes;
  if (Order == 0)
  {
    aP2d   = aC2D->Value(U);
    aP     = aSurf->Value(aP2d.X(), aP2d.Y());
    aUV[0] = aP2d.X();
    aUV[1] = aP2d.Y();
    aRes   = aP.XYZ();
  }
  else
  {
    aC2D->D2(U, aP2d, aD1, aD2);
    aSurf->D2(aP2d.X(), aP2d.Y(), aP, Su, Sv, Suu, Svv, Suv);
    const Standard_Real u1 = aD1.X(), v1 = aD1.Y(), u2 = aD2.X(), v2 = aD2.Y();
    const gp_Vec        dC_dU = Su * u1 + Sv * v1;
    // Second-order chain rule through the surface; Suv occurs in both brackets, which supplies its
    // factor of 2.
    const gp_Vec d2C_dU2 = Su * u2 + Sv * v2 + (Suu * u1 + Suv * v1) * u1 + (Suv * u1 + Svv * v1) * v1;
    Standard_Real dU_dS, d2U_dS2;
    parameterDerivatives(dC_dU, d2C_dU2, L, dU_dS, d2U_dS2);
    if (Order == 1)
    {
      aUV[0] = u1 * dU_dS;
      aUV[1] = v1 * dU_dS;
      aRes   = dC_dU.XYZ() * dU_dS;
    }
    else
    {
      // The 2D derivatives are first converted to S, then put through the same surface formula.
      // With u1 1, u2 2, dU_dS 3 and d2U_dS2 -4, uSS is 2 * 9 - 4 = 14.
      const Standard_Real uS = u1 * dU_dS, vS = v1 * dU_dS;
      const Standard_Real uSS = u2 * dU_dS * dU_dS + u1 * d2U_dS2;
      const Standard_Real vSS = v2 * dU_dS * dU_dS + v1 * d2U_dS2;
      aUV[0]                  = uSS;
      aUV[1]                  = vSS;
      aRes = (Su * uSS + Sv * vSS + (Suu * uS + Suv * vS) * uS + (Suv * uS + Svv * vS) * vS).XYZ();
    }
  }
  Result(i0)     = aUV[0];
  Result(i0 + 1) = aUV[1];
  Result(i0 + 2) = aRes.X();
  Result(i0 + 3) = aRes.Y();
  Result(i0 + 4) = aRes.Z();
  return Standard_True;
}
