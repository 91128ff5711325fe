/*
 * Linearises the equality of the two cylinders around a pair of angles and solves it by
 * determinants. ComputeStepToVBounds uses one such linearisation to estimate how far U1 may move
 * before a height changes by its allowed amount. FindU1OnVBound repeats the linearisation, with
 * one height held on a bound, until the angles and the other height settle. Both report failure
 * when the determinants they divide by are too small.
 */
#include <IntPatch_ImpImpIntersection_CylCylSteps.hxx>

#include <cfloat>
#include <cmath>

namespace
{
const Standard_Real THE_MIN_DET   = 1e-11;
const Standard_Real THE_MAX_JUMP  = 12.566370614359172; // 4 pi
// Compared with squared lengths, so it stands for a change or residual of 1e-9.
const Standard_Real THE_CONVERGED = 1e-18;
const int           THE_MAX_ITER  = 1000;
} // namespace

IntPatch_ImpImpIntersection_CylCylSteps::Linearised::Linearised(const IntPatch_ImpImpIntersection_CylCylCurve& theC,
                                                                const Standard_Real U1, const Standard_Real U2)
{
  const Standard_Real s1 = Sin(U1), c1 = Cos(U1), s2 = Sin(U2), c2 = Cos(U2);
  Col[0]                 = theC.C1;
  Col[1]                 = theC.C2;
  // Columns 2 and 3 are minus the derivatives of the right side by U1 and U2. This puts all
  // unknowns on the left: Col[0] V1 + Col[1] V2 + Col[2] dU1 + Col[3] dU2 = Col[4].
  Col[2]                 = theC.A1 * s1 - theC.B1 * c1;
  Col[3]                 = theC.A2 * s2 - theC.B2 * c2;
  Col[4]                 = theC.A1 * c1 + theC.B1 * s1 + theC.A2 * c2 + theC.B2 * s2 + theC.D;
}

void IntPatch_ImpImpIntersection_CylCylSteps::ChooseVTargets(const Linearised& M, const Standard_Real V1Down,
                                                             const Standard_Real V2Down, Standard_Real& V1t,
                                                             Standard_Real& V2t)
{
  // By Cramer's rule dV1 = -(det2 / det1) dU1 and dV2 = -(det3 / det1) dU1. Equal signs therefore
  // mean that the height falls as U1 grows: det1 = 2 and det2 = 1 give dV1 = -0.5 dU1, so V1Down
  // is taken. Otherwise the target passed in stays.
  const Standard_Real det1 = Det(M.Col[0], M.Col[1], M.Col[3]);
  const Standard_Real det2 = Det(M.Col[2], M.Col[1], M.Col[3]);
  const Standard_Real det3 = Det(M.Col[0], M.Col[2], M.Col[3]);
  if (det1 * det2 > 0.0)
    V1t = V1Down;
  if (det1 * det3 > 0.0)
    V2t = V2Down;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylSteps::SolveForU1Step(const gp_XYZ W[3], const gp_XYZ& R,
                                                                         Standard_Real& Result)
{
  const Standard_Real aDet = Det(W[0], W[1], W[2]);
  if (std::fabs(aDet) <= THE_MIN_DET)
    return Standard_False;
  // The unknown belonging to W[1] is the U1 step, so R replaces that column. Only its size is
  // returned; on failure Result is left untouched.
  Result = std::fabs(Det(W[0], R, W[2]) / aDet);
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylSteps::ComputeStepToVBounds(const Linearised& M,
                                                                               const Standard_Real V1,
                                                                               const Standard_Real V2,
                                                                               const Standard_Real DV1,
                                                                               const Standard_Real DV2,
                                                                               Standard_Real& Step)
{
  // Stays at DBL_MAX when no system can be solved, and lets the first solution win the minimum
  // below.
  Step                   = DBL_MAX;
  Standard_Boolean found = Standard_False;
  Standard_Real    V1t = V1 + DV1, V2t = V2 + DV2;
  // The targets start as the upward ones, and only those of falling heights are replaced.
  ChooseVTargets(M, V1 - DV1, V2 - DV2, V1t, V2t);

  // V1 reaching its target with V2 free, then V2 with V1 free.
  const gp_XYZ W1[3] = {M.Col[1], M.Col[2], M.Col[3]};
  // The height with a known target moves to the right side, leaving three unknowns: the other
  // height, dU1 and dU2. The smaller of the two steps is kept, so 0.3 and 0.1 give 0.1.
  const gp_XYZ W2[3] = {M.Col[0], M.Col[2], M.Col[3]};
  Standard_Real aStep = 0.0;
  if (SolveForU1Step(W1, M.Col[4] - V1t * M.Col[0], aStep))
  {
    found = Standard_True;
    Step  = std::min(Step, aStep);
  }
  if (SolveForU1Step(W2, M.Col[4] - V2t * M.Col[1], aStep))
  {
    found = Standard_True;
    Step  = std::min(Step, aStep);
  }
  if (found)
    return Standard_True;

  // Both targets at once, from the best conditioned pair of rows of
  // Col[2] dU1 + Col[3] dU2 = r.
  const gp_XYZ        r   = M.Col[4] - V1t * M.Col[0] - V2t * M.Col[1];
  const gp_XYZ&       c3  = M.Col[2];
  const gp_XYZ&       c4  = M.Col[3];
  const Standard_Real e12 = c3.Coord(1) * c4.Coord(2) - c3.Coord(2) * c4.Coord(1);
  const Standard_Real e13 = c3.Coord(1) * c4.Coord(3) - c3.Coord(3) * c4.Coord(1);
  const Standard_Real e23 = c3.Coord(2) * c4.Coord(3) - c3.Coord(3) * c4.Coord(2);
  // Picks the rows whose minor is largest in size, as it becomes the divisor. For e12 = 0.1, e13 =
  // -0.5 and e23 = 0.3, rows 1 and 3 are used.
  int                 a = 2, b = 3;
  Standard_Real       e = e23;
  if (std::fabs(e12) >= std::fabs(e13))
  {
    if (std::fabs(e23) <= std::fabs(e12))
    {
      a = 1;
      b = 2;
      e = e12;
    }
  }
  else if (std::fabs(e23) <= std::fabs(e13))
  {
    a = 1;
    b = 3;
    e = e13;
  }
  if (std::fabs(e) <= THE_MIN_DET)
    return Standard_False;
  Step = std::fabs(r.Coord(a) * c4.Coord(b) - r.Coord(b) * c4.Coord(a)) / std::fabs(e);
  return Standard_True;
}

Standard_Boolean IntPatch_ImpImpIntersection_CylCylSteps::FindU1OnVBound(
    const Standard_Integer Index, const IntPatch_ImpImpIntersection_CylCylCurve& theC, const Standard_Real Vb,
    Standard_Real Vo, Standard_Real U2, Standard_Real U1, Standard_Real& U1Out)
{
  // Gives the caller a defined value even when the search fails at once.
  U1Out                = U1;
  Standard_Real SqPrev = DBL_MAX;
  if (Index != 1 && Index != 2)
    return Standard_False;
  const gp_XYZ& Cb = Index == 1 ? theC.C1 : theC.C2;
  const gp_XYZ& Co = Index == 1 ? theC.C2 : theC.C1;
  for (int anIter = 0; anIter < THE_MAX_ITER; ++anIter)
  {
    const Standard_Real s1 = Sin(U1), c1 = Cos(U1), s2 = Sin(U2), c2 = Cos(U2);
    // Adding U1 J1 + U2 J2 to the right side makes the solutions x1, x2 and x3 the new values
    // themselves, not increments.
    const gp_XYZ r = theC.A1 * (U1 * s1 + c1) + theC.B1 * (s1 - U1 * c1) + theC.A2 * (U2 * s2 + c2)
                     + theC.B2 * (s2 - U2 * c2) + theC.D - Cb * Vb;
    const gp_XYZ        p = Cb * Vb + Co * Vo;
    const gp_XYZ        J1 = theC.A1 * s1 - theC.B1 * c1, J2 = theC.A2 * s2 - theC.B2 * c2;
    const Standard_Real aDet = Det(J1, J2, Co);
    if (std::fabs(aDet) < THE_MIN_DET)
      return Standard_False;
    const Standard_Real x1 = Det(r, J2, Co) / aDet;
    const Standard_Real x2 = Det(J1, r, Co) / aDet;
    const Standard_Real x3 = Det(J1, J2, r) / aDet;

    const Standard_Real dU1 = x1 - U1;
    // A jump of more than two full turns in either angle abandons the search.
    if (std::fabs(dU1) > THE_MAX_JUMP)
      return Standard_False;
    Standard_Real Sq = dU1 * dU1;
    U1               = x1;
    const Standard_Real dU2 = x2 - U2;
    if (std::fabs(dU2) > THE_MAX_JUMP)
      return Standard_False;
    Sq += dU2 * dU2;
    U2 = x2;
    const Standard_Real dV = x3 - Vo;
    Sq += dV * dV;
    Vo = x3;

    if (Sq > SqPrev)
    {
      // Diverging: the previous iterate stands if the residual is small.
      return (p - theC.RightSide(U1, U2)).SquareModulus() < THE_CONVERGED;
    }
    // Set only after the growth test, so it holds the last iterate whose change did not exceed the
    // one before. Squared changes of 1e-4, 1e-8, 1e-16 and 1e-20 would end the search on the
    // fourth pass.
    U1Out  = U1;
    SqPrev = Sq;
    if (Sq <= THE_CONVERGED)
      return Standard_True;
  }
  // The iteration limit was reached; U1Out may have moved from its start, so the result must be
  // checked before using it.
  return Standard_False;
}
