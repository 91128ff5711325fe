// Ascending order of reals, for the sorts of SortTools.
#ifndef TCollection_CompareOfReal_HeaderFile
#define TCollection_CompareOfReal_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

// Stateless comparisons with no tolerance: 0.1 + 0.2 and 0.3 are not equal here. If either value
// is NaN, all three tests return false, so a sort gets no consistent order from such data.
class TCollection_CompareOfReal
{
public:
  DEFINE_STANDARD_ALLOC

  TCollection_CompareOfReal() noexcept {}

  Standard_Boolean IsLower(const Standard_Real theLeft, const Standard_Real theRight) const noexcept
  {
    return theLeft < theRight;
  }
  Standard_Boolean IsGreater(const Standard_Real theLeft, const Standard_Real theRight) const noexcept
  {
    return theLeft > theRight;
  }
  Standard_Boolean IsEqual(const Standard_Real theLeft, const Standard_Real theRight) const noexcept
  {
    return theLeft == theRight;
  }
};

#endif
