// Package functions of the geometry-level surface intersection.
#ifndef GeomInt_HeaderFile
#define GeomInt_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

class GeomInt
{
public:
  DEFINE_STANDARD_ALLOC

  // Moves Par by a whole number of periods towards [ParMin, ParMax] when it
  // lies more than Eps outside: NewPar = Par + Offset, Offset a multiple of
  // Period truncated toward zero, so that a parameter below the range lands
  // in (ParMax - Period, ParMax] and one above it in [ParMin, ParMin +
  // Period).  Answers whether the offset is positive (a move upward).  A
  // parameter within Eps of the range, or a Period that is not positive,
  // is left as it is (Offset 0, false).
  Standard_EXPORT static Standard_Boolean AdjustPeriodic(const Standard_Real Par, const Standard_Real ParMin,
                                                         const Standard_Real ParMax, const Standard_Real Period,
                                                         Standard_Real& NewPar, Standard_Real& Offset,
                                                         const Standard_Real Eps = 0.0);
};

#endif
