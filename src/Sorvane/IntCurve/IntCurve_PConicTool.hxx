// Evaluation and sampling settings of an IntCurve_PConic, for the generic
// intersectors.
#ifndef IntCurve_PConicTool_HeaderFile
#define IntCurve_PConicTool_HeaderFile

#include <IntCurve_PConic.hxx>
#include <gp_Vec2d.hxx>

// Stateless adapter given to the generic intersector as a template argument next to
// IntCurve_PConic: the template calls these static functions, so their names and signatures must
// stay as it expects.
class IntCurve_PConicTool
{
public:
  DEFINE_STANDARD_ALLOC

  static Standard_Real    EpsX(const IntCurve_PConic& C) noexcept { return C.EpsX(); }
  static Standard_Integer NbSamples(const IntCurve_PConic& C) noexcept { return C.Accuracy(); }
  // The range is not read.
  static Standard_Integer NbSamples(const IntCurve_PConic& C, const Standard_Real, const Standard_Real) noexcept
  {
    // A short range gets as many samples as a long one: 50 on a hyperbola over [0, 0.1] and over
    // [-5, 5] alike.
    return C.Accuracy();
  }

  Standard_EXPORT static gp_Pnt2d Value(const IntCurve_PConic& C, const Standard_Real X);
  Standard_EXPORT static void     D1(const IntCurve_PConic& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T);
  Standard_EXPORT static void     D2(const IntCurve_PConic& C, const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& T,
                                     gp_Vec2d& N);
};

#endif
