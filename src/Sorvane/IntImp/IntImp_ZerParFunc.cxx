/*
 * Expresses the meeting of two surfaces as three equations, S1 - S2 = 0 in X, Y and Z, in the
 * three parameters left free when one of U1, V1, U2, V2 is fixed. ComputeParameters must come
 * first: it selects the fixed parameter and prepares the start, bounds and tolerances for a root
 * finder. The finder's evaluations leave points and partial derivatives in the object, and
 * IsTangent reads these to judge the root. The direction methods then combine them with the
 * tangent that IsTangent stored.
 */
#include <IntImp_ZerParFunc.hxx>

#include <IntImp_ComputeTangence.hxx>
#include <Precision.hxx>
#include <StdFail_UndefinedDerivative.hxx>
#include <Standard_ConstructionError.hxx>

IntImp_ZerParFunc::IntImp_ZerParFunc()
    : surf1(nullptr), surf2(nullptr), f{0.0, 0.0, 0.0}, tangent(Standard_False), tgduv{0.0, 0.0, 0.0, 0.0},
      chxIso(IntImp_ConstU1), paramConst(0.0), ua0(0.0), va0(0.0), ua1(0.0), va1(0.0), ub0(0.0), vb0(0.0),
      ub1(0.0), vb1(0.0), ures1(0.0), ures2(0.0), vres1(0.0), vres2(0.0)
{
  Standard_ConstructionError::Raise(" Empty Constructor : IntImp_ZerParFunc");
}

// Keeps the addresses of the two handles, not copies, so the caller's handles must outlive this
// object.
IntImp_ZerParFunc::IntImp_ZerParFunc(const Handle(Adaptor3d_HSurface)& S1, const Handle(Adaptor3d_HSurface)& S2)
    : surf1(&S1), surf2(&S2), f{0.0, 0.0, 0.0}, tangent(Standard_False), tgduv{0.0, 0.0, 0.0, 0.0},
      chxIso(IntImp_ConstU1), paramConst(0.0), ua0(0.0), va0(0.0), ua1(0.0), va1(0.0), ub0(0.0), vb0(0.0),
      ub1(0.0), vb1(0.0), ures1(0.0), ures2(0.0), vres1(0.0), vres2(0.0)
{
  // Null handles make a function that is never evaluated (the empty solver).
  if (S1.IsNull() || S2.IsNull())
    return;
  // Bounds and resolutions are read once, so a later change to a surface's range is not seen by
  // ComputeParameters.
  ua0   = S1->FirstUParameter();
  va0   = S1->FirstVParameter();
  ua1   = S1->LastUParameter();
  va1   = S1->LastVParameter();
  ub0   = S2->FirstUParameter();
  vb0   = S2->FirstVParameter();
  ub1   = S2->LastUParameter();
  vb1   = S2->LastVParameter();
  ures1 = S1->UResolution(Precision::Confusion());
  vres1 = S1->VResolution(Precision::Confusion());
  ures2 = S2->UResolution(Precision::Confusion());
  vres2 = S2->VResolution(Precision::Confusion());
}

// Rebuilds the four parameters from the three unknowns, which keep the order U1, V1, U2, V2 with
// the fixed one left out. With U2 fixed at 0.5, X = (0.1, 0.2, 0.3) means S1(0.1, 0.2) and S2(0.5,
// 0.3).
void IntImp_ZerParFunc::evaluate(const math_Vector& X, const Standard_Boolean theWithD1)
{
  const Standard_Integer aL = X.Lower();
  const Standard_Real    x1 = X(aL), x2 = X(aL + 1), x3 = X(aL + 2);
  Standard_Real          u1, v1, u2, v2;
  switch (chxIso)
  {
    case IntImp_ConstU1:
      u1 = paramConst, v1 = x1, u2 = x2, v2 = x3;
      break;
    case IntImp_ConstV1:
      u1 = x1, v1 = paramConst, u2 = x2, v2 = x3;
      break;
    case IntImp_ConstU2:
      u1 = x1, v1 = x2, u2 = paramConst, v2 = x3;
      break;
    case IntImp_ConstV2:
      u1 = x1, v1 = x2, u2 = x3, v2 = paramConst;
      break;
    default:
      return;
  }
  if (theWithD1)
  {
    (*surf1)->D1(u1, v1, pntsol1, dpuv[0], dpuv[1]);
    (*surf2)->D1(u2, v2, pntsol2, dpuv[2], dpuv[3]);
  }
  else
  {
    // The partial derivatives keep the values of an earlier evaluation here, so the Jacobian may
    // be filled only after an evaluation with theWithD1 true.
    pntsol1 = (*surf1)->Value(u1, v1);
    pntsol2 = (*surf2)->Value(u2, v2);
  }
  f[0] = pntsol1.X() - pntsol2.X();
  f[1] = pntsol1.Y() - pntsol2.Y();
  f[2] = pntsol1.Z() - pntsol2.Z();
}

void IntImp_ZerParFunc::fillValue(math_Vector& F) const
{
  // The last entry checked for all (the raise of a vector too short), then
  // the three stored.
  Standard_Real* aF = &F(F.Lower() + 2) - 2;
  aF[0]             = f[0];
  aF[1]             = f[1];
  aF[2]             = f[2];
}

// Column j is the derivative of S1 - S2 by unknown j, hence the minus sign on the partials of S2.
// The columns must follow the same order as the unknowns in evaluate: with V2 fixed they are
// dS1/dU, dS1/dV and -dS2/dU.
void IntImp_ZerParFunc::fillJacobian(math_Matrix& D) const
{
  gp_Vec aCol[3];
  switch (chxIso)
  {
    case IntImp_ConstU1:
      aCol[0] = dpuv[1], aCol[1] = -dpuv[2], aCol[2] = -dpuv[3];
      break;
    case IntImp_ConstV1:
      aCol[0] = dpuv[0], aCol[1] = -dpuv[2], aCol[2] = -dpuv[3];
      break;
    case IntImp_ConstU2:
      aCol[0] = dpuv[0], aCol[1] = dpuv[1], aCol[2] = -dpuv[3];
      break;
    case IntImp_ConstV2:
      aCol[0] = dpuv[0], aCol[1] = dpuv[1], aCol[2] = -dpuv[2];
      break;
  }
  // The last entry checked for all (the raise of a matrix too small), then
  // the nine stored by rows.
  const Standard_Integer aR = D.LowerRow(), aC = D.LowerCol();
  static_cast<void>(D(aR + 2, aC + 2));
  Standard_Real* const   aD      = D.ChangeData();
  // The stride is the matrix's own column count, so a matrix wider than three still gets its rows
  // in the right place.
  const Standard_Integer aStride = D.ColNumber();
  for (Standard_Integer j = 0; j < 3; ++j)
  {
    aD[j]               = aCol[j].X();
    aD[aStride + j]     = aCol[j].Y();
    aD[2 * aStride + j] = aCol[j].Z();
  }
}

Standard_Boolean IntImp_ZerParFunc::Value(const math_Vector& X, math_Vector& F)
{
  evaluate(X, Standard_False);
  fillValue(F);
  return Standard_True;
}

Standard_Boolean IntImp_ZerParFunc::Derivatives(const math_Vector& X, math_Matrix& D)
{
  evaluate(X, Standard_True);
  fillJacobian(D);
  return Standard_True;
}

Standard_Boolean IntImp_ZerParFunc::Values(const math_Vector& X, math_Vector& F, math_Matrix& D)
{
  // A single evaluation with derivatives serves both the residual and the Jacobian.
  evaluate(X, Standard_True);
  fillValue(F);
  fillJacobian(D);
  return Standard_True;
}

void IntImp_ZerParFunc::ComputeParameters(const IntImp_ConstIsoparametric ChoixIso, const TColStd_Array1OfReal& Param,
                                          math_Vector& UVap, math_Vector& BornInf, math_Vector& BornSup,
                                          math_Vector& Tolerance)
{
  chxIso                    = ChoixIso;
  const Standard_Integer aP = Param.Lower();
  const Standard_Real    aLow[4]  = {ua0, va0, ub0, vb0};
  const Standard_Real    aHigh[4] = {ua1, va1, ub1, vb1};
  const Standard_Real    aRes[4]  = {ures1, vres1, ures2, vres2};
  // Used as an index into the arrays above, which relies on the enumerators running from 0 to 3 in
  // the order U1, V1, U2, V2.
  const Standard_Integer aFixed   = static_cast<Standard_Integer>(ChoixIso);
  paramConst                      = Param(aP + aFixed);
  // The last of the three entries of each vector checked for all (the raise
  // of a vector too short), then the entries stored.
  Standard_Real* const aUV  = &UVap(UVap.Lower() + 2) - 2;
  Standard_Real* const aInf = &BornInf(BornInf.Lower() + 2) - 2;
  Standard_Real* const aSup = &BornSup(BornSup.Lower() + 2) - 2;
  Standard_Real* const aTol = &Tolerance(Tolerance.Lower() + 2) - 2;
  const Standard_Real* aPar = &Param(aP + 3) - 3;
  Standard_Integer     n    = 0;
  // With V1 fixed and Param = (0.2, 0.5, 0.3, 0.7), paramConst is 0.5 and the start is (0.2, 0.3,
  // 0.7); n advances only for free parameters.
  for (Standard_Integer k = 0; k < 4; ++k)
  {
    if (k == aFixed)
      continue;
    aUV[n]                 = aPar[k];
    // A margin of 1% at each end lets the finder step a little past an edge: [0, 2] becomes
    // [-0.02, 2.02].
    const Standard_Real aD = 0.01 * (aHigh[k] - aLow[k]);
    aInf[n]                = aLow[k] - aD;
    aSup[n]                = aHigh[k] + aD;
    aTol[n]                = aRes[k];
    ++n;
  }
}

// Evaluates nothing itself: it judges the derivatives of the last evaluation that computed them,
// so it belongs right after the solve that gave UVap.
Standard_Boolean IntImp_ZerParFunc::IsTangent(const math_Vector& UVap, TColStd_Array1OfReal& Param,
                                              IntImp_ConstIsoparametric& BestChoix)
{
  const Standard_Integer aP     = Param.Lower();
  // Read before chxIso may change below, since UVap is laid out for the parameter fixed during the
  // solve.
  const Standard_Integer aFixed = static_cast<Standard_Integer>(chxIso);
  Standard_Integer       n      = UVap.Lower();
  for (Standard_Integer k = 0; k < 4; ++k)
    Param(aP + k) = k == aFixed ? paramConst : UVap(n++);
  const Standard_Real       anEps[4] = {ures1, vres1, ures2, vres2};
  IntImp_ConstIsoparametric aTabIso[4];
  tangent = IntImp_ComputeTangence(dpuv, anEps, tgduv, aTabIso);
  // Changes the code but not paramConst, so ComputeParameters must run again before the next
  // evaluation. At a tangent point the code of the solve is kept and returned.
  if (!tangent)
    chxIso = aTabIso[0];
  BestChoix = chxIso;
  return tangent;
}

gp_Dir IntImp_ZerParFunc::Direction() const
{
  if (tangent)
    StdFail_UndefinedDerivative::Raise("");
  // Carries the tangent from the parameters of S1 into space. With S1 partials (1,0,0), (0,1,0)
  // and S2 partials (1,0,0), (0,0,1), tgduv is (1, 0, 1, 0) and the direction is (1, 0, 0). Before
  // IsTangent has run, tgduv is zero and gp_Dir raises.
  return gp_Dir(dpuv[0] * tgduv[0] + dpuv[1] * tgduv[1]);
}

gp_Dir2d IntImp_ZerParFunc::DirectionOnS1() const
{
  if (tangent)
    StdFail_UndefinedDerivative::Raise("");
  // Normalised in the parameter plane, so the speed is lost: (3, 4) becomes (0.6, 0.8).
  return gp_Dir2d(tgduv[0], tgduv[1]);
}

gp_Dir2d IntImp_ZerParFunc::DirectionOnS2() const
{
  if (tangent)
    StdFail_UndefinedDerivative::Raise("");
  return gp_Dir2d(tgduv[2], tgduv[3]);
}
