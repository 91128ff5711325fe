// The roots in [InfBound, SupBound] of
//   A cos^2 x + 2 B cos x sin x + C cos x + D sin x + E = 0.
//
// At most four roots per period, in increasing order; a root at the lower
// bound is not repeated at the upper bound one period later.  Roots within a
// tiny margin (1e-12 relative) outside the bounds are kept as computed.
// All five coefficients zero: every number is a root (HasInfiniteRoots;
// NbSolutions then raises StdFail_InfiniteSolutions " ").  NbSolutions raises
// StdFail_NotDone " " when the solve is not done (non-finite data, or
// SupBound < InfBound); Value(i) raises Standard_OutOfRange " " for i outside
// 1..NbSolutions, StdFail_NotDone " " when not done.
#ifndef math_TrigonometricFunctionRoots_HeaderFile
#define math_TrigonometricFunctionRoots_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_OStream.hxx>
#include <Standard_Real.hxx>

#include <vector>

class math_TrigonometricFunctionRoots
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_TrigonometricFunctionRoots(const Standard_Real theA, const Standard_Real theB,
                                                  const Standard_Real theC, const Standard_Real theD,
                                                  const Standard_Real theE,
                                                  const Standard_Real theInfBound,
                                                  const Standard_Real theSupBound);

  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_Boolean HasInfiniteRoots() const noexcept { return myInfinite; }

  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT Standard_Real    Value(const Standard_Integer theIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void perform(const Standard_Real theA, const Standard_Real theB, const Standard_Real theC,
               const Standard_Real theD, const Standard_Real theE, const Standard_Real theInf,
               const Standard_Real theSup);

  std::vector<Standard_Real> myRoots;
  Standard_Boolean myDone;
  Standard_Boolean myInfinite;
};

#endif
