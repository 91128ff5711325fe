// The products of the m-th derivatives of the functions of a polynomial
// base, as a vector function of the parameter: for i = 0..M and j = i..M in
// this order, entry k (from 0) is B_i^(m)(t) B_j^(m)(t), M the working
// degree of the base.  Integrated over [-1, 1] it gives the upper triangle
// of the reference matrix of an energy criterion.
#ifndef FEmTool_ElementsOfRefMatrix_HeaderFile
#define FEmTool_ElementsOfRefMatrix_HeaderFile

#include <PLib_Base.hxx>
#include <math_FunctionSet.hxx>

class FEmTool_ElementsOfRefMatrix : public math_FunctionSet
{
public:
  DEFINE_STANDARD_ALLOC

  // theDerOrder in 0..3, else Standard_ConstructionError
  // "FEmTool_ElementsOfRefMatrix".
  Standard_EXPORT FEmTool_ElementsOfRefMatrix(const Handle(PLib_Base)& theBase, const Standard_Integer theDerOrder);

  // 1.
  Standard_EXPORT Standard_Integer NbVariables() const override;

  // (M + 1)(M + 2) / 2.
  Standard_EXPORT Standard_Integer NbEquations() const override;

  // t = theX(theX.Lower()); theF from its lower index (at least
  // NbEquations() entries, else Standard_OutOfRange
  // "FEmTool_ElementsOfRefMatrix::Value").  Always true.
  Standard_EXPORT Standard_Boolean Value(const math_Vector& theX, math_Vector& theF) override;

private:
  Handle(PLib_Base) myBase;
  Standard_Integer  myDerOrder;
  Standard_Integer  myNbEquations;
};

#endif
