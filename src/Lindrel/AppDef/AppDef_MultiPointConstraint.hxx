// A multi-point of a multi-line: the points of its 3D and 2D curves (held by
// the base class) with an optional tangent and an optional curvature vector
// per point.
//
// Indices are multi-point-wide, as for the points: the 3D vectors are
// numbered 1..NbPoints(), the 2D vectors NbPoints() + 1..NbPoints() +
// NbPoints2d().  A vector array, once made, has one entry per point of its
// dimension (zero vectors where nothing was set).  Copies share every
// existing array; an array made later in one copy is not seen by the other.
// An index outside its range raises Standard_OutOfRange (empty text);
// reading a vector of a kind that was never given raises it too.
#ifndef AppDef_MultiPointConstraint_HeaderFile
#define AppDef_MultiPointConstraint_HeaderFile

#include <AppParCurves_MultiPoint.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <TColgp_HArray1OfVec.hxx>
#include <TColgp_HArray1OfVec2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

class AppDef_MultiPointConstraint : public AppParCurves_MultiPoint
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiPointConstraint() noexcept {}

  AppDef_MultiPointConstraint(const Standard_Integer theNbPoints, const Standard_Integer theNbPoints2d)
      : AppParCurves_MultiPoint(theNbPoints, theNbPoints2d)
  {
  }

  explicit AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP) : AppParCurves_MultiPoint(theTabP) {}
  explicit AppDef_MultiPointConstraint(const TColgp_Array1OfPnt2d& theTabP2d) : AppParCurves_MultiPoint(theTabP2d)
  {
  }
  AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfPnt2d& theTabP2d)
      : AppParCurves_MultiPoint(theTabP, theTabP2d)
  {
  }

  // The constructors with vectors check every length against its point
  // array first (Standard_ConstructionError, empty text).
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfPnt2d& theTabP2d,
                                              const TColgp_Array1OfVec& theTabVec, const TColgp_Array1OfVec2d& theTabVec2d,
                                              const TColgp_Array1OfVec&   theTabCur,
                                              const TColgp_Array1OfVec2d& theTabCur2d);
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfPnt2d& theTabP2d,
                                              const TColgp_Array1OfVec&   theTabVec,
                                              const TColgp_Array1OfVec2d& theTabVec2d);
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfVec& theTabVec,
                                              const TColgp_Array1OfVec& theTabCur);
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfVec& theTabVec);
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt2d& theTabP2d,
                                              const TColgp_Array1OfVec2d& theTabVec2d);
  Standard_EXPORT AppDef_MultiPointConstraint(const TColgp_Array1OfPnt2d& theTabP2d,
                                              const TColgp_Array1OfVec2d& theTabVec2d,
                                              const TColgp_Array1OfVec2d& theTabCur2d);

  AppDef_MultiPointConstraint(const AppDef_MultiPointConstraint&)            = default;
  AppDef_MultiPointConstraint& operator=(const AppDef_MultiPointConstraint&) = default;
  Standard_EXPORT ~AppDef_MultiPointConstraint() override;

  // Each setter makes its array (one zero vector per point of its
  // dimension) when it does not exist yet, then checks the index.
  Standard_EXPORT void     SetTang(const Standard_Integer theIndex, const gp_Vec& theTang);
  Standard_EXPORT gp_Vec   Tang(const Standard_Integer theIndex) const;
  Standard_EXPORT void     SetTang2d(const Standard_Integer theIndex, const gp_Vec2d& theTang);
  Standard_EXPORT gp_Vec2d Tang2d(const Standard_Integer theIndex) const;
  Standard_EXPORT void     SetCurv(const Standard_Integer theIndex, const gp_Vec& theCurv);
  Standard_EXPORT gp_Vec   Curv(const Standard_Integer theIndex) const;
  Standard_EXPORT void     SetCurv2d(const Standard_Integer theIndex, const gp_Vec2d& theCurv);
  Standard_EXPORT gp_Vec2d Curv2d(const Standard_Integer theIndex) const;

  // At least one tangent (curvature) array exists.
  Standard_Boolean IsTangencyPoint() const noexcept { return !myTabTang.IsNull() || !myTabTang2d.IsNull(); }
  Standard_Boolean IsCurvaturePoint() const noexcept { return !myTabCurv.IsNull() || !myTabCurv2d.IsNull(); }

  // Every dimension that has points carries its tangent (curvature) array:
  // the vectors of all points can be read.
  Standard_EXPORT Standard_Boolean HasAllTangents() const noexcept;
  Standard_EXPORT Standard_Boolean HasAllCurvatures() const noexcept;

  Standard_EXPORT void Dump(Standard_OStream& theO) const override;

private:
  Handle(TColgp_HArray1OfVec)   myTabTang;
  Handle(TColgp_HArray1OfVec)   myTabCurv;
  Handle(TColgp_HArray1OfVec2d) myTabTang2d;
  Handle(TColgp_HArray1OfVec2d) myTabCurv2d;
};

#endif
