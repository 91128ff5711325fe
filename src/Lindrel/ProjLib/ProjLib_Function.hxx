// The parameters (u, v) on an elementary surface (plane, cylinder, cone,
// sphere or torus) of the points of a curve, as a function of the curve's
// parameter, for the approximation of the curve's image: one 2D point and
// no 3D point.
//
// At construction the curve is scanned to choose windows [UMin, UMax] and
// [VMin, VMax] and seam flags: where a flag is set, the periodic parameter
// is brought into its window, so that the image stays continuous where the
// curve crosses the seam; on a sphere, a curve through a pole is unfolded
// over it (v -> pi - v, u -> u + pi on the far side).  Value raises
// Standard_NoSuchObject ("ProjLib_ComputeApprox::Value") for a surface of
// any other type; D1 answers false where a surface derivative vanishes
// (a pole).  The periods reported are the surface's.
#ifndef ProjLib_Function_HeaderFile
#define ProjLib_Function_HeaderFile

#include <AppCont_Function.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

class ProjLib_Function : public AppCont_Function
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_Function(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S);

  Standard_EXPORT ~ProjLib_Function() override;

  Standard_Real FirstParameter() const override { return myCurve->FirstParameter(); }
  Standard_Real LastParameter() const override { return myCurve->LastParameter(); }

  Standard_EXPORT Standard_Boolean Value(const Standard_Real t, NCollection_Array1<gp_Pnt2d>& P2d,
                                         NCollection_Array1<gp_Pnt>& P3d) const override;

  Standard_EXPORT Standard_Boolean D1(const Standard_Real t, NCollection_Array1<gp_Vec2d>& V2d,
                                      NCollection_Array1<gp_Vec>& V3d) const override;

  Standard_EXPORT void PeriodInformation(const Standard_Integer i, Standard_Boolean& IsPeriodic,
                                         Standard_Real& Period) const override;

  gp_Pnt2d Value(const Standard_Real t) const { return UVValue(t); }

private:
  friend class ProjLib_ComputeApprox;

  // (u, v) of a point by the surface's own inversion.
  gp_Pnt2d Parameters(const gp_Pnt& P) const;
  gp_Pnt2d UVValue(const Standard_Real t) const;
  Standard_Boolean UVDerivative(const Standard_Real t, gp_Vec2d& D) const;
  void ComputeUVWindows();
  void SphereCircleWindows();

  Handle(Adaptor3d_HCurve)   myCurve;
  Handle(Adaptor3d_HSurface) mySurface;
  Standard_Boolean           myPeriodicFlags[2];
  Standard_Real              myPeriods[2];
  Standard_Real              myUMin;
  Standard_Real              myUMax;
  Standard_Real              myVMin;
  Standard_Real              myVMax;
  Standard_Boolean           myUSeam;
  Standard_Boolean           myVSeam;
  // The surface, read once.
  GeomAbs_SurfaceType myType;
  gp_Pln              myPlane;
  gp_Cylinder         myCylinder;
  gp_Cone             myCone;
  gp_Sphere           mySphere;
  gp_Torus            myTorus;
};

#endif
