// Evaluates a location law as four 3D vectors -- the translation and the
// three columns of the matrix -- one derivative order at a time, handed
// out as twelve numbers in a row.
#ifndef GeomFill_LocFunction_HeaderFile
#define GeomFill_LocFunction_HeaderFile

#include <GeomFill_LocationLaw.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <TColgp_Array1OfXYZ.hxx>
#include <gp_Mat.hxx>

class GeomFill_LocFunction
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomFill_LocFunction(const Handle(GeomFill_LocationLaw)& Law);

  //! The law's value at Param (First and Last are not used).
  Standard_EXPORT Standard_Boolean D0(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last);
  Standard_EXPORT Standard_Boolean D1(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last);
  Standard_EXPORT Standard_Boolean D2(const Standard_Real Param, const Standard_Real First,
                                      const Standard_Real Last);

  //! Writes the 12 coordinates of the derivative of order Order (0, 1 or
  //! 2) from Result on; Ier is 0, or Order + 1 when the evaluation failed
  //! (the array is still copied then).  Another order evaluates and writes
  //! nothing.
  Standard_EXPORT void DN(const Standard_Real Param, const Standard_Real First, const Standard_Real Last,
                          const Standard_Integer Order, Standard_Real& Result, Standard_Integer& Ier);

private:
  // The 2D working arrays have room for every 2D curve of the law.
  Standard_Integer nb2d() const;

  Handle(GeomFill_LocationLaw) myLaw;
  TColgp_Array1OfXYZ           myV;   // V, then the columns of M
  TColgp_Array1OfXYZ           myD1V; // their first derivatives
  TColgp_Array1OfXYZ           myD2V; // their second derivatives
  gp_Mat                       myM;
  gp_Mat                       myDM;
  gp_Mat                       myD2M;
};

#endif
