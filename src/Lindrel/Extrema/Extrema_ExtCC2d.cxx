/*
 * Initialize stores the second curve, its range and the tolerances; Perform then takes a first
 * curve and can be repeated with others. A line or circle paired with an elementary curve is
 * solved in closed form, other pairs by the global search. Both Results overloads trim the extrema
 * into flat lists, two points for each squared distance, then compute the end distances. Parallel
 * curves set the flag but store no pair.
 */
#include <Extrema_ExtCC2d.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <BndLib_FiniteData.hxx>
#include <Extrema_Curve2dTool.hxx>
#include <Extrema_ECC2d.hxx>
#include <Extrema_ExtCCTools.hxx>
#include <Extrema_ExtElC2d.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_2PI = 2.0 * M_PI;

// The closed form of an elementary curve L or C (theFirst) with any
// elementary curve theSecond.
Extrema_ExtElC2d elementary(const Adaptor2d_Curve2d& theFirst, const Adaptor2d_Curve2d& theSecond,
                            const Standard_Real theTol)
{
  typedef Extrema_Curve2dTool Tool;
  // theFirst must be a line or a circle: whatever is not a line is read as a circle below, so
  // Perform puts the curves in the right order.
  if (Tool::GetType(theFirst) == GeomAbs_Line)
  {
    const gp_Lin2d aL = Tool::Line(theFirst);
    switch (Tool::GetType(theSecond))
    {
      case GeomAbs_Line:
        return Extrema_ExtElC2d(aL, Tool::Line(theSecond), theTol);
      case GeomAbs_Circle:
        return Extrema_ExtElC2d(aL, Tool::Circle(theSecond), theTol);
      case GeomAbs_Ellipse:
        return Extrema_ExtElC2d(aL, Tool::Ellipse(theSecond));
      case GeomAbs_Hyperbola:
        return Extrema_ExtElC2d(aL, Tool::Hyperbola(theSecond));
      // Reached by a parabola alone, because Perform calls this for elementary curves only.
      default:
        return Extrema_ExtElC2d(aL, Tool::Parabola(theSecond));
    }
  }
  const gp_Circ2d aC = Tool::Circle(theFirst);
  switch (Tool::GetType(theSecond))
  {
    case GeomAbs_Circle:
      return Extrema_ExtElC2d(aC, Tool::Circle(theSecond));
    case GeomAbs_Ellipse:
      return Extrema_ExtElC2d(aC, Tool::Ellipse(theSecond));
    case GeomAbs_Hyperbola:
      return Extrema_ExtElC2d(aC, Tool::Hyperbola(theSecond));
    default:
      return Extrema_ExtElC2d(aC, Tool::Parabola(theSecond));
  }
}

// The period a curve is given in the trimming: 2 pi for circles and
// ellipses, 0 for the other elementary curves, the adaptor's period for
// the other curves.
Standard_Real trimPeriod(const Adaptor2d_Curve2d& theC, const Standard_Boolean theElementaryRule)
{
  const GeomAbs_CurveType aType = Extrema_Curve2dTool::GetType(theC);
  // For a line paired with a circle this gives periods 0 and 2 pi, without asking the adaptors.
  if (theElementaryRule && aType <= GeomAbs_Parabola)
    return (aType == GeomAbs_Circle || aType == GeomAbs_Ellipse) ? THE_2PI : 0.0;
  return Extrema_Curve2dTool::IsPeriodic(theC) ? Extrema_Curve2dTool::Period(theC) : 0.0;
}
} // namespace

// The null curve makes Perform raise until Initialize has been called.
Extrema_ExtCC2d::Extrema_ExtCC2d()
    : myDone(Standard_False),
      myIsPar(Standard_False),
      myNbExt(0),
      myInverse(Standard_False),
      myCurve(nullptr),
      myV1(0.0),
      myV2(0.0),
      myTolC1(1.0e-10),
      myTolC2(1.0e-10),
      myDist11(0.0),
      myDist12(0.0),
      myDist21(0.0),
      myDist22(0.0)
{
}

Extrema_ExtCC2d::Extrema_ExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                 const Standard_Real TolC1, const Standard_Real TolC2)
    : Extrema_ExtCC2d()
{
  // Must come before Perform, which reads the second curve, its range and the tolerances from the
  // members.
  Initialize(C2, Extrema_Curve2dTool::FirstParameter(C2), Extrema_Curve2dTool::LastParameter(C2), TolC1, TolC2);
  Perform(C1, Extrema_Curve2dTool::FirstParameter(C1), Extrema_Curve2dTool::LastParameter(C1));
}

Extrema_ExtCC2d::Extrema_ExtCC2d(const Adaptor2d_Curve2d& C1, const Adaptor2d_Curve2d& C2,
                                 const Standard_Real U1, const Standard_Real U2, const Standard_Real V1,
                                 const Standard_Real V2, const Standard_Real TolC1, const Standard_Real TolC2)
    : Extrema_ExtCC2d()
{
  Initialize(C2, V1, V2, TolC1, TolC2);
  Perform(C1, U1, U2);
}

// Keeps the address of C2, so the caller must keep that curve alive through later Perform calls.
// Earlier results stay until the next Perform.
void Extrema_ExtCC2d::Initialize(const Adaptor2d_Curve2d& C2, const Standard_Real V1, const Standard_Real V2,
                                 const Standard_Real TolC1, const Standard_Real TolC2)
{
  myCurve = &C2;
  myV1    = V1;
  myV2    = V2;
  myTolC1 = TolC1;
  myTolC2 = TolC2;
}

// C1 is used during the call and its address is not kept, so it may go away once the results are
// stored.
void Extrema_ExtCC2d::Perform(const Adaptor2d_Curve2d& C1, const Standard_Real U1, const Standard_Real U2)
{
  if (myCurve == nullptr)
    Standard_NullObject::Raise("Extrema_ExtCC2d::Perform()");
  const Adaptor2d_Curve2d& C2 = *myCurve;
  myPoints.clear();
  mySqDist.clear();
  const GeomAbs_CurveType t1  = Extrema_Curve2dTool::GetType(C1);
  const GeomAbs_CurveType t2  = Extrema_Curve2dTool::GetType(C2);
  const Standard_Real     Tol = std::fmin(myTolC1, myTolC2);
  myNbExt                     = 0;
  myInverse                   = Standard_False;
  myIsPar                     = Standard_False;
  // Cleared before the data check, so an early return cannot show the previous run as done.
  myDone                      = Standard_False;
  // Non-finite data would only feed NaN to the searches.
  if (std::isnan(U1) || std::isnan(U2) || std::isnan(myV1) || std::isnan(myV2) || std::isnan(myTolC1)
      || std::isnan(myTolC2) || !BndLib_FiniteData::IsFinite(C1) || !BndLib_FiniteData::IsFinite(C2))
  {
    myDist11 = myDist12 = myDist21 = myDist22 = DBL_MAX;
    return;
  }

  // Stored in members because endDistances reads them after the solver has finished.
  Extrema_ExtCCTools::EndPoints(C1, U1, U2, myP1f, myP1l);
  Extrema_ExtCCTools::EndPoints(C2, myV1, myV2, myP2f, myP2l);

  const Standard_Boolean isElementary1 = t1 <= GeomAbs_Parabola, isElementary2 = t2 <= GeomAbs_Parabola;
  // A free-form first curve takes the adaptors' periods for both curves.
  const Standard_Real aPeriod1 = trimPeriod(C1, isElementary1);
  // An ellipse as second curve gets 2 pi after a line, but its adaptor's period after a B-spline.
  const Standard_Real aPeriod2 = trimPeriod(C2, isElementary1);
  // Two conics with neither a line nor a circle among them, such as an ellipse and a parabola, go
  // on to the global search.
  if (isElementary1 && isElementary2
      && (t1 == GeomAbs_Line || t2 == GeomAbs_Line || t1 == GeomAbs_Circle || t2 == GeomAbs_Circle))
  {
    // The closed form takes the line first, else the circle.
    if (t1 == GeomAbs_Line)
      Results(elementary(C1, C2, Tol), U1, U2, myV1, myV2, aPeriod1, aPeriod2);
    else if (t2 == GeomAbs_Line)
    {
      // Set before Results, which reads it to put the points back in order. Ranges and periods are
      // still passed for C1 first.
      myInverse = Standard_True;
      Results(elementary(C2, C1, Tol), U1, U2, myV1, myV2, aPeriod1, aPeriod2);
    }
    else if (t1 == GeomAbs_Circle)
      Results(elementary(C1, C2, Tol), U1, U2, myV1, myV2, aPeriod1, aPeriod2);
    else
    {
      // Here the first curve is an ellipse, hyperbola or parabola and the second a circle, so the
      // circle goes first to the solver.
      myInverse = Standard_True;
      Results(elementary(C2, C1, Tol), U1, U2, myV1, myV2, aPeriod1, aPeriod2);
    }
    return;
  }
  // A local solver is enough, as Results copies what is kept into the members.
  Extrema_ECC2d aGlobal(C1, C2, U1, U2, myV1, myV2);
  aGlobal.Perform();
  Results(aGlobal, U1, U2, myV1, myV2, aPeriod1, aPeriod2);
}

// Needs the end points that Perform has set; the bounds are passed as well so that infinite ends
// can be told apart.
void Extrema_ExtCC2d::endDistances(const Standard_Real Ut11, const Standard_Real Ut12, const Standard_Real Ut21,
                                   const Standard_Real Ut22)
{
  Extrema_ExtCCTools::EndDistances(myP1f, myP1l, myP2f, myP2l, Ut11, Ut12, Ut21, Ut22, myDist11, myDist12,
                                   myDist21, myDist22);
}

void Extrema_ExtCC2d::Results(const Extrema_ExtElC2d& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                              const Standard_Real Ut21, const Standard_Real Ut22, const Standard_Real Period1,
                              const Standard_Real Period2)
{
  myDone = AlgExt.IsDone();
  // Returns before the end distances are computed, so they are refreshed by a done solver only.
  if (!myDone)
    return;
  myIsPar = AlgExt.IsParallel();
  // Parallel curves give NbExt() = 0 with IsParallel() true, so callers must test the flag before
  // they ask for a pair.
  if (!myIsPar)
  {
    const Standard_Integer aNb = AlgExt.NbExt();
    Extrema_POnCurv2d      aP1, aP2;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // After a swapped call the solver's first point lies on C2; the exchange keeps P1 on the
      // first curve for callers.
      if (myInverse)
        AlgExt.Points(i, aP2, aP1);
      else
        AlgExt.Points(i, aP1, aP2);
      // The count follows the pairs AddTrimmed keeps, so extrema it rejects leave no gap in the
      // numbering.
      if (Extrema_ExtCCTools::AddTrimmed(aP1, aP2, AlgExt.SquareDistance(i), Ut11, Ut12, Ut21, Ut22, Period1,
                                         Period2, Precision::PConfusion(), myPoints, mySqDist))
        ++myNbExt;
    }
  }
  // Reached for parallel curves too, where the end distances are the only distances stored.
  endDistances(Ut11, Ut12, Ut21, Ut22);
}

void Extrema_ExtCC2d::Results(const Extrema_ECC2d& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                              const Standard_Real Ut21, const Standard_Real Ut22, const Standard_Real Period1,
                              const Standard_Real Period2)
{
  myDone = AlgExt.IsDone();
  if (!myDone)
    return;
  myIsPar = AlgExt.IsParallel();
  if (!myIsPar)
  {
    const Standard_Integer aNb = AlgExt.NbExt();
    Extrema_POnCurv2d      aP1, aP2;
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // The points already come in the order C1, C2, as the global search is never given swapped
      // curves.
      AlgExt.Points(i, aP1, aP2);
      if (Extrema_ExtCCTools::AddTrimmed(aP1, aP2, AlgExt.SquareDistance(i), Ut11, Ut12, Ut21, Ut22, Period1,
                                         Period2, Precision::PConfusion(), myPoints, mySqDist))
        ++myNbExt;
    }
  }
  endDistances(Ut11, Ut12, Ut21, Ut22);
}

Standard_Boolean Extrema_ExtCC2d::IsParallel() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myIsPar;
}

// Zero is a valid answer: the curves are parallel or no extremum survived the trimming.
Standard_Integer Extrema_ExtCC2d::NbExt() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myNbExt;
}

Standard_Real Extrema_ExtCC2d::SquareDistance(const Standard_Integer N) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  // The upper limit is the number of kept pairs, not the number the solver found.
  if (N < 1 || N > myNbExt)
    Standard_OutOfRange::Raise("");
  return mySqDist[N - 1];
}

void Extrema_ExtCC2d::Points(const Standard_Integer N, Extrema_POnCurv2d& P1, Extrema_POnCurv2d& P2) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (N < 1 || N > myNbExt)
    Standard_OutOfRange::Raise("");
  // Pair 1 is in entries 0 and 1, pair 2 in entries 2 and 3.
  P1 = myPoints[2 * N - 2];
  P2 = myPoints[2 * N - 1];
}

// Copies the stored values without a done check; after rejected input the four distances are
// DBL_MAX.
void Extrema_ExtCC2d::TrimmedSquareDistances(Standard_Real& dist11, Standard_Real& dist12, Standard_Real& dist21,
                                             Standard_Real& dist22, gp_Pnt2d& P11, gp_Pnt2d& P12, gp_Pnt2d& P21,
                                             gp_Pnt2d& P22) const
{
  dist11 = myDist11;
  dist12 = myDist12;
  dist21 = myDist21;
  dist22 = myDist22;
  P11    = myP1f;
  P12    = myP1l;
  P21    = myP2f;
  P22    = myP2l;
}
