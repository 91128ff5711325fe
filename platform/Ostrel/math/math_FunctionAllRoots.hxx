// The isolated roots and the null intervals of a function with derivative,
// searched over the parameters of a sample.
//
// The sample's parameters are read through its GetParameter, then taken in
// increasing order (repeated values once).  A null interval is a stretch of
// at least two consecutive samples where |F| <= EpsNul, widened to where |F|
// crosses EpsNul (located to EpsX); a single such sample is not an interval.
// Isolated roots are searched between consecutive samples as the sampling
// root finder does (sign changes, and touching roots within EpsF of zero, to
// EpsX); roots inside a null interval are not reported.  Roots and intervals
// come in increasing order; each interval (A, B) has A <= B.
//
// The state of a root, and of each end of an interval, is the number that
// the function's GetStateNumber answered right after the function was
// evaluated there.  The search is not done when no sample can be evaluated
// (intervals next to a sample that cannot be evaluated are skipped); the
// accessors then raise StdFail_NotDone, and Standard_RangeError for an index
// outside the counts.
#ifndef math_FunctionAllRoots_HeaderFile
#define math_FunctionAllRoots_HeaderFile

#include <math_FunctionSample.hxx>
#include <math_FunctionWithDerivative.hxx>

#include <Standard_OStream.hxx>

#include <vector>

class math_FunctionAllRoots
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT math_FunctionAllRoots(math_FunctionWithDerivative& theF, const math_FunctionSample& theS,
                                        const Standard_Real theEpsX, const Standard_Real theEpsF,
                                        const Standard_Real theEpsNul);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Integer NbIntervals() const;
  Standard_EXPORT void GetInterval(const Standard_Integer theIndex, Standard_Real& theA, Standard_Real& theB) const;
  Standard_EXPORT void GetIntervalState(const Standard_Integer theIndex, Standard_Integer& theIFirst,
                                        Standard_Integer& theILast) const;

  Standard_EXPORT Standard_Integer NbPoints() const;
  Standard_EXPORT Standard_Real    GetPoint(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer GetPointState(const Standard_Integer theIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& theStream) const;

private:
  void check() const;

  std::vector<Standard_Real>    myIntervalStart;
  std::vector<Standard_Real>    myIntervalEnd;
  std::vector<Standard_Integer> myIntervalStartState;
  std::vector<Standard_Integer> myIntervalEndState;
  std::vector<Standard_Real>    myPoints;
  std::vector<Standard_Integer> myPointStates;
  Standard_Boolean              myDone;
};

#endif
