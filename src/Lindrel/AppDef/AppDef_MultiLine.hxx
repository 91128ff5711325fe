// The input of an approximation of points: multi-points numbered
// 1..NbMultiPoints(), all with the counts of 3D and 2D points of the first.
// Copies share one array of multi-points; the multi-points stored and
// returned share their point and vector arrays with the values given.
#ifndef AppDef_MultiLine_HeaderFile
#define AppDef_MultiLine_HeaderFile

#include <AppDef_Array1OfMultiPointConstraint.hxx>
#include <AppDef_HArray1OfMultiPointConstraint.hxx>
#include <Standard_OStream.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

class AppDef_MultiLine
{
public:
  DEFINE_STANDARD_ALLOC

  // No multi-points: only assignment from another multi-line is defined.
  AppDef_MultiLine() noexcept {}

  // theNbMult multi-points without points; Standard_ConstructionError for a
  // negative count, Standard_RangeError "TCollection_Array1::Create" for 0.
  Standard_EXPORT explicit AppDef_MultiLine(const Standard_Integer theNbMult);

  // Copies of the elements (sharing their arrays), renumbered from 1.
  Standard_EXPORT explicit AppDef_MultiLine(const AppDef_Array1OfMultiPointConstraint& theMultiPoints);

  // One multi-point of one 3D (2D) point per element.
  Standard_EXPORT explicit AppDef_MultiLine(const TColgp_Array1OfPnt& theTabP3d);
  Standard_EXPORT explicit AppDef_MultiLine(const TColgp_Array1OfPnt2d& theTabP2d);

  Standard_EXPORT Standard_Integer NbMultiPoints() const;

  // NbPoints() + NbPoints2d() of multi-point 1.
  Standard_EXPORT Standard_Integer NbPoints() const;

  // Standard_OutOfRange (empty text) outside 1..NbMultiPoints().
  Standard_EXPORT void SetValue(const Standard_Integer theIndex, const AppDef_MultiPointConstraint& theMPoint);
  Standard_EXPORT AppDef_MultiPointConstraint Value(const Standard_Integer theIndex) const;

  // The multi-point itself, without the copy of Value; same range check.
  Standard_EXPORT const AppDef_MultiPointConstraint& Point(const Standard_Integer theIndex) const;

  Standard_EXPORT void Dump(Standard_OStream& theO) const;

private:
  Handle(AppDef_HArray1OfMultiPointConstraint) myMultiPoints;
};

#endif
