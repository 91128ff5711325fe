// An Adaptor3d_CurveOnSurface shared by handle.
#ifndef Adaptor3d_HCurveOnSurface_HeaderFile
#define Adaptor3d_HCurveOnSurface_HeaderFile

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_HCurve.hxx>

DEFINE_STANDARD_HANDLE(Adaptor3d_HCurveOnSurface, Adaptor3d_HCurve)

class Adaptor3d_HCurveOnSurface : public Adaptor3d_HCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Adaptor3d_HCurveOnSurface() {}
  explicit Adaptor3d_HCurveOnSurface(const Adaptor3d_CurveOnSurface& theC) : myCurve(theC) {}

  void Set(const Adaptor3d_CurveOnSurface& theC) { myCurve = theC; }

  const Adaptor3d_Curve&    Curve() const override { return myCurve; }
  Adaptor3d_Curve&          GetCurve() override { return myCurve; }
  Adaptor3d_CurveOnSurface& ChangeCurve() { return myCurve; }

  DEFINE_STANDARD_RTTI(Adaptor3d_HCurveOnSurface)

private:
  Adaptor3d_CurveOnSurface myCurve;
};

#endif
