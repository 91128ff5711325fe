// A circular arc as the 7 poles and weights of one rational segment of
// degree 6 on [-1, 1] that lies exactly on the circle, its parameter running
// nearly in proportion to the angle.  The arc is given as for the polynomial
// convertor: first point, centre, axis of its plane (unit for a circular
// arc), opening angle, and for the derivative forms their derivatives with
// respect to a sweep parameter.
//
// Init builds the conversion matrix once; Section needs it.  Section writes
// the convertor's work vectors, so one convertor serves one caller at a time.
#ifndef GeomFill_QuasiAngularConvertor_HeaderFile
#define GeomFill_QuasiAngularConvertor_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

class GeomFill_QuasiAngularConvertor
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_QuasiAngularConvertor();

  //! Builds the matrix; does nothing once initialised.
  Standard_EXPORT void Init();
  Standard_Boolean     Initialized() const { return myInit; }

  //! Poles and weights 1..7.
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Pnt& Center, const gp_Vec& Dir,
                               const Standard_Real Angle, TColgp_Array1OfPnt& Poles, TColStd_Array1OfReal& Weights);
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt, const gp_Pnt& Center,
                               const gp_Vec& DCenter, const gp_Vec& Dir, const gp_Vec& DDir,
                               const Standard_Real Angle, const Standard_Real DAngle, TColgp_Array1OfPnt& Poles,
                               TColgp_Array1OfVec& DPoles, TColStd_Array1OfReal& Weights,
                               TColStd_Array1OfReal& DWeights);
  Standard_EXPORT void Section(const gp_Pnt& FirstPnt, const gp_Vec& DFirstPnt, const gp_Vec& D2FirstPnt,
                               const gp_Pnt& Center, const gp_Vec& DCenter, const gp_Vec& D2Center,
                               const gp_Vec& Dir, const gp_Vec& DDir, const gp_Vec& D2Dir,
                               const Standard_Real Angle, const Standard_Real DAngle, const Standard_Real D2Angle,
                               TColgp_Array1OfPnt& Poles, TColgp_Array1OfVec& DPoles, TColgp_Array1OfVec& D2Poles,
                               TColStd_Array1OfReal& Weights, TColStd_Array1OfReal& DWeights,
                               TColStd_Array1OfReal& D2Weights);

private:
  //! Entries 3, 5, 7 of Vx, Vw and 2, 4, 6 of Vy from beta = angle / 4 and
  //! the shape coefficient alpha; then Px, Py, W.
  void fillValue(const Standard_Real b, const Standard_Real a);

  Standard_Boolean myInit;
  math_Matrix      B;
  math_Vector      Px, Py, W;
  math_Vector      Vx, Vy, Vw;
};

#endif
