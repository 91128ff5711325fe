// The contact of a swept section with a guide: the section, placed in a
// frame (origin C, axis D, X direction DX) and turned by u about the axis,
// sweeps a surface of revolution S(u, v); the equations G(w) - S(u, v) = 0
// in X = (w, u, v) say that the guide point at w lies on the turned
// section at its parameter v.
#ifndef GeomFill_FunctionGuide_HeaderFile
#define GeomFill_FunctionGuide_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomFill_SectionLaw.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_XYZ.hxx>
#include <math_FunctionSetWithDerivatives.hxx>

class GeomFill_FunctionGuide : public math_FunctionSetWithDerivatives
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomFill_FunctionGuide(const Handle(GeomFill_SectionLaw)& S, const Handle(Adaptor3d_HCurve)& guide,
                                         const Standard_Real ParamOnLaw = 0.0);

  //! Places the section in the frame (C, D, DX); the first argument is
  //! not used (a varying section is taken at the law parameter given at
  //! construction).
  Standard_EXPORT void SetParam(const Standard_Real Param, const gp_Pnt& Centre, const gp_XYZ& Dir,
                                const gp_XYZ& XDir);

  Standard_Integer NbVariables() const override { return 3; }
  Standard_Integer NbEquations() const override { return 3; }

  Standard_EXPORT Standard_Boolean Value(const math_Vector& X, math_Vector& F) override;
  Standard_EXPORT Standard_Boolean Derivatives(const math_Vector& X, math_Matrix& D) override;
  Standard_EXPORT Standard_Boolean Values(const math_Vector& X, math_Vector& F, math_Matrix& D) override;

  //! The derivative of the equations along the path at fixed X, the centre
  //! moving at DCentre and the axis turning at DDir (the X direction
  //! carried by the smallest rotation of the axis).
  Standard_EXPORT Standard_Boolean DerivT(const math_Vector& X, const gp_XYZ& DCentre, const gp_XYZ& DDir,
                                          math_Vector& DFDT);

  //! The local coordinates, in the frame of the last SetParam, of the
  //! section point at v.
  Standard_EXPORT gp_XYZ LocalPoint(const Standard_Real v) const;

private:
  void DSDT(const Standard_Real U, const Standard_Real V, const gp_XYZ& DCentre, const gp_XYZ& DDir,
            gp_Vec& DSDT) const;

  Handle(Adaptor3d_HCurve)    TheGuide;
  Handle(GeomFill_SectionLaw) TheLaw;
  Standard_Boolean            isconst;
  Handle(Geom_Curve)          TheCurve;
  Handle(Geom_Curve)          TheConst;
  Handle(Geom_Surface)        TheSurface;
  Standard_Real               First;
  Standard_Real               Last;
  Standard_Real               TheUonS;
  gp_XYZ                      Centre;
  gp_XYZ                      Dir;
  gp_XYZ                      XDir;
};

#endif
