// The parameters (u, v) of the points of a 3D curve on a surface, found by a
// local projection seeded by an initial 2D curve and kept on that curve's
// sheet of the periodic parameter plane; one 2D point, no derivatives.
#ifndef ProjLib_PolarFunction_HeaderFile
#define ProjLib_PolarFunction_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <AppCont_Function.hxx>

class ProjLib_PolarFunction : public AppCont_Function
{
public:
  // The evaluation data, fixed at construction.
  struct PolarEvalData
  {
    Handle(Adaptor3d_HSurface) mySurface;
    Handle(Adaptor3d_HCurve)   myCurve;
    Handle(Adaptor2d_HCurve2d) myInitialCurve2d;
    Standard_Real              mySqResidualTol;
    Standard_Real              myUTol;
    Standard_Real              myVTol;
    Standard_Real              myPeriods[2];
  };

  Standard_EXPORT ProjLib_PolarFunction(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S,
                                        const Handle(Adaptor2d_HCurve2d)& InitCurve2d, const Standard_Real Tol);

  Standard_EXPORT ~ProjLib_PolarFunction() override;

  Standard_EXPORT Standard_Real FirstParameter() const override;
  Standard_EXPORT Standard_Real LastParameter() const override;

  // P2d(1) receives the parameters at t.  Raises Standard_NoSuchObject on a
  // surface without a polar road (plane, revolution, extrusion, other).
  Standard_EXPORT Standard_Boolean Value(const Standard_Real t, NCollection_Array1<gp_Pnt2d>& P2d,
                                         NCollection_Array1<gp_Pnt>& P3d) const override;

  // No derivatives: always false.
  Standard_EXPORT Standard_Boolean D1(const Standard_Real t, NCollection_Array1<gp_Vec2d>& V2d,
                                      NCollection_Array1<gp_Vec>& V3d) const override;

private:
  PolarEvalData myData;
};

#endif
