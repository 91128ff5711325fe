/*
 * Reduces the elements met at one point to two winners, the direction with the lowest cosine
 * against the curve tangent (First) and the one with the highest (Last). Reset opens a new
 * crossing, the first Compare seeds both winners, and later calls replace either one, with
 * isBefore settling equal cosines. The states are then read from the transitions kept with the two
 * winners, so Reset comes first and the queries after the last Compare.
 */
#include <TopTrans_CurveTransition.hxx>

#include <TopAbs.hxx>

#include <cmath>

TopTrans_CurveTransition::TopTrans_CurveTransition() noexcept
    : myTgt(1.0, 0.0, 0.0), myNorm(1.0, 0.0, 0.0), myCurv(0.0), Init(Standard_True), TgtFirst(1.0, 0.0, 0.0),
      NormFirst(1.0, 0.0, 0.0), CurvFirst(0.0), TranFirst(TopAbs_FORWARD), TgtLast(1.0, 0.0, 0.0),
      NormLast(1.0, 0.0, 0.0), CurvLast(0.0), TranLast(TopAbs_FORWARD)
{
}

void TopTrans_CurveTransition::Reset(const gp_Dir& Tgt, const gp_Dir& Norm, const Standard_Real Curv) noexcept
{
  myTgt  = Tgt;
  myNorm = Norm;
  myCurv = Curv;
  Init   = Standard_True;
}

void TopTrans_CurveTransition::Reset(const gp_Dir& Tgt) noexcept
{
  myTgt  = Tgt;
  // isBefore reads myNorm only for a nonzero myCurv, so the normal left from before plays no part
  // here.
  myCurv = 0.0;
  Init   = Standard_True;
}

Standard_Integer TopTrans_CurveTransition::compareAngles(const Standard_Real Ang1, const Standard_Real Ang2,
                                                         const Standard_Real Tole) noexcept
{
  if (Ang1 - Ang2 > Tole)
    return 1;
  if (Ang2 - Ang1 > Tole)
    return -1;
  return 0;
}

Standard_Boolean TopTrans_CurveTransition::isBefore(const Standard_Real Tole, const Standard_Real Angl,
                                                    const gp_Dir& N1, const Standard_Real C1, const gp_Dir& N2,
                                                    const Standard_Real C2) const noexcept
{
  const Standard_Real TN1 = myTgt.Dot(N1);
  const Standard_Real TN2 = myTgt.Dot(N2);
  if (std::abs(TN1) <= Tole || std::abs(TN2) <= Tole)
  {
    Standard_Boolean isB;
    if (myCurv == 0.0)
      isB = C1 < C2;
    else
    {
      // A straight element counts as -myCurv whichever way its normal points.
      const Standard_Real aD1 = C1 == 0.0 ? C1 - myCurv : (C1 - myCurv) * N1.Dot(myNorm);
      const Standard_Real aD2 = C2 == 0.0 ? C2 - myCurv : (C2 - myCurv) * N2.Dot(myNorm);
      isB                     = aD1 < aD2;
    }
    // Past the crossing the order flips: for a straight reference, curvatures 1 and 3 give true at
    // Angl = -1 and false at Angl = 1.
    return Angl > 0.0 ? !isB : isB;
  }
  if (TN1 < 0.0)
    return TN2 > 0.0 || C1 > C2;
  if (TN1 > 0.0)
    return TN2 > 0.0 && C1 < C2;
  return Standard_False;
}

void TopTrans_CurveTransition::Compare(const Standard_Real Tole, const gp_Dir& T, const gp_Dir& N,
                                       const Standard_Real C, const TopAbs_Orientation St,
                                       const TopAbs_Orientation Or) noexcept
{
  TopAbs_Orientation aS = St;
  if (St == TopAbs_INTERNAL)
    aS = T.Dot(myTgt) < 0.0 ? TopAbs::Reverse(Or) : Or;

  if (Init)
  {
    Init      = Standard_False;
    TgtFirst  = TgtLast = T;
    NormFirst = NormLast = N;
    CurvFirst = CurvLast = C;
    TranFirst = TranLast = aS;
    if (Or == TopAbs_REVERSED)
    {
      TgtFirst.Reverse();
      TgtLast.Reverse();
    }
    else if (Or == TopAbs_INTERNAL)
    {
      if (myTgt.Dot(T) > 0.0)
        TgtFirst.Reverse();
      else
        TgtLast.Reverse();
    }
    return;
  }

  // An INTERNAL element extends both ways, so its backward half competes for First and its forward
  // half for Last: aTT = 0.8 is tried as -0.8, then as 0.8.
  const Standard_Real aTT = myTgt.Dot(T);
  Standard_Real       aCos = aTT;
  if (Or == TopAbs_REVERSED || (Or == TopAbs_INTERNAL && aCos > 0.0))
    aCos = -aCos;

  Standard_Integer       aR = compareAngles(aCos, myTgt.Dot(TgtFirst), Tole);
  const Standard_Boolean isNewFirst =
      aR == -1 || (aR == 0 && isBefore(Tole, aCos, N, C, NormFirst, CurvFirst));
  if (isNewFirst)
  {
    TgtFirst = T;
    if (Or == TopAbs_REVERSED || (Or == TopAbs_INTERNAL && aTT > 0.0))
      TgtFirst.Reverse();
    NormFirst = N;
    CurvFirst = C;
    TranFirst = aS;
  }

  if (Or == TopAbs_INTERNAL)
    aCos = -aCos;
  // An element that is not INTERNAL has one direction, so once it replaces First it is not tried
  // for Last.
  if (isNewFirst && Or != TopAbs_INTERNAL)
    return;

  aR = compareAngles(aCos, myTgt.Dot(TgtLast), Tole);
  if (aR == 1 || (aR == 0 && isBefore(Tole, aCos, NormLast, CurvLast, N, C)))
  {
    TgtLast = T;
    if (Or == TopAbs_REVERSED || (Or == TopAbs_INTERNAL && aTT < 0.0))
      TgtLast.Reverse();
    NormLast = N;
    CurvLast = C;
    TranLast = aS;
  }
}

TopAbs_State TopTrans_CurveTransition::StateBefore() const noexcept
{
  if (Init)
    return TopAbs_UNKNOWN;
  return TranFirst == TopAbs_REVERSED || TranFirst == TopAbs_INTERNAL ? TopAbs_IN : TopAbs_OUT;
}

TopAbs_State TopTrans_CurveTransition::StateAfter() const noexcept
{
  if (Init)
    return TopAbs_UNKNOWN;
  return TranLast == TopAbs_FORWARD || TranLast == TopAbs_INTERNAL ? TopAbs_IN : TopAbs_OUT;
}
