/*
 * Refines the grid while keeping the patch sequence in step with the two lists of cuts. A cut
 * first enters its list, so that the counts taken from the lists already describe the refined
 * grid; only then are the crossed patches shortened and their other halves inserted.
 */
#include <AdvApp2Var_Network.hxx>

#include <algorithm>

AdvApp2Var_Network::AdvApp2Var_Network() {}

AdvApp2Var_Network::AdvApp2Var_Network(const AdvApp2Var_SequenceOfPatch& Net, const TColStd_SequenceOfReal& TheU,
                                       const TColStd_SequenceOfReal& TheV)
    : myNet(Net),
      myUParameters(TheU),
      myVParameters(TheV)
{
}

// Index is written only when the answer is true; otherwise the caller's value stays as it was.
Standard_Boolean AdvApp2Var_Network::FirstNotApprox(Standard_Integer& Index) const
{
  for (Standard_Integer i = 1; i <= myNet.Length(); ++i)
  {
    if (!myNet.Value(i).IsApproximated())
    {
      Index = i;
      return Standard_True;
    }
  }
  return Standard_False;
}

namespace
{
// Inserts the value before the first parameter not below it; its index.
Standard_Integer insertCut(TColStd_SequenceOfReal& theParameters, const Standard_Real theValue)
{
  Standard_Integer i = 1;
  // The search has no end test: the value must lie below the last parameter, and above the first
  // so that an interval precedes position i.
  while (theParameters.Value(i) < theValue)
  {
    ++i;
  }
  theParameters.InsertBefore(i, theValue);
  return i;
}
} // namespace

void AdvApp2Var_Network::UpdateInU(const Standard_Real CuttingValue)
{
  const Standard_Integer i = insertCut(myUParameters, CuttingValue);
  const Standard_Integer NU = NbPatchInU();
  for (Standard_Integer j = 1; j <= NbPatchInV(); ++j)
  {
    // NU already counts the new column, and the rows before j have been widened to it. With U cuts
    // 0, 1, 2 and a cut at 0.5, i = 2 and NU = 3: row 1 splits patch 1, row 2 patch 4.
    const Standard_Integer anIndex = NU * (j - 1) + i - 1;
    AdvApp2Var_Patch       aPatch  = myNet.Value(anIndex);
    aPatch.ChangeDomain(aPatch.U0(), CuttingValue, aPatch.V0(), aPatch.V1());
    aPatch.ResetApprox();
    myNet.SetValue(anIndex, aPatch);
    AdvApp2Var_Patch aNew(CuttingValue, myUParameters.Value(i + 1), myVParameters.Value(j), myVParameters.Value(j + 1),
                          aPatch.UOrder(), aPatch.VOrder());
    aNew.ResetApprox();
    myNet.InsertAfter(anIndex, aNew);
  }
}

void AdvApp2Var_Network::UpdateInV(const Standard_Real CuttingValue)
{
  const Standard_Integer i = insertCut(myVParameters, CuttingValue);
  const Standard_Integer NU = NbPatchInU();
  Standard_Integer       iu = 0, iv = 0;
  for (Standard_Integer k = 1; k <= NU; ++k)
  {
    const Standard_Integer anIndex = NU * (i - 2) + k;
    AdvApp2Var_Patch       aPatch  = myNet.Value(anIndex);
    aPatch.ChangeDomain(aPatch.U0(), aPatch.U1(), aPatch.V0(), CuttingValue);
    aPatch.ResetApprox();
    myNet.SetValue(anIndex, aPatch);
    iu = aPatch.UOrder();
    iv = aPatch.VOrder();
  }
  for (Standard_Integer k = 1; k <= NU; ++k)
  {
    AdvApp2Var_Patch aNew(myUParameters.Value(k), myUParameters.Value(k + 1), CuttingValue, myVParameters.Value(i + 1),
                          iu, iv);
    aNew.ResetApprox();
    // With NU = 3 and i = 2 the new row takes indices 4, 5 and 6 in turn, pushing later rows up.
    myNet.InsertAfter(NU * (i - 1) + k - 1, aNew);
  }
}

void AdvApp2Var_Network::SameDegree(const Standard_Integer iu, const Standard_Integer iv, Standard_Integer& ncfu,
                                    Standard_Integer& ncfv)
{
  // Matching iu + 1 derivatives at both ends takes 2 (iu + 1) coefficients, e.g. 4 for iu = 1.
  ncfu = 2 * iu + 2;
  ncfv = 2 * iv + 2;
  for (Standard_Integer i = 1; i <= myNet.Length(); ++i)
  {
    ncfu = std::max(ncfu, myNet.Value(i).NbCoeffInU());
    ncfv = std::max(ncfv, myNet.Value(i).NbCoeffInV());
  }
  for (Standard_Integer i = 1; i <= myNet.Length(); ++i)
  {
    AdvApp2Var_Patch aPatch = myNet.Value(i);
    aPatch.ChangeNbCoeff(ncfu, ncfv);
    myNet.SetValue(i, aPatch);
  }
}
