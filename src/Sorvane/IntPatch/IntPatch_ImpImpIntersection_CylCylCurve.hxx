// The intersection curve of two cylinders described by the angle U1 on the
// first one, for the trimmed cylinder/cylinder intersection.  A point of
// cylinder i is Li + Ri (cos Ui Xi + sin Ui Yi) + Vi Zi; their equality
//
//   C1 V1 + C2 V2 = A1 cos U1 + B1 sin U1 + A2 cos U2 + B2 sin U2 + D
//
// (A1 = -R1 X1, B1 = -R1 Y1, A2 = R2 X2, B2 = R2 Y2, C1 = Z1, C2 = -Z2,
// D = L2 - L1) gives V1 and V2 from two of its rows and, from the third,
// cos(U2 - FI2) = B cos(U1 - FI1) + C: line 0 has U2 = FI2 + acos(...),
// line 1 U2 = FI2 - acos(...).  The vectors are kept with their components
// reordered so that rows 1 and 2 are the best conditioned pair.
//
// Besides the record, the helpers that bring periodic parameters and
// intervals into a range, and the U1 values at which the walking lines are
// cut.  Two doubles are equal when they differ by less than the smallest
// normalised double; a value is infinite from 1e100 on.
#ifndef IntPatch_ImpImpIntersection_CylCylCurve_HeaderFile
#define IntPatch_ImpImpIntersection_CylCylCurve_HeaderFile

#include <gp_Cylinder.hxx>
#include <gp_XYZ.hxx>

class IntPatch_ImpImpIntersection_CylCylCurve
{
public:
  // The largest 2 x 2 minor of (Z1, -Z2) in absolute value below which the
  // axes count as parallel.
  static constexpr Standard_Real THE_MIN_DET = 1e-11;

  // Standard_Failure "Error. Exception in divide by zerro (IntCyCyTrim)!!!!"
  // when the axes are (nearly) parallel: the largest minor is below
  // THE_MIN_DET (see LargestMinor).
  Standard_EXPORT IntPatch_ImpImpIntersection_CylCylCurve(const gp_Cylinder& C1, const gp_Cylinder& C2);

  // The signed minor of (Z1, -Z2) that the record solves with.
  Standard_EXPORT static Standard_Real LargestMinor(const gp_Cylinder& C1, const gp_Cylinder& C2);

  // a cos x + b sin x = Amplitude cos(x - Phase), Phase in [0, 2 pi).
  Standard_EXPORT static void CosineForm(const Standard_Real a, const Standard_Real b, Standard_Real& Amplitude,
                                         Standard_Real& Phase);

  // U2 of line K (0 or 1) at U1, not brought into any range; with Delta,
  // also an uncertainty of U2 (0 where the arccosine argument is clamped to
  // +-1).  False for another K.  Standard_DivideByZero
  // "IntPatch_ImpImpIntersection_4, CylCylComputeParameters()" when the
  // uncertainty cannot be computed.
  Standard_EXPORT Standard_Boolean ComputeParameters(const Standard_Real U1, const Standard_Integer K,
                                                     Standard_Real& U2, Standard_Real* Delta = nullptr) const;

  void ComputeVParameters(const Standard_Real U1, const Standard_Real U2, Standard_Real& V1,
                          Standard_Real& V2) const noexcept
  {
    const Standard_Real s1 = Sin(U1), c1 = Cos(U1), s2 = Sin(U2), c2 = Cos(U2);
    V1                     = K21 * s2 + K11 * s1 + L21 * c2 + L11 * c1 + M1;
    V2                     = K22 * s2 + K12 * s1 + L22 * c2 + L12 * c1 + M2;
  }

  Standard_Boolean ComputeLinePoint(const Standard_Real U1, const Standard_Integer K, Standard_Real& U2,
                                    Standard_Real& V1, Standard_Real& V2) const
  {
    if (!ComputeParameters(U1, K, U2))
      return Standard_False;
    ComputeVParameters(U1, U2, V1, V2);
    return Standard_True;
  }

  // Whether U2 of line K grows with U1 at U1; false for another K.
  Standard_EXPORT Standard_Boolean U2Increases(const Standard_Real U1, const Standard_Integer K,
                                               const Standard_Real Period, Standard_Boolean& Result) const;

  // A1 cos U1 + B1 sin U1 + A2 cos U2 + B2 sin U2 + D.
  gp_XYZ RightSide(const Standard_Real U1, const Standard_Real U2) const noexcept
  {
    return A1 * Cos(U1) + B1 * Sin(U1) + A2 * Cos(U2) + B2 * Sin(U2) + D;
  }

  // Shifts U by whole periods into [First, Last] enlarged by Tol; with
  // Forced, a U that already fits moves by a period up (else down) when it
  // still fits then.  False when U cannot be brought in (U is then where the
  // shifting left it).
  Standard_EXPORT static Standard_Boolean FitParameterIntoRange(const Standard_Real First, const Standard_Real Last,
                                                                Standard_Real& U, const Standard_Real Tol,
                                                                const Standard_Real Period,
                                                                const Standard_Boolean Forced = Standard_False);

  // Shifts [Start, End] by whole periods so that its start, else its end,
  // fits [First, Last]; unchanged and false when neither can.
  Standard_EXPORT static Standard_Boolean FitRangeIntoRange(const Standard_Real First, const Standard_Real Last,
                                                            Standard_Real& Start, Standard_Real& End,
                                                            const Standard_Real Tol, const Standard_Real Period);

  // The U1 values, modulo the period, sorted, at which lines are cut: 0,
  // the period, the ends of the U1 box, the seam of the second cylinder and
  // the ends of the U2 box; values closer than Tol are merged.  A holds 10
  // slots set to Precision::Infinite by the caller; Count is the number of
  // values left.
  Standard_EXPORT void ComputeCriticalU1(const Standard_Real U1min, const Standard_Real U1max,
                                         const Standard_Real U2min, const Standard_Real U2max,
                                         const Standard_Real Period, const Standard_Real Tol,
                                         Standard_Integer& Count, Standard_Real A[10]) const;

  // Merges each close pair of sorted values into its middle (the lower slot
  // becomes infinite); true when any was merged.
  Standard_EXPORT static Standard_Boolean MergeCloseValues(Standard_Real* A, const Standard_Integer Count,
                                                           const Standard_Real Tol);

  static void OrderPair(Standard_Real& P, Standard_Real& Q) noexcept
  {
    if (P > Q)
    {
      const Standard_Real t = P;
      P                     = Q;
      Q                     = t;
    }
  }

  gp_XYZ        A1, A2, B1, B2, C1, C2, D;
  Standard_Real K21, K11, L21, L11, M1;
  Standard_Real K22, K12, L22, L12, M2;
  Standard_Real B, C, FI1, FI2;
};

#endif
