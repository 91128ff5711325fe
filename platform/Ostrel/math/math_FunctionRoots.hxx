// All the roots of a function with derivative in [A, B], searched from
// NbSample evenly spaced samples (both bounds included).
//
// Between two consecutive samples a root is searched when the values have
// opposite signs (one root, to EpsX), or when they have the same sign while
// the derivatives show that |F| has a minimum in between: that minimum is
// located (to EpsX); a change of sign there gives two roots, and a value
// within EpsF of zero one (touching) root.  A sample where F is exactly zero
// is a root.  Each root is reported once, in increasing order.  The
// argument K is not used.
//
// When |F| <= EpsNull at every sample the function counts as null over the
// whole interval: the search is done, IsAllNull answers true and no root is
// reported.  The search is not done when no sample can be evaluated;
// intervals next to a sample that cannot be evaluated are skipped.
//
// For every root accepted the function's last evaluation is at the root and
// its GetStateNumber is called once, right after it; StateNumber(i) is the
// number it answered.  IsAllNull, NbSolutions, Value and StateNumber raise
// StdFail_NotDone when not done; Value and StateNumber raise
// Standard_RangeError for an index outside 1..NbSolutions.
#ifndef math_FunctionRoots_HeaderFile
#define math_FunctionRoots_HeaderFile

#include <math_FunctionWithDerivative.hxx>

#include <Standard_OStream.hxx>

#include <vector>

class math_FunctionRoots
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_FunctionRoots(math_FunctionWithDerivative& theF, const Standard_Real theA,
                                     const Standard_Real theB, const Standard_Integer theNbSample,
                                     const Standard_Real theEpsX = 0.0, const Standard_Real theEpsF = 0.0,
                                     const Standard_Real theEpsNull = 0.0, const Standard_Real theK = 0.0);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Boolean IsAllNull() const;
  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT Standard_Real    Value(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer StateNumber(const Standard_Integer theIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  std::vector<Standard_Real>    myRoots;
  std::vector<Standard_Integer> myStates;
  Standard_Boolean              myDone;
  Standard_Boolean              myAllNull;
};

#endif
