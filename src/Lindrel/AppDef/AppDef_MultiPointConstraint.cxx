/*
 * Keeps the optional tangent and curvature vectors that go with the points of a multi-point. Each
 * constructor hands the points to the base class, checks the lengths of the vector arrays and then
 * copies them into arrays numbered from 1; a kind it was not given stays a null handle. The
 * setters and getters turn a multi-point-wide index into an array entry and share two helpers that
 * do the range check. A null handle is the only record that a kind was never given, and the HasAll
 * tests rest on it.
 */
#include <AppDef_MultiPointConstraint.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

#include <ostream>

namespace
{
// Copies the values into a new array that starts at 1, whatever the lower bound of the source, so
// that setVector() and getVector() can use an entry number directly. A source numbered 5..7 gives
// entries 1..3: i = 5 goes to 5 - 5 + 1 = 1 and i = 7 goes to 3.
template <class HArray, class Array>
Standard_Handle<HArray> renumbered(const Array& theTab)
{
  Standard_Handle<HArray> aRes = new HArray(1, theTab.Length());
  for (Standard_Integer i = theTab.Lower(); i <= theTab.Upper(); ++i)
    aRes->SetValue(i - theTab.Lower() + 1, theTab(i));
  return aRes;
}

// Compares lengths, not bounds: a point array 0..3 matches a vector array 1..4, since renumbered()
// evens out the bounds of the vectors afterwards.
void checkLength(const Standard_Integer theVectors, const Standard_Integer thePoints)
{
  if (theVectors != thePoints)
    Standard_ConstructionError::Raise("");
}

// Makes the array when missing (1..theCount, zero vectors), checks the
// entry and stores the vector.
template <class HArray, class Vec>
void setVector(Standard_Handle<HArray>& theArray, const Standard_Integer theCount, const Standard_Integer theEntry,
               const Vec& theV)
{
  // The first vector set gives all the other points of this dimension a zero vector, which from
  // then on reads back as a value and not as missing.
  if (theArray.IsNull())
    theArray = new HArray(1, theCount, Vec());
  // The 2D setters pass the index less the number of 3D points, so the index of a 3D point arrives
  // here as 0 or less and is refused.
  if (theEntry < 1 || theEntry > theCount)
    Standard_OutOfRange::Raise("");
  theArray->SetValue(theEntry, theV);
}

// The result refers to the vector inside the array and is valid only as long as that array; the
// public getters return by value and so hand out a copy.
template <class HArray>
const typename HArray::value_type& getVector(const Standard_Handle<HArray>& theArray, const Standard_Integer theCount,
                                             const Standard_Integer theEntry)
{
  // The null test has to come before Value() goes through the handle. A bad entry and a missing
  // array raise the same exception, so a caller that must tell them apart asks HasAllTangents() or
  // HasAllCurvatures() first.
  if (theEntry < 1 || theEntry > theCount || theArray.IsNull())
    Standard_OutOfRange::Raise("");
  return theArray->Value(theEntry);
}
} // namespace

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(
  const TColgp_Array1OfPnt& theTabP, const TColgp_Array1OfPnt2d& theTabP2d, const TColgp_Array1OfVec& theTabVec,
  const TColgp_Array1OfVec2d& theTabVec2d, const TColgp_Array1OfVec& theTabCur, const TColgp_Array1OfVec2d& theTabCur2d)
    : AppParCurves_MultiPoint(theTabP, theTabP2d)
{
  // Every length is checked before the first copy is made, 3D vectors against the 3D points and 2D
  // vectors against the 2D points.
  checkLength(theTabVec.Length(), theTabP.Length());
  checkLength(theTabCur.Length(), theTabP.Length());
  checkLength(theTabVec2d.Length(), theTabP2d.Length());
  checkLength(theTabCur2d.Length(), theTabP2d.Length());
  myTabTang   = renumbered<TColgp_HArray1OfVec>(theTabVec);
  myTabTang2d = renumbered<TColgp_HArray1OfVec2d>(theTabVec2d);
  myTabCurv   = renumbered<TColgp_HArray1OfVec>(theTabCur);
  myTabCurv2d = renumbered<TColgp_HArray1OfVec2d>(theTabCur2d);
}

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(const TColgp_Array1OfPnt&   theTabP,
                                                         const TColgp_Array1OfPnt2d& theTabP2d,
                                                         const TColgp_Array1OfVec&   theTabVec,
                                                         const TColgp_Array1OfVec2d& theTabVec2d)
    : AppParCurves_MultiPoint(theTabP, theTabP2d)
{
  // No curvature is given here, so both curvature handles stay null and IsCurvaturePoint() is
  // false until SetCurv() or SetCurv2d() makes an array.
  checkLength(theTabVec.Length(), theTabP.Length());
  checkLength(theTabVec2d.Length(), theTabP2d.Length());
  myTabTang   = renumbered<TColgp_HArray1OfVec>(theTabVec);
  myTabTang2d = renumbered<TColgp_HArray1OfVec2d>(theTabVec2d);
}

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP,
                                                         const TColgp_Array1OfVec& theTabVec,
                                                         const TColgp_Array1OfVec& theTabCur)
    : AppParCurves_MultiPoint(theTabP)
{
  checkLength(theTabVec.Length(), theTabP.Length());
  checkLength(theTabCur.Length(), theTabP.Length());
  myTabTang = renumbered<TColgp_HArray1OfVec>(theTabVec);
  myTabCurv = renumbered<TColgp_HArray1OfVec>(theTabCur);
}

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(const TColgp_Array1OfPnt& theTabP,
                                                         const TColgp_Array1OfVec& theTabVec)
    : AppParCurves_MultiPoint(theTabP)
{
  checkLength(theTabVec.Length(), theTabP.Length());
  myTabTang = renumbered<TColgp_HArray1OfVec>(theTabVec);
}

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(const TColgp_Array1OfPnt2d& theTabP2d,
                                                         const TColgp_Array1OfVec2d& theTabVec2d)
    : AppParCurves_MultiPoint(theTabP2d)
{
  checkLength(theTabVec2d.Length(), theTabP2d.Length());
  myTabTang2d = renumbered<TColgp_HArray1OfVec2d>(theTabVec2d);
}

AppDef_MultiPointConstraint::AppDef_MultiPointConstraint(const TColgp_Array1OfPnt2d& theTabP2d,
                                                         const TColgp_Array1OfVec2d& theTabVec2d,
                                                         const TColgp_Array1OfVec2d& theTabCur2d)
    : AppParCurves_MultiPoint(theTabP2d)
{
  checkLength(theTabVec2d.Length(), theTabP2d.Length());
  checkLength(theTabCur2d.Length(), theTabP2d.Length());
  myTabTang2d = renumbered<TColgp_HArray1OfVec2d>(theTabVec2d);
  myTabCurv2d = renumbered<TColgp_HArray1OfVec2d>(theTabCur2d);
}

// Releases this object's handles; an array that a copy still shares lives on with that copy.
AppDef_MultiPointConstraint::~AppDef_MultiPointConstraint() = default;

void AppDef_MultiPointConstraint::SetTang(const Standard_Integer theIndex, const gp_Vec& theTang)
{
  setVector(myTabTang, myNbPoints, theIndex, theTang);
}

gp_Vec AppDef_MultiPointConstraint::Tang(const Standard_Integer theIndex) const
{
  return getVector(myTabTang, myNbPoints, theIndex);
}

void AppDef_MultiPointConstraint::SetTang2d(const Standard_Integer theIndex, const gp_Vec2d& theTang)
{
  // With three 3D points and two 2D points, index 4 gives entry 4 - 3 = 1 and index 5 gives entry
  // 2, while 3 gives 0 and 6 gives 3, both out of range.
  setVector(myTabTang2d, myNbPoints2d, theIndex - myNbPoints, theTang);
}

gp_Vec2d AppDef_MultiPointConstraint::Tang2d(const Standard_Integer theIndex) const
{
  return getVector(myTabTang2d, myNbPoints2d, theIndex - myNbPoints);
}

void AppDef_MultiPointConstraint::SetCurv(const Standard_Integer theIndex, const gp_Vec& theCurv)
{
  setVector(myTabCurv, myNbPoints, theIndex, theCurv);
}

gp_Vec AppDef_MultiPointConstraint::Curv(const Standard_Integer theIndex) const
{
  return getVector(myTabCurv, myNbPoints, theIndex);
}

void AppDef_MultiPointConstraint::SetCurv2d(const Standard_Integer theIndex, const gp_Vec2d& theCurv)
{
  setVector(myTabCurv2d, myNbPoints2d, theIndex - myNbPoints, theCurv);
}

gp_Vec2d AppDef_MultiPointConstraint::Curv2d(const Standard_Integer theIndex) const
{
  return getVector(myTabCurv2d, myNbPoints2d, theIndex - myNbPoints);
}

// A dimension without points needs no array, but IsTangencyPoint() still asks for at least one, so
// a multi-point with no points and no arrays answers false. With two 3D points, one 2D point and
// only 3D tangents, the last test fails and the answer is false. It looks at whether the arrays
// exist, not at which entries were set.
Standard_Boolean AppDef_MultiPointConstraint::HasAllTangents() const noexcept
{
  return IsTangencyPoint() && (myNbPoints == 0 || !myTabTang.IsNull())
      && (myNbPoints2d == 0 || !myTabTang2d.IsNull());
}

// Same rule as HasAllTangents(), applied to the curvature arrays; the two answers are independent
// of each other.
Standard_Boolean AppDef_MultiPointConstraint::HasAllCurvatures() const noexcept
{
  return IsCurvaturePoint() && (myNbPoints == 0 || !myTabCurv.IsNull())
      && (myNbPoints2d == 0 || !myTabCurv2d.IsNull());
}

void AppDef_MultiPointConstraint::Dump(Standard_OStream& theO) const
{
  theO << "AppDef_MultiPointConstraint dump:" << std::endl;
}
