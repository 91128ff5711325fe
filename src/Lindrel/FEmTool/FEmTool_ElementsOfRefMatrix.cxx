/*
 * Supplies the integrand of a reference matrix: a call evaluates the base up to the chosen
 * derivative order at one parameter and multiplies the highest-order row with itself. The
 * constructor fixes the order and the number of products, and Value checks the output length
 * against that number before writing.
 */
#include <FEmTool_ElementsOfRefMatrix.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

FEmTool_ElementsOfRefMatrix::FEmTool_ElementsOfRefMatrix(const Handle(PLib_Base)& theBase,
                                                         const Standard_Integer   theDerOrder)
    : myBase(theBase), myDerOrder(theDerOrder), myNbEquations(0)
{
  if (theDerOrder < 0 || theDerOrder > 3)
    Standard_ConstructionError::Raise("FEmTool_ElementsOfRefMatrix");
  const Standard_Integer aM = theBase->WorkDegree();
  // The products are symmetric in i and j, so only pairs with j >= i count: M = 2 gives 6.
  myNbEquations             = (aM + 1) * (aM + 2) / 2;
}

Standard_Integer FEmTool_ElementsOfRefMatrix::NbVariables() const
{
  return 1;
}

Standard_Integer FEmTool_ElementsOfRefMatrix::NbEquations() const
{
  return myNbEquations;
}

Standard_Boolean FEmTool_ElementsOfRefMatrix::Value(const math_Vector& theX, math_Vector& theF)
{
  if (theF.Length() < myNbEquations)
    Standard_OutOfRange::Raise("FEmTool_ElementsOfRefMatrix::Value");
  const Standard_Integer aM = myBase->WorkDegree();
  const Standard_Real    t  = theX(theX.Lower());

  // Four rows of M + 1 values: the orders 0..m, the last row asked holding
  // the derivatives of order m.
  std::vector<Standard_Real> aStore(static_cast<size_t>(4 * (aM + 1)));
  // The four arrays are views on rows of aStore, which must outlive them. The base fills the lower
  // orders as well, though only the row aBasis points to is used.
  TColStd_Array1OfReal       aB0(aStore[0], 0, aM), aB1(aStore[aM + 1], 0, aM), aB2(aStore[2 * (aM + 1)], 0, aM),
    aB3(aStore[3 * (aM + 1)], 0, aM);
  const TColStd_Array1OfReal* aBasis = &aB0;
  switch (myDerOrder)
  {
    case 0:
      myBase->D0(t, aB0);
      break;
    case 1:
      myBase->D1(t, aB0, aB1);
      aBasis = &aB1;
      break;
    case 2:
      myBase->D2(t, aB0, aB1, aB2);
      aBasis = &aB2;
      break;
    default:
      myBase->D3(t, aB0, aB1, aB2, aB3);
      aBasis = &aB3;
      break;
  }
  Standard_Integer k = theF.Lower();
  // For M = 2 the pairs come out as 00, 01, 02, 11, 12, 22.
  for (Standard_Integer i = 0; i <= aM; ++i)
    for (Standard_Integer j = i; j <= aM; ++j)
      theF(k++) = (*aBasis)(i) * (*aBasis)(j);
  return Standard_True;
}
