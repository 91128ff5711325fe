// Rational B-spline surface (type 128, forms 0 to 9): a grid of
// (K1+1) x (K2+1) poles with one weight each, knot sequences of K1+M1+2 and
// K2+M2+2 values for the degrees M1 and M2, a parameter rectangle and five
// descriptive flags.  U knots run from -M1 to K1+1, V knots from -M2 to
// K2+1, the weight and pole grids over rows 0..K1 (U) and columns 0..K2
// (V).  The arrays are shared with the caller, not copied.  An entity read
// without usable indices or degrees holds no knots, weights or poles
// (NbKnotsU, NbKnotsV, NbPolesU and NbPolesV 0).
#ifndef IGESGeom_BSplineSurface_HeaderFile
#define IGESGeom_BSplineSurface_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <gp_Pnt.hxx>

DEFINE_STANDARD_HANDLE(IGESGeom_BSplineSurface, IGESData_IGESEntity)

class IGESGeom_BSplineSurface : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESGeom_BSplineSurface();

  // Raises Standard_DimensionMismatch "IGESGeom_BSplineSurface : Init"
  // unless the weights and poles have the same shape, rows 0..K1 and columns
  // 0..K2, and the knots run from -M1 to K1+1 and from -M2 to K2+1.  The
  // four arrays may all be null (an empty surface); a mixture of null and
  // present ones is refused.  Sets type 128 and keeps the form number.
  Standard_EXPORT void Init(const Standard_Integer               theUpperIndexU,
                            const Standard_Integer               theUpperIndexV,
                            const Standard_Integer               theDegreeU,
                            const Standard_Integer               theDegreeV,
                            const Standard_Boolean               theClosedU,
                            const Standard_Boolean               theClosedV,
                            const Standard_Boolean               thePolynomial,
                            const Standard_Boolean               thePeriodicU,
                            const Standard_Boolean               thePeriodicV,
                            const Handle(TColStd_HArray1OfReal)& theKnotsU,
                            const Handle(TColStd_HArray1OfReal)& theKnotsV,
                            const Handle(TColStd_HArray2OfReal)& theWeights,
                            const Handle(TColgp_HArray2OfXYZ)&   thePoles,
                            const Standard_Real                  theUMin,
                            const Standard_Real                  theUMax,
                            const Standard_Real                  theVMin,
                            const Standard_Real                  theVMax);

  // Raises Standard_OutOfRange outside 0 to 9.
  Standard_EXPORT void SetFormNumber(const Standard_Integer theForm);

  Standard_Integer UpperIndexU() const noexcept { return myIndexU; }
  Standard_Integer UpperIndexV() const noexcept { return myIndexV; }
  Standard_Integer DegreeU() const noexcept { return myDegreeU; }
  Standard_Integer DegreeV() const noexcept { return myDegreeV; }
  Standard_Boolean IsClosedU() const noexcept { return myClosedU; }
  Standard_Boolean IsClosedV() const noexcept { return myClosedV; }
  Standard_Boolean IsPeriodicU() const noexcept { return myPeriodicU; }
  Standard_Boolean IsPeriodicV() const noexcept { return myPeriodicV; }
  // theFlag true: the stored flag; false: whether every weight lies within
  // 1e-10 of Weight(0, 0) (the stored flag when there are no weights).
  Standard_EXPORT Standard_Boolean IsPolynomial(const Standard_Boolean theFlag = Standard_False) const;

  Standard_Integer              NbKnotsU() const noexcept { return myKnotsU.IsNull() ? 0 : myKnotsU->Length(); }
  Standard_Integer              NbKnotsV() const noexcept { return myKnotsV.IsNull() ? 0 : myKnotsV->Length(); }
  Standard_EXPORT Standard_Real KnotU(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real KnotV(const Standard_Integer theIndex) const;
  // K1+1 and K2+1; 0 without poles.
  Standard_Integer              NbPolesU() const noexcept { return myPoles.IsNull() ? 0 : myIndexU + 1; }
  Standard_Integer              NbPolesV() const noexcept { return myPoles.IsNull() ? 0 : myIndexV + 1; }
  Standard_EXPORT Standard_Real Weight(const Standard_Integer theI, const Standard_Integer theJ) const;
  Standard_EXPORT gp_Pnt        Pole(const Standard_Integer theI, const Standard_Integer theJ) const;
  // The pole moved by Location() when the entity has a transformation.
  Standard_EXPORT gp_Pnt TransformedPole(const Standard_Integer theI, const Standard_Integer theJ) const;

  Standard_Real UMin() const noexcept { return myUMin; }
  Standard_Real UMax() const noexcept { return myUMax; }
  Standard_Real VMin() const noexcept { return myVMin; }
  Standard_Real VMax() const noexcept { return myVMax; }

  DEFINE_STANDARD_RTTI(IGESGeom_BSplineSurface)

private:
  // Its copy carries the source's form as it is, in or out of range.
  friend class IGESGeom_ToolBSplineSurface;

  Standard_Integer              myIndexU;
  Standard_Integer              myIndexV;
  Standard_Integer              myDegreeU;
  Standard_Integer              myDegreeV;
  Standard_Boolean              myClosedU;
  Standard_Boolean              myClosedV;
  Standard_Boolean              myPolynomial;
  Standard_Boolean              myPeriodicU;
  Standard_Boolean              myPeriodicV;
  Handle(TColStd_HArray1OfReal) myKnotsU;
  Handle(TColStd_HArray1OfReal) myKnotsV;
  Handle(TColStd_HArray2OfReal) myWeights;
  Handle(TColgp_HArray2OfXYZ)   myPoles;
  Standard_Real                 myUMin;
  Standard_Real                 myUMax;
  Standard_Real                 myVMin;
  Standard_Real                 myVMax;
};

#endif
