// The sample points at which the all-roots search evaluates a function:
// NbPoints() parameters between the bounds A and B.
//
// GetParameter(i), i from 1 to NbPoints(), is virtual: a derived sample may
// place its points as it likes, even out of order; the searches read the
// parameters only through it.  The base spaces them evenly from A (i = 1)
// to B (i = NbPoints()); a sample of one point holds the middle of [A, B].
// An index outside 1..NbPoints() raises Standard_OutOfRange.
//
// Objects are not destroyed through a pointer to this base.
#ifndef math_FunctionSample_HeaderFile
#define math_FunctionSample_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

class math_FunctionSample
{
public:
  DEFINE_STANDARD_ALLOC

  // A count below 1 raises Standard_ConstructionError.
  Standard_EXPORT math_FunctionSample(const Standard_Real theA, const Standard_Real theB,
                                      const Standard_Integer theN);

  // The bounds given at construction.
  Standard_EXPORT virtual void Bounds(Standard_Real& theA, Standard_Real& theB) const;

  Standard_EXPORT virtual Standard_Real GetParameter(const Standard_Integer theIndex) const;

  Standard_Integer NbPoints() const noexcept { return myN; }

private:
  Standard_Real    myA;
  Standard_Real    myB;
  Standard_Integer myN;
};

#endif
