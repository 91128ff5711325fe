// A 2D conic in implicit form: a function of the plane that is zero on the
// conic, with its gradient, and the conic's own parameterisation and
// inversion.  Line: signed distance, negative on the left; circle and
// ellipse: negative inside; hyperbola: zero on the branch x > 0 only;
// parabola: y^2 - 4 f x in the local frame.
#ifndef IntCurve_IConicTool_HeaderFile
#define IntCurve_IConicTool_HeaderFile

#include <Standard_DefineHandle.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

class IntCurve_IConicTool
{
public:
  DEFINE_STANDARD_ALLOC

  // No conic: the evaluations report an unknown type.
  IntCurve_IConicTool() noexcept : prm1(0.0), prm2(0.0), prm3(0.0), type(-1) {}
  Standard_EXPORT IntCurve_IConicTool(const gp_Lin2d& L);
  Standard_EXPORT IntCurve_IConicTool(const gp_Circ2d& C);
  Standard_EXPORT IntCurve_IConicTool(const gp_Elips2d& E);
  Standard_EXPORT IntCurve_IConicTool(const gp_Parab2d& P);
  Standard_EXPORT IntCurve_IConicTool(const gp_Hypr2d& H);

  Standard_EXPORT gp_Pnt2d Value(const Standard_Real X) const;
  Standard_EXPORT void     D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T) const;
  Standard_EXPORT void     D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T, gp_Vec2d& N) const;

  Standard_EXPORT Standard_Real Distance(const gp_Pnt2d& P) const;
  Standard_EXPORT gp_Vec2d      GradDistance(const gp_Pnt2d& P) const;
  Standard_EXPORT Standard_Real FindParameter(const gp_Pnt2d& P) const;

private:
  void setFrame(const gp_Ax22d& theAxis);

  Standard_Real    prm1;
  Standard_Real    prm2;
  Standard_Real    prm3;
  gp_Ax22d         Axis;
  Standard_Integer type;
  gp_Trsf2d        Abs_To_Object;
};

#endif
