/*
 * Feeds the approximation with points or partial derivatives of the plate surface along one
 * iso-parametric line per call. The requested U and V orders select which surface derivative is
 * copied into the result array.
 */
#include <GeomPlate_MakeApprox_Eval.hxx>

void GeomPlate_MakeApprox_Eval::Evaluate(Standard_Integer* Dimension, Standard_Real* UStartEnd,
                                         Standard_Real* VStartEnd, Standard_Integer* FavorIso,
                                         Standard_Real* ConstParam, Standard_Integer* NbParams,
                                         Standard_Real* Parameters, Standard_Integer* UOrder,
                                         Standard_Integer* VOrder, Standard_Real* Result,
                                         Standard_Integer* ErrorCode) const
{
  *ErrorCode = 0;
  if (*Dimension != 3)
  {
    *ErrorCode = 1;
    return;
  }
  const int      n       = *NbParams;
  const bool     isUIso  = *FavorIso == 1;
  // FavorIso equal to 1 holds U fixed and varies V; other values do the reverse. The two intervals
  // are swapped to match.
  const double*  aConstI = isUIso ? UStartEnd : VStartEnd;
  const double*  aVarI   = isUIso ? VStartEnd : UStartEnd;
  if (*ConstParam < aConstI[0] || *ConstParam > aConstI[1])
    *ErrorCode = 2;
  // Code 2 reports a parameter outside its interval but does not stop the evaluation.
  for (int i = 0; i < n; ++i)
    if (Parameters[i] < aVarI[0] || Parameters[i] > aVarI[1])
      *ErrorCode = 2;

  for (int i = 0; i < 3 * n; ++i)
    Result[i] = 0.0;

  const int aUOrd = *UOrder, anOrder = *UOrder + *VOrder;
  // The orders are also tested one by one, since -1 and 2 add up to an acceptable 1. Unsupported
  // orders leave the zeros written above.
  if (anOrder < 0 || anOrder > 2 || *UOrder < 0 || *VOrder < 0)
    return;
  gp_Pnt aP;
  gp_Vec aD1U, aD1V, aD2U, aD2V, aD2UV;
  for (int i = 0; i < n; ++i)
  {
    const double U = isUIso ? *ConstParam : Parameters[i];
    const double V = isUIso ? Parameters[i] : *ConstParam;
    gp_XYZ       aVal;
    if (anOrder == 0)
    {
      plateSurface->D0(U, V, aP);
      aVal = aP.XYZ();
    }
    else if (anOrder == 1)
    {
      plateSurface->D1(U, V, aP, aD1U, aD1V);
      aVal = (aUOrd == 1 ? aD1U : aD1V).XYZ();
    }
    else
    {
      plateSurface->D2(U, V, aP, aD1U, aD1V, aD2U, aD2V, aD2UV);
      // With a total order of 2, the U order alone decides: 2 gives dUU, 1 gives dUV and 0 gives
      // dVV.
      aVal = (aUOrd == 2 ? aD2U : aUOrd == 1 ? aD2UV : aD2V).XYZ();
    }
    Result[3 * i]     = aVal.X();
    Result[3 * i + 1] = aVal.Y();
    Result[3 * i + 2] = aVal.Z();
  }
}
