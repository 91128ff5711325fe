// A composite projected curve shared by handle, in the form the
// approximation services take a 2D curve.  The held curve is a member-by-
// member copy: its parts and arrays are shared with the curve copied.
#ifndef ProjLib_HCompProjectedCurve_HeaderFile
#define ProjLib_HCompProjectedCurve_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <ProjLib_CompProjectedCurve.hxx>

DEFINE_STANDARD_HANDLE(ProjLib_HCompProjectedCurve, Adaptor2d_HCurve2d)

class ProjLib_HCompProjectedCurve : public Adaptor2d_HCurve2d
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT ProjLib_HCompProjectedCurve();
  Standard_EXPORT ProjLib_HCompProjectedCurve(const ProjLib_CompProjectedCurve& C);

  Standard_EXPORT void Set(const ProjLib_CompProjectedCurve& C);

  Standard_EXPORT const Adaptor2d_Curve2d& Curve2d() const override;

  ProjLib_CompProjectedCurve& ChangeCurve2d() noexcept { return myCurve; }

  DEFINE_STANDARD_RTTI(ProjLib_HCompProjectedCurve)

private:
  ProjLib_CompProjectedCurve myCurve;
};

#endif
