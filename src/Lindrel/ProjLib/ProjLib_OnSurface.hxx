// The point function that replaces each point of a 3D curve by the nearest
// extremal point of a surface, for the 3D fitting: one 3D point, no 2D
// point, no derivative (the fitting works on values alone).  A parameter
// whose point has no extremum gives the origin, with a message on standard
// output.
#ifndef ProjLib_OnSurface_HeaderFile
#define ProjLib_OnSurface_HeaderFile

#include <AppCont_Function.hxx>
#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <Extrema_ExtPS.hxx>

#include <memory>

class ProjLib_OnSurface : public AppCont_Function
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_OnSurface(const Handle(Adaptor3d_HCurve)& C, const Handle(Adaptor3d_HSurface)& S);

  Standard_EXPORT ~ProjLib_OnSurface() override;

  Standard_Real FirstParameter() const override { return myCurve->FirstParameter(); }
  Standard_Real LastParameter() const override { return myCurve->LastParameter(); }

  Standard_EXPORT Standard_Boolean Value(const Standard_Real U, NCollection_Array1<gp_Pnt2d>& P2d,
                                         NCollection_Array1<gp_Pnt>& P3d) const override;
  // False: no derivative.
  Standard_EXPORT Standard_Boolean D1(const Standard_Real U, NCollection_Array1<gp_Vec2d>& V2d,
                                      NCollection_Array1<gp_Vec>& V3d) const override;

private:
  ProjLib_OnSurface(const ProjLib_OnSurface&)            = delete;
  ProjLib_OnSurface& operator=(const ProjLib_OnSurface&) = delete;

  Handle(Adaptor3d_HCurve)       myCurve;
  std::unique_ptr<Extrema_ExtPS> myExtPS;
};

#endif
