// Rational B-spline curve (type 126, forms 0 to 5): K+1 poles with one
// weight each, a knot sequence of K+M+2 values for the degree M, a parameter
// range, four descriptive flags and, for a planar curve, the normal of its
// plane.  Knots are indexed from -M to K+1, weights and poles from 0 to K.
// The arrays are shared with the caller, not copied.  An entity read
// without a usable upper index holds no knots, weights or poles (NbKnots
// and NbPoles 0).
#ifndef IGESGeom_BSplineCurve_HeaderFile
#define IGESGeom_BSplineCurve_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXYZ.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_BSplineCurve, IGESData_IGESEntity)

class IGESGeom_BSplineCurve : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_BSplineCurve();

  // With poles given: raises Standard_DimensionMismatch "IGESGeom_BSplineCurve
  // : Init" unless the weights run from 0 to theUpperIndex, the poles start
  // at 0 with the weights' count and the knots run from -theDegree to
  // theUpperIndex+1.  With null poles nothing is tested.  Sets type 126 and
  // keeps the form number.
  Standard_EXPORT void Init(const Standard_Integer               theUpperIndex,
                            const Standard_Integer               theDegree,
                            const Standard_Boolean               thePlanar,
                            const Standard_Boolean               theClosed,
                            const Standard_Boolean               thePolynomial,
                            const Standard_Boolean               thePeriodic,
                            const Handle(TColStd_HArray1OfReal)& theKnots,
                            const Handle(TColStd_HArray1OfReal)& theWeights,
                            const Handle(TColgp_HArray1OfXYZ)&   thePoles,
                            const Standard_Real                  theUMin,
                            const Standard_Real                  theUMax,
                            const gp_XYZ&                        theNormal);

  // Raises Standard_OutOfRange outside 0 to 5.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  Standard_Integer UpperIndex() const noexcept { return myUpperIndex; }
  Standard_Integer Degree() const noexcept { return myDegree; }
  Standard_Boolean IsPlanar() const noexcept { return myPlanar; }
  Standard_Boolean IsClosed() const noexcept { return myClosed; }
  Standard_Boolean IsPeriodic() const noexcept { return myPeriodic; }
  // theFlag true: the stored flag; false: whether every weight lies within
  // 1e-10 of the first (the stored flag when there are no weights).
  Standard_EXPORT Standard_Boolean IsPolynomial(const Standard_Boolean theFlag = Standard_False) const;

  Standard_Integer              NbKnots() const noexcept { return myKnots.IsNull() ? 0 : myKnots->Length(); }
  Standard_EXPORT Standard_Real Knot(const Standard_Integer theIndex) const;
  Standard_Integer              NbPoles() const noexcept { return myPoles.IsNull() ? 0 : myPoles->Length(); }
  Standard_Integer              NbWeights() const noexcept { return myWeights.IsNull() ? 0 : myWeights->Length(); }
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theIndex) const;
  Standard_EXPORT gp_Pnt        Pole(const Standard_Integer theIndex) const;
  // The pole moved by Location() when the entity has a transformation.
  Standard_EXPORT gp_Pnt TransformedPole(const Standard_Integer theIndex) const;

  // The bounds of the stored lists (the first above the second when absent).
  Standard_Integer KnotLower() const noexcept { return myKnots.IsNull() ? 1 : myKnots->Lower(); }
  Standard_Integer KnotUpper() const noexcept { return myKnots.IsNull() ? 0 : myKnots->Upper(); }
  Standard_Integer WeightUpper() const noexcept { return myWeights.IsNull() ? -1 : myWeights->Upper(); }
  Standard_Integer PoleUpper() const noexcept { return myPoles.IsNull() ? -1 : myPoles->Upper(); }

  Standard_Real UMin() const noexcept { return myUMin; }
  Standard_Real UMax() const noexcept { return myUMax; }
  // As stored, never transformed.
  const gp_XYZ& Normal() const noexcept { return myNormal; }

  DEFINE_STANDARD_RTTI(IGESGeom_BSplineCurve)

private:
  // Its copy carries the source's form as it is, in or out of range.
  friend class IGESGeom_ToolBSplineCurve;

  Standard_Integer              myUpperIndex;
  Standard_Integer              myDegree;
  Standard_Boolean              myPlanar;
  Standard_Boolean              myClosed;
  Standard_Boolean              myPolynomial;
  Standard_Boolean              myPeriodic;
  Handle(TColStd_HArray1OfReal) myKnots;
  Handle(TColStd_HArray1OfReal) myWeights;
  Handle(TColgp_HArray1OfXYZ)   myPoles;
  Standard_Real                 myUMin;
  Standard_Real                 myUMax;
  gp_XYZ                        myNormal;
};

#endif
