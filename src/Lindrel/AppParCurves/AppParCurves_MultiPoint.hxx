// One row of an approximation: the same-index point of several 3D and 2D
// curves (a pole of every curve of a multi-curve, or one sample of a
// multi-line).
//
// The 3D points are numbered 1..NbPoints() and the 2D points
// NbPoints() + 1..NbPoints() + NbPoints2d(): a 2D point is addressed by its
// curve index.  A copy shares the point arrays with its source, so a change
// made through either is seen by both.  Indices outside their range raise
// Standard_OutOfRange with an empty message.
#ifndef AppParCurves_MultiPoint_HeaderFile
#define AppParCurves_MultiPoint_HeaderFile

#include <Standard_OStream.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

class AppParCurves_MultiPoint
{
public:
  DEFINE_STANDARD_ALLOC

  // No points at all (both counts 0, no arrays).
  AppParCurves_MultiPoint() noexcept : myNbPoints(0), myNbPoints2d(0) {}

  // theNbPoints 3D and theNbPoints2d 2D points, coordinates unset; an array
  // is made only for a count that is not 0.
  Standard_EXPORT AppParCurves_MultiPoint(const Standard_Integer theNbPoints, const Standard_Integer theNbPoints2d);

  // Copies of the points, renumbered from 1.
  Standard_EXPORT explicit AppParCurves_MultiPoint(const TColgp_Array1OfPnt& theTabP);
  Standard_EXPORT explicit AppParCurves_MultiPoint(const TColgp_Array1OfPnt2d& theTabP2d);
  Standard_EXPORT AppParCurves_MultiPoint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfPnt2d& theTabP2d);

  AppParCurves_MultiPoint(const AppParCurves_MultiPoint&)            = default;
  AppParCurves_MultiPoint& operator=(const AppParCurves_MultiPoint&) = default;
  Standard_EXPORT virtual ~AppParCurves_MultiPoint();

  Standard_EXPORT void          SetPoint(const Standard_Integer theIndex, const gp_Pnt& theP);
  Standard_EXPORT const gp_Pnt& Point(const Standard_Integer theIndex) const;

  // The 2D point of curve theIndex (NbPoints() < theIndex <= NbPoints() +
  // NbPoints2d()).
  Standard_EXPORT void            SetPoint2d(const Standard_Integer theIndex, const gp_Pnt2d& theP);
  Standard_EXPORT const gp_Pnt2d& Point2d(const Standard_Integer theIndex) const;

  Standard_Integer NbPoints() const noexcept { return myNbPoints; }
  Standard_Integer NbPoints2d() const noexcept { return myNbPoints2d; }

  // 3 for a 3D curve index, 2 for a 2D one.
  Standard_EXPORT Standard_Integer Dimension(const Standard_Integer theIndex) const;

  // The point P of 3D curve theCuIndex becomes (x + dx P.X, y + dy P.Y,
  // z + dz P.Z); Standard_OutOfRange unless theCuIndex names a 3D curve.
  Standard_EXPORT void Transform(const Standard_Integer theCuIndex, const Standard_Real x, const Standard_Real dx,
                                 const Standard_Real y, const Standard_Real dy, const Standard_Real z,
                                 const Standard_Real dz);

  // The same for 2D curve theCuIndex.
  Standard_EXPORT void Transform2d(const Standard_Integer theCuIndex, const Standard_Real x, const Standard_Real dx,
                                   const Standard_Real y, const Standard_Real dy);

  Standard_EXPORT virtual void Dump(Standard_OStream& theO) const;

protected:
  Handle(TColgp_HArray1OfPnt)   myTabPoint;
  Handle(TColgp_HArray1OfPnt2d) myTabPoint2d;
  Standard_Integer              myNbPoints;
  Standard_Integer              myNbPoints2d;
};

#endif
