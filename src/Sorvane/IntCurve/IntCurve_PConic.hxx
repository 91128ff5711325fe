// A 2D conic as a parametric curve, with the parameter tolerance and the
// sample count the intersectors use on it.
#ifndef IntCurve_PConic_HeaderFile
#define IntCurve_PConic_HeaderFile

#include <Standard_DefineHandle.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>

// One class stands for all five conics: readers switch on TypeCurve() to know how to read the
// frame and the two lengths. Those are fixed at construction; the tolerance and sample count can
// be changed afterwards.
class IntCurve_PConic
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntCurve_PConic(const gp_Lin2d& L);
  Standard_EXPORT IntCurve_PConic(const gp_Circ2d& C);
  Standard_EXPORT IntCurve_PConic(const gp_Elips2d& E);
  Standard_EXPORT IntCurve_PConic(const gp_Parab2d& P);
  Standard_EXPORT IntCurve_PConic(const gp_Hypr2d& H);

  void SetEpsX(const Standard_Real EpsDist) noexcept { epsX = EpsDist; }
  void SetAccuracy(const Standard_Integer Nb) noexcept { accuracy = Nb; }

  const gp_Ax22d&  Axis2() const noexcept { return axe; }
  // Radius of a circle, major radius of an ellipse or hyperbola, focal length of a parabola, 0 for
  // a line.
  Standard_Real    Param1() const noexcept { return prm1; }
  // Minor radius of an ellipse or hyperbola; 0 for the other types.
  Standard_Real    Param2() const noexcept { return prm2; }
  Standard_Real    EpsX() const noexcept { return epsX; }
  Standard_Integer Accuracy() const noexcept { return accuracy; }
  // 0 line, 1 circle, 2 ellipse, 3 hyperbola, 4 parabola.
  Standard_Integer TypeCurve() const noexcept { return type; }

private:
  IntCurve_PConic(const gp_Ax22d& theAxis, const Standard_Real theK1, const Standard_Real theK2,
                  const Standard_Integer theAccuracy, const Standard_Integer theType) noexcept
      : axe(theAxis), prm1(theK1), prm2(theK2), epsX(1e-8), accuracy(theAccuracy), type(theType)
  {
  }

  // A gp_Ax22d may be left-handed, so a conic traversed clockwise keeps its sense here.
  gp_Ax22d         axe;
  Standard_Real    prm1;
  Standard_Real    prm2;
  Standard_Real    epsX;
  // Starts at 50 for a hyperbola and 20 for the others.
  Standard_Integer accuracy;
  Standard_Integer type;
};

#endif
