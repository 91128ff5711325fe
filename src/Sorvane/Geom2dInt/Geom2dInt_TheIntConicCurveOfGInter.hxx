// Intersection of a 2D conic with any 2D curve taken as one parametric
// curve: the conic in implicit form, the curve studied along its parameter.
// A circle or an ellipse whose domain is not closed is closed over one turn
// from its first parameter, so its domain must then be bounded at both ends
// (else Standard_DomainError).  The reversed flag set before Perform puts the
// curve's parameters and transitions first in the result.
#ifndef Geom2dInt_TheIntConicCurveOfGInter_HeaderFile
#define Geom2dInt_TheIntConicCurveOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <IntCurve_IConicTool.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>

class Geom2dInt_TheIntConicCurveOfGInter : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Geom2dInt_TheIntConicCurveOfGInter() noexcept {}

  Standard_EXPORT Geom2dInt_TheIntConicCurveOfGInter(const gp_Circ2d& C, const IntRes2d_Domain& D1,
                                                     const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                     const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT Geom2dInt_TheIntConicCurveOfGInter(const gp_Elips2d& E, const IntRes2d_Domain& D1,
                                                     const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                     const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT Geom2dInt_TheIntConicCurveOfGInter(const gp_Parab2d& Prb, const IntRes2d_Domain& D1,
                                                     const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                     const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT Geom2dInt_TheIntConicCurveOfGInter(const gp_Hypr2d& H, const IntRes2d_Domain& D1,
                                                     const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                     const Standard_Real TolConf, const Standard_Real Tol);

  // The conic already in implicit form, on its domain as given.
  Standard_EXPORT void Perform(const IntCurve_IConicTool& ICurve, const IntRes2d_Domain& D1,
                               const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                               const Standard_Real TolConf, const Standard_Real Tol);

  Standard_EXPORT void Perform(const gp_Lin2d& L, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Circ2d& C, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Elips2d& E, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Parab2d& Prb, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Hypr2d& H, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                               const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);

private:
  // A closed conic on its domain, closed over one turn when it is not.
  void performClosed(const IntCurve_IConicTool& ICurve, const IntRes2d_Domain& D1, const Adaptor2d_Curve2d& PCurve,
                     const IntRes2d_Domain& D2, const Standard_Real TolConf, const Standard_Real Tol);
};

#endif
