// The two local solvers of the walk along the intersection curve of two
// cylinders (IntPatch_ImpImpIntersection_CylCylCurve): the U1 step after
// which V1 or V2 has changed by a given amount, from the equations
// linearised at the current point, and the U1 at which a line meets a given
// height, by Newton iterations on the exact equations.  Failures are
// reported by false; nothing is raised.
#ifndef IntPatch_ImpImpIntersection_CylCylSteps_HeaderFile
#define IntPatch_ImpImpIntersection_CylCylSteps_HeaderFile

#include <IntPatch_ImpImpIntersection_CylCylCurve.hxx>

class IntPatch_ImpImpIntersection_CylCylSteps
{
public:
  // The equations linearised at (U1, U2): a move (dU1, dU2) to the heights
  // V1', V2' satisfies Col[0] V1' + Col[1] V2' + Col[2] dU1 + Col[3] dU2 =
  // Col[4], with Col[0] = C1, Col[1] = C2, Col[2] = A1 sin U1 - B1 cos U1,
  // Col[3] = A2 sin U2 - B2 cos U2 and Col[4] the right side at (U1, U2).
  struct Linearised
  {
    gp_XYZ Col[5];

    Standard_EXPORT Linearised(const IntPatch_ImpImpIntersection_CylCylCurve& Curve, const Standard_Real U1,
                               const Standard_Real U2);
    Linearised() noexcept {}
  };

  // det[A, B, C] of three columns.
  static Standard_Real Det(const gp_XYZ& A, const gp_XYZ& B, const gp_XYZ& C) noexcept
  {
    return A.Dot(B.Crossed(C));
  }

  // The non-negative U1 step after which V1 has moved by DV1 or V2 by DV2
  // (in the direction each moves), the smaller one; false when none is
  // found.
  Standard_EXPORT static Standard_Boolean ComputeStepToVBounds(const Linearised& M, const Standard_Real V1,
                                                               const Standard_Real V2, const Standard_Real DV1,
                                                               const Standard_Real DV2, Standard_Real& Step);

  // V1t becomes V1Down when V1 decreases as U1 grows, V2t likewise.
  Standard_EXPORT static void ChooseVTargets(const Linearised& M, const Standard_Real V1Down,
                                             const Standard_Real V2Down, Standard_Real& V1t, Standard_Real& V2t);

  // |dU1| of the system W (x, dU1, dU2) = R by Cramer's rule; false when
  // |det W| is at most 1e-11.
  Standard_EXPORT static Standard_Boolean SolveForU1Step(const gp_XYZ W[3], const gp_XYZ& R, Standard_Real& Result);

  // The U1 near U1 at which height Index (1: V1, 2: V2) of the curve equals
  // Vb, Vo and U2 being the starting other height and U2.
  Standard_EXPORT static Standard_Boolean FindU1OnVBound(const Standard_Integer Index,
                                                         const IntPatch_ImpImpIntersection_CylCylCurve& Curve,
                                                         const Standard_Real Vb, Standard_Real Vo, Standard_Real U2,
                                                         Standard_Real U1, Standard_Real& U1Out);
};

#endif
