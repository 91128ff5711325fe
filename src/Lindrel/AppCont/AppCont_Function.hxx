// A function of one parameter giving a row of 3D and 2D points (the shape of
// an AppParCurves_MultiPoint), sampled by the continuous approximation.
//
// Derived classes set the two counts (both -1, "not set", after this base's
// constructor) and evaluate.  The arrays passed to Value and D1 are indexed
// from 1 and hold max(count, 1) items; point k of the row is item k.
// PeriodInformation tells, per coordinate (x, y, z of each 3D point, then
// u, v of each 2D point, numbered from 1), whether it is periodic and its
// period; this base answers (false, 0) for every index.
#ifndef AppCont_Function_HeaderFile
#define AppCont_Function_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class AppCont_Function
{
public:
  DEFINE_STANDARD_ALLOC

  AppCont_Function() noexcept : myNbPnt(-1), myNbPnt2d(-1) {}

  Standard_EXPORT virtual ~AppCont_Function();

  virtual Standard_Real FirstParameter() const = 0;
  virtual Standard_Real LastParameter() const  = 0;

  // The points at theU; false when they cannot be evaluated.
  virtual Standard_Boolean Value(const Standard_Real theU, NCollection_Array1<gp_Pnt2d>& thePnt2d,
                                 NCollection_Array1<gp_Pnt>& thePnt) const = 0;

  // The first derivatives at theU; false when they are not available.
  virtual Standard_Boolean D1(const Standard_Real theU, NCollection_Array1<gp_Vec2d>& theVec2d,
                              NCollection_Array1<gp_Vec>& theVec) const = 0;

  Standard_EXPORT virtual void PeriodInformation(const Standard_Integer theIndex, Standard_Boolean& theIsPeriodic,
                                                 Standard_Real& thePeriod) const;

  Standard_Integer GetNbOf3dPoints() const noexcept { return myNbPnt; }
  Standard_Integer GetNbOf2dPoints() const noexcept { return myNbPnt2d; }
  void             GetNumberOfPoints(Standard_Integer& theNbPnt, Standard_Integer& theNbPnt2d) const noexcept
  {
    theNbPnt   = myNbPnt;
    theNbPnt2d = myNbPnt2d;
  }

protected:
  Standard_Integer myNbPnt;
  Standard_Integer myNbPnt2d;
};

#endif
