// Cuts an interval at the parameters where the function is known to be less
// regular, else in its middle.
//
// Value(a, b, cut), with m = (a + b) / 2:
//   1. among the recommended parameters strictly inside (a, b) (by more than
//      Precision::PConfusion()), the one nearest to m;
//   2. else, among the preferred parameters lying at least
//      (b - a) / (2 * weight) from both ends, the one nearest to m (none
//      when the weight is not above 1);
//   3. else m.
// The answer is false, m being written, for an interval shorter than twice
// Precision::PConfusion().
//
// Callers typically pass the bounds of the function's intervals of
// continuity C2 as recommended cuts, those of continuity C3 as preferred
// cuts, and the weight 5.
#ifndef AdvApprox_PrefAndRec_HeaderFile
#define AdvApprox_PrefAndRec_HeaderFile

#include <AdvApprox_Cutting.hxx>
#include <TColStd_Array1OfReal.hxx>

class AdvApprox_PrefAndRec : public AdvApprox_Cutting
{
public:
  DEFINE_STANDARD_ALLOC

  // Both arrays are copied.
  Standard_EXPORT AdvApprox_PrefAndRec(const TColStd_Array1OfReal& theRecommendedCut,
                                       const TColStd_Array1OfReal& thePreferredCut,
                                       const Standard_Real         theWeight);

  Standard_EXPORT Standard_Boolean Value(const Standard_Real theA,
                                         const Standard_Real theB,
                                         Standard_Real&      theCuttingValue) const override;

private:
  TColStd_Array1OfReal myRecCutting;
  TColStd_Array1OfReal myPrefCutting;
  Standard_Real        myWeight;
};

#endif
