// The projection of a 3D curve onto a plane along a direction, as a point
// function of the curve parameter for the 3D fitting: one 3D point, no 2D
// point.  The value at U is the projected point of the curve's point at U,
// the first derivative the projected vector of its derivative (the
// projection is affine).  The direction must not be parallel to the plane.
#ifndef ProjLib_OnPlane_HeaderFile
#define ProjLib_OnPlane_HeaderFile

#include <AppCont_Function.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>

class ProjLib_OnPlane : public AppCont_Function
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_OnPlane(const Handle(Adaptor3d_HCurve)& C, const gp_Ax3& Pl, const gp_Dir& D);

  Standard_Real FirstParameter() const override { return myCurve->FirstParameter(); }
  Standard_Real LastParameter() const override { return myCurve->LastParameter(); }

  Standard_EXPORT Standard_Boolean Value(const Standard_Real U, NCollection_Array1<gp_Pnt2d>& P2d,
                                         NCollection_Array1<gp_Pnt>& P3d) const override;
  Standard_EXPORT Standard_Boolean D1(const Standard_Real U, NCollection_Array1<gp_Vec2d>& V2d,
                                      NCollection_Array1<gp_Vec>& V3d) const override;

  // P + ((O - P).N / (D.N)) D: the point of the plane on the line through P
  // along D.
  Standard_EXPORT static gp_Pnt ProjectPoint(const gp_Ax3& Pl, const gp_Dir& D, const gp_Pnt& P);
  // V - (V.N / (D.N)) D: a vector (or derivative) parallel to the plane.
  Standard_EXPORT static gp_Vec ProjectVector(const gp_Ax3& Pl, const gp_Dir& D, const gp_Vec& V);

private:
  Handle(Adaptor3d_HCurve) myCurve;
  gp_Ax3                   myPlane;
  gp_Dir                   myDirection;
};

#endif
