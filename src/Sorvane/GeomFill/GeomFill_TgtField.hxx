// A field of vectors along one side of a filling: the direction the filled
// surface must follow across that side, with its derivative along it.
#ifndef GeomFill_TgtField_HeaderFile
#define GeomFill_TgtField_HeaderFile

#include <Law_BSpline.hxx>
#include <MMgt_TShared.hxx>
#include <gp_Vec.hxx>

DEFINE_STANDARD_HANDLE(GeomFill_TgtField, MMgt_TShared)

class GeomFill_TgtField : public MMgt_TShared
{
public:
  virtual Standard_Boolean IsScalable() const { return Standard_False; }
  //! Does nothing for a field that is not scalable.
  virtual void Scale(const Handle(Law_BSpline)&) {}

  virtual gp_Vec Value(const Standard_Real W) const                 = 0;
  virtual void   D1(const Standard_Real W, gp_Vec& T, gp_Vec& DT) const = 0;
  //! The derivative only.
  virtual gp_Vec D1(const Standard_Real W) const = 0;

  DEFINE_STANDARD_RTTI(GeomFill_TgtField)
};

#endif
