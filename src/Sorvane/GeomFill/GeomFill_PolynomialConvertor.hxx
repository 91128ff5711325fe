// A circular arc as the 8 poles of one polynomial segment of degree 7 on
// [-1, 1]: the segment matches the arc's position and first three
// derivatives at both ends and approximates the circle in between.  The arc
// is given by its first point, its centre, the axis of its plane (a unit
// axis gives a circular arc) and its opening angle; the derivative forms
// take the derivatives of these with respect to a sweep parameter and give
// the pole derivatives with respect to it.
//
// Init builds the conversion matrix once; Section needs it.  The Section
// operations only read the object, so several threads may share one.
#ifndef GeomFill_PolynomialConvertor_HeaderFile
#define GeomFill_PolynomialConvertor_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <math_Matrix.hxx>

class GeomFill_PolynomialConvertor
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_PolynomialConvertor();

  //! Builds the matrix; does nothing once initialised.
  Standard_EXPORT void Init();
  Standard_Boolean     Initialized() const { return myInit; }

  //! Poles 1..8.
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Pnt& Center, const gp_Vec& Dir,
                               const Standard_Real Angle, TColgp_Array1OfPnt& Poles) const;
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt, const gp_Pnt& Center,
                               const gp_Vec& DCenter, const gp_Vec& Dir, const gp_Vec& DDir,
                               const Standard_Real Angle, const Standard_Real DAngle, TColgp_Array1OfPnt& Poles,
                               TColgp_Array1OfVec& DPoles) const;
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt, const gp_Vec& D2FirstPnt,
                               const gp_Pnt& Center, const gp_Vec& DCenter, const gp_Vec& D2Center,
                               const gp_Vec& Dir, const gp_Vec& DDir, const gp_Vec& D2Dir,
                               const Standard_Real Angle, const Standard_Real DAngle, const Standard_Real D2Angle,
                               TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles,
                               TColgp_Array1OfVec& D2Poles) const;

private:
  //! P(i) = sum over k of BH(i, k) V(k), i = 1..8.
  void apply(const Standard_Real V[8], Standard_Real P[8]) const;

  Standard_Integer myOrder;
  Standard_Boolean myInit;
  math_Matrix      BH;
};

#endif
