// The gathering of the poles of one curve of a multi-curve for its
// evaluators (shared by the Bezier and the B-spline multi-curves).
#ifndef AppParCurves_MultiCurvePoles_HeaderFile
#define AppParCurves_MultiCurvePoles_HeaderFile

#include <AppParCurves_MultiCurve.hxx>
#include <Standard_OutOfRange.hxx>

#include <memory>
#include <type_traits>

template <class Pnt, class Eval>
void AppParCurves_MultiCurve::withPoles(const Standard_Integer theCuIndex, const Eval& theEval) const
{
  constexpr Standard_Integer aDim = std::is_same<Pnt, gp_Pnt>::value ? 3 : 2;
  if (Dimension(theCuIndex) != aDim)
    Standard_OutOfRange::Raise();
  const Standard_Integer aNb = myPoles->Length();
  constexpr Standard_Integer aStackSize = 32;
  Pnt                        aBuffer[aStackSize];
  std::unique_ptr<Pnt[]>     aHeap;
  Pnt*                       aData = aBuffer;
  if (aNb > aStackSize)
  {
    aHeap.reset(new Pnt[aNb]);
    aData = aHeap.get();
  }
  TCollection_Array1<Pnt> aPoles(*aData, 1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    if constexpr (aDim == 3)
      aPoles(i) = myPoles->Value(i).Point(theCuIndex);
    else
      aPoles(i) = myPoles->Value(i).Point2d(theCuIndex);
  }
  theEval(aPoles);
}

#endif
