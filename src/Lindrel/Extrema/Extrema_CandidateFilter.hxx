// The tests that the curve/surface and surface/surface extrema fronts make
// on a candidate result before they keep it: its parameters are brought
// into the periods that start at the lower bounds, then compared with the
// bounds widened by the tolerance.
#ifndef Extrema_CandidateFilter_HeaderFile
#define Extrema_CandidateFilter_HeaderFile

#include <Adaptor3d_Surface.hxx>
#include <ElCLib.hxx>
#include <Standard_DefineAlloc.hxx>

class Extrema_CandidateFilter
{
public:
  DEFINE_STANDARD_ALLOC

  // theX in the period that starts at theFirst.
  static Standard_Real IntoPeriod(const Standard_Real theX, const Standard_Real theFirst,
                                  const Standard_Real thePeriod)
  {
    return ElCLib::InPeriod(theX, theFirst, theFirst + thePeriod);
  }

  // The same, but a value that the shift carries beyond theLast + theTol
  // although it lay within theTol below theFirst is taken back to it.
  static Standard_Real IntoPeriod(const Standard_Real theX, const Standard_Real theFirst,
                                  const Standard_Real theLast, const Standard_Real thePeriod,
                                  const Standard_Real theTol)
  {
    Standard_Real Y = IntoPeriod(theX, theFirst, thePeriod);
    if (Y > theLast + theTol && Y - thePeriod >= theFirst - theTol)
      Y -= thePeriod;
    return Y;
  }

  // (U, V) in the periods of S that start at theUMin and theVMin.
  static void IntoPeriods(const Adaptor3d_Surface& S, const Standard_Real theUMin, const Standard_Real theVMin,
                          Standard_Real& U, Standard_Real& V)
  {
    if (S.IsUPeriodic())
      U = IntoPeriod(U, theUMin, S.UPeriod());
    if (S.IsVPeriodic())
      V = IntoPeriod(V, theVMin, S.VPeriod());
  }

  // The same with the tolerant shift on the box of S widened by theTol.
  static void IntoPeriods(const Adaptor3d_Surface& S, const Standard_Real theUMin, const Standard_Real theUMax,
                          const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Real theTol,
                          Standard_Real& U, Standard_Real& V)
  {
    if (S.IsUPeriodic())
      U = IntoPeriod(U, theUMin, theUMax, S.UPeriod(), theTol);
    if (S.IsVPeriodic())
      V = IntoPeriod(V, theVMin, theVMax, S.VPeriod(), theTol);
  }

  // theMin - theTol <= theX <= theMax + theTol.
  static Standard_Boolean InRange(const Standard_Real theX, const Standard_Real theMin, const Standard_Real theMax,
                                  const Standard_Real theTol) noexcept
  {
    return theMin - theTol <= theX && theX <= theMax + theTol;
  }

  // (U, V) in the box widened by theTol.
  static Standard_Boolean InBox(const Standard_Real U, const Standard_Real V, const Standard_Real theUMin,
                                const Standard_Real theUMax, const Standard_Real theVMin,
                                const Standard_Real theVMax, const Standard_Real theTol) noexcept
  {
    return InRange(U, theUMin, theUMax, theTol) && InRange(V, theVMin, theVMax, theTol);
  }
};

#endif
