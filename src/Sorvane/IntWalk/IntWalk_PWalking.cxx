/*
 * Marches along the intersection line of two surfaces, from a start point to one end and then from
 * the same start to the other. Perform predicts the next parameters from the previous point, its
 * tangents and the steps, lets mySolver bring them onto both surfaces, and asks TestDeflection
 * whether the step was fit and TestArret whether the line left the boxes or closed.
 * RepartirOuDiviser then halves the steps, turns the line round for its second half, or ends the
 * march. All of them share myPreviousPoint with its directions, the current, initial and saved
 * steps, and myLine. ExtendLineInCommonZone carries on where the surfaces touch, and PutToBoundary
 * and SeekAdditionalPoints work on a line that a march has already filled.
 */
#include <IntWalk_PWalking.hxx>

#include <Extrema_GenLocateExtPS.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Precision.hxx>
#include <gp_Vec2d.hxx>
#include <math_FunctionSetRoot.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The reference cosine of the angle tests of a step, cos 20 degrees.
const Standard_Real THE_COS_REF = std::cos(M_PI / 9.0);

// A squared length, to be compared with square distances only: it stands for 1e-7.
const Standard_Real THE_SQ_TOL_SAME = 1.0e-14;

// The distance from theX to the next representable double away from zero.
Standard_Real ulpAway(const Standard_Real theX)
{
  // About 2.2e-16 at 1, and the smallest positive double at 0. DistanceMinimizeByGradient uses it
  // as the least move of a parameter, since a smaller change would round away.
  return std::abs(std::nextafter(theX, theX >= 0.0 ? DBL_MAX : -DBL_MAX) - theX);
}

// The distance from theX to the next larger representable double.
Standard_Real ulpUp(const Standard_Real theX)
{
  // About 2.2e-16 at 1 and 1.1e-13 at 1000, so a comparison against it allows for rounding of the
  // last digit and no more.
  return std::nextafter(theX, DBL_MAX) - theX;
}

void addAPoint(const Handle(IntSurf_LineOn2S)& theLine, const IntSurf_PntOn2S& thePnt)
{
  theLine->Add(thePnt);
}

// The initial steps of a march: a fraction theIncrement of the given
// bounds (at least 1% of the stored box when it is finite), not below
// twice the resolution of theTolConf.
void computeInitialSteps(Standard_Real theStep[4], const Standard_Real theBounds[8], const Standard_Real theBox[8],
                         const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_HSurface)& theS2,
                         const Standard_Real theIncrement, const Standard_Real theTolConf)
{
  // UResolution and VResolution turn a 3D length into a parameter length, so each surface
  // parameter gets a floor of its own.
  const Standard_Real aReso[4] = {theS1->UResolution(theTolConf), theS1->VResolution(theTolConf),
                                  theS2->UResolution(theTolConf), theS2->VResolution(theTolConf)};
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    // The eight values are four lower bounds (u1, v1, u2, v2) followed by the four upper ones in
    // the same order, hence k + 4.
    Standard_Real       aD = std::abs(theBounds[k + 4] - theBounds[k]);
    const Standard_Real aR = theBox[k + 4] - theBox[k];
    // Keeps a start inside a narrow window from marching in tiny steps: bounds of length 1 in a
    // box of length 1000 count as 10. A box of 1e50 or more is taken as infinite and ignored.
    if (aR < 1.e50 && 0.01 * aR > aD)
      aD = 0.01 * aR;
    theStep[k] = std::max(theIncrement * aD, 2.0 * aReso[k]);
  }
}

// Whether the surfaces are tangent around the start point: parallel
// normals there and the eight neighbouring points of each surface within
// 2e-7 of the other.
Standard_Boolean isTangentAround(const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_HSurface)& theS2,
                                 const Standard_Real theParam[4], const Standard_Real theStep[4])
{
  gp_Pnt aP;
  gp_Vec aD1U, aD1V, aD2U, aD2V;
  theS1->D1(theParam[0], theParam[1], aP, aD1U, aD1V);
  theS2->D1(theParam[2], theParam[3], aP, aD2U, aD2V);
  const gp_Vec        aN1   = aD1U.Crossed(aD1V);
  const gp_Vec        aN2   = aD2U.Crossed(aD2V);
  const Standard_Real aSqN1 = aN1.SquareMagnitude();
  const Standard_Real aSqN2 = aN2.SquareMagnitude();
  // A null normal, as at a pole or an apex, gives nothing to compare and is counted as tangent;
  // Perform then gives no line.
  if (aSqN1 < DBL_MIN || aSqN2 < DBL_MIN)
    return Standard_True;
  const Standard_Real aDot = aN1.Dot(aN2);
  // A comparison of squared cosines, so normals pointing opposite ways also count as parallel. The
  // limit 0.9998 allows an angle of about 0.8 degrees.
  if (aDot * aDot < 0.9998 * aSqN1 * aSqN2)
    return Standard_False;

  // The search for the nearest point starts at the parameters of the start point. When it does not
  // succeed the distance is taken as huge, so the surfaces are called tangent only on a distance
  // really found.
  auto isFar = [](const gp_Pnt& theP, const Handle(Adaptor3d_HSurface)& theOther, const Standard_Real theU,
                  const Standard_Real theV) {
    const Extrema_GenLocateExtPS anExt(theP, theOther->Surface(), theU, theV, Precision::PConfusion(),
                                       Precision::PConfusion());
    const Standard_Real aSqDist = anExt.IsDone() ? anExt.SquareDistance() : DBL_MAX;
    return aSqDist > 4.0e-14;
  };
  // One step forward and back in u and in v, four points on each surface, so the neighbourhood
  // tested has the size of the first steps of the march.
  const Standard_Real aOffsets[4][2] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}};
  for (const auto& anOff : aOffsets)
  {
    const gp_Pnt aP1 = theS1->Value(theParam[0] + anOff[0] * theStep[0], theParam[1] + anOff[1] * theStep[1]);
    if (isFar(aP1, theS2, theParam[2], theParam[3]))
      return Standard_False;
  }
  for (const auto& anOff : aOffsets)
  {
    const gp_Pnt aP2 = theS2->Value(theParam[2] + anOff[0] * theStep[2], theParam[3] + anOff[1] * theStep[3]);
    if (isFar(aP2, theS1, theParam[0], theParam[1]))
      return Standard_False;
  }
  return Standard_True;
}

// Whether a line keeps one parameter of a surface nearly constant: on
// its sampled points, v varies by less than theTol (U-parallel) or u does
// (V-parallel).  A line of fewer than 3 points counts as both.
void isParallel(const Handle(IntSurf_LineOn2S)& theLine, const Standard_Boolean theOnFirst, const Standard_Real theTol,
                Standard_Boolean& theIsUParallel, Standard_Boolean& theIsVParallel)
{
  theIsUParallel = theIsVParallel = Standard_True;
  const Standard_Integer aNbPoints = theLine->NbPoints();
  if (aNbPoints < 3)
    return;
  const Standard_Integer aNbSamples = std::min(aNbPoints, 23);
  // Spreads at most 23 samples over the line. With 23 points or fewer the spacing is 1 and every
  // point is read; with 46 it is 2 and the indices are 1, 3, 5 up to 45.
  const Standard_Real    aStep      = static_cast<Standard_Real>(aNbPoints) / aNbSamples;
  Standard_Real          aX         = 1.0;
  Standard_Real          aUMin = DBL_MAX, aUMax = -DBL_MAX, aVMin = DBL_MAX, aVMax = -DBL_MAX;
  for (Standard_Integer i = 0; i < aNbSamples; ++i, aX += aStep)
  {
    // The cap keeps the accumulated sum from giving an index beyond the last point through
    // rounding.
    const Standard_Integer anIndex = static_cast<Standard_Integer>(std::min(aX, static_cast<Standard_Real>(aNbPoints)));
    Standard_Real          aU, aV;
    if (theOnFirst)
      theLine->Value(anIndex).ParametersOnS1(aU, aV);
    else
      theLine->Value(anIndex).ParametersOnS2(aU, aV);
    aUMin = std::min(aUMin, aU);
    aUMax = std::max(aUMax, aU);
    aVMin = std::min(aVMin, aV);
    aVMax = std::max(aVMax, aV);
  }
  theIsVParallel = (aUMax - aUMin) < theTol;
  theIsUParallel = (aVMax - aVMin) < theTol;
}

// Clips the parameters into the domains of the surfaces (with the
// parametric confusion); theExcess is the largest distance clipped.
Standard_Boolean clipToDomains(const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_HSurface)& theS2,
                               Standard_Real theUV[4], Standard_Real& theExcess)
{
  const Standard_Real aTol     = Precision::PConfusion();
  const Standard_Real aLow[4]  = {theS1->FirstUParameter(), theS1->FirstVParameter(), theS2->FirstUParameter(),
                                  theS2->FirstVParameter()};
  const Standard_Real aHigh[4] = {theS1->LastUParameter(), theS1->LastVParameter(), theS2->LastUParameter(),
                                  theS2->LastVParameter()};
  Standard_Boolean    isInside = Standard_True;
  theExcess                    = 0.0;
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    // A value outside by no more than aTol is left as it is and still counts as inside. In the
    // domain [0, 1] the value 1.02 becomes 1, with an excess of 0.02 and the answer false.
    if (theUV[k] < aLow[k] - aTol)
    {
      theExcess = std::max(theExcess, aLow[k] - theUV[k]);
      theUV[k]  = aLow[k];
      isInside  = Standard_False;
    }
    else if (theUV[k] > aHigh[k] + aTol)
    {
      theExcess = std::max(theExcess, theUV[k] - aHigh[k]);
      theUV[k]  = aHigh[k];
      isInside  = Standard_False;
    }
  }
  return isInside;
}

// The midpoint of the two surface points when both lie within 1e-7 of it.
Standard_Boolean meetingPoint(const Handle(Adaptor3d_HSurface)& theS1, const Handle(Adaptor3d_HSurface)& theS2,
                              const Standard_Real theUV[4], IntSurf_PntOn2S& thePnt)
{
  const gp_Pnt aP1 = theS1->Value(theUV[0], theUV[1]);
  const gp_Pnt aP2 = theS2->Value(theUV[2], theUV[3]);
  const gp_Pnt aPm((aP1.XYZ() + aP2.XYZ()) * 0.5);
  // The midpoint is equally far from both points, so this accepts surface points less than 2e-7
  // apart. On refusal thePnt is left untouched.
  if (aPm.SquareDistance(aP1) >= THE_SQ_TOL_SAME || aPm.SquareDistance(aP2) >= THE_SQ_TOL_SAME)
    return Standard_False;
  thePnt.SetValue(aPm, theUV[0], theUV[1], theUV[2], theUV[3]);
  return Standard_True;
}
} // namespace

//=================================================================================================
// Set-up
//=================================================================================================

IntWalk_PWalking::IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                                   const Standard_Real TolTangency, const Standard_Real Epsilon,
                                   const Standard_Real Deflection, const Standard_Real Increment)
    : IntWalk_PWalking(Caro1, Caro2, TolTangency, Epsilon, Deflection, Increment, Standard_False)
{
}

// Marches at once, so the outcome can be read as soon as the object is built. The start parameters
// are given in the order u1, v1, u2, v2.
IntWalk_PWalking::IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                                   const Standard_Real TolTangency, const Standard_Real Epsilon,
                                   const Standard_Real Deflection, const Standard_Real Increment,
                                   const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                                   const Standard_Real V2)
    : IntWalk_PWalking(Caro1, Caro2, TolTangency, Epsilon, Deflection, Increment, Standard_True)
{
  // The array works directly on this local buffer, without an allocation, and is indexed from 1.
  Standard_Real        aParBuf[4] = {U1, V1, U2, V2};
  TColStd_Array1OfReal aParam(aParBuf[0], 1, 4);
  Perform(aParam);
}

// The common constructor of the two above. mySolver is built from the members mySurf1 and mySurf2,
// so the class must declare them before it. An Increment of 0.1 makes myStepMax 0.02, and Perform
// starts with twice that fraction, 0.04 of the bounds.
IntWalk_PWalking::IntWalk_PWalking(const Handle(Adaptor3d_HSurface)& Caro1, const Handle(Adaptor3d_HSurface)& Caro2,
                                   const Standard_Real TolTangency, const Standard_Real Epsilon,
                                   const Standard_Real Deflection, const Standard_Real Increment,
                                   const Standard_Boolean theIsForMarch)
    : mySurf1(Caro1), mySurf2(Caro2), myDone(Standard_False), myClosed(Standard_False),
      myTangentAtFirst(Standard_False), myTangentAtLast(Standard_False), myStartIndex(0),
      myDeflection(Deflection), myStepMax(0.2 * Increment), myConfusion(Epsilon), myDirection(1),
      mySavedIso(IntImp_ConstU1), myPreviousTangent(Standard_False), mySolver(mySurf1, mySurf2, TolTangency),
      myBlockCount(0), myInflexionCount(0)
{
  setUp(theIsForMarch);
}

// Derives the boxes, the resolutions and the steps from the domains of the surfaces. For a march
// the boxes of non-periodic parameters are widened as well, and neither the growth of the
// resolutions nor the steps are limited to 10.
void IntWalk_PWalking::setUp(const Standard_Boolean theIsForMarch)
{
  myU1Min = mySurf1->FirstUParameter();
  myU1Max = mySurf1->LastUParameter();
  myV1Min = mySurf1->FirstVParameter();
  myV1Max = mySurf1->LastVParameter();
  myU2Min = mySurf2->FirstUParameter();
  myU2Max = mySurf2->LastUParameter();
  myV2Min = mySurf2->FirstVParameter();
  myV2Max = mySurf2->LastVParameter();

  myResoU1 = mySurf1->UResolution(Precision::Confusion());
  myResoV1 = mySurf1->VResolution(Precision::Confusion());
  myResoU2 = mySurf2->UResolution(Precision::Confusion());
  myResoV2 = mySurf2->VResolution(Precision::Confusion());

  Standard_Real* const   aReso[4]      = {&myResoU1, &myResoV1, &myResoU2, &myResoV2};
  Standard_Real* const   aMin[4]       = {&myU1Min, &myV1Min, &myU2Min, &myV2Min};
  Standard_Real* const   aMax[4]       = {&myU1Max, &myV1Max, &myU2Max, &myV2Max};
  const Standard_Boolean isPeriodic[4] = {mySurf1->IsUPeriodic(), mySurf1->IsVPeriodic(), mySurf2->IsUPeriodic(),
                                          mySurf2->IsVPeriodic()};
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    // Resolutions grow with the size of the parameter values.
    const Standard_Real aM = std::max(std::abs(*aMin[k]), std::abs(*aMax[k]));
    const Standard_Real aN = *aReso[k] * aM;
    // Only values beyond 1 in size enlarge the resolution: 1e-7 on a domain reaching 500 becomes
    // 5e-5, because rounding grows with the parameter.
    if (aN > *aReso[k] && (theIsForMarch || aN < 10.0))
      *aReso[k] = aN;
    myStep[k] = myStepMax * std::abs(*aMax[k] - *aMin[k]);
    // A resolution must stay far below the step, or every move would look like standing still. For
    // a step of 0.01 the limit is 1e-6, and a resolution of 5e-5 is put back to 1e-7.
    if (*aReso[k] > 1.e-4 * myStep[k])
      *aReso[k] = 1.e-5 * myStep[k];
  }
  // The steps above were taken from the domain itself, before this widening of the boxes.
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    if (isPeriodic[k])
    {
      const Standard_Real aPeriod = k < 2 ? (k == 0 ? mySurf1->UPeriod() : mySurf1->VPeriod())
                                          : (k == 2 ? mySurf2->UPeriod() : mySurf2->VPeriod());
      const Standard_Real aRange  = *aMax[k] - *aMin[k];
      if (aPeriod > aRange)
      {
        // Half the missing part on each side at most, so that the box never spans more than one
        // period. With period 10, range 6 and step 0.12, 20 steps would be 2.4, but half the gap
        // is 2, and the box ends up exactly 10 long.
        const Standard_Real aT = std::min(0.5 * (aPeriod - aRange), 20.0 * myStep[k]);
        *aMin[k] -= aT;
        *aMax[k] += aT;
      }
    }
    else if (theIsForMarch)
    {
      *aMin[k] -= 20.0 * myStep[k];
      *aMax[k] += 20.0 * myStep[k];
    }
  }
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    if (!theIsForMarch)
      myStep[k] = std::min(myStep[k], 10.0);
    // The initial steps act as the upper limit when the steps grow again; the saved steps are the
    // fallback after repeated failures. Perform sets both anew.
    mySavedStep[k]   = myStep[k];
    myInitialStep[k] = myStep[k];
  }
}

// Solves for the start point only: no line is built and myDone is not changed. A tangent point is
// accepted here, whereas Perform refuses it as a start.
Standard_Boolean IntWalk_PWalking::PerformFirstPoint(const TColStd_Array1OfReal& ParDep, IntSurf_PntOn2S& FirstPoint)
{
  myDirection = 1;
  myClosed    = Standard_False;
  Standard_Real        aParBuf[4];
  TColStd_Array1OfReal aParam(aParBuf[0], 1, 4);
  // A copy indexed from 1 to 4, whatever the lower bound of ParDep is.
  for (Standard_Integer i = 1; i <= 4; ++i)
    aParam(i) = ParDep(ParDep.Lower() + i - 1);
  math_FunctionSetRoot aRsnld(mySolver.Function(), 100);
  mySolver.Perform(aParam, aRsnld);
  if (!mySolver.IsDone() || mySolver.IsEmpty())
    return Standard_False;
  FirstPoint = mySolver.Point();
  return Standard_True;
}

//=================================================================================================
// Step control
//=================================================================================================

IntWalk_StatusDeflection IntWalk_PWalking::TestDeflection()
{
  // The counters belong to one march; a line that holds only its first point has no history yet.
  if (myLine->NbPoints() == 1)
    myBlockCount = myInflexionCount = 0;
  // The tests run from the coarsest to the finest: tangency, reversal of the tangent, distance
  // travelled, parameter move, angles on both parameter planes, and last the deflection. An
  // earlier answer hides the later tests, so their order is part of the result.
  IntWalk_StatusDeflection aStatus = IntWalk_StepOK;

  // This test has to come first, since the directions read below are meant for points that are not
  // tangent.
  if (mySolver.IsTangent())
    return IntWalk_StopAtPoint;

  const Standard_Real aReso[4] = {myResoU1, myResoV1, myResoU2, myResoV2};
  // All four steps must be below their resolution; a parameter that hardly changes along the line
  // must not stop the march alone.
  auto areStepsBelowReso       = [&]() {
    return myStep[0] < aReso[0] && myStep[1] < aReso[1] && myStep[2] < aReso[2] && myStep[3] < aReso[3];
  };
  auto halveSteps = [&]() {
    for (Standard_Real& aStep : myStep)
      aStep *= 0.5;
  };

  const gp_Dir& aTgCur = mySolver.Direction();
  // The 3D tangent points backwards compared with the previous one: either the step jumped to
  // another part of the line or the line has a sharp bend.
  if (aTgCur.Dot(myPreviousDir) < 0.0)
  {
    halveSteps();
    // The next three points that pass the reversal test are accepted without further tests, while
    // the count falls from 3 to 0. Otherwise a real bend would be refused again and again until
    // the steps were used up.
    myInflexionCount += 3;
    return areStepsBelowReso() ? IntWalk_StopAtPreviousPoint : IntWalk_StepTooLarge;
  }
  if (myInflexionCount > 0)
  {
    --myInflexionCount;
    return IntWalk_StepOK;
  }

  const IntSurf_PntOn2S& aCur  = mySolver.Point();
  const Standard_Real    aDist = myPreviousPoint.Value().SquareDistance(aCur.Value());
  if (aDist < myConfusion * myConfusion)
  {
    // The points are too close in 3D, so the steps are enlarged by half, within the initial ones:
    // a step of 0.02 with an initial value of 0.05 becomes 0.03. Five resolutions remain as the
    // floor.
    for (Standard_Integer k = 0; k < 4; ++k)
      myStep[k] = std::max(5.0 * aReso[k], std::min(1.5 * myStep[k], myInitialStep[k]));
    aStatus = IntWalk_PointsConfused;
  }

  Standard_Real aPrev[4], aNew[4], aD[4];
  myPreviousPoint.Parameters(aPrev[0], aPrev[1], aPrev[2], aPrev[3]);
  aCur.Parameters(aNew[0], aNew[1], aNew[2], aNew[3]);
  for (Standard_Integer k = 0; k < 4; ++k)
    aD[k] = aNew[k] - aPrev[k];
  if (std::abs(aD[0]) < aReso[0] && std::abs(aD[1]) < aReso[1] && std::abs(aD[2]) < aReso[2]
      && std::abs(aD[3]) < aReso[3])
  {
    // Steps equal to the resolutions make RepartirOuDiviser see that halving is useless, so it
    // ends this direction instead of trying again.
    for (Standard_Integer k = 0; k < 4; ++k)
      myStep[k] = aReso[k];
    return IntWalk_StopAtPreviousPoint;
  }

  // Scales how fast the angle tests below tighten with the length of the move. One resolution
  // below the parametric confusion is enough to double it, and it is doubled once at most.
  Standard_Real aTolArea = 100.0;
  for (const Standard_Real aR : aReso)
    if (aR < Precision::PConfusion())
    {
      aTolArea *= 2.0;
      break;
    }

  const gp_Vec2d      aD1(aD[0], aD[1]), aD2(aD[2], aD[3]);
  const Standard_Real aCosi1 = aD1.Dot(gp_Vec2d(myPreviousDir1));
  const Standard_Real aCosi2 = aD2.Dot(gp_Vec2d(myPreviousDir2));
  const Standard_Real aDuv1  = aD1.SquareMagnitude();
  const Standard_Real aDuv2  = aD2.SquareMagnitude();
  auto aCoefficient = [&](const Standard_Real theResoUV, const Standard_Real theDuv) {
    // The exponent is 7 for a very short move and falls towards 0 for a long one. With an area of
    // 100 any move shorter than about 14 resolutions keeps 7, a factor of about 1100, so the angle
    // tests are nearly switched off where the direction is mostly rounding.
    Standard_Real aDeg = 7.0;
    if (theDuv > Precision::Confusion() * Precision::Confusion())
      aDeg = std::min(std::sqrt(std::abs(theResoUV / theDuv)) * aTolArea, 7.0);
    return std::exp(aDeg);
  };
  const Standard_Real aCoef1   = aCoefficient(aReso[0] * aReso[0] + aReso[1] * aReso[1], aDuv1);
  const Standard_Real aCoef2   = aCoefficient(aReso[2] * aReso[2] + aReso[3] * aReso[3], aDuv2);
  // The limit is compared with squared cosines. With a factor of 1 it lets an angle of up to about
  // 14 degrees pass. Squaring also accepts a move against the tangent, which is needed in the
  // second half of the march, where myDirection is -1.
  const Standard_Real aCosRef1 = THE_COS_REF / aCoef1;
  const Standard_Real aCosRef2 = THE_COS_REF / aCoef2;

  // Confused points skip the angle tests, as their move is too short for a useful direction.
  if (aStatus != IntWalk_PointsConfused)
  {
    // Compares the move with the previous tangent on each parameter plane. A failure halves the
    // steps twice, so the next attempt uses a quarter of them unless the first halving already
    // falls below the resolutions.
    if (aCosi1 * aCosi1 < aCosRef1 * aDuv1 || aCosi2 * aCosi2 < aCosRef2 * aDuv2)
    {
      halveSteps();
      if (areStepsBelowReso())
        return IntWalk_StopAtPreviousPoint;
      halveSteps();
      return IntWalk_StepTooLarge;
    }
    const gp_Dir2d&     aT1     = mySolver.DirectionOnS1();
    const gp_Dir2d&     aT2     = mySolver.DirectionOnS2();
    const Standard_Real aCosi1n = aD1.Dot(gp_Vec2d(aT1));
    const Standard_Real aCosi2n = aD2.Dot(gp_Vec2d(aT2));
    // Whether a tangent turned from the previous one by more than a right
    // angle times theCoef (at least 1): never at a positive cosine, where
    // the angle is not computed.
    auto aTurned = [](const gp_Dir2d& thePrev, const gp_Dir2d& theT, const Standard_Real theCoef) {
      return !(thePrev.Dot(theT) > 0.0) && std::abs(thePrev.Angle(theT)) > M_PI_2 * theCoef;
    };
    // Here the move is compared with the tangent at the new point, and that tangent with the
    // previous one. When the steps are used up the answer is to stop at this point, not at the
    // previous one, since the way to it was already accepted.
    if (aCosi1n * aCosi1n < aCosRef1 * aDuv1 || aCosi2n * aCosi2n < aCosRef2 * aDuv2
        || aTurned(myPreviousDir1, aT1, aCoef1) || aTurned(myPreviousDir2, aT2, aCoef2))
    {
      halveSteps();
      return areStepsBelowReso() ? IntWalk_StopAtPoint : IntWalk_StepTooLarge;
    }
  }

  // Estimates the sagitta of the arc between both points. On a circle of radius R a chord c turns
  // the tangent by about c / R, and the sagitta is c * c / (8 * R), hence chord times tangent
  // change over 8. A chord of 1 and a change of 0.08 give 0.01. aDist is already a square, so it
  // goes under the root.
  const Standard_Real aFlecheCourante =
      std::sqrt(gp_Vec(myPreviousDir.XYZ() - aTgCur.XYZ()).SquareMagnitude() * aDist) / 8.0;

  // The line is flat here and the steps may grow. A sagitta close to 0 would make the ratio
  // unbounded, so 10 is used for it.
  if (aFlecheCourante <= 0.5 * myDeflection)
  {
    Standard_Real aRatio = aFlecheCourante > 1.e-16 ? 0.5 * myDeflection / aFlecheCourante : 10.0;
    Standard_Real anOld[4];
    Standard_Real aMinRatio = DBL_MAX;
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      anOld[k]  = myStep[k];
      // The step starts from the move really made, when that was longer than the step asked for.
      myStep[k] = std::max(std::max(myStep[k], std::abs(aD[k])), aReso[k]);
      aMinRatio = std::min(aMinRatio, myInitialStep[k] / myStep[k]);
    }
    // One common ratio for the four steps keeps their proportions, limited by the parameter
    // closest to its initial step. With a deflection of 0.01 and a sagitta of 0.001 the ratio is
    // 5, but a step of 0.02 under an initial 0.05 brings it down to 2.5.
    aRatio                   = std::min(aRatio, aMinRatio);
    Standard_Boolean isMoved = Standard_False;
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      myStep[k] = std::min(aRatio * myStep[k], myInitialStep[k]);
      isMoved   = isMoved || myStep[k] != anOld[k];
    }
    // A good step reaching this point clears the count below, so it builds up only over confused
    // points whose steps still change. The sixth such change asks for a new attempt instead of
    // reporting confusion again.
    if (isMoved && ++myBlockCount > 5)
    {
      myBlockCount = 0;
      return IntWalk_StepTooLarge;
    }
    if (aStatus == IntWalk_StepOK)
      myBlockCount = 0;
    return aStatus;
  }

  // The sagitta falls roughly with the square of the step. With a deflection of 0.01 and a sagitta
  // of 0.04 the steps are divided by 4, and the next sagitta is near 0.0025.
  if (aFlecheCourante > myDeflection)
  {
    const Standard_Real aRatio = myDeflection / aFlecheCourante;
    for (Standard_Real& aStep : myStep)
      aStep *= aRatio;
    return IntWalk_StepTooLarge;
  }

  // Between half the deflection and all of it the point is accepted, and the next steps aim at
  // three quarters of the deflection. They do not grow here, except up to the floor of five
  // resolutions.
  const Standard_Real aRatio = 0.75 * myDeflection / aFlecheCourante;
  for (Standard_Integer k = 0; k < 4; ++k)
    myStep[k] = std::max(5.0 * aReso[k], std::min(std::min(aRatio * std::abs(aD[k]), myStep[k]), myInitialStep[k]));
  if (aStatus == IntWalk_StepOK)
    myBlockCount = 0;
  return aStatus;
}

// Answers true when the line must stop: it left the boxes, or it came back to its first point. In
// the first case Param is moved onto the bounds and ChoixIso names the parameter to hold there,
// ready for the caller to solve for the boundary point; myClosed tells the two cases apart.
Standard_Boolean IntWalk_PWalking::TestArret(const Standard_Boolean DejaReparti, TColStd_Array1OfReal& Param,
                                             IntImp_ConstIsoparametric& ChoixIso)
{
  const Standard_Integer aL       = Param.Lower();
  const Standard_Real    anEps[4] = {myResoU1, myResoV1, myResoU2, myResoV2};
  const Standard_Real    aLow[4]  = {myU1Min, myV1Min, myU2Min, myV2Min};
  const Standard_Real    aHigh[4] = {myU1Max, myV1Max, myU2Max, myV2Max};
  Standard_Real          aPrev[4], aSol[4], aCorrected[4], aWeight[4];
  myPreviousPoint.Parameters(aPrev[0], aPrev[1], aPrev[2], aPrev[3]);
  mySolver.Point().Parameters(aSol[0], aSol[1], aSol[2], aSol[3]);
  // The index of the other parameter of the same surface: u1 goes with v1, u2 with v2.
  static const Standard_Integer THE_PARTNER[4] = {1, 0, 3, 2};

  Standard_Boolean isOutside = Standard_False;
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    const Standard_Real aPk = Param(aL + k);
    Standard_Real       aDPc = 0.0, aDPb = 0.0;
    Standard_Boolean    isFound = Standard_True;
    // Both the prediction and the solved point are tested, because either can pass the bound
    // without the other.
    if (aPk < aLow[k] - anEps[k] || aSol[k] < aLow[k] - anEps[k])
    {
      // aDPc is the predicted move towards the bound and aDPb the move that just reaches it, both
      // counted positive outwards from a point inside.
      aDPc          = aPrev[k] - aPk;
      aDPb          = aPrev[k] - aLow[k];
      aCorrected[k] = aLow[k];
    }
    else if (aPk > aHigh[k] + anEps[k] || aSol[k] > aHigh[k] + anEps[k])
    {
      aDPc          = aPk - aPrev[k];
      aDPb          = aHigh[k] - aPrev[k];
      aCorrected[k] = aHigh[k];
    }
    else
    {
      isFound       = Standard_False;
      // A negative weight takes the parameter out of the choice below, which starts from -1 and
      // needs a greater value.
      aWeight[k]    = -1.0;
      aCorrected[k] = aPk;
    }
    if (isFound)
    {
      isOutside                = Standard_True;
      const Standard_Integer j = THE_PARTNER[k];
      const Standard_Real    aDv  = Param(aL + j) - aPrev[j];
      const Standard_Real    aDv2 = aDv * aDv;
      if (aDv2 > DBL_EPSILON)
      {
        const Standard_Real aNum = aDPc * aDPb + aDv2;
        // The squared cosine between the predicted move and the move cut at the bound, with the
        // partner moving equally in both. For aDPc = 2, aDPb = 1 and a partner move of 1 it is 9 /
        // (5 * 2) = 0.9. The closer to 1, the less the cut changes the direction.
        aWeight[k]               = aNum * aNum / (aDPc * aDPc + aDv2) / (aDPb * aDPb + aDv2);
      }
      else
        aWeight[k] = -1.0;
    }
  }

  if (isOutside)
  {
    // Every parameter outside is moved to its bound, and the others keep their predicted values.
    for (Standard_Integer k = 0; k < 4; ++k)
      Param(aL + k) = aCorrected[k];
    Standard_Integer aChosen = -1;
    Standard_Real    aBest   = -1.0;
    for (Standard_Integer k = 0; k < 4; ++k)
      if (aWeight[k] > aBest)
      {
        aBest   = aWeight[k];
        aChosen = k;
      }
    if (aChosen >= 0)
      ChoixIso = ChoixRef[aChosen];
    else
    {
      // No weight was usable because the partner hardly moved; the first parameter lying on one of
      // its bounds is held instead.
      for (Standard_Integer k = 0; k < 4; ++k)
        if (aCorrected[k] <= aLow[k] + anEps[k] || aCorrected[k] >= aHigh[k] - anEps[k])
        {
          ChoixIso = ChoixRef[k];
          break;
        }
    }
    myClosed = Standard_False;
    return Standard_True;
  }

  // Once the line has been turned, its first point is the far end of the first half and no longer
  // the start, so closing is not looked for.
  if (DejaReparti)
    return Standard_False;

  // The line has closed when its first point lies between the previous and
  // the current point on both parameter planes.
  Standard_Real aFirst[4];
  myLine->Value(1).Parameters(aFirst[0], aFirst[1], aFirst[2], aFirst[3]);
  // The product is negative when the first point lies between the two others: with u running from
  // 0.4 to 0.6 and a first point at 0.5 it is 0.1 * -0.1. While the previous point is still the
  // first point it is 0, so the first move cannot close the line.
  const Standard_Real aDot1 = (aFirst[0] - aPrev[0]) * (aFirst[0] - aSol[0])
                              + (aFirst[1] - aPrev[1]) * (aFirst[1] - aSol[1]);
  const Standard_Real aDot2 = (aFirst[2] - aPrev[2]) * (aFirst[2] - aSol[2])
                              + (aFirst[3] - aPrev[3]) * (aFirst[3] - aSol[3]);
  myClosed = aDot1 < 0.0 && aDot2 < 0.0;
  return myClosed;
}

// Decides how the march goes on after an end or a failure. If Arrive is set, the second half is
// started, or the march ends when that half was already done. Otherwise the steps are halved,
// unless this would bring all of them below the resolutions, which counts as an end too.
void IntWalk_PWalking::RepartirOuDiviser(Standard_Boolean& DejaReparti, IntImp_ConstIsoparametric& ChoixIso,
                                         Standard_Boolean& Arrive)
{
  Standard_Boolean isRestart = Standard_False;
  if (Arrive)
  {
    if (!DejaReparti)
    {
      // Cleared so that the loop of Perform goes on with the other half.
      Arrive      = Standard_False;
      DejaReparti = Standard_True;
      isRestart   = Standard_True;
    }
  }
  else
  {
    if (0.5 * myStep[0] < myResoU1 && 0.5 * myStep[1] < myResoV1 && 0.5 * myStep[2] < myResoU2
        && 0.5 * myStep[3] < myResoV2)
    {
      // The steps ran out next to a regular point, so the end of this half is marked as tangent.
      if (!myPreviousTangent)
        myTangentAtLast = Standard_True;
      if (!DejaReparti)
      {
        DejaReparti = Standard_True;
        isRestart   = Standard_True;
      }
      else
        Arrive = Standard_True;
    }
    else
    {
      for (Standard_Real& aStep : myStep)
        aStep *= 0.5;
    }
  }
  if (!isRestart)
    return;

  // Takes the state back to the start point. This must happen before the line is reversed, while
  // that point still has index 1.
  myPreviousPoint   = myLine->Value(1);
  myPreviousTangent = Standard_False;
  myPreviousDir1    = myFirstDir1;
  myPreviousDir2    = myFirstDir2;
  myPreviousDir     = myStartTangent;
  // After the reversal the start point is the last one: in a line of 7 points it moves from index
  // 1 to 7, and the points of the second half are added behind it.
  myStartIndex      = myLine->NbPoints();
  myStartTangent.Reverse();
  myLine->Reverse();
  // The start directions are kept as they were; this sign makes predict follow them backwards.
  myDirection      = -1;
  // The end reached first becomes the beginning of the reversed line, and its flag goes with it.
  myTangentAtFirst = myTangentAtLast;
  myTangentAtLast  = Standard_False;
  ChoixIso         = mySavedIso;
  const Standard_Integer aNb = myLine->NbPoints();
  if (aNb > 2)
  {
    // A parameter constant along the first chord keeps a positive step.
    const Standard_Real aReso[4] = {myResoU1, myResoV1, myResoU2, myResoV2};
    Standard_Real       aLast[4], aBefore[4];
    // In the reversed line the last two points are the start point and its first neighbour, so the
    // second half begins with the step that succeeded there. A shorter line keeps the steps it
    // has.
    myLine->Value(aNb).Parameters(aLast[0], aLast[1], aLast[2], aLast[3]);
    myLine->Value(aNb - 1).Parameters(aBefore[0], aBefore[1], aBefore[2], aBefore[3]);
    for (Standard_Integer k = 0; k < 4; ++k)
      myStep[k] = std::max(std::abs(aLast[k] - aBefore[k]), aReso[k]);
  }
}

void IntWalk_PWalking::GrowSteps(const Standard_Boolean theFullGrowth)
{
  // Each pass raises every step below its initial value; the growth ends
  // after any such pass, even when the increase rounded away, so that a
  // step stuck within an ulp of its initial value (or null) cannot hold the
  // loop.  When no step is below, the increment and the initial steps grow
  // together until the increment reaches 0.1.
  for (;;)
  {
    Standard_Boolean isBelow = Standard_False;
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      if (myStep[k] >= myInitialStep[k])
        continue;
      isBelow         = Standard_True;
      // A quarter of the missing length. Without full growth a large gap is closed more carefully:
      // for a step of 0.02 under an initial 0.1 the quarter is 0.02, above the limit of 0.01, so
      // the step rises by 0.002 only.
      Standard_Real t = 0.25 * (myInitialStep[k] - myStep[k]);
      if (!theFullGrowth && t > 0.1 * myInitialStep[k])
        t = 0.1 * myStep[k];
      myStep[k] += t;
    }
    // A null or negative increment cannot grow towards 0.1: no growth.
    if (isBelow || !(myStepMax > 0.0) || myStepMax >= 0.1)
      return;
    // With the initial steps raised, a later pass can find a step below its limit and let it grow.
    myStepMax *= 1.1;
    for (Standard_Real& anInit : myInitialStep)
      anInit *= 1.1;
  }
}

// Extrapolates along the previous tangents so that the parameter to be held fixed by the solver
// moves by one whole step.
void IntWalk_PWalking::predict(const IntImp_ConstIsoparametric theChoixIso, const Standard_Integer theRepeat,
                               TColStd_Array1OfReal& theParam) const
{
  Standard_Real aF = 0.0;
  switch (theChoixIso)
  {
    case IntImp_ConstU1:
      aF = std::abs(myPreviousDir1.X());
      break;
    case IntImp_ConstV1:
      aF = std::abs(myPreviousDir1.Y());
      break;
    case IntImp_ConstU2:
      aF = std::abs(myPreviousDir2.X());
      break;
    case IntImp_ConstV2:
      aF = std::abs(myPreviousDir2.Y());
      break;
  }
  // Dividing by the component along the fixed parameter gives that parameter its full step: for u1
  // with the direction (0.5, 0.866) and steps of 0.02 the moves are 0.02 and about 0.035. The
  // floor of 0.1 limits the other moves to ten steps when the line runs almost along the iso-line.
  aF = std::max(aF, 0.1);
  const Standard_Integer aL = theParam.Lower();
  Standard_Real          aP[4];
  myPreviousPoint.Parameters(aP[0], aP[1], aP[2], aP[3]);
  Standard_Real aDP[4] = {myDirection * myStep[0] * myPreviousDir1.X() / aF,
                          myDirection * myStep[1] * myPreviousDir1.Y() / aF,
                          myDirection * myStep[2] * myPreviousDir2.X() / aF,
                          myDirection * myStep[3] * myPreviousDir2.Y() / aF};
  // A move of the fixed parameter too small to count is dropped (until the
  // march keeps coming back to its first point).  Too small is below 1e-7
  // and below the parameter's resolution: on a surface much longer than its
  // parameter range (a large plane written as a bilinear patch over
  // [0, 1]^2) a move of 1e-7 is far longer than the confusion, and dropping
  // it would solve the next point on the iso of the previous one, find it
  // again and stop the march there as on confused points.
  const Standard_Integer aFixed   = static_cast<Standard_Integer>(theChoixIso);
  const Standard_Real    aReso[4] = {myResoU1, myResoV1, myResoU2, myResoV2};
  // With a repeat count of 0 the small move becomes 0, with 3 it is made 15 times longer, which
  // helps the march get away from a point it keeps finding.
  if (std::abs(aDP[aFixed]) < std::min(1.e-7, aReso[aFixed]))
    aDP[aFixed] *= 5.0 * theRepeat;
  // The prediction is not clipped here; passing the bounds is what TestArret looks for.
  for (Standard_Integer k = 0; k < 4; ++k)
    theParam(aL + k) = aP[k] + aDP[k];
}

// The bounds count as inside, but nothing beyond them does. TestArret allows one resolution more,
// so a point can pass it and still be refused here.
Standard_Boolean IntWalk_PWalking::isInsideBoxes(const IntSurf_PntOn2S& thePnt) const noexcept
{
  Standard_Real u1, v1, u2, v2;
  thePnt.Parameters(u1, v1, u2, v2);
  return myU1Min <= u1 && u1 <= myU1Max && myV1Min <= v1 && v1 <= myV1Max && myU2Min <= u2 && u2 <= myU2Max
         && myV2Min <= v2 && v2 <= myV2Max;
}

void IntWalk_PWalking::takeSolverPoint()
{
  myPreviousPoint   = mySolver.Point();
  myPreviousTangent = mySolver.IsTangent();
  // A tangent point leaves the directions of the last regular point in place, so predict still has
  // something to follow through a common zone.
  if (!myPreviousTangent)
  {
    myPreviousDir  = mySolver.Direction();
    myPreviousDir1 = mySolver.DirectionOnS1();
    myPreviousDir2 = mySolver.DirectionOnS2();
  }
}

//=================================================================================================
// The march
//=================================================================================================

void IntWalk_PWalking::Perform(const TColStd_Array1OfReal& ParDep)
{
  // Uses the boxes of setUp, which are wider than the domains of the surfaces when the object was
  // built for a march.
  Perform(ParDep, myU1Min, myV1Min, myU2Min, myV2Min, myU1Max, myV1Max, myU2Max, myV2Max);
}

void IntWalk_PWalking::Perform(const TColStd_Array1OfReal& ParDep, const Standard_Real u1min,
                               const Standard_Real v1min, const Standard_Real u2min, const Standard_Real v2min,
                               const Standard_Real u1max, const Standard_Real v1max, const Standard_Real u2max,
                               const Standard_Real v2max)
{
  // Set again only after the loop has ended, so each early return below leaves the march marked as
  // not done.
  myDone                                  = Standard_False;
  const Handle(Adaptor3d_HSurface)& Caro1 = mySurf1;
  const Handle(Adaptor3d_HSurface)& Caro2 = mySurf2;

  const Standard_Real aBounds[8] = {u1min, v1min, u2min, v2min, u1max, v1max, u2max, v2max};
  const Standard_Real aBox[8]    = {myU1Min, myV1Min, myU2Min, myV2Min, myU1Max, myV1Max, myU2Max, myV2Max};
  const Standard_Real aReso[4]   = {myResoU1, myResoV1, myResoU2, myResoV2};
  computeInitialSteps(myStep, aBounds, aBox, Caro1, Caro2, 2.0 * myStepMax, myConfusion);
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    // Applied in this order, the upper limit of 10 wins over the floor of 100 resolutions.
    myStep[k]        = std::min(std::max(myStep[k], 100.0 * aReso[k]), 10.0);
    mySavedStep[k]   = myStep[k];
    myInitialStep[k] = myStep[k];
  }

  // The points of the line come from an arena of its own, a few blocks for
  // thousands of points instead of an allocation each.
  myLine = new IntSurf_LineOn2S(new NCollection_IncAllocator());

  Standard_Real        aParBuf[4], aSvParBuf[4];
  TColStd_Array1OfReal Param(aParBuf[0], 1, 4);
  TColStd_Array1OfReal SvParam(aSvParBuf[0], 1, 4);
  for (Standard_Integer i = 1; i <= 4; ++i)
    Param(i) = ParDep(ParDep.Lower() + i - 1);

  math_FunctionSetRoot      Rsnld(mySolver.Function(), 100);
  // Without a given code the solver chooses the parameter to hold; its choice is kept in
  // mySavedIso for the second half.
  IntImp_ConstIsoparametric ChoixIso = mySolver.Perform(Param, Rsnld);
  // A start that cannot be solved, has no common point or is tangent gives no direction to march
  // in; the line stays empty.
  if (!mySolver.IsDone() || mySolver.IsEmpty() || mySolver.IsTangent())
    return;

  myPreviousPoint   = mySolver.Point();
  myPreviousTangent = Standard_False;
  myPreviousDir     = mySolver.Direction();
  myPreviousDir1    = mySolver.DirectionOnS1();
  myPreviousDir2    = mySolver.DirectionOnS2();
  myStartIndex      = 1;
  // The tangent and the two directions of the start are stored apart, because RepartirOuDiviser
  // needs them after myPreviousDir and the others have moved on.
  myStartTangent    = myPreviousDir;
  myFirstDir1       = myPreviousDir1;
  myFirstDir2       = myPreviousDir2;
  myTangentAtFirst = myTangentAtLast = Standard_False;
  mySavedIso                         = ChoixIso;

  const gp_Pnt     aPf          = myPreviousPoint.Value();
  Standard_Boolean isFirstTest  = Standard_True;
  myPreviousPoint.Parameters(Param(1), Param(2), Param(3), Param(4));
  {
    // Tests a whole neighbourhood, since surfaces that coincide around the start share a region
    // and not a line.
    const Standard_Real aStart[4] = {Param(1), Param(2), Param(3), Param(4)};
    if (isTangentAround(Caro1, Caro2, aStart, myStep))
      return;
  }
  addAPoint(myLine, myPreviousPoint);

  IntWalk_StatusDeflection aStatus          = IntWalk_StepOK;
  // Set after a failed boundary solve: the next point found is then taken without TestDeflection.
  Standard_Boolean         isNoTest         = Standard_False;
  Standard_Integer         anEmptyCount     = 0;
  Standard_Integer         aConfusedCount   = 0;
  // Counts the passes since the last point was added. It starts at -1 because the loop increases
  // it first.
  Standard_Integer         aNoAppendCount   = -1;
  Standard_Integer         anOkCount        = 0;
  Standard_Integer         aRepeatCount     = 0;
  Standard_Integer         anAppendCount    = 0;
  Standard_Boolean         DejaReparti      = Standard_False;
  Standard_Boolean         Arrive           = Standard_False;

  Standard_Real aTol[4];
  for (Standard_Integer k = 0; k < 4; ++k)
    aTol[k] = ulpUp(std::abs(aBounds[k + 4] - aBounds[k]));

  // Appends myPreviousPoint under the first-point test; the answer tells
  // the march to go on (0), to skip the rest of the iteration (1) or to
  // give up (2).
  enum AppendResult
  {
    Appended,
    SkipIteration,
    GiveUp
  };
  auto appendPrevious = [&]() -> AppendResult {
    if (isFirstTest)
    {
      // Until the march has moved 1e-7 away from the start nothing is added. Each refusal raises
      // aRepeatCount, which also enlarges small moves in predict, and after 5000 of them Perform
      // gives up.
      if (aPf.SquareDistance(myPreviousPoint.Value()) < THE_SQ_TOL_SAME)
      {
        if (++aRepeatCount >= 5000)
          return GiveUp;
        return SkipIteration;
      }
      isFirstTest = Standard_False;
    }
    addAPoint(myLine, myPreviousPoint);
    // From this size on aNoAppendCount is no longer reset, so it runs up to its limit and ends the
    // current direction.
    if (++anAppendCount >= 250000)
      return SkipIteration;
    aNoAppendCount = 0;
    return Appended;
  };

  while (!Arrive)
  {
    // More than 20 passes without a new point end this direction. The first time the line is
    // turned and the count begins again; in the second half the march is over.
    if (++aNoAppendCount > 20)
    {
      Arrive = Standard_True;
      if (DejaReparti)
        break;
      RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      aNoAppendCount = 0;
    }

    predict(ChoixIso, aRepeatCount, Param);
    Standard_Real aDP[4], aPrev[4];
    myPreviousPoint.Parameters(aPrev[0], aPrev[1], aPrev[2], aPrev[3]);
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      // The prediction is stored because retries work on Param, and a refused step has to start
      // from the predicted values again.
      aDP[k]       = Param(k + 1) - aPrev[k];
      SvParam(k + 1) = Param(k + 1);
    }

    // The solve, retried with the next fixed parameter while the point
    // found does not move from the previous one.
    IntImp_ConstIsoparametric aBest = ChoixIso;
    for (Standard_Integer aTry = 0; aTry < 5; ++aTry)
    {
      ChoixIso = mySolver.Perform(Param, Rsnld, aBest);
      if (!mySolver.IsDone() || mySolver.IsEmpty())
        break;
      Standard_Real aNewP[4];
      mySolver.Point().Parameters(aNewP[0], aNewP[1], aNewP[2], aNewP[3]);
      Standard_Boolean isOut = Standard_False;
      for (Standard_Integer k = 0; k < 4; ++k)
      {
        // A result within the last digit of a given bound is put exactly on it, so that rounding
        // is not taken for leaving the bounds.
        if (std::abs(aNewP[k] - aBounds[k]) < aTol[k])
          aNewP[k] = aBounds[k];
        else if (std::abs(aNewP[k] - aBounds[k + 4]) < aTol[k])
          aNewP[k] = aBounds[k + 4];
        isOut = isOut || aNewP[k] < aBounds[k] || aNewP[k] > aBounds[k + 4];
      }
      // A point outside keeps its values, and the stop test below deals with it.
      if (isOut)
        break;
      mySolver.ChangePoint().SetValue(aNewP[0], aNewP[1], aNewP[2], aNewP[3]);
      // After a step that was too large a short move is expected, so it does not lead to another
      // choice of parameter.
      Standard_Boolean isStill = aStatus != IntWalk_StepTooLarge;
      for (Standard_Integer k = 0; k < 4 && isStill; ++k)
        isStill = std::abs(Param(k + 1) - aDP[k] - aNewP[k]) < aReso[k];
      if (!isStill)
        break;
      // Goes round the four codes, from the last one back to the first.
      aBest = ChoixRef[(static_cast<Standard_Integer>(aBest) + 1) % 4];
    }

    // The solve failed: the next attempt starts from the same previous point with halved steps, or
    // from the start point when the steps are used up.
    if (!mySolver.IsDone())
    {
      Arrive = Standard_False;
      Param  = SvParam;
      RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      continue;
    }
    if (mySolver.IsEmpty())
    {
      Standard_Real u1, v1, u2, v2;
      myPreviousPoint.Parameters(u1, v1, u2, v2);
      // No common point was found. If the previous point already lies beyond the domain of a
      // surface, which the widened boxes permit, this direction has ended; otherwise only the
      // steps are reduced.
      Arrive = u1 < Caro1->FirstUParameter() || u1 > Caro1->LastUParameter() || v1 < Caro1->FirstVParameter()
               || v1 > Caro1->LastVParameter() || u2 < Caro2->FirstUParameter() || u2 > Caro2->LastUParameter()
               || v2 < Caro2->FirstVParameter() || v2 > Caro2->LastVParameter();
      RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      // After more than ten empty solves the saved steps come back, as halving alone did not help.
      if (++anEmptyCount > 10)
        std::copy(mySavedStep, mySavedStep + 4, myStep);
      continue;
    }

    // A point was found.
    if (isNoTest)
      isNoTest = Standard_False;
    else if (--anEmptyCount <= 0)
    {
      // Each point found takes one from the count, and TestDeflection works again only when it
      // reaches 0. After 3 empty solves two points keep the old status and the third is tested.
      anEmptyCount = 0;
      // After ten passes without a new point the test is left out and the steps are halved
      // directly.
      if (aNoAppendCount < 10)
        aStatus = TestDeflection();
      else
        for (Standard_Real& aStep : myStep)
          aStep *= 0.5;
    }
    // Too many confused points are treated as an end, so that the march cannot stay on one spot.
    if (aConfusedCount > 5)
    {
      aStatus        = IntWalk_StopAtPoint;
      aConfusedCount = 0;
    }
    if (aStatus == IntWalk_StepOK)
    {
      // Five good steps let the steps grow. Reaching an end sets the count to -10, so growth then
      // waits for fifteen.
      if (++anOkCount >= 5)
      {
        anOkCount = 0;
        GrowSteps(Standard_False);
      }
    }
    else
      anOkCount = 0;

    if (aStatus == IntWalk_StopAtPreviousPoint)
    {
      Arrive = Standard_False;
      RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      continue;
    }
    if (aStatus == IntWalk_StepTooLarge)
    {
      Param = SvParam;
      if (aNoAppendCount > 5)
      {
        for (Standard_Integer k = 0; k < 4; ++k)
        {
          if (mySavedStep[k] > myInitialStep[k])
            continue;
          // Attempts keep failing, so the limit of the steps is lowered by a quarter of its
          // distance to the saved step: 0.08 over 0.04 becomes 0.07. A change that is more than
          // rounding also earns another 20 passes.
          const Standard_Real aDelta = 0.25 * (myInitialStep[k] - mySavedStep[k]);
          if (aDelta > ulpUp(myInitialStep[k]))
          {
            myInitialStep[k] -= aDelta;
            aNoAppendCount = 0;
          }
        }
      }
      continue;
    }
    if (aStatus == IntWalk_PointsConfused)
    {
      // The sixth confused point lets the steps grow fully once; the next pass then turns the
      // count into a stop.
      if (++aConfusedCount > 5)
        GrowSteps(Standard_True);
      continue;
    }

    // IntWalk_StepOK or IntWalk_StopAtPoint.
    Arrive = TestArret(DejaReparti, Param, ChoixIso);
    // TestDeflection asked to stop at a point inside the boxes; it is handled as an end like one
    // on a bound.
    if (!Arrive && aStatus == IntWalk_StopAtPoint)
      Arrive = Standard_True;
    if (Arrive)
      anOkCount = -10;

    if (!Arrive)
    {
      // A point just outside the boxes is neither taken nor added, and the next pass predicts from
      // the same previous point.
      if (isInsideBoxes(mySolver.Point()))
      {
        takeSolverPoint();
        const AppendResult aRes = appendPrevious();
        if (aRes == GiveUp)
          return;
        if (aRes == SkipIteration)
          continue;
      }
      if (aStatus == IntWalk_StopAtPoint)
        RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      else if (myLine->NbPoints() == 2)
        std::copy(myStep, myStep + 4, mySavedStep);
      continue;
    }

    if (myClosed)
    {
      // Repeating the first point makes both ends of a closed line the same. There is no second
      // half to march.
      addAPoint(myLine, myLine->Value(1));
      aNoAppendCount = 0;
      break;
    }

    // An end: Param lies on the boundary of the boxes.
    const Standard_Boolean          isNotTangentBefore = !(myPreviousTangent && mySolver.IsTangent());
    // Kept because the boundary solves below overwrite ChoixIso; it is put back after a failure
    // and used to walk through a common zone.
    const IntImp_ConstIsoparametric aSavedCode         = ChoixIso;
    // Param now lies on the bound and ChoixIso names the parameter to hold, so the solver looks
    // for the point where the line meets that bound.
    ChoixIso                                           = mySolver.Perform(Param, Rsnld, ChoixIso);
    if (mySolver.IsEmpty())
    {
      Arrive   = Standard_False;
      isNoTest = Standard_True;
      RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      continue;
    }
    // The argument true switches off the closing test, so a positive answer can only mean outside.
    if (TestArret(Standard_True, Param, ChoixIso))
    {
      // The boundary point is itself outside, as at a corner.
      anOkCount = -10;
      // TestArret has just moved Param onto the second bound, so this solve looks for the point
      // there.
      ChoixIso  = mySolver.Perform(Param, Rsnld, ChoixIso);
      if (!mySolver.IsEmpty())
      {
        takeSolverPoint();
        const AppendResult aRes = appendPrevious();
        if (aRes == GiveUp)
          return;
        if (aRes == SkipIteration)
          continue;
        RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
      }
      else
      {
        Arrive = Standard_False;
        RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
        isNoTest = Standard_True;
        ChoixIso = aSavedCode;
      }
      continue;
    }

    // A boundary point inside the boxes.
    const IntSurf_PntOn2S aKeptPoint   = myPreviousPoint;
    // The whole previous state is kept, since takeSolverPoint replaces it and the new point may
    // still be refused.
    const Standard_Boolean aKeptTangent = myPreviousTangent;
    const gp_Dir           aKeptDir     = myPreviousDir;
    const gp_Dir2d         aKeptDir1    = myPreviousDir1;
    const gp_Dir2d         aKeptDir2    = myPreviousDir2;
    takeSolverPoint();
    Arrive = Standard_False;
    Standard_Real u1, v1, u2, v2;
    myPreviousPoint.Parameters(u1, v1, u2, v2);
    // The parameters on the bound are read before Param receives the solved ones; the angle test
    // below needs both.
    const gp_XY aBndPred1(Param(1), Param(2)), aBndPred2(Param(3), Param(4));
    Param(1) = u1;
    Param(2) = v1;
    Param(3) = u2;
    Param(4) = v2;
    const Standard_Real aMargin = 1.e-11;
    const Standard_Boolean isAccepted =
        u1 >= myU1Min - aMargin && v1 >= myV1Min - aMargin && u1 <= myU1Max + aMargin && v1 <= myV1Max + aMargin
        && u2 >= myU2Min - aMargin && v2 >= myV2Min - aMargin && u2 <= myU2Max + aMargin
        && v2 <= myV2Max + aMargin;
    Standard_Boolean isTried = Standard_False, isExtended = Standard_False;
    if (isAccepted)
    {
      Standard_Real kp[4];
      aKeptPoint.Parameters(kp[0], kp[1], kp[2], kp[3]);
      Standard_Boolean isTurnBack = Standard_False;
      if (myLine->NbPoints() > 1)
      {
        Standard_Real pp[4];
        myLine->Value(myLine->NbPoints() - 1).Parameters(pp[0], pp[1], pp[2], pp[3]);
        // Compares the last chord with the move to the boundary point on both planes. A last chord
        // of (0.1, 0) and a move of (-0.02, 0) give -0.002, so the point lies behind the march and
        // would fold the line back.
        const Standard_Real aDot1 = (kp[0] - pp[0]) * (u1 - kp[0]) + (kp[1] - pp[1]) * (v1 - kp[1]);
        const Standard_Real aDot2 = (kp[2] - pp[2]) * (u2 - kp[2]) + (kp[3] - pp[3]) * (v2 - kp[3]);
        isTurnBack                = aDot1 < 0.0 || aDot2 < 0.0;
      }
      if (!isTurnBack && isFirstTest)
      {
        // The same rule as in appendPrevious: a boundary point that is still the start point is
        // not added.
        if (aPf.SquareDistance(myPreviousPoint.Value()) < THE_SQ_TOL_SAME)
        {
          if (++aRepeatCount >= 5000)
            return;
          continue;
        }
        isFirstTest = Standard_False;
      }
      if (!isTurnBack && myPreviousTangent)
      {
        // (a) the boundary point lies against the boundary prediction on
        // both surfaces; (b) it does not move in 3D on either surface.
        auto anAngle = [](const gp_XY& theA, const gp_XY& theB) {
          // No move at all counts as a full turn, whereas a missing prediction counts as no turn.
          if (theB.SquareModulus() < DBL_MIN)
            return M_PI;
          if (theA.SquareModulus() < DBL_MIN)
            return 0.0;
          return std::abs(gp_Vec2d(theA).Angle(gp_Vec2d(theB)));
        };
        const Standard_Real anAng1 = anAngle(aBndPred1 - gp_XY(kp[0], kp[1]), gp_XY(u1 - kp[0], v1 - kp[1]));
        const Standard_Real anAng2 = anAngle(aBndPred2 - gp_XY(kp[2], kp[3]), gp_XY(u2 - kp[2], v2 - kp[3]));
        // Both surfaces must agree; a large angle on one of them alone does not reject the point.
        isTurnBack                 = anAng1 > 2.356194490192345 && anAng2 > 2.356194490192345;
        if (!isTurnBack)
        {
          gp_Pnt aP;
          gp_Vec aD1U, aD1V, aD2U, aD2V;
          Caro1->D1(u1, v1, aP, aD1U, aD1V);
          Caro2->D1(u2, v2, aP, aD2U, aD2V);
          // The parameter move carried into space to first order, which shows a change of
          // parameters that does not change the point, as at a pole.
          const gp_Vec aF1 = aD1U * (u1 - kp[0]) + aD1V * (v1 - kp[1]);
          const gp_Vec aF2 = aD2U * (u2 - kp[2]) + aD2V * (v2 - kp[3]);
          isTurnBack       = aF1.SquareMagnitude() < DBL_MIN && aF2.SquareMagnitude() < DBL_MIN;
        }
      }
      if (isTurnBack)
      {
        // Only this direction ends: the other half of the line is still
        // marched from the start point.
        Arrive = Standard_True;
        RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
        continue;
      }
      addAPoint(myLine, myPreviousPoint);
      if (++anAppendCount >= 250000)
        continue;
      aNoAppendCount = 0;
      Arrive         = Standard_True;
    }
    else
    {
      // The refused point is forgotten, and the march continues from the state before it with
      // Arrive cleared.
      myPreviousPoint   = aKeptPoint;
      myPreviousTangent = aKeptTangent;
      myPreviousDir     = aKeptDir;
      myPreviousDir1    = aKeptDir1;
      myPreviousDir2    = aKeptDir2;
    }

    // The line has just run into a zone where the surfaces touch. If the extension gets through
    // it, the march goes on from the point found there.
    if (Arrive && mySolver.IsTangent() && isNotTangentBefore)
    {
      isTried = Standard_True;
      if (ExtendLineInCommonZone(aSavedCode, DejaReparti))
      {
        isExtended = Standard_True;
        Arrive     = Standard_False;
        ChoixIso   = aSavedCode;
      }
    }
    RepartirOuDiviser(DejaReparti, ChoixIso, Arrive);
    // Arrive is still set only when the second half has ended as well. The zone is tried once more
    // unless an extension has already succeeded.
    if (Arrive && mySolver.IsDone() && !mySolver.IsEmpty() && mySolver.IsTangent() && isNotTangentBefore
        && (!isTried || !isExtended))
    {
      if (ExtendLineInCommonZone(aSavedCode, DejaReparti))
      {
        Arrive   = Standard_False;
        ChoixIso = aSavedCode;
      }
    }
  }
  myDone = Standard_True;
}

//=================================================================================================
// Common zones
//=================================================================================================

Standard_Boolean IntWalk_PWalking::IsZoneTurning(const NCollection_Sequence<IntSurf_PntOn2S>& thePoints,
                                                 const Standard_Boolean                       theOnFirst) const
{
  const Standard_Real aResoU = theOnFirst ? myResoU1 : myResoU2;
  const Standard_Real aResoV = theOnFirst ? myResoV1 : myResoV2;
  // A squared length: chords no longer than the combined resolution have no reliable direction and
  // are passed over.
  const Standard_Real aMinSq = aResoU * aResoU + aResoV * aResoV;
  auto aPair                 = [theOnFirst](const IntSurf_PntOn2S& theP) {
    Standard_Real aU, aV;
    if (theOnFirst)
      theP.ParametersOnS1(aU, aV);
    else
      theP.ParametersOnS2(aU, aV);
    return gp_XY(aU, aV);
  };
  Standard_Boolean hasChord = Standard_False;
  gp_Vec2d         aPrevChord;
  for (Standard_Integer i = 2; i <= thePoints.Length(); ++i)
  {
    const gp_Vec2d aChord(aPair(thePoints.Value(i)) - aPair(thePoints.Value(i - 1)));
    if (aChord.SquareMagnitude() <= aMinSq)
      continue;
    // One bend of more than 45 degrees between neighbouring usable chords is enough: (1, 0)
    // followed by (1, 1.2) turns by about 50 degrees. Fewer than two usable chords never count as
    // turning.
    if (hasChord && std::abs(aPrevChord.Angle(aChord)) > M_PI_4)
      return Standard_True;
    aPrevChord = aChord;
    hasChord   = Standard_True;
  }
  return Standard_False;
}

// Walks on through tangent points, gathering them aside, and moves them to the line only if the
// walk is accepted at the end. The answer is true when the walk came out at a regular point, from
// which Perform can go on; when the solver is not at a tangent point, no step is made.
Standard_Boolean IntWalk_PWalking::ExtendLineInCommonZone(const IntImp_ConstIsoparametric theChoixIso,
                                                          const Standard_Boolean          theDirectionFlag)
{
  Standard_Boolean isOut   = Standard_False;
  Standard_Boolean isStop  = !mySolver.IsTangent();
  Standard_Integer aRepeat = 1;
  Standard_Real    aParBuf[4], aSvParBuf[4];
  TColStd_Array1OfReal     Param(aParBuf[0], 1, 4), SvParam(aSvParBuf[0], 1, 4);
  IntWalk_StatusDeflection aStatus        = IntWalk_StepOK;
  Standard_Integer         aNoAppendCount = 0;
  Standard_Integer         anEqualCount   = 0;
  NCollection_Sequence<IntSurf_PntOn2S> aNewPoints;
  IntImp_ConstIsoparametric             ChoixIso = theChoixIso;
  const Standard_Real aReso[4] = {myResoU1, myResoV1, myResoU2, myResoV2};

  // Adds a point found in the zone unless it comes back to the first
  // point of the line; false when that happened too often.
  auto addNew = [&](const Standard_Boolean theAllowed) -> Standard_Boolean {
    if (myLine->NbPoints() > 0
        && myLine->Value(1).Value().Distance(myPreviousPoint.Value()) < Precision::Confusion())
      return ++aRepeat < 5000;
    if (theAllowed)
    {
      aNewPoints.Append(myPreviousPoint);
      aNoAppendCount = 0;
    }
    return Standard_True;
  };

  while (!isStop)
  {
    if (++aNoAppendCount > 20 || anEqualCount > 20)
      break;
    // The same parameter is held during the whole walk. The repeat count starts at 1, so a very
    // small move is multiplied by 5 and not dropped.
    predict(theChoixIso, aRepeat, Param);
    SvParam = Param;
    math_FunctionSetRoot aRsnld(mySolver.Function(), 100);
    ChoixIso = mySolver.Perform(Param, aRsnld, theChoixIso);
    // Leaves at once; the points gathered so far do not reach the line.
    if (!mySolver.IsDone() || mySolver.IsEmpty())
      return isOut;

    // A tangent point makes TestDeflection answer IntWalk_StopAtPoint, which is the normal case in
    // here and means going on. The other statuses come only with a point that is regular again.
    aStatus = TestDeflection();
    if (aStatus == IntWalk_StepOK)
      for (Standard_Integer k = 0; k < 4; ++k)
        myStep[k] = std::max(myStep[k], myInitialStep[k]);

    switch (aStatus)
    {
      case IntWalk_StopAtPreviousPoint:
        isStop = Standard_True;
        isOut  = !mySolver.IsTangent();
        break;
      case IntWalk_StepTooLarge: {
        Param = SvParam;
        // Only a reduction that changes a value counts, so that the walk
        // cannot spin once the initial steps have met the saved ones.
        Standard_Boolean isReduced = Standard_False;
        for (Standard_Integer k = 0; k < 4; ++k)
        {
          if (mySavedStep[k] >= myInitialStep[k])
            continue;
          const Standard_Real anOld = myInitialStep[k];
          // Lowers the limit by a tenth of its distance to the saved step: 0.08 over 0.04 becomes
          // 0.076.
          myInitialStep[k] -= 0.1 * (myInitialStep[k] - mySavedStep[k]);
          isReduced = isReduced || myInitialStep[k] != anOld;
        }
        // Gives the pass back, so that useful reductions do not use up the 20 allowed passes.
        if (isReduced)
          --aNoAppendCount;
        break;
      }
      case IntWalk_PointsConfused:
        for (Standard_Integer k = 0; k < 4; ++k)
          if (myStep[k] < myInitialStep[k])
            myStep[k] += 0.1 * (myInitialStep[k] - myStep[k]);
        break;
      case IntWalk_StepOK:
      case IntWalk_StopAtPoint: {
        // The flag tells whether the line was already turned, in which case closing is not tested.
        isStop = TestArret(theDirectionFlag, Param, ChoixIso);
        if (!isStop)
        {
          Standard_Real aP[4], aS[4];
          myPreviousPoint.Parameters(aP[0], aP[1], aP[2], aP[3]);
          mySolver.Point().Parameters(aS[0], aS[1], aS[2], aS[3]);
          // Standing still on one surface is enough to count. More than 20 such points in a row
          // end the walk, while one real move clears the count.
          const Standard_Boolean isSame =
              (std::abs(aS[0] - aP[0]) < aReso[0] && std::abs(aS[1] - aP[1]) < aReso[1])
              || (std::abs(aS[2] - aP[2]) < aReso[2] && std::abs(aS[3] - aP[3]) < aReso[3]);
          anEqualCount = isSame ? anEqualCount + 1 : 0;
        }
        const Standard_Boolean isTangentNow = mySolver.IsTangent();
        // A regular point means that the zone is left behind.
        isStop                              = isStop || !isTangentNow;
        isOut                               = !isTangentNow;
        if (!isStop)
        {
          if (isInsideBoxes(mySolver.Point()))
          {
            takeSolverPoint();
            if (!addNew(Standard_True))
              return isOut;
            if (myLine->NbPoints() == 2)
              std::copy(myStep, myStep + 4, mySavedStep);
          }
          else
          {
            Standard_Real aS[4];
            mySolver.Point().Parameters(aS[0], aS[1], aS[2], aS[3]);
            // Only the steps of the parameters that left their box are halved, so the walk
            // approaches the bound without slowing down along the other directions.
            if (aS[0] < myU1Min || aS[0] > myU1Max)
              myStep[0] *= 0.5;
            if (aS[1] < myV1Min || aS[1] > myV1Max)
              myStep[1] *= 0.5;
            if (aS[2] < myU2Min || aS[2] > myU2Max)
              myStep[2] *= 0.5;
            if (aS[3] < myV2Min || aS[3] > myV2Max)
              myStep[3] *= 0.5;
          }
        }
        else if (myClosed && myLine->NbPoints() > 0)
        {
          // The line closes inside the zone; the first point is repeated at its end, as in the
          // march.
          if (!isOut)
            aNewPoints.Append(myLine->Value(1));
          aNoAppendCount = 0;
        }
        else
        {
          ChoixIso = mySolver.Perform(Param, aRsnld, theChoixIso);
          if (!mySolver.IsEmpty())
          {
            // Only the point is replaced and the directions stay. It is gathered while still
            // tangent; a regular one just becomes the point to go on from.
            myPreviousPoint = mySolver.Point();
            if (isInsideBoxes(myPreviousPoint) && !addNew(!isOut))
              return isOut;
          }
          else
            isOut = Standard_False; // the zone's end is not known: keep what was found
        }
        break;
      }
    }
  }

  // The extension is kept when it reaches a bound of the boxes, or when it
  // ended normally along a zone that does not turn back and forth.
  auto isNearBound = [&](const IntSurf_PntOn2S& theP) {
    Standard_Real u1, v1, u2, v2;
    theP.Parameters(u1, v1, u2, v2);
    // One bound is enough, and a value already beyond it passes too.
    return u1 - myU1Min < myResoU1 || myU1Max - u1 < myResoU1 || u2 - myU2Min < myResoU2 || myU2Max - u2 < myResoU2
           || v1 - myV1Min < myResoV1 || myV1Max - v1 < myResoV1 || v2 - myV2Min < myResoV2
           || myV2Max - v2 < myResoV2;
  };
  Standard_Boolean isExtend = isNearBound(myPreviousPoint) || (!aNewPoints.IsEmpty() && isNearBound(aNewPoints.Last()));
  // Away from the bounds only a walk that ended with a good step is kept.
  if (!isExtend && aStatus == IntWalk_StepOK)
  {
    isExtend = Standard_True;
    if (aNewPoints.Length() > 1)
    {
      // The code gives the index of the parameter held: 0 and 1 belong to the first surface, 2 and
      // 3 to the second.
      const Standard_Integer k         = static_cast<Standard_Integer>(theChoixIso);
      const Standard_Boolean isOnFirst = k < 2;
      Standard_Real          aU0, aV0, aU1, aV1;
      if (isOnFirst)
      {
        aNewPoints.First().ParametersOnS1(aU0, aV0);
        aNewPoints.Last().ParametersOnS1(aU1, aV1);
      }
      else
      {
        aNewPoints.First().ParametersOnS2(aU0, aV0);
        aNewPoints.Last().ParametersOnS2(aU1, aV1);
      }
      const gp_Vec2d aZone(aU1 - aU0, aV1 - aV0);
      // A fixed u has an iso-line running along v, and a fixed v one along u. The zone is refused
      // only if its overall direction is more than 45 degrees away from that line and it also
      // bends on the way.
      const gp_Vec2d anIso = (k == 0 || k == 2) ? gp_Vec2d(0.0, 1.0) : gp_Vec2d(1.0, 0.0);
      if (aZone.SquareMagnitude() > DBL_MIN && std::abs(aZone.Angle(anIso)) > M_PI_4
          && IsZoneTurning(aNewPoints, isOnFirst))
        isExtend = Standard_False;
    }
  }
  if (!isExtend)
    return Standard_False;
  for (const IntSurf_PntOn2S& aP : aNewPoints)
    addAPoint(myLine, aP);
  return isOut;
}

//=================================================================================================
// Boundaries and gaps
//=================================================================================================

Standard_Boolean IntWalk_PWalking::DistanceMinimizeByGradient(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                              const Handle(Adaptor3d_HSurface)& theASurf2,
                                                              Standard_Real& theU1, Standard_Real& theV1,
                                                              Standard_Real& theU2, Standard_Real& theV2,
                                                              const Standard_Real theStep0U1V1,
                                                              const Standard_Real theStep0U2V2)
{
  // The descent needs the geometry itself, which is taken for Bezier and B-spline surfaces only.
  // For other types the method answers true without moving the parameters, so callers must check
  // the distance themselves, as they do with meetingPoint.
  auto aGeomOf = [](const Handle(Adaptor3d_HSurface)& theS) -> Handle(Geom_Surface) {
    switch (theS->GetType())
    {
      case GeomAbs_BezierSurface:
        return theS->Bezier();
      case GeomAbs_BSplineSurface:
        return theS->BSpline();
      default:
        return Handle(Geom_Surface)();
    }
  };
  const Handle(Geom_Surface) aS1 = aGeomOf(theASurf1);
  const Handle(Geom_Surface) aS2 = aGeomOf(theASurf2);
  if (aS1.IsNull() || aS2.IsNull())
    return Standard_True;

  gp_Pnt aP1, aP2;
  gp_Vec aD1u, aD1v, aD2u, aD2v;
  Standard_Real aX[4] = {theU1, theV1, theU2, theV2};
  Standard_Real aGrad[4];
  // The derivatives of half the squared distance between the two points. Moving the first point
  // along W brings the points closer, hence the minus signs on the first surface. Both surface
  // points are evaluated again on each call.
  auto aGradient = [&]() {
    aS1->D1(aX[0], aX[1], aP1, aD1u, aD1v);
    aS2->D1(aX[2], aX[3], aP2, aD2u, aD2v);
    const gp_Vec aW(aP1, aP2);
    aGrad[0] = -aW.Dot(aD1u);
    aGrad[1] = -aW.Dot(aD1v);
    aGrad[2] = aW.Dot(aD2u);
    aGrad[3] = aW.Dot(aD2v);
    return aW.SquareMagnitude();
  };
  Standard_Real    aBest   = aGradient();
  Standard_Real    aStep1  = theStep0U1V1, aStep2 = theStep0U2V2;
  Standard_Boolean aStatus = Standard_False;
  Standard_Integer aBudget = 60;
  for (;;)
  {
    Standard_Real aCand[4];
    for (Standard_Integer k = 0; k < 4; ++k)
    {
      const Standard_Real aQ = aGrad[k] * (k < 2 ? aStep1 : aStep2);
      // Each parameter goes against its gradient by at least one representable step, so a tiny
      // gradient still changes the value.
      aCand[k] = aQ >= 0.0 ? aX[k] - std::max(aQ, ulpAway(aX[k])) : aX[k] + std::max(-aQ, ulpAway(aX[k]));
    }
    const Standard_Real aSqDist = aS1->Value(aCand[0], aCand[1]).SquareDistance(aS2->Value(aCand[2], aCand[3]));
    // A better point is taken at once and the steps grow by a fifth, while the old gradient stays
    // in use. This goes on until a move fails.
    if (aSqDist < aBest)
    {
      aBest = aSqDist;
      std::copy(aCand, aCand + 4, aX);
      aStatus = aBest < THE_SQ_TOL_SAME;
      aStep1 *= 1.2;
      aStep2 *= 1.2;
    }
    else
    {
      if (--aBudget < 0)
        break;
      // The move failed, so the gradient is computed at the best point and the steps return to
      // their start values. Sixty such restarts are allowed.
      aGradient();
      aStep1 = theStep0U1V1;
      aStep2 = theStep0U2V2;
    }
  }
  // The best parameters are handed back even when the answer is false, so a further attempt can
  // start from them.
  theU1 = aX[0];
  theV1 = aX[1];
  theU2 = aX[2];
  theV2 = aX[3];
  return aStatus;
}

Standard_Boolean IntWalk_PWalking::DistanceMinimizeByExtrema(const Handle(Adaptor3d_HSurface)& theASurf,
                                                             const gp_Pnt& theP0, Standard_Real& theU0,
                                                             Standard_Real& theV0, const Standard_Real theStep0U,
                                                             const Standard_Real theStep0V)
{
  // Newton's method for the point of the surface nearest to theP0: it looks for parameters where
  // the vector W to the surface point is perpendicular to both derivatives.
  Standard_Real    aBest = DBL_MAX;
  Standard_Real    aU = theU0, aV = theV0;
  Standard_Integer aBudget = 10;
  while (aBudget > 0)
  {
    gp_Pnt aP;
    gp_Vec aSu, aSv, aSuu, aSvv, aSuv;
    theASurf->D2(aU, aV, aP, aSu, aSv, aSuu, aSvv, aSuv);
    const gp_Vec        aW(theP0, aP);
    const Standard_Real aD = aW.SquareMagnitude();
    // Only a strictly better value is accepted (a non-number never is).
    if (!(aD < aBest))
      break;
    aBest  = aD;
    // Written as soon as a value is better, so the caller receives the best parameters however the
    // loop ends.
    theU0  = aU;
    theV0  = aV;
    --aBudget;
    if (aBest < THE_SQ_TOL_SAME)
      break;
    const Standard_Real aF1  = aSu.Dot(aW);
    const Standard_Real aF2  = aSv.Dot(aW);
    // The second derivatives of half the squared distance. On a plane with linear parameters the
    // terms with W vanish.
    const Standard_Real aJ11 = aSuu.Dot(aW) + aSu.Dot(aSu);
    const Standard_Real aJ12 = aSuv.Dot(aW) + aSu.Dot(aSv);
    const Standard_Real aJ22 = aSvv.Dot(aW) + aSv.Dot(aSv);
    const Standard_Real aDet = aJ11 * aJ22 - aJ12 * aJ12;
    // A singular Hessian (P0 on an axis of the surface) gives no step.
    if (!(std::abs(aDet) > 1.e-30 * (std::abs(aJ11) * std::abs(aJ22) + aJ12 * aJ12)))
      break;
    // The solution of the two linear equations by determinants. With both factors equal to 1 this
    // is the full Newton step, which reaches the foot on a plane at once.
    aU -= theStep0U * (aJ22 * aF1 - aJ12 * aF2) / aDet;
    aV += theStep0V * (aJ12 * aF1 - aJ11 * aF2) / aDet;
  }
  return aBest < THE_SQ_TOL_SAME;
}

Standard_Boolean IntWalk_PWalking::SeekPointOnBoundary(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                       const Handle(Adaptor3d_HSurface)& theASurf2,
                                                       const Standard_Real U1, const Standard_Real V1,
                                                       const Standard_Real U2, const Standard_Real V2,
                                                       const Standard_Boolean isTheFirstPoint)
{
  Standard_Real    aUV[4]   = {U1, V1, U2, V2};
  Standard_Boolean isFound  = Standard_False;
  // One budget for all rounds, not for each one.
  Standard_Integer aBudget  = 20;
  Standard_Boolean isFinished = Standard_False;
  while (!isFinished)
  {
    Standard_Boolean isMinimised = Standard_False;
    do
    {
      --aBudget;
      // The methods are tried in turn until one succeeds, and each works on the parameters left by
      // the one before: first both points move, then one surface point is held while the other
      // approaches it.
      isMinimised = DistanceMinimizeByGradient(theASurf1, theASurf2, aUV[0], aUV[1], aUV[2], aUV[3])
                    || DistanceMinimizeByExtrema(theASurf1, theASurf2->Value(aUV[2], aUV[3]), aUV[0], aUV[1])
                    || DistanceMinimizeByExtrema(theASurf2, theASurf1->Value(aUV[0], aUV[1]), aUV[2], aUV[3]);
    } while (!isMinimised && aBudget > 0);
    if (!isMinimised)
      break;

    // Kept before clipping, because the point is built from the parameters really found.
    const Standard_Real aFound[4] = {aUV[0], aUV[1], aUV[2], aUV[3]};
    Standard_Real       anExcess  = 0.0;
    // When something was clipped the search is not finished; the next round starts from the
    // parameters on the bound.
    isFinished                    = clipToDomains(theASurf1, theASurf2, aUV, anExcess);
    IntSurf_PntOn2S     aPnt;
    // A point is taken only if it lies at most 1e-8 outside the domains and the surfaces really
    // meet there.
    if (anExcess <= 1.e-8 && meetingPoint(theASurf1, theASurf2, aFound, aPnt))
    {
      if (isTheFirstPoint)
        myLine->InsertBefore(1, aPnt);
      else
        myLine->Add(aPnt);
      isFound = Standard_True;
    }
    if (aBudget < 0)
      break;
  }
  return isFound;
}

Standard_Boolean IntWalk_PWalking::PutToBoundary(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                 const Handle(Adaptor3d_HSurface)& theASurf2)
{
  const Standard_Real aTolMin = Precision::Confusion();
  const Standard_Real aLow[4]  = {theASurf1->FirstUParameter(), theASurf1->FirstVParameter(),
                                  theASurf2->FirstUParameter(), theASurf2->FirstVParameter()};
  const Standard_Real aHigh[4] = {theASurf1->LastUParameter(), theASurf1->LastVParameter(),
                                  theASurf2->LastUParameter(), theASurf2->LastVParameter()};
  // The search distance is a thousandth of the shortest domain and never more than 0.001. Lengths
  // of 6.28, 10, 0.5 and 3 give 0.0005.
  Standard_Real aTol = 1.0;
  for (Standard_Integer k = 0; k < 4; ++k)
    aTol = std::min(aTol, aHigh[k] - aLow[k]);
  aTol *= 0.001;
  // Domains this short leave no room between lying on the bound and lying near it.
  if (aTol <= 2.0 * aTolMin)
    return Standard_False;

  Standard_Boolean isUParallel1, isVParallel1, isUParallel2, isVParallel2;
  isParallel(myLine, Standard_True, aTol, isUParallel1, isVParallel1);
  isParallel(myLine, Standard_False, aTol, isUParallel2, isVParallel2);
  // The parameters in the order of the search, each with whether the
  // line runs along its iso-line.
  const Standard_Integer anOrder[4]   = {0, 2, 1, 3};
  // Matches anOrder, which lists u1, u2, v1, v2. A line of constant u never reaches a u bound by
  // running on, so that parameter is not pushed there.
  const Standard_Boolean isSkipped[4] = {isVParallel1, isVParallel2, isUParallel1, isUParallel2};

  Standard_Boolean isAdded = Standard_False;
  for (Standard_Integer anEnd = 0; anEnd < 2; ++anEnd)
  {
    const Standard_Boolean isFirst = anEnd == 0;
    Standard_Real          aUV[4];
    myLine->Value(isFirst ? 1 : myLine->NbPoints()).Parameters(aUV[0], aUV[1], aUV[2], aUV[3]);
    Standard_Boolean isNeeded = Standard_False;
    for (Standard_Integer n = 0; n < 4; ++n)
    {
      if (isSkipped[n])
        continue;
      const Standard_Integer k      = anOrder[n];
      Standard_Real          aDelta = aUV[k] - aLow[k];
      // Nearer than 1e-7 the end is already on the bound, and beyond aTol it is a real end inside
      // the domain.
      if (aTolMin < aDelta && aDelta < aTol)
      {
        // Mirrors the parameter to the other side of the bound: 0.0004 over a bound at 0 becomes
        // -0.0004. The search thus starts outside and clipping brings it onto the bound.
        aUV[k]   = aLow[k] - aDelta;
        isNeeded = Standard_True;
        continue;
      }
      aDelta = aHigh[k] - aUV[k];
      if (aTolMin < aDelta && aDelta < aTol)
      {
        aUV[k]   = aHigh[k] + aDelta;
        isNeeded = Standard_True;
      }
    }
    if (isNeeded)
      isAdded = SeekPointOnBoundary(theASurf1, theASurf2, aUV[0], aUV[1], aUV[2], aUV[3], isFirst);
  }
  return isAdded;
}

Standard_Boolean IntWalk_PWalking::SeekAdditionalPoints(const Handle(Adaptor3d_HSurface)& theASurf1,
                                                        const Handle(Adaptor3d_HSurface)& theASurf2,
                                                        const Standard_Integer            theMinNbPoints)
{
  Standard_Integer aNbPoints = myLine->NbPoints();
  // A line that is long enough answers true without any change.
  if (aNbPoints > theMinNbPoints)
    return Standard_True;
  const Standard_Real aLow[4]  = {theASurf1->FirstUParameter(), theASurf1->FirstVParameter(),
                                  theASurf2->FirstUParameter(), theASurf2->FirstVParameter()};
  const Standard_Real aHigh[4] = {theASurf1->LastUParameter(), theASurf1->LastVParameter(),
                                  theASurf2->LastUParameter(), theASurf2->LastVParameter()};
  Standard_Boolean isInserted = Standard_False;
  Standard_Integer aPrevNb    = -1;
  // Each pass halves the segments and the passes go on until the number is reached or nothing was
  // added. If every insertion succeeds, 3 points with a wanted 10 become 5, then 9, then 10.
  while (aNbPoints < theMinNbPoints && aNbPoints != aPrevNb)
  {
    aPrevNb = aNbPoints;
    for (Standard_Integer fp = 1; fp < aNbPoints;)
    {
      Standard_Integer lp = fp + 1;
      Standard_Real    aA[4], aB[4], aUV[4];
      myLine->Value(fp).Parameters(aA[0], aA[1], aA[2], aA[3]);
      myLine->Value(lp).Parameters(aB[0], aB[1], aB[2], aB[3]);
      // The middle of both parameter pairs, kept within the domains, is only a first guess, as it
      // lies on the chord and not on the line.
      for (Standard_Integer k = 0; k < 4; ++k)
        aUV[k] = std::min(std::max(0.5 * (aA[k] + aB[k]), aLow[k]), aHigh[k]);

      Standard_Boolean isMinimised = Standard_False;
      // Each attempt continues from the parameters improved by the last one.
      for (Standard_Integer anAttempt = 0; anAttempt < 5 && !isMinimised; ++anAttempt)
        isMinimised = DistanceMinimizeByGradient(theASurf1, theASurf2, aUV[0], aUV[1], aUV[2], aUV[3])
                      || DistanceMinimizeByExtrema(theASurf1, theASurf2->Value(aUV[2], aUV[3]), aUV[0], aUV[1])
                      || DistanceMinimizeByExtrema(theASurf2, theASurf1->Value(aUV[0], aUV[1]), aUV[2], aUV[3]);
      if (isMinimised)
      {
        IntSurf_PntOn2S aPnt;
        if (meetingPoint(theASurf1, theASurf2, aUV, aPnt))
        {
          // The new point takes the index of the segment's end and pushes that end to lp + 1,
          // where the next segment starts.
          myLine->InsertBefore(lp, aPnt);
          isInserted = Standard_True;
          if (++aNbPoints >= theMinNbPoints)
            break;
        }
        else
          --lp;
      }
      fp = lp + 1;
    }
  }
  return isInserted;
}
