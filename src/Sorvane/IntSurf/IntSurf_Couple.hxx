// A pair of indices (a point of a line and a second index); (0, 0) by default.
#ifndef IntSurf_Couple_HeaderFile
#define IntSurf_Couple_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>

class IntSurf_Couple
{
public:
  DEFINE_STANDARD_ALLOC

  IntSurf_Couple() noexcept : firstInteger(0), secondInteger(0) {}

  IntSurf_Couple(const Standard_Integer Index1, const Standard_Integer Index2) noexcept
      : firstInteger(Index1), secondInteger(Index2)
  {
  }

  Standard_Integer First() const noexcept { return firstInteger; }
  Standard_Integer Second() const noexcept { return secondInteger; }

private:
  Standard_Integer firstInteger;
  Standard_Integer secondInteger;
};

#endif
