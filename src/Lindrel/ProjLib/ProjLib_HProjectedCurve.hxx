// A projected curve shared by handle, in the form the approximation and
// curve-on-surface services take a 2D curve.  The held curve is a member-by-
// member copy: its surface, curve and result curves are shared with the
// curve copied.
#ifndef ProjLib_HProjectedCurve_HeaderFile
#define ProjLib_HProjectedCurve_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <ProjLib_ProjectedCurve.hxx>

DEFINE_STANDARD_HANDLE(ProjLib_HProjectedCurve, Adaptor2d_HCurve2d)

class ProjLib_HProjectedCurve : public Adaptor2d_HCurve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_HProjectedCurve();
  Standard_EXPORT explicit ProjLib_HProjectedCurve(const ProjLib_ProjectedCurve& C);

  Standard_EXPORT void Set(const ProjLib_ProjectedCurve& C);

  Standard_EXPORT const Adaptor2d_Curve2d& Curve2d() const override;

  ProjLib_ProjectedCurve& ChangeCurve2d() noexcept { return myCurve; }

  DEFINE_STANDARD_RTTI(ProjLib_HProjectedCurve)

private:
  ProjLib_ProjectedCurve myCurve;
};

#endif
