// The common body of the two linear plate constraints: n pinpoint constraints
// P1 .. Pn and an r x n coefficient matrix, both numbered from 1, held by
// handle (copies share them).  Row i states
//   sum_j C(i, j) . dFj = sum_j C(i, j) . vj,
// with dFj the derivative named by Pj and vj its value; the product is that
// of the coefficient type with gp_XYZ (a real factor for the vector form, a
// dot product for the scalar form).
//
// A default constraint has no arrays; its editing operations and accessors
// raise Standard_NullObject (empty text).
#ifndef Plate_LinearConstraint_HeaderFile
#define Plate_LinearConstraint_HeaderFile

#include <Plate_HArray1OfPinpointConstraint.hxx>
#include <Standard_DimensionMismatch.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_OutOfRange.hxx>
#include <TCollection_Array1.hxx>
#include <TCollection_Array2.hxx>

template <class Coef, class HArray2>
class Plate_LinearConstraint
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TCollection_Array1<Coef> array1_type;
  typedef TCollection_Array2<Coef> array2_type;
  typedef Standard_Handle<HArray2> harray2_handle;

  // No arrays: a slot to be assigned later.
  Plate_LinearConstraint() noexcept {}

  // One row; the two arrays must have one length.
  Plate_LinearConstraint(const Plate_Array1OfPinpointConstraint& thePPC, const array1_type& theCoeff)
  {
    if (theCoeff.Length() != thePPC.Length())
      Standard_DimensionMismatch::Raise("");
    allocate(1, thePPC.Length());
    copyPinpoints(thePPC);
    for (Standard_Integer j = 1; j <= thePPC.Length(); ++j)
      myCoefficients->SetValue(1, j, theCoeff(theCoeff.Lower() + j - 1));
  }

  // One row per row of theCoeff, whose column count must be that of thePPC.
  Plate_LinearConstraint(const Plate_Array1OfPinpointConstraint& thePPC, const array2_type& theCoeff)
  {
    if (theCoeff.RowLength() != thePPC.Length())
      Standard_DimensionMismatch::Raise("");
    allocate(theCoeff.ColLength(), thePPC.Length());
    copyPinpoints(thePPC);
    for (Standard_Integer i = 1; i <= theCoeff.ColLength(); ++i)
      for (Standard_Integer j = 1; j <= thePPC.Length(); ++j)
        myCoefficients->SetValue(i, j, theCoeff(theCoeff.LowerRow() + i - 1, theCoeff.LowerCol() + j - 1));
  }

  // theNbRows rows over theNbPPC default pinpoint constraints, coefficients
  // set to theZero.
  Plate_LinearConstraint(const Standard_Integer theNbRows, const Standard_Integer theNbPPC,
                         const Coef& theZero)
  {
    allocate(theNbRows, theNbPPC);
    myCoefficients->Init(theZero);
  }

  void SetPPC(const Standard_Integer theIndex, const Plate_PinpointConstraint& theValue)
  {
    checkArrays();
    myPPC->SetValue(theIndex, theValue);
  }

  void SetCoeff(const Standard_Integer theRow, const Standard_Integer theCol, const Coef& theValue)
  {
    checkArrays();
    myCoefficients->SetValue(theRow, theCol, theValue);
  }

  const Plate_Array1OfPinpointConstraint& PinpointArray() const
  {
    checkArrays();
    return myPPC->Array1();
  }

  const array2_type& CoefficientMatrix() const
  {
    checkArrays();
    return myCoefficients->Array2();
  }

  // True when the constraint holds its arrays (any constraint not made by
  // the default constructor).
  Standard_Boolean HasArrays() const noexcept { return !myPPC.IsNull() && !myCoefficients.IsNull(); }

private:
  void allocate(const Standard_Integer theNbRows, const Standard_Integer theNbPPC)
  {
    Handle(Plate_HArray1OfPinpointConstraint) aPPC = new Plate_HArray1OfPinpointConstraint(1, theNbPPC);
    harray2_handle                            aCoef = new HArray2(1, theNbRows, 1, theNbPPC);
    myPPC                                           = aPPC;
    myCoefficients                                  = aCoef;
  }

  void copyPinpoints(const Plate_Array1OfPinpointConstraint& thePPC)
  {
    for (Standard_Integer i = 1; i <= thePPC.Length(); ++i)
      myPPC->SetValue(i, thePPC(thePPC.Lower() + i - 1));
  }

  void checkArrays() const
  {
    if (!HasArrays())
      Standard_NullObject::Raise("");
  }

  Handle(Plate_HArray1OfPinpointConstraint) myPPC;
  harray2_handle                            myCoefficients;
};

#endif
