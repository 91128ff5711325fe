// Arc length of a curve by Gauss integration of its speed, and the parameter
// at a signed arc length from a start parameter by bounded root finding on
// the integrated length.
//
// The order of the fixed rule follows the curve kind: 2 for a line, 5 for a
// parabola, Min(24, 2 x degree) for a Bezier curve, Min(24, 2 x poles - 1)
// for a B-spline curve and 10 for anything else.  The tolerance forms use the
// adaptive rule of math_GaussSingleIntegration to that tolerance.
//
// Init refers to the curve (it is not copied): the curve must stay alive and
// unchanged until the last Perform or AdvPerform.  Init also fixes the search
// range: the interval of Init widened by its own width on each side.  A
// curve portion shorter than Precision::Confusion() answers the start
// parameter for any abscissa.  A search that fails leaves the object not
// done; Parameter() then raises StdFail_NotDone.  Length raises
// Standard_ConstructionError when the integration fails.
#ifndef CPnts_AbscissaPoint_HeaderFile
#define CPnts_AbscissaPoint_HeaderFile

#include <CPnts_MyRootFunction.hxx>
#include <Standard_DefineAlloc.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class CPnts_AbscissaPoint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT static Standard_Real Length(const Adaptor3d_Curve& C);
  Standard_EXPORT static Standard_Real Length(const Adaptor2d_Curve2d& C);
  Standard_EXPORT static Standard_Real Length(const Adaptor3d_Curve& C, const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(const Adaptor2d_Curve2d& C, const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(const Adaptor3d_Curve& C, const Standard_Real U1,
                                              const Standard_Real U2);
  Standard_EXPORT static Standard_Real Length(const Adaptor2d_Curve2d& C, const Standard_Real U1,
                                              const Standard_Real U2);
  Standard_EXPORT static Standard_Real Length(const Adaptor3d_Curve& C, const Standard_Real U1,
                                              const Standard_Real U2, const Standard_Real Tol);
  Standard_EXPORT static Standard_Real Length(const Adaptor2d_Curve2d& C, const Standard_Real U1,
                                              const Standard_Real U2, const Standard_Real Tol);

  Standard_EXPORT CPnts_AbscissaPoint();

  // Init(C, Resolution) then Perform(Abscissa, U0, Resolution).
  Standard_EXPORT CPnts_AbscissaPoint(const Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                      const Standard_Real U0, const Standard_Real Resolution);
  // Init(C) then Perform(Abscissa, U0, Resolution).
  Standard_EXPORT CPnts_AbscissaPoint(const Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                      const Standard_Real U0, const Standard_Real Resolution);
  // Init(C) then Perform(Abscissa, U0, Ui, Resolution).
  Standard_EXPORT CPnts_AbscissaPoint(const Adaptor3d_Curve& C, const Standard_Real Abscissa,
                                      const Standard_Real U0, const Standard_Real Ui,
                                      const Standard_Real Resolution);
  Standard_EXPORT CPnts_AbscissaPoint(const Adaptor2d_Curve2d& C, const Standard_Real Abscissa,
                                      const Standard_Real U0, const Standard_Real Ui,
                                      const Standard_Real Resolution);

  Standard_EXPORT void Init(const Adaptor3d_Curve& C);
  Standard_EXPORT void Init(const Adaptor2d_Curve2d& C);
  Standard_EXPORT void Init(const Adaptor3d_Curve& C, const Standard_Real Tol);
  Standard_EXPORT void Init(const Adaptor2d_Curve2d& C, const Standard_Real Tol);
  Standard_EXPORT void Init(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT void Init(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2);
  Standard_EXPORT void Init(const Adaptor3d_Curve& C, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real Tol);
  Standard_EXPORT void Init(const Adaptor2d_Curve2d& C, const Standard_Real U1, const Standard_Real U2,
                            const Standard_Real Tol);

  // The parameter at the signed arc length Abscissa from U0, searched from
  // the linear guess on the interval of Init.
  Standard_EXPORT void Perform(const Standard_Real Abscissa, const Standard_Real U0,
                               const Standard_Real Resolution);
  // The same, searched from Ui.
  Standard_EXPORT void Perform(const Standard_Real Abscissa, const Standard_Real U0, const Standard_Real Ui,
                               const Standard_Real Resolution);
  // The same, integrating to Resolution / 10 inside the search.
  Standard_EXPORT void AdvPerform(const Standard_Real Abscissa, const Standard_Real U0, const Standard_Real Ui,
                                  const Standard_Real Resolution);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Real Parameter() const;

  // Stores P as the result and marks the object done.
  void SetParameter(const Standard_Real P) noexcept
  {
    myParam = P;
    myDone  = Standard_True;
  }

private:
  void search(const Standard_Real Abscissa, const Standard_Real U0, const Standard_Real Ui,
              const Standard_Real Resolution, const Standard_Real IntegrationTol);

  Standard_Boolean     myDone;
  Standard_Real        myL;
  Standard_Real        myParam;
  Standard_Real        myUMin;
  Standard_Real        myUMax;
  CPnts_MyRootFunction myF;
};

#endif
