/*
 * Approximates a function of two parameters along a line where one of them is constant, together
 * with its derivatives across that line. MakeApprox runs the numeric core once per derivative
 * order, gathers the polynomials, errors and sums in arrays with one block per order, and writes
 * the end derivatives into the two end nodes. The iso takes over the new arrays only once every
 * order has been processed without a positive error code. Changing the domain does not mark the
 * result as outdated, so a caller that alters the running range must also call ResetApprox.
 */
#include <AdvApp2Var_Iso.hxx>

#include <AdvApp2Var_ApproxF2var.hxx>
#include <AdvApp2Var_Context.hxx>
#include <AdvApp2Var_Node.hxx>

#include <algorithm>
#include <vector>

AdvApp2Var_Iso::AdvApp2Var_Iso()
    : myType(GeomAbs_IsoU),
      myConstPar(0.5),
      myU0(0.0),
      myU1(1.0),
      myV0(0.0),
      myV1(1.0),
      myPosition(0),
      myExtremOrder(2),
      myDerivOrder(2),
      myNbCoeff(0),
      myApprIsDone(Standard_False),
      myHasResult(Standard_False)
{
}

// The orders are stored by role, not by parameter: myExtremOrder applies along the iso, at its
// ends, and myDerivOrder across it. For a U iso with iu = 1 and iv = 2, they are 2 and 1.
AdvApp2Var_Iso::AdvApp2Var_Iso(const GeomAbs_IsoType type, const Standard_Real cte, const Standard_Real Ufirst,
                               const Standard_Real Ulast, const Standard_Real Vfirst, const Standard_Real Vlast,
                               const Standard_Integer pos, const Standard_Integer iu, const Standard_Integer iv)
    : myType(type),
      myConstPar(cte),
      myU0(Ufirst),
      myU1(Ulast),
      myV0(Vfirst),
      myV1(Vlast),
      myPosition(pos),
      myExtremOrder(type == GeomAbs_IsoU ? iv : iu),
      myDerivOrder(type == GeomAbs_IsoU ? iu : iv),
      myNbCoeff(0),
      myApprIsDone(Standard_False),
      myHasResult(Standard_False)
{
}

// Sets the running range only: V for a U iso, U for a V iso.
void AdvApp2Var_Iso::ChangeDomain(const Standard_Real a, const Standard_Real b)
{
  if (myType == GeomAbs_IsoU)
  {
    myV0 = a;
    myV1 = b;
  }
  else
  {
    myU0 = a;
    myU1 = b;
  }
}

void AdvApp2Var_Iso::ChangeDomain(const Standard_Real a, const Standard_Real b, const Standard_Real c,
                                  const Standard_Real d)
{
  myU0 = a;
  myU1 = b;
  myV0 = c;
  myV1 = d;
}

void AdvApp2Var_Iso::MakeApprox(const AdvApp2Var_Context& Conditions, const Standard_Real U0, const Standard_Real U1,
                                const Standard_Real V0, const Standard_Real V1,
                                const AdvApp2Var_EvaluatorFunc2Var& Func, AdvApp2Var_Node& NodeBegin,
                                AdvApp2Var_Node& NodeEnd)
{
  if (myType != GeomAbs_IsoU && myType != GeomAbs_IsoV)
  {
    return;
  }
  Standard_Integer D = Conditions.TotalDimension(), S = Conditions.TotalNumberSSP();
  // UVFONC(2, 2): U0, U1, V0, V1.
  Standard_Real    aDomain[4] = {U0, U1, V0, V1};
  Standard_Real    aConst     = myConstPar;
  // At most one piece is allowed, since the result must be a single polynomial over the whole
  // running range.
  Standard_Integer E = myExtremOrder, K = myDerivOrder, aMaxPieces = 1;
  // The running direction: V for a U iso (code 1), U for a V iso (code 2).
  const Standard_Boolean anInV   = myType == GeomAbs_IsoU;
  Standard_Integer       anIso   = anInV ? 1 : 2;
  Standard_Integer       aJacDeg = anInV ? Conditions.VJacDeg() : Conditions.UJacDeg();
  Standard_Integer       L       = anInV ? Conditions.VLimit() : Conditions.ULimit();
  const Handle(TColStd_HArray1OfReal) aRoots = anInV ? Conditions.VRoots() : Conditions.URoots();
  Standard_Real aCuts[2] = {T0(), T1()};
  // The iso's own range replaces the running bounds passed by the caller, so only the bounds
  // across the iso are taken from the arguments: U0 and U1 for a U iso, V0 and V1 for a V iso.
  aDomain[anInV ? 2 : 0] = T0();
  aDomain[anInV ? 3 : 1] = T1();
  Standard_Integer R     = 0;
  // With constraints at the ends (E >= 0), two entries of the root array are not counted: an array
  // of 10 gives R = 8.
  R = aRoots->Length() - (E >= 0 ? 2 : 0);

  // Tolerances: the frontier one for a side iso, the cutting one inside.
  std::vector<Standard_Real> aTol(static_cast<std::size_t>(S));
  for (Standard_Integer i = 1; i <= S; ++i)
  {
    aTol[i - 1] = myPosition >= 1 && myPosition <= 4 ? Conditions.FToler()->Value(i, myPosition)
                                                     : Conditions.CToler()->Value(i, 1);
  }
  // Every sub-space of the grid's function is three-dimensional.
  std::vector<Standard_Integer> aDims(static_cast<std::size_t>(S), 3);

  // Size of the block of one derivative order in the sum and difference tables. With R = 8 and D =
  // 3 it is (4 + 1) * 3 = 15, so K = 2 needs 45 values.
  const Standard_Integer        aSumSize = (R / 2 + 1) * D;
  // New arrays are filled instead of those the iso already holds, so a failure part way leaves the
  // earlier ones intact.
  Handle(TColStd_HArray1OfReal) aCoeffs  = new TColStd_HArray1OfReal(1, (K + 1) * D * L, 0.0);
  Handle(TColStd_HArray1OfReal) aSums    = new TColStd_HArray1OfReal(1, (K + 1) * aSumSize, 0.0);
  Handle(TColStd_HArray1OfReal) aDiffs   = new TColStd_HArray1OfReal(1, (K + 1) * aSumSize, 0.0);
  Handle(TColStd_HArray2OfReal) aMax     = new TColStd_HArray2OfReal(1, S, 1, K + 1, 0.0);
  Handle(TColStd_HArray2OfReal) aMoy     = new TColStd_HArray2OfReal(1, S, 1, K + 1, 0.0);
  // E + 1 orders are read back below; the extra one keeps the buffers from being empty when E is
  // -1.
  std::vector<Standard_Real>    aStart(static_cast<std::size_t>((E + 2) * D)), anEnd(aStart.size());
  std::vector<Standard_Real>    anErrMax(static_cast<std::size_t>(S)), anErrMoy(static_cast<std::size_t>(S));
  Standard_Integer              aResultCount = 0, anOutcome = 0;
  for (Standard_Integer j = 0; j <= K; ++j)
  {
    // The core takes its arguments by address, so it receives a copy of the loop counter.
    Standard_Integer aCount = 0, aNbPieces = 0, aCode = 0, anOrder = j;
    // Each order writes to its own block. With D = 3 and L = 10, the coefficients of order 1 start
    // at index 31.
    AdvApp2Var_ApproxF2var::mma2fnc_(&D, &S, aDims.data(), aDomain, Func, &aConst, &anIso, &R,
                                     &aRoots->ChangeValue(1), &E, &anOrder, &aJacDeg, &aMaxPieces, &L, aTol.data(),
                                     &aCount, &aCoeffs->ChangeValue(1 + j * D * L), &aNbPieces,
                                     &aSums->ChangeValue(1 + j * aSumSize), &aDiffs->ChangeValue(1 + j * aSumSize),
                                     aStart.data(), anEnd.data(), aCuts, anErrMax.data(), anErrMoy.data(), &aCode);
    // A positive code abandons the whole iso. The end nodes may already hold the points of lower
    // orders.
    if (aCode > 0)
    {
      myApprIsDone = Standard_False;
      myHasResult  = Standard_False;
      return;
    }
    // One count serves all orders, so it must be the largest: 6, 8 and 7 coefficients give 8.
    aResultCount = std::max(aResultCount, aCount);
    if (aCode == -1)
    {
      // The results are kept, but a single order with this code is enough to leave the iso not
      // approximated.
      anOutcome = -1;
    }
    // End derivatives of orders 0..E along the iso, first three components.
    for (Standard_Integer k = 0; k <= E; ++k)
    {
      Standard_Real aBegin[3] = {0.0, 0.0, 0.0}, aLast[3] = {0.0, 0.0, 0.0};
      // Components missing when D is below 3 stay zero.
      for (Standard_Integer d = 0; d < std::min(D, 3); ++d)
      {
        aBegin[d] = aStart[static_cast<std::size_t>(D * k + d)];
        aLast[d]  = anEnd[static_cast<std::size_t>(D * k + d)];
      }
      const gp_Pnt aP1(aBegin[0], aBegin[1], aBegin[2]), aP2(aLast[0], aLast[1], aLast[2]);
      // SetPoint takes the U order first. On a V iso the order k along the iso is the U order; on
      // a U iso it is the V order, so the indices swap.
      if (anIso == 2)
      {
        NodeBegin.SetPoint(k, j, aP1);
        NodeEnd.SetPoint(k, j, aP2);
      }
      else
      {
        NodeBegin.SetPoint(j, k, aP1);
        NodeEnd.SetPoint(j, k, aP2);
      }
    }
    for (Standard_Integer i = 1; i <= S; ++i)
    {
      aMax->SetValue(i, j + 1, anErrMax[static_cast<std::size_t>(i - 1)]);
      aMoy->SetValue(i, j + 1, anErrMoy[static_cast<std::size_t>(i - 1)]);
    }
  }
  // The two flags differ after code -1: a result exists, but the approximation does not count as
  // done.
  myApprIsDone = anOutcome == 0;
  myHasResult  = Standard_True;
  myEquation   = aCoeffs;
  myNbCoeff    = aResultCount;
  myMaxErrors  = aMax;
  myMoyErrors  = aMoy;
  mySomTab     = aSums;
  myDifTab     = aDiffs;
}
