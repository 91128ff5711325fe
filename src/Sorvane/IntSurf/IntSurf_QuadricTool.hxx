// Read access to an implicit quadric for the implicit/parametric functions,
// and the tolerance of a quadric.
#ifndef IntSurf_QuadricTool_HeaderFile
#define IntSurf_QuadricTool_HeaderFile

#include <IntSurf_Quadric.hxx>

class IntSurf_QuadricTool
{
public:
  DEFINE_STANDARD_ALLOC

  static Standard_Real Value(const IntSurf_Quadric& Quad, const Standard_Real X, const Standard_Real Y,
                             const Standard_Real Z)
  {
    return Quad.Distance(gp_Pnt(X, Y, Z));
  }

  static void Gradient(const IntSurf_Quadric& Quad, const Standard_Real X, const Standard_Real Y,
                       const Standard_Real Z, gp_Vec& V)
  {
    V = Quad.Gradient(gp_Pnt(X, Y, Z));
  }

  static void ValueAndGradient(const IntSurf_Quadric& Quad, const Standard_Real X, const Standard_Real Y,
                               const Standard_Real Z, Standard_Real& Val, gp_Vec& Grad)
  {
    Quad.ValAndGrad(gp_Pnt(X, Y, Z), Val, Grad);
  }

  // 2e-6 times the radius of a cylinder or a sphere, 1e-6 otherwise.
  Standard_EXPORT static Standard_Real Tolerance(const IntSurf_Quadric& Quad);
};

#endif
