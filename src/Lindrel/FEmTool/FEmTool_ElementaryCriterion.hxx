// An energy of one polynomial element of a curve, with its Hessian and
// gradient with respect to the element's coefficients.
//
// The coefficients are shared with the caller: rows are the coefficients
// (row LowerRow() + k holds coefficient k), columns the coordinates 1..D.
// Set them and the element's interval before Value, Hessian or Gradient.
#ifndef FEmTool_ElementaryCriterion_HeaderFile
#define FEmTool_ElementaryCriterion_HeaderFile

#include <MMgt_TShared.hxx>
#include <TColStd_HArray2OfInteger.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

DEFINE_STANDARD_HANDLE(FEmTool_ElementaryCriterion, MMgt_TShared)

class FEmTool_ElementaryCriterion : public MMgt_TShared
{
public:
  DEFINE_STANDARD_ALLOC

  // Stores the handle, not a copy.
  Standard_EXPORT void Set(const Handle(TColStd_HArray2OfReal)& theCoeff);

  // The element's parameter interval.
  Standard_EXPORT virtual void Set(const Standard_Real theFirstKnot, const Standard_Real theLastKnot);

  // Entry (d1, d2) != 0 when coordinates d1 and d2 are coupled.
  virtual Handle(TColStd_HArray2OfInteger) DependenceTable() const = 0;

  virtual Standard_Real Value() = 0;

  // The Hessian of the energy for coordinates theDim1, theDim2.
  virtual void Hessian(const Standard_Integer theDim1, const Standard_Integer theDim2, math_Matrix& theH) = 0;

  // The gradient of the energy for coordinate theDim.
  virtual void Gradient(const Standard_Integer theDim, math_Vector& theG) = 0;

  DEFINE_STANDARD_RTTI(FEmTool_ElementaryCriterion)

protected:
  FEmTool_ElementaryCriterion() : myFirst(0.0), myLast(0.0) {}

  Handle(TColStd_HArray2OfReal) myCoeff;
  Standard_Real                 myFirst;
  Standard_Real                 myLast;
};

#endif
