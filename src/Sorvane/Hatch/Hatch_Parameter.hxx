// One crossing of a hatch line with a trimming line: the parameter on the
// hatch line, whether the hatch line enters the region there, the number of
// the trimming piece and the parameter on it.
#ifndef Hatch_Parameter_HeaderFile
#define Hatch_Parameter_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class Hatch_Parameter
{
public:
  DEFINE_STANDARD_ALLOC

  Hatch_Parameter() noexcept = default;

  Hatch_Parameter(const Standard_Real Par1, const Standard_Boolean Start, const Standard_Integer Index = 0,
                  const Standard_Real Par2 = 0.0) noexcept
      : myPar1(Par1), myStart(Start), myIndex(Index), myPar2(Par2)
  {
  }

  Standard_Real    myPar1  = 0.0;
  Standard_Boolean myStart = Standard_False;
  Standard_Integer myIndex = 0;
  Standard_Real    myPar2  = 0.0;
};

#endif
