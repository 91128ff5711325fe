/*
 * Places a point on a conic or analytic intersection line and gives the line's tangent there.
 * Queries branch on the line kind: conics go through the ElCLib wrappers of the anonymous
 * namespace, analytic lines through their own curve evaluation. NearestLineParameter measures the
 * candidates against the point, turns to RefineOnAnalyticLine when an analytic line cannot place
 * it, and works out the tangent only for the winner. Where a derivative is undefined, probeTangent
 * borrows one from a nearby parameter. No state is kept between calls.
 */
#include <IntPatch_ImpImpIntersection_LinePoints.hxx>

#include <ElCLib.hxx>
#include <IntPatch_GLine.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_TWO_PI = 6.283185307179586;

// Relies on the order of the enumerators: the conic kinds must stay ahead of the analytic one,
// with the hyperbola as their last.
Standard_Boolean isConic(const IntPatch_LineKind theK) noexcept
{
  return theK <= IntPatch_KindHyperbola;
}

// The conic parameter of P.
Standard_Real conicParameter(const IntPatch_GLine& theL, const gp_Pnt& theP)
{
  switch (theL.Kind())
  {
    case IntPatch_KindLine:
      return ElCLib::Parameter(theL.AsLine(), theP);
    case IntPatch_KindCircle:
      return ElCLib::Parameter(theL.AsCircle(), theP);
    case IntPatch_KindEllipse:
      return ElCLib::Parameter(theL.AsEllipse(), theP);
    case IntPatch_KindParabola:
      return ElCLib::Parameter(theL.AsParabola(), theP);
    default:
      return ElCLib::Parameter(theL.AsHyperbola(), theP);
  }
}

// The derivative is not normalised: on a circle of radius 3 its length is 3, so it gives a
// direction but not a unit vector.
void conicD1(const IntPatch_GLine& theL, const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV)
{
  switch (theL.Kind())
  {
    case IntPatch_KindLine:
      ElCLib::D1(theT, theL.AsLine(), theP, theV);
      break;
    case IntPatch_KindCircle:
      ElCLib::D1(theT, theL.AsCircle(), theP, theV);
      break;
    case IntPatch_KindEllipse:
      ElCLib::D1(theT, theL.AsEllipse(), theP, theV);
      break;
    case IntPatch_KindParabola:
      ElCLib::D1(theT, theL.AsParabola(), theP, theV);
      break;
    default:
      ElCLib::D1(theT, theL.AsHyperbola(), theP, theV);
      break;
  }
}

gp_Pnt conicValue(const IntPatch_GLine& theL, const Standard_Real theT)
{
  gp_Pnt aP;
  gp_Vec aV;
  conicD1(theL, theT, aP, aV);
  return aP;
}

// 0.001 of the range, towards the farther end from t.
Standard_Real probeStep(const Standard_Real theT, const Standard_Real theFirst, const Standard_Real theLast) noexcept
{
  // On [0, 10], t = 7 gives -0.01 and t = 3 gives 0.01; the midpoint takes the negative step.
  const Standard_Real aStep = 0.001 * (theLast - theFirst);
  return (theT - theFirst) >= (theLast - theT) ? -aStep : aStep;
}

Standard_Boolean inBounds(const Standard_Real theT, const Standard_Real theFirst, const Standard_Real theLast) noexcept
{
  return theFirst <= theT && theT <= theLast;
}

// The tangent at the first of t + k step, k = 1..5, where it is defined,
// stopping when a probe leaves [First, Last] if Bounded.
Standard_Boolean probeTangent(IntPatch_ALine& theL, const Standard_Real theT, const Standard_Real theStep,
                              const Standard_Real theFirst, const Standard_Real theLast,
                              const Standard_Boolean theBounded, gp_Vec& theV, Standard_Boolean& theLeft)
{
  theLeft = Standard_False;
  gp_Pnt aP;
  for (Standard_Integer k = 1; k <= 5; ++k)
  {
    const Standard_Real aT = theT + k * theStep;
    if (theBounded && !inBounds(aT, theFirst, theLast))
    {
      theLeft = Standard_True;
      return Standard_False;
    }
    if (theL.TangentAtParameter(aT, aP, theV))
      return Standard_True;
  }
  return Standard_False;
}
} // namespace

void IntPatch_ImpImpIntersection_LinePoints::LineBounds(const Handle(IntPatch_Line)& L, Standard_Real& First,
                                                        Standard_Real& Last)
{
  if (L->Kind() == IntPatch_KindAnalytic)
  {
    Standard_Boolean anIn;
    const IntPatch_ALine& anA = static_cast<const IntPatch_ALine&>(*L);
    First                     = anA.StartParameter(anIn);
    Last                      = anA.EndParameter(anIn);
    return;
  }
  const IntPatch_GLine& aG = static_cast<const IntPatch_GLine&>(*L);
  // Without a vertex any finite parameter passes inBounds on that side. With both vertices
  // missing, Last - First overflows to infinity, so such bounds must not reach probeStep, which is
  // called for analytic lines only.
  First                    = aG.HasFirstVertex() ? aG.FirstVertex().LineParameter() : -DBL_MAX;
  Last                     = aG.HasLastVertex() ? aG.LastVertex().LineParameter() : DBL_MAX;
}

Standard_Boolean IntPatch_ImpImpIntersection_LinePoints::ParameterAndTangentOnLine(const gp_Pnt& P,
                                                                                   const Handle(IntPatch_Line)& L,
                                                                                   const Standard_Real Tol,
                                                                                   Standard_Real& t, gp_Vec& T)
{
  const IntPatch_LineKind aKind = L->Kind();
  if (isConic(aKind))
  {
    const IntPatch_GLine& aG = static_cast<const IntPatch_GLine&>(*L);
    // t and T are filled even when the distance test fails, so they count only with a true result.
    t                        = conicParameter(aG, P);
    gp_Pnt aQ;
    conicD1(aG, t, aQ, T);
    return Tol >= P.Distance(aQ);
  }
  if (aKind != IntPatch_KindAnalytic)
    return Standard_False;

  IntPatch_ALine& anA = static_cast<IntPatch_ALine&>(*L);
  if (!anA.ParameterOfPoint(P, t))
    return Standard_False;
  gp_Pnt aQ;
  if (anA.TangentAtParameter(t, aQ, T))
    return Standard_True;
  Standard_Real aFirst, aLast;
  LineBounds(L, aFirst, aLast);
  Standard_Boolean aLeft;
  // Bounded probing is not needed: from inside the bounds, five steps cover 0.5% of the range
  // towards an end at least half the range away.
  if (inBounds(t, aFirst, aLast)
      && probeTangent(anA, t, probeStep(t, aFirst, aLast), aFirst, aLast, Standard_False, T, aLeft))
    return Standard_True;
  T.SetCoord(0.0, 0.0, 0.0);
  return Standard_False;
}

Standard_Boolean IntPatch_ImpImpIntersection_LinePoints::NearestLineParameter(
    gp_Pnt& P, const IntPatch_SequenceOfLine& Lines, const Standard_Real Tol, Standard_Real& t, gp_Vec& T,
    Standard_Integer& Index, const Standard_Integer Examined, const Handle(Adaptor2d_HCurve2d)& Arc,
    Standard_Real& W, gp_Pnt& PointOnLine, const IntSurf_Quadric& Qa)
{
  Standard_Real    aBest  = DBL_MAX;
  Standard_Real    aTBest = 0.0;
  Standard_Integer aFrom = 1, aTo = Lines.Length();
  if (Examined != 0)
    aFrom = aTo = Examined;
  Index = 0;

  for (Standard_Integer i = aFrom; i <= aTo; ++i)
  {
    const Handle(IntPatch_Line)& aL    = Lines.Value(i);
    const IntPatch_LineKind      aKind = aL->Kind();
    if (aKind > IntPatch_KindAnalytic)
      continue;
    Standard_Real aFirst, aLast;
    LineBounds(aL, aFirst, aLast);
    Standard_Boolean aHasQ = Standard_False;
    gp_Pnt           aQ;
    Standard_Real    aT = 0.0;

    if (aKind == IntPatch_KindAnalytic)
    {
      IntPatch_ALine& anA = static_cast<IntPatch_ALine&>(*aL);
      if (anA.ParameterOfPoint(P, aT))
      {
        aQ    = anA.PointAtParameter(aT);
        aHasQ = Standard_True;
      }
      else
      {
        // Copies are used because the refinement rewrites its point and arc parameter, while P and
        // W may move only once the meeting point proves near enough.
        gp_Pnt        aP = P, aOn;
        Standard_Real aW = W, aGap;
        Handle(IntPatch_ALine) aH(&anA);
        if (RefineOnAnalyticLine(aP, aH, aT, Arc, aW, aOn, Qa, aFirst, aLast, aGap))
        {
          const Standard_Real aD = P.Distance(aP);
          if (Tol > aD)
          {
            // Later lines are measured from the moved P. The accepted distance is below Tol and
            // aBest can only be replaced by values that are also below it, so a moved P ends in a
            // true result.
            W           = aW;
            P           = aOn;
            PointOnLine = aOn;
            aBest       = aD;
            Index       = i;
            aTBest      = aT;
          }
        }
      }
    }
    else
    {
      const IntPatch_GLine& aG = static_cast<const IntPatch_GLine&>(*aL);
      aT                       = conicParameter(aG, P);
      // Only the test is shifted by a turn; aT keeps its value. With vertices at 5 and 7, a point
      // at 0.5 is admitted because 0.5 + 2 pi is about 6.78.
      if (aKind == IntPatch_KindCircle || aKind == IntPatch_KindEllipse)
        aHasQ = inBounds(aT, aFirst, aLast) || inBounds(aT + THE_TWO_PI, aFirst, aLast)
                || inBounds(aT - THE_TWO_PI, aFirst, aLast);
      else if (aKind == IntPatch_KindParabola)
      {
        // ElCLib reads a parabola's parameter from the coordinate along its Y axis, which need not
        // be the nearest point when P is off the curve, so the iteration starts there and lowers
        // the distance. It records its own best, hence aHasQ stays false.
        if (inBounds(aT, aFirst, aLast))
        {
          // Secant iteration on the distance.
          for (Standard_Integer k = 0; k < 5; ++k)
          {
            const Standard_Real aT2 = aT + 1e-7;
            const Standard_Real aD1 = P.Distance(conicValue(aG, aT));
            const Standard_Real aD2 = P.Distance(conicValue(aG, aT2));
            if (aD1 < aBest)
            {
              aBest  = aD1;
              Index  = i;
              aTBest = aT;
            }
            if (-1e-9 < aD1 && aD1 < 1e-9)
              break;
            // The secant divides by this difference. Over a step of 1e-7, a change of 1e-9 is a
            // slope of 0.01, so the loop stops where the distance is nearly stationary.
            if (std::abs(aD2 - aD1) <= 1e-9)
              break;
            aT = aT - aD1 * (aT2 - aT) / (aD2 - aD1);
          }
        }
      }
      else
        aHasQ = inBounds(aT, aFirst, aLast);
      if (aHasQ)
        aQ = conicValue(aG, aT);
    }

    if (aHasQ)
    {
      const Standard_Real aD = P.Distance(aQ);
      if (aD < aBest)
      {
        aBest  = aD;
        Index  = i;
        aTBest = aT;
      }
    }
  }

  // On failure t and T are untouched, but Index may still name the nearest line, one beyond Tol.
  if (Index == 0 || aBest > Tol)
    return Standard_False;

  t                            = aTBest;
  const Handle(IntPatch_Line)& aL = Lines.Value(Index);
  if (aL->Kind() != IntPatch_KindAnalytic)
  {
    const IntPatch_GLine& aG = static_cast<const IntPatch_GLine&>(*aL);
    if (aG.Kind() == IntPatch_KindLine)
      T = gp_Vec(aG.AsLine().Direction());
    else
    {
      gp_Pnt aQ;
      conicD1(aG, t, aQ, T);
    }
    return Standard_True;
  }

  IntPatch_ALine& anA = static_cast<IntPatch_ALine&>(*aL);
  gp_Pnt          aQ;
  if (anA.TangentAtParameter(t, aQ, T))
    return Standard_True;
  Standard_Real aFirst, aLast;
  LineBounds(aL, aFirst, aLast);
  if (inBounds(t, aFirst, aLast))
  {
    // A tangent beside t, confirmed by one on the other side.
    const Standard_Real aStep = probeStep(t, aFirst, aLast);
    gp_Vec              aT2;
    Standard_Boolean    aLeft1, aLeft2;
    // Both probes are bounded, so at an end of the line one side runs off and no tangent is given.
    // The positive dot product asks both sides to agree within a right angle, which rules out a
    // cusp.
    const Standard_Boolean anOk1 = probeTangent(anA, t, aStep, aFirst, aLast, Standard_True, T, aLeft1);
    const Standard_Boolean anOk2 = probeTangent(anA, t, -aStep, aFirst, aLast, Standard_True, aT2, aLeft2);
    if (anOk1 && anOk2 && !aLeft2 && T.Dot(aT2) > 0.0)
      return Standard_True;
  }
  // The point is located all the same, so the result is true and callers must test T before
  // normalising it.
  T.SetCoord(0.0, 0.0, 0.0);
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_LinePoints::RefineOnAnalyticLine(
    gp_Pnt& P, const Handle(IntPatch_ALine)& L, Standard_Real& t, const Handle(Adaptor2d_HCurve2d)& Arc,
    Standard_Real& W, gp_Pnt& PointOnLine, const IntSurf_Quadric& Qa, const Standard_Real First,
    const Standard_Real Last, Standard_Real& Gap)
{
  // The best of the samples first + k step, counted so that a step below
  // the spacing of doubles still samples.
  const Standard_Real aStep  = 0.01 * (Last - First);
  // The samples leave out both ends: on [0, 2] they run from 0.02 to 1.98. Among equal distances
  // the first one stays.
  Standard_Real       aTBest = First + aStep;
  Standard_Real       aDBest = DBL_MAX;
  for (Standard_Integer k = 1; k <= 99; ++k)
  {
    const Standard_Real s  = First + k * aStep;
    const Standard_Real aD = P.Distance(L->PointAtParameter(s));
    if (aD < aDBest)
    {
      aDBest = aD;
      aTBest = s;
    }
  }
  Standard_Real aU, aV;
  Qa.Parameters(L->PointAtParameter(aTBest), aU, aV);
  // Gaps are measured in the (u, v) plane of Qa, not in space. This one, before any step, is kept
  // for the final comparison.
  const Standard_Real aG0 = Arc->Value(W).XY().Subtracted(gp_XY(aU, aV)).Modulus();

  const Standard_Real anEps = 1e-9;
  const Standard_Real aArcF = Arc->FirstParameter(), aArcL = Arc->LastParameter();
  // A step may cross at most a twentieth of either range, so a nearly singular system cannot throw
  // the iteration far: on [0, 10] dt stays within 0.5.
  const Standard_Real aDtMax = 0.05 * (Last - First), aDwMax = 0.05 * (aArcL - aArcF);
  Standard_Real       aGapBest = DBL_MAX, aWBest = W, aTBest2 = aTBest;
  Standard_Real       aT = aTBest, aW = W;
  for (Standard_Integer anIter = 0; anIter < 20; ++anIter)
  {
    // The difference is taken backwards where t + eps leaves the line (its
    // curve is not evaluated outside its domain).
    Standard_Real aU1, aV1, aU2, aV2;
    Standard_Real aT2 = aT + anEps;
    if (aT2 > Last)
      aT2 = std::max(aT - anEps, First);
    Qa.Parameters(L->PointAtParameter(aT), aU1, aV1);
    Qa.Parameters(L->PointAtParameter(aT2), aU2, aV2);
    // aH is negative after a backward step and the quotient still holds. Where there is no room to
    // step, aT2 equals aT and a null derivative replaces the division by zero.
    const Standard_Real aH = aT2 - aT;
    const gp_XY         aG = aH != 0.0 ? gp_XY((aU2 - aU1) / aH, (aV2 - aV1) / aH) : gp_XY(0.0, 0.0);
    gp_Pnt2d    aP;
    gp_Vec2d    aD;
    Arc->D1(aW, aP, aD);
    const gp_XY         anE = aP.XY() - gp_XY(aU1, aV1);
    const Standard_Real aE  = anE.Modulus();
    if (aE < aGapBest)
    {
      aGapBest = aE;
      aWBest   = aW;
      aTBest2  = aT;
    }
    // -G dt + d dw = -e by Cramer's rule.
    const Standard_Real aDet = (-aG.X()) * aD.Y() - (-aG.Y()) * aD.X();
    Standard_Real       aDt = 0.0, aDw = 0.0;
    const Standard_Real aNumT = (-anE.X()) * aD.Y() - (-anE.Y()) * aD.X();
    const Standard_Real aNumW = (-aG.X()) * (-anE.Y()) - (-aG.Y()) * (-anE.X());
    if (std::abs(aDet) > 1e-15)
    {
      aDt = aNumT / aDet;
      aDw = aNumW / aDet;
    }
    else
    {
      // Half the larger gap component; a null coefficient keeps the
      // numerator of the system.
      const Standard_Boolean onX = std::abs(anE.X()) > std::abs(anE.Y());
      // Line and arc each close half of it: a gap of 0.4 with G = 2 and d = 1 gives h = 0.2, dt =
      // 0.1 and dw = -0.2.
      const Standard_Real    h   = 0.5 * (onX ? anE.X() : anE.Y());
      const Standard_Real    aGc = onX ? aG.X() : aG.Y();
      const Standard_Real    aDc = onX ? aD.X() : aD.Y();
      aDt                        = aGc != 0.0 ? -h / (-aGc) : aNumT;
      aDw                        = aDc != 0.0 ? -h / aDc : aNumW;
    }
    aDt = std::max(-aDtMax, std::min(aDtMax, aDt));
    aDw = std::max(-aDwMax, std::min(aDwMax, aDw));
    // Convergence is judged by the two steps, not by the gap; Gap reports the smallest one met.
    if (std::abs(aDt) < 1e-10 && std::abs(aDw) < 1e-10)
    {
      t           = aT;
      P           = L->PointAtParameter(aT);
      PointOnLine = P;
      W           = aW;
      Gap         = aGapBest;
      return Standard_True;
    }
    aT += aDt;
    aW += aDw;
    aW = std::max(aArcF, std::min(aArcL, aW));
    // Stopping two eps short of the end leaves room for the forward difference. The test against
    // First comes last, so on a line shorter than that t settles on First.
    if (aT > Last - anEps)
      aT = Last - 2.0 * anEps;
    if (aT < First)
      aT = First;
  }
  // The first pass measures the same pair as aG0, so the strict test asks that a later pass came
  // closer. Otherwise the output arguments keep their values.
  if (aG0 > aGapBest)
  {
    t           = aTBest2;
    W           = aWBest;
    P           = L->PointAtParameter(aTBest2);
    PointOnLine = P;
    Gap         = aGapBest;
    return Standard_True;
  }
  return Standard_False;
}
