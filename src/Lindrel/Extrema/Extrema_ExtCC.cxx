/*
 * Perform clears the last results, computes the range ends, then chooses a closed form or the
 * global search by the two curve types and hands the solver to a Results overload. Results trims
 * each extremum to the ranges, or lets parallelResults build pairs from range ends when the closed
 * form finds a constant distance. Pairs are stored flat: myPoints has two entries for each entry
 * of mySqDist, and myNbExt counts the pairs. The setters only store input, so Perform must follow
 * them before new results can be read.
 */
#include <Extrema_ExtCC.hxx>

#include <Adaptor3d_Curve.hxx>
#include <BndLib_FiniteData.hxx>
#include <Extrema_CurveTool.hxx>
#include <Extrema_ExtCCTools.hxx>
#include <Extrema_ExtElC.hxx>
#include <Extrema_ExtPElC.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>

#include <cfloat>
#include <cmath>

// Null curve addresses make Perform raise until both curves are set. The ranges start as [0, 0],
// so they have to be given too.
Extrema_ExtCC::Extrema_ExtCC(const Standard_Real TolC1, const Standard_Real TolC2)
    : myDone(Standard_False),
      myIsPar(Standard_False),
      myNbExt(0),
      myInverse(Standard_False),
      myC{nullptr, nullptr},
      myInf{0.0, 0.0},
      mySup{0.0, 0.0},
      myTol{TolC1, TolC2},
      myDist11(0.0),
      myDist12(0.0),
      myDist21(0.0),
      myDist22(0.0)
{
}

Extrema_ExtCC::Extrema_ExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2, const Standard_Real TolC1,
                             const Standard_Real TolC2)
    : Extrema_ExtCC(C1, C2, C1.FirstParameter(), C1.LastParameter(), C2.FirstParameter(), C2.LastParameter(),
                    TolC1, TolC2)
{
}

// Perform loads myECC again from the stored addresses, so this constructor and the setters follow
// the same path.
Extrema_ExtCC::Extrema_ExtCC(const Adaptor3d_Curve& C1, const Adaptor3d_Curve& C2, const Standard_Real U1,
                             const Standard_Real U2, const Standard_Real V1, const Standard_Real V2,
                             const Standard_Real TolC1, const Standard_Real TolC2)
    : myECC(C1, C2, U1, U2, V1, V2),
      myDone(Standard_False),
      myIsPar(Standard_False),
      myNbExt(0),
      myInverse(Standard_False),
      myC{&C1, &C2},
      myInf{U1, V1},
      mySup{U2, V2},
      myTol{TolC1, TolC2},
      myDist11(0.0),
      myDist12(0.0),
      myDist21(0.0),
      myDist22(0.0)
{
  Perform();
}

// Leaves the range and tolerance of that rank as they were; a new curve with another
// parametrisation needs the overload with bounds.
void Extrema_ExtCC::SetCurve(const Standard_Integer theRank, const Adaptor3d_Curve& C)
{
  // Checked before indexing, because ranks 1 and 2 map to array slots 0 and 1.
  if (theRank < 1 || theRank > 2)
    Standard_OutOfRange::Raise("Extrema_ExtCC::SetCurve()");
  myC[theRank - 1] = &C;
}

void Extrema_ExtCC::SetCurve(const Standard_Integer theRank, const Adaptor3d_Curve& C,
                             const Standard_Real Uinf, const Standard_Real Usup)
{
  // The rank is checked here first, so a bad one raises before anything is changed.
  SetCurve(theRank, C);
  SetRange(theRank, Uinf, Usup);
}

// Bounds are stored as given, infinite ones included; a NaN is caught later, in Perform.
void Extrema_ExtCC::SetRange(const Standard_Integer theRank, const Standard_Real Uinf, const Standard_Real Usup)
{
  if (theRank < 1 || theRank > 2)
    Standard_OutOfRange::Raise("Extrema_ExtCC::SetRange()");
  myInf[theRank - 1] = Uinf;
  mySup[theRank - 1] = Usup;
}

void Extrema_ExtCC::SetTolerance(const Standard_Integer theRank, const Standard_Real Tol)
{
  if (theRank < 1 || theRank > 2)
    Standard_OutOfRange::Raise("Extrema_ExtCC::SetTolerance()");
  myTol[theRank - 1] = Tol;
}

void Extrema_ExtCC::Perform()
{
  if (myC[0] == nullptr || myC[1] == nullptr)
    Standard_NullObject::Raise("Extrema_ExtCC::Perform()");
  const Adaptor3d_Curve& C1 = *myC[0];
  const Adaptor3d_Curve& C2 = *myC[1];
  const Standard_Real    U1 = myInf[0], U2 = mySup[0], V1 = myInf[1], V2 = mySup[1];
  // The setters do not touch the member solver, so it takes the current curves and ranges on each
  // run.
  myECC.SetParams(C1, C2, U1, U2, V1, V2);
  // The tighter tolerance rules: 1e-10 and 1e-7 give 1e-10.
  myECC.SetTolerance(std::fmin(myTol[0], myTol[1]));

  // The reset comes before the data check, so an early return leaves an empty, not done result
  // instead of the pairs of an earlier run.
  myDone  = Standard_False;
  myIsPar = Standard_False;
  myPoints.clear();
  mySqDist.clear();
  myNbExt   = 0;
  myInverse = Standard_False;
  // Non-finite data would only feed NaN to the searches.
  if (std::isnan(U1) || std::isnan(U2) || std::isnan(V1) || std::isnan(V2) || std::isnan(myTol[0])
      || std::isnan(myTol[1]) || !BndLib_FiniteData::IsFinite(C1) || !BndLib_FiniteData::IsFinite(C2))
  {
    myDist11 = myDist12 = myDist21 = myDist22 = DBL_MAX;
    return;
  }
  const GeomAbs_CurveType t1  = Extrema_CurveTool::GetType(C1);
  const GeomAbs_CurveType t2  = Extrema_CurveTool::GetType(C2);
  const Standard_Real     Tol = std::fmin(myTol[0], myTol[1]);

  // Ends are computed before any solver runs, so TrimmedSquareDistances has values even if the
  // solver then reports not done.
  Extrema_ExtCCTools::EndPoints(C1, U1, U2, myP1f, myP1l);
  Extrema_ExtCCTools::EndPoints(C2, V1, V2, myP2f, myP2l);
  Extrema_ExtCCTools::EndDistances(myP1f, myP1l, myP2f, myP2l, U1, U2, V1, V2, myDist11, myDist12, myDist21,
                                   myDist22);

  // Relies on the order of GeomAbs_CurveType: line, circle, ellipse, hyperbola and parabola come
  // first, so "<= GeomAbs_Parabola" means an elementary curve.
  if ((t1 == GeomAbs_Line && t2 <= GeomAbs_Parabola) || (t2 == GeomAbs_Line && t1 <= GeomAbs_Parabola))
  {
    // The line has the lowest enum value, so t1 > t2 means the second curve is the line. A circle
    // with a line gives true and aL is C2; two lines compare equal and keep their order.
    myInverse                 = t1 > t2;
    const Adaptor3d_Curve& aL = myInverse ? C2 : C1;
    const Adaptor3d_Curve& aK = myInverse ? C1 : C2;
    const gp_Lin           aLin = Extrema_CurveTool::Line(aL);
    switch (Extrema_CurveTool::GetType(aK))
    {
      case GeomAbs_Line:
        // The ranges go in the order of C1 and C2 even when the solver got the curves swapped;
        // Results puts the points back in that order.
        Results(Extrema_ExtElC(aLin, Extrema_CurveTool::Line(aK), Tol), U1, U2, V1, V2);
        break;
      case GeomAbs_Circle:
        Results(Extrema_ExtElC(aLin, Extrema_CurveTool::Circle(aK), Tol), U1, U2, V1, V2);
        break;
      case GeomAbs_Ellipse:
        Results(Extrema_ExtElC(aLin, Extrema_CurveTool::Ellipse(aK)), U1, U2, V1, V2);
        break;
      case GeomAbs_Hyperbola:
        Results(Extrema_ExtElC(aLin, Extrema_CurveTool::Hyperbola(aK)), U1, U2, V1, V2);
        break;
      // Only a parabola can get here, since the enclosing test admits no type beyond it.
      default:
        Results(Extrema_ExtElC(aLin, Extrema_CurveTool::Parabola(aK)), U1, U2, V1, V2);
        break;
    }
    return;
  }
  if (t1 == GeomAbs_Circle && t2 == GeomAbs_Circle)
  {
    const Extrema_ExtElC anElem(Extrema_CurveTool::Circle(C1), Extrema_CurveTool::Circle(C2));
    // Tested before Results is called, because Results would copy the failure into myDone and the
    // global search would not get its turn.
    if (anElem.IsDone())
    {
      Results(anElem, U1, U2, V1, V2);
      return;
    }
    // Circles in different planes: the global search below.
  }
  myECC.Perform();
  Results(myECC, U1, U2, V1, V2);
}

// Keeps the three stores in step: pair N has its distance at N - 1 and its points at 2N - 2 and 2N
// - 1.
void Extrema_ExtCC::addPair(const Extrema_POnCurv& P1, const Extrema_POnCurv& P2, const Standard_Real theSqDist)
{
  mySqDist.push_back(theSqDist);
  myPoints.push_back(P1);
  myPoints.push_back(P2);
  ++myNbExt;
}

void Extrema_ExtCC::Results(const Extrema_ExtElC& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                            const Standard_Real Ut21, const Standard_Real Ut22)
{
  // A solver that is not done leaves the lists empty and makes the accessors raise.
  myDone = AlgExt.IsDone();
  if (!myDone)
    return;
  myIsPar = AlgExt.IsParallel();
  if (myIsPar)
  {
    // A constant distance has no isolated extrema to trim, so representative pairs are built from
    // the range ends instead.
    parallelResults(AlgExt, Ut11, Ut12, Ut21, Ut22);
    return;
  }
  const Adaptor3d_Curve& C1       = *myC[0];
  const Adaptor3d_Curve& C2       = *myC[1];
  // A period of 0 stands for a curve that is not periodic, for which Period is not asked.
  const Standard_Real    aPeriod1 = Extrema_CurveTool::IsPeriodic(C1) ? Extrema_CurveTool::Period(C1) : 0.0;
  const Standard_Real    aPeriod2 = Extrema_CurveTool::IsPeriodic(C2) ? Extrema_CurveTool::Period(C2) : 0.0;
  const Standard_Integer aNb      = AlgExt.NbExt();
  Extrema_POnCurv        aP1, aP2;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // With myInverse set the solver took C2 as its first curve, so its first point belongs in aP2.
    // Without this exchange the stored points would sit on the wrong curves.
    if (myInverse)
      AlgExt.Points(i, aP2, aP1);
    else
      AlgExt.Points(i, aP1, aP2);
    // Both lists are handed to AddTrimmed; the count goes up only when it reports that the pair
    // was kept.
    if (Extrema_ExtCCTools::AddTrimmed(aP1, aP2, AlgExt.SquareDistance(i), Ut11, Ut12, Ut21, Ut22, aPeriod1,
                                       aPeriod2, RealEpsilon(), myPoints, mySqDist))
      ++myNbExt;
  }
}

// Projects range ends on the other curve within that curve's range. In the line cases the distance
// comes from AlgExt, as it is the same everywhere; concentric circles take it from each
// projection, as they have a nearest and a farthest value. myInverse plays no part, because points
// are computed directly on C1 and C2.
void Extrema_ExtCC::parallelResults(const Extrema_ExtElC& AlgExt, const Standard_Real Ut11,
                                    const Standard_Real Ut12, const Standard_Real Ut21, const Standard_Real Ut22)
{
  const Adaptor3d_Curve&  C1   = *myC[0];
  const Adaptor3d_Curve&  C2   = *myC[1];
  const GeomAbs_CurveType t1   = Extrema_CurveTool::GetType(C1);
  const GeomAbs_CurveType t2   = Extrema_CurveTool::GetType(C2);
  const Standard_Real     aTol = Precision::Confusion();

  if ((t1 == GeomAbs_Circle && t2 == GeomAbs_Line) || (t1 == GeomAbs_Line && t2 == GeomAbs_Circle))
  {
    // A line on the circle's axis: from the circle's first end to the line.
    if (t1 == GeomAbs_Circle)
    {
      // Every point of the circle is equally far from its axis, so the first end serves as well as
      // another.
      const Extrema_POnCurv anOnCircle(Ut11, Extrema_CurveTool::Value(C1, Ut11));
      const Extrema_ExtPElC aProj(anOnCircle.Value(), Extrema_CurveTool::Line(C2), aTol, Ut21, Ut22);
      if (aProj.IsDone() && aProj.NbExt() > 0)
        addPair(anOnCircle, aProj.Point(1), AlgExt.SquareDistance(1));
    }
    else
    {
      const Extrema_POnCurv anOnCircle(Ut21, Extrema_CurveTool::Value(C2, Ut21));
      const Extrema_ExtPElC aProj(anOnCircle.Value(), Extrema_CurveTool::Line(C1), aTol, Ut11, Ut12);
      if (aProj.IsDone() && aProj.NbExt() > 0)
        addPair(aProj.Point(1), anOnCircle, AlgExt.SquareDistance(1));
    }
    // If the foot of the projection lies outside the line's range there is no pair, and the
    // parallel flag is dropped with it.
    myIsPar = myNbExt > 0;
    return;
  }

  if (t1 == GeomAbs_Line && t2 == GeomAbs_Line)
  {
    const gp_Lin aL1 = Extrema_CurveTool::Line(C1);
    const gp_Lin aL2 = Extrema_CurveTool::Line(C2);
    // With four infinite bounds there is no end to project, so the point at parameter 0 of the
    // first line takes that role.
    if (Precision::IsInfinite(Ut11) && Precision::IsInfinite(Ut12) && Precision::IsInfinite(Ut21)
        && Precision::IsInfinite(Ut22))
    {
      const Extrema_POnCurv anOnFirst(0.0, Extrema_CurveTool::Value(C1, 0.0));
      const Extrema_ExtPElC aProj(anOnFirst.Value(), aL2, aTol, Ut21, Ut22);
      if (aProj.IsDone() && aProj.NbExt() > 0)
        addPair(anOnFirst, aProj.Point(1), AlgExt.SquareDistance(1));
      else
      {
        myIsPar = Standard_False;
        addPair(Extrema_POnCurv(), Extrema_POnCurv(), AlgExt.SquareDistance(1));
      }
      return;
    }
    // The first end of a range that projects inside the other range.
    const Standard_Real aBounds[4] = {Ut11, Ut12, Ut21, Ut22};
    // Two lines with the same origin and direction on [0, 10] and [5, 20]: end 0 projects to 0,
    // outside the second range; end 10 projects to 10, inside it. The pair (10, 10) is stored and
    // the loop ends.
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      // An infinite bound has no point to evaluate; a half-infinite range still offers its finite
      // end.
      if (Precision::IsInfinite(aBounds[k]))
        continue;
      const Standard_Boolean anOnFirst = k < 2;
      const Extrema_POnCurv  anEnd(aBounds[k], Extrema_CurveTool::Value(anOnFirst ? C1 : C2, aBounds[k]));
      // The end of one line is projected on the other line, so the line and the range switch
      // together at k = 2.
      const Extrema_ExtPElC  aProj(anEnd.Value(), anOnFirst ? aL2 : aL1, aTol, anOnFirst ? Ut21 : Ut11,
                                  anOnFirst ? Ut22 : Ut12);
      if (aProj.IsDone() && aProj.NbExt() > 0)
      {
        if (anOnFirst)
          addPair(anEnd, aProj.Point(1), AlgExt.SquareDistance(1));
        else
          addPair(aProj.Point(1), anEnd, AlgExt.SquareDistance(1));
        // One pair is enough, since any other would have the same distance; myIsPar stays true.
        return;
      }
    }
    // Ranges such as [0, 1] and [5, 6] on the lines above do not face each other. The result is
    // still done, and callers can use TrimmedSquareDistances for the end-to-end distances.
    myIsPar = Standard_False;
    return;
  }

  if (t1 == GeomAbs_Circle && t2 == GeomAbs_Circle)
  {
    // Concentric circles: the extrema from the ends of each arc to the
    // other circle, until two distinct distances are found.
    const gp_Circ aC1 = Extrema_CurveTool::Circle(C1);
    const gp_Circ aC2 = Extrema_CurveTool::Circle(C2);
    // For full circles of radius 2 and 5, the first end projects to squared distances 9 and 49, so
    // the first step fills both pairs and the loop stops. Arcs may lack one of the projections, so
    // the remaining ends are tried.
    for (Standard_Integer aStep = 0; aStep < 4 && myNbExt < 2; ++aStep)
    {
      const Standard_Boolean anOnFirst = aStep < 2;
      const Standard_Real    aU        = aStep == 0 ? Ut11 : aStep == 1 ? Ut12 : aStep == 2 ? Ut21 : Ut22;
      const Extrema_POnCurv  anEnd(aU, Extrema_CurveTool::Value(anOnFirst ? C1 : C2, aU));
      const Extrema_ExtPElC  aProj =
        anOnFirst ? Extrema_ExtPElC(anEnd.Value(), aC2, aTol, Ut21, Ut22)
                  : Extrema_ExtPElC(anEnd.Value(), aC1, aTol, Ut11, Ut12);
      if (!aProj.IsDone())
        continue;
      const Standard_Integer aNbProj   = aProj.NbExt();
      // Fixed before the inner loop, so the projections of the first successful end are stored
      // without comparison; later ends are compared with pair 1.
      const Standard_Boolean isFirstOne = myNbExt == 0;
      const Standard_Real    aFirstDist = isFirstOne ? 0.0 : mySqDist[0];
      for (Standard_Integer k = 1; k <= aNbProj; ++k)
      {
        const Standard_Real aSqDist = aProj.SquareDistance(k);
        // Skips a repeat of the first squared distance: with 9 stored, a later end that yields 9
        // and 49 adds just 49.
        if (!isFirstOne && std::fabs(aFirstDist - aSqDist) <= Precision::Confusion())
          continue;
        if (anOnFirst)
          addPair(anEnd, aProj.Point(k), aSqDist);
        else
          addPair(aProj.Point(k), anEnd, aSqDist);
      }
    }
    // Arcs that do not face each other give no pair and are reported as not parallel, as for
    // lines.
    myIsPar = myNbExt > 0;
  }
}

void Extrema_ExtCC::Results(const Extrema_ECC& AlgExt, const Standard_Real Ut11, const Standard_Real Ut12,
                            const Standard_Real Ut21, const Standard_Real Ut22)
{
  myDone = AlgExt.IsDone();
  if (!myDone)
    return;
  // Here the parallel flag does not stop the loop: pairs the search reports are trimmed and stored
  // either way.
  myIsPar                       = AlgExt.IsParallel();
  const Adaptor3d_Curve& C1       = *myC[0];
  const Adaptor3d_Curve& C2       = *myC[1];
  const Standard_Real    aPeriod1 = Extrema_CurveTool::IsPeriodic(C1) ? Extrema_CurveTool::Period(C1) : 0.0;
  const Standard_Real    aPeriod2 = Extrema_CurveTool::IsPeriodic(C2) ? Extrema_CurveTool::Period(C2) : 0.0;
  const Standard_Integer aNb      = AlgExt.NbExt();
  Extrema_POnCurv        aP1, aP2;
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    // The search received C1 and C2 in their own order, so no exchange is needed.
    AlgExt.Points(i, aP1, aP2);
    if (Extrema_ExtCCTools::AddTrimmed(aP1, aP2, AlgExt.SquareDistance(i), Ut11, Ut12, Ut21, Ut22, aPeriod1,
                                       aPeriod2, RealEpsilon(), myPoints, mySqDist))
      ++myNbExt;
  }
}

Standard_Boolean Extrema_ExtCC::IsParallel() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myIsPar;
}

Standard_Integer Extrema_ExtCC::NbExt() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  return myNbExt;
}

// N counts from 1, while the list starts at 0. An empty result raises for the default N = 1 too.
Standard_Real Extrema_ExtCC::SquareDistance(const Standard_Integer N) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (N < 1 || N > myNbExt)
    Standard_OutOfRange::Raise("");
  return mySqDist[N - 1];
}

void Extrema_ExtCC::Points(const Standard_Integer N, Extrema_POnCurv& P1, Extrema_POnCurv& P2) const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (N < 1 || N > myNbExt)
    Standard_OutOfRange::Raise("");
  // Points of a pair are adjacent: N = 2 reads entries 2 and 3.
  P1 = myPoints[2 * N - 2];
  P2 = myPoints[2 * N - 1];
}

// Has no done check, unlike the other accessors, so the end data can be read when the solver
// failed.
void Extrema_ExtCC::TrimmedSquareDistances(Standard_Real& dist11, Standard_Real& dist12, Standard_Real& dist21,
                                           Standard_Real& dist22, gp_Pnt& P11, gp_Pnt& P12, gp_Pnt& P21,
                                           gp_Pnt& P22) const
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
