// The cells of the approximation grid: one patch per rectangle between
// neighbouring cuts, row after row with U varying fastest (the patch of U
// interval i and V interval j has index i + NU (j - 1)), and the two sorted
// lists of cut parameters, the ends of the domain included.
#ifndef AdvApp2Var_Network_HeaderFile
#define AdvApp2Var_Network_HeaderFile

#include <AdvApp2Var_SequenceOfPatch.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>

class AdvApp2Var_Network
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AdvApp2Var_Network();

  Standard_EXPORT AdvApp2Var_Network(const AdvApp2Var_SequenceOfPatch& Net, const TColStd_SequenceOfReal& TheU,
                                     const TColStd_SequenceOfReal& TheV);

  //! The index of the first patch not approximated.
  Standard_EXPORT Standard_Boolean FirstNotApprox(Standard_Integer& Index) const;

  AdvApp2Var_Patch& ChangePatchByIndex(const Standard_Integer Index) { return myNet.ChangeValue(Index); }

  const AdvApp2Var_Patch& PatchAt(const Standard_Integer UIndex, const Standard_Integer VIndex) const
  {
    return myNet.Value(UIndex + NbPatchInU() * (VIndex - 1));
  }

  //! Cuts every patch of one column (row) at a value strictly inside one
  //! interval of the U (V) cuts.
  Standard_EXPORT void UpdateInU(const Standard_Real CuttingValue);
  Standard_EXPORT void UpdateInV(const Standard_Real CuttingValue);

  //! Gives every patch the largest numbers of coefficients, at least
  //! 2 iu + 2 and 2 iv + 2, which come back in the two counts.
  Standard_EXPORT void SameDegree(const Standard_Integer iu, const Standard_Integer iv, Standard_Integer& ncfu,
                                  Standard_Integer& ncfv);

  Standard_Integer NbPatch() const { return myNet.Length(); }
  Standard_Integer NbPatchInU() const { return myUParameters.Length() - 1; }
  Standard_Integer NbPatchInV() const { return myVParameters.Length() - 1; }
  Standard_Real    UParameter(const Standard_Integer Index) const { return myUParameters.Value(Index); }
  Standard_Real    VParameter(const Standard_Integer Index) const { return myVParameters.Value(Index); }

private:
  AdvApp2Var_SequenceOfPatch myNet;
  TColStd_SequenceOfReal     myUParameters;
  TColStd_SequenceOfReal     myVParameters;
};

#endif
